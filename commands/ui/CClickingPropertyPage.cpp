#include "CClickingPropertyPage.h"

#include "CHotKeyEntryDlg.h"
#include "CameraConnection.h"
#include "ClickSettings.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tessaly {

namespace {

struct ClickRow
{
    const char* label;
    int changeId;
    const char* change;
    int textId;
    int enableId;
    int stickyId;
    const char* changeName;
    const char* enableName;
    const char* stickyName;
};
constexpr ClickRow Rows[3] = {{QT_TRANSLATE_NOOP("CClickingPropertyPage", "Left Click:"), 1043,
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "C&hange..."), 1094, 1053, 1054,
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Change the left click hot key"),
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Enable the left click hot key"),
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Sticky left click")},
                              {QT_TRANSLATE_NOOP("CClickingPropertyPage", "Right Click:"), 1046,
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Ch&ange..."), 1095, 1055, 1056,
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Change the right click hot key"),
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Enable the right click hot key"),
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Sticky right click")},
                              {QT_TRANSLATE_NOOP("CClickingPropertyPage", "Middle Click:"), 1047,
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Cha&nge..."), 1096, 1024, 1057,
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Change the middle click hot key"),
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Enable the middle click hot key"),
                               QT_TRANSLATE_NOOP("CClickingPropertyPage", "Sticky middle click")}};

// The switch lists' commands in their shown order, "<Disabled>" first.
constexpr int SwitchSlots[] = {-1,         SlotLeftClick, SlotRightClick, SlotMiddleClick, SlotPrecision,
                               SlotCenter, SlotScroll,    SlotPause};

// The ability-switch controls, greyed out for cameras without switch jacks.
constexpr int SwitchControls[] = {1105, 1106, 1108, 1026, 1051, 1059, 1058};

} // namespace

CClickingPropertyPage::CClickingPropertyPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Clicking"), tr("Clicking"), parent), host(host), program(host.Program())
{
    auto* keys = new QGridLayout;
    for (int slot = 0; slot < 3; ++slot) {
        const ClickRow& r = Rows[slot];
        auto* caption = new QLabel(QCoreApplication::translate("CClickingPropertyPage", r.label), this);
        keyTexts[slot] = Control<QLabel>(r.textId);
        auto* change = Control<QPushButton>(r.changeId);
        change->setText(QCoreApplication::translate("CClickingPropertyPage", r.change));
        change->setAccessibleName(QCoreApplication::translate("CClickingPropertyPage", r.changeName));
        change->setAutoDefault(false);
        enables[slot] = Control<QCheckBox>(r.enableId);
        enables[slot]->setText(tr("Enable"));
        enables[slot]->setAccessibleName(QCoreApplication::translate("CClickingPropertyPage", r.enableName));
        stickies[slot] = Control<QCheckBox>(r.stickyId);
        stickies[slot]->setText(tr("Sticky"));
        stickies[slot]->setAccessibleName(QCoreApplication::translate("CClickingPropertyPage", r.stickyName));
        stickies[slot]->setAccessibleDescription(
            tr("One press of the key holds the button down, the next press lets it go"));
        keys->addWidget(caption, slot, 0);
        keys->addWidget(keyTexts[slot], slot, 1);
        keys->addWidget(change, slot, 2);
        keys->addWidget(enables[slot], slot, 3);
        keys->addWidget(stickies[slot], slot, 4);
        connect(change, &QPushButton::clicked, this, [this, slot] { OnChange(slot); });
        connect(enables[slot], &QCheckBox::clicked, this, [this, slot] {
            {
                const auto lock = program.LockCommands();
                program.Clicks().enabled[slot] = !program.Clicks().enabled[slot];
            }
            program.RegisterHotKeys();
            program.MarkModified();
        });
        connect(stickies[slot], &QCheckBox::clicked, this, [this, slot](bool on) {
            {
                const auto lock = program.LockCommands();
                program.Clicks().sticky[slot] = on;
            }
            program.MarkModified();
        });
    }
    keys->setColumnStretch(5, 1);

    auto* switchGroup = Control<QGroupBox>(1105);
    switchGroup->setTitle(tr("Ability Switch"));
    auto* switchGrid = new QGridLayout(switchGroup);
    switchTwo = AddSwitchRow(switchGroup, switchGrid, 0, 1106, tr("Left"), 1026, 1059, tr("Left switch"),
                             tr("Sticky left switch"));
    stickyTwo = findChild<QCheckBox*>(QStringLiteral("control1059"));
    switchOne = AddSwitchRow(switchGroup, switchGrid, 1, 1108, tr("Right"), 1051, 1058, tr("Right switch"),
                             tr("Sticky right switch"));
    stickyOne = findChild<QCheckBox*>(QStringLiteral("control1058"));
    switchGrid->setColumnStretch(3, 1);
    for (int id : SwitchControls)
        findChild<QWidget*>(QStringLiteral("control%1").arg(id))->setEnabled(false);

    const auto pick = [this](QComboBox* list, int SwitchSettings::*action) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, action](int index) {
            if (index < 0)
                return;
            {
                const auto lock = program.LockCommands();
                program.Clicks().switches.*action = list->itemData(index).toInt();
            }
            program.MarkModified();
        });
    };
    pick(switchOne, &SwitchSettings::actionOne);
    pick(switchTwo, &SwitchSettings::actionTwo);
    const auto flip = [this](QCheckBox* control, bool SwitchSettings::*flag) {
        connect(control, &QCheckBox::clicked, this, [this, flag] {
            {
                const auto lock = program.LockCommands();
                SwitchSettings& switches = program.Clicks().switches;
                switches.*flag = !(switches.*flag);
            }
            program.MarkModified();
        });
    };
    flip(stickyOne, &SwitchSettings::stickyOne);
    flip(stickyTwo, &SwitchSettings::stickyTwo);

    dwellToolbar = Control<QCheckBox>(1040);
    dwellToolbar->setText(tr("&Show Dwell Clicking Toolbar"));
    dwellToolbar->setAccessibleDescription(
        tr("Starts Ostrevo, the toolbar that clicks where the cursor rests"));
    dwellToolbar->setEnabled(false);
    doubleClickAssist = Control<QCheckBox>(1052);
    doubleClickAssist->setText(tr("&Double Click Assist"));
    doubleClickAssist->setAccessibleDescription(
        tr("The cursor is held still while you click, so that two clicks make a double click"));
    speech = Control<QCheckBox>(1147);
    speech->setText(tr("&Use speech recognition for clicking and hotkeys"));
    // Only a US English speech model is packaged, so the commands are heard in English whatever the
    // windows speak; the note shows where the windows speak another language, that is where it is translated.
    static constexpr const char* SpeechLanguageNote =
        QT_TR_NOOP("Spoken commands stay in English: no speech model for this language is installed.");
    auto* speechLanguage = Control<QLabel>(SpeechLanguageId);
    speechLanguage->setText(tr(SpeechLanguageNote));
    speechLanguage->setWordWrap(true);
    speechLanguage->setVisible(speechLanguage->text() != QLatin1String(SpeechLanguageNote));

    auto* page = new QVBoxLayout(this);
    page->addLayout(keys);
    page->addWidget(switchGroup);
    page->addWidget(dwellToolbar);
    page->addWidget(doubleClickAssist);
    page->addWidget(speech);
    page->addWidget(speechLanguage);
    page->addStretch(1);

    connect(dwellToolbar, &QCheckBox::clicked, this, [this] { OnDwellToolbar(); });
    connect(doubleClickAssist, &QCheckBox::clicked, this, [this](bool on) {
        {
            const auto lock = program.LockCommands();
            program.Clicks().doublClickAssist = on;
        }
        program.MarkModified();
    });
    connect(speech, &QCheckBox::clicked, this, [this] { OnSpeech(); });
}

