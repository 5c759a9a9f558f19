#include "CClickingPropertyPage.h"

#include "CHotKeyEntryDlg.h"
#include "CameraConnection.h"
#include "ClickSettings.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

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
};
constexpr ClickRow Rows[3] = {{"Left Click:", 1043, "C&hange...", 1094, 1053, 1054},
                              {"Right Click:", 1046, "Ch&ange...", 1095, 1055, 1056},
                              {"Middle Click:", 1047, "Cha&nge...", 1096, 1024, 1057}};

// The switch lists' commands in their shown order, "<Disabled>" first.
constexpr int SwitchSlots[] = {-1,         SlotLeftClick, SlotRightClick, SlotMiddleClick, SlotPrecision,
                               SlotCenter, SlotScroll,    SlotPause};

// The ability-switch controls, greyed out for cameras without switch jacks.
constexpr int SwitchControls[] = {1105, 1106, 1108, 1026, 1051, 1059, 1058};

} // namespace

CClickingPropertyPage::CClickingPropertyPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Clicking"), parent), host(host), program(host.Program())
{
    auto box = [this](int id, const char* text, QRect rect) {
        auto* b = Control<QCheckBox>(id, rect);
        b->setText(QString::fromLatin1(text));
        return b;
    };
    for (int slot = 0; slot < 3; ++slot) {
        const ClickRow& r = Rows[slot];
        const int y = 12 + slot * 16;
        auto* caption = new QLabel(QString::fromLatin1(r.label), this);
        caption->setGeometry(PageRect(14, y, 50, 8));
        keyTexts[slot] = Control<QLabel>(r.textId, PageRect(66, y, 60, 8));
        auto* change = Control<QPushButton>(r.changeId, PageRect(128, y - 2, 50, 13));
        change->setText(QString::fromLatin1(r.change));
        enables[slot] = box(r.enableId, "Enable", PageRect(184, y, 40, 10));
        stickies[slot] = box(r.stickyId, "Sticky", PageRect(228, y, 40, 10));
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

    Control<QGroupBox>(1105, PageRect(7, 62, 270, 48))->setTitle(QStringLiteral("Ability Switch"));
    switchTwo = AddSwitchRow(1106, "Left", 1026, 1059, 74);
    stickyTwo = findChild<QCheckBox*>(QStringLiteral("control1059"));
    switchOne = AddSwitchRow(1108, "Right", 1051, 1058, 92);
    stickyOne = findChild<QCheckBox*>(QStringLiteral("control1058"));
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

    dwellToolbar = box(1040, "&Show Dwell Clicking Toolbar", PageRect(14, 118, 200, 10));
    dwellToolbar->setEnabled(false);
    doubleClickAssist = box(1052, "&Double Click Assist", PageRect(14, 132, 200, 10));
    speech = box(1147, "&Use speech recognition for clicking and hotkeys", PageRect(14, 146, 260, 10));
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

QComboBox* CClickingPropertyPage::AddSwitchRow(int labelId, const char* label, int listId, int stickyId,
                                               int y)
{
    Control<QLabel>(labelId, PageRect(14, y + 2, 30, 8))->setText(QString::fromLatin1(label));
    auto* list = Control<QComboBox>(listId, PageRect(46, y, 110, 14));
    auto* sticky = Control<QCheckBox>(stickyId, PageRect(164, y + 2, 40, 10));
    sticky->setText(QStringLiteral("Sticky"));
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
            const QString text =
                slot < 0 ? QStringLiteral("<Disabled>") : QString::fromStdString(CommandName(slot));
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