QComboBox* CClickingPropertyPage::AddSwitchRow(QWidget* group, QGridLayout* grid, int row, int labelId,
                                               const QString& label, int listId, int stickyId,
                                               const QString& listName, const QString& stickyName)
{
    auto* caption = Control<QLabel>(labelId, group);
    caption->setText(label);
    auto* list = Control<QComboBox>(listId, group);
    list->setAccessibleName(listName);
    caption->setBuddy(list);
    auto* sticky = Control<QCheckBox>(stickyId, group);
    sticky->setText(tr("Sticky"));
    sticky->setAccessibleName(stickyName);
    grid->addWidget(caption, row, 0);
    grid->addWidget(list, row, 1);
    grid->addWidget(sticky, row, 2);
    return list;
}

void CClickingPropertyPage::OnInitDialog()
{
    HotKeyBoxes();
    KeyTexts();
    FillSwitchLists();
    SwitchSelections();
    OptionBoxes();
    const bool switches = program.Connection().hasSwitchInputs;
    for (int id : SwitchControls)
        findChild<QWidget*>(QStringLiteral("control%1").arg(id))->setEnabled(switches);
    dwellToolbar->setEnabled(true);
}

void CClickingPropertyPage::OnQuerySiblings(std::uintptr_t code, std::intptr_t)
{
    if (code != SiblingRefreshCode)
        return;
    HotKeyBoxes();
    KeyTexts();
    SwitchSelections();
    OptionBoxes();
    // A loaded profile's toolbar choice takes effect now: the toolbar starts or closes.
    OnDwellToolbar();
}

void CClickingPropertyPage::HotKeyBoxes()
{
    const ClickSettings& clicks = program.Clicks();
    for (int slot = 0; slot < 3; ++slot) {
        enables[slot]->setChecked(clicks.enabled[slot]);
        stickies[slot]->setChecked(clicks.sticky[slot]);
    }
}

void CClickingPropertyPage::KeyTexts()
{
    const ClickSettings& clicks = program.Clicks();
    for (int slot = 0; slot < 3; ++slot)
        keyTexts[slot]->setText(QString::fromStdString(clicks.slots[slot].GetText()));
}

void CClickingPropertyPage::FillSwitchLists()
{
    for (QComboBox* list : {switchOne, switchTwo}) {
        const QSignalBlocker block(list);
        for (int slot : SwitchSlots) {
            const QString text = slot < 0
                                     ? tr("<Disabled>")
                                     : QCoreApplication::translate("Commands", CommandName(slot).c_str());
            list->addItem(text, slot);
        }
    }
}

void CClickingPropertyPage::SwitchSelections()
{
    const SwitchSettings& switches = program.Clicks().switches;
    const std::pair<QComboBox*, int> lists[] = {{switchOne, switches.actionOne},
                                                {switchTwo, switches.actionTwo}};
    for (const auto& [list, action] : lists) {
        const QSignalBlocker block(list);
        list->setCurrentIndex(list->findData(action));
    }
    stickyOne->setChecked(switches.stickyOne);
    stickyTwo->setChecked(switches.stickyTwo);
}

void CClickingPropertyPage::OptionBoxes()
{
    const ClickSettings& clicks = program.Clicks();
    dwellToolbar->setChecked(clicks.showDwellClickingToolbar);
    doubleClickAssist->setChecked(clicks.doublClickAssist);
    speech->setChecked(clicks.speechReco);
}

void CClickingPropertyPage::OnDwellToolbar()
{
    const bool on = dwellToolbar->isChecked();
    {
        const auto lock = program.LockCommands();
        program.Clicks().showDwellClickingToolbar = on;
    }
    host.SetDwellToolbar(on);
    program.MarkModified();
}

void CClickingPropertyPage::OnSpeech()
{
    const bool on = speech->isChecked();
    if (host.SetSpeech(on, true) < 0) {
        // The engine did not start (the host has said so): the profile keeps its choice.
        speech->setChecked(false);
        return;
    }
    {
        const auto lock = program.LockCommands();
        program.Clicks().speechReco = on;
    }
    program.MarkModified();
}

void CClickingPropertyPage::OnChange(int slot)
{
    CHotKeyEntryDlg dialog(program, host.HotKeyTarget(), slot, true, this);
    if (dialog.exec() != QDialog::Rejected)
        program.MarkModified();
    KeyTexts();
}

} // namespace tessaly
