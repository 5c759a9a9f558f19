#include "CCursorBehaviorPropPage.h"

#include "CHotKeyEntryDlg.h"
#include "CKeyboard.h"
#include "ClickSettings.h"
#include "CursorBehavior.h"
#include "DelaySliderRow.h"
#include "PageSlider.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// The four commands in the page's row order: slot, label id, key text id, Change id, the captions and what
// the row's controls are called.
struct HotKeyRow
{
    int slot;
    int labelId;
    int textId;
    int changeId;
    const char* change;
    const char* label;
    const char* changeName;
    const char* enableName;
    const char* stickyName;
};
constexpr HotKeyRow Rows[4] = {
    {SlotPause, 1152, 1093, 1001, QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "C&hange..."),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Pause"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Change the pause hot key"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Enable the pause hot key"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Sticky pause")},
    {SlotCenter, 1084, 1092, 1019, QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Ch&ange..."),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Center"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Change the center hot key"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Enable the center hot key"), nullptr},
    {SlotScroll, 1153, 1091, 1022, QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Cha&nge..."),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Scroll"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Change the scroll hot key"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Enable the scroll hot key"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Sticky scroll")},
    {SlotPrecision, 1154, 1090, 1024, QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Chang&e..."),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Precision"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Change the precision hot key"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Enable the precision hot key"),
     QT_TRANSLATE_NOOP("CCursorBehaviorPropPage", "Sticky precision")}};

// The Enable and Sticky boxes of each row, by control id (no Sticky for center).
constexpr int EnableIds[4] = {1007, 1008, 1009, 1010};
constexpr int StickyIds[4] = {1021, 0, 1025, 1034};

} // namespace

int CCursorBehaviorPropPage::DelayPosition(double ms)
{
    const int d = static_cast<int>(ms);
    return (d / 1000) * 2 + (d % 1000 != 0 ? 1 : 0);
}

QString CCursorBehaviorPropPage::DelayText(int position)
{
    return QString::asprintf("%d.%d", position / 2, position % 2 != 0 ? 5 : 0);
}

CCursorBehaviorPropPage::CCursorBehaviorPropPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Behavior"), tr("Behavior"), parent), host(host), program(host.Program())
{
    auto* hotKeys = Control<QGroupBox>(1151);
    hotKeys->setTitle(tr("Hot Keys"));
    auto* grid = new QGridLayout(hotKeys);
    QCheckBox* enableBoxes[4] = {};
    QCheckBox* stickyBoxes[4] = {};
    for (int row = 0; row < 4; ++row) {
        const HotKeyRow& r = Rows[row];
        auto* change = Control<QPushButton>(r.changeId, hotKeys);
        change->setText(QCoreApplication::translate("CCursorBehaviorPropPage", r.change));
        change->setAccessibleName(QCoreApplication::translate("CCursorBehaviorPropPage", r.changeName));
        change->setAutoDefault(false);
        auto* label = Control<QLabel>(r.labelId, hotKeys);
        label->setText(QCoreApplication::translate("CCursorBehaviorPropPage", r.label));
        if (r.slot == SlotCenter)
            centerLabel = label;
        keyTexts[row] = Control<QLabel>(r.textId, hotKeys);
        enableBoxes[row] = Control<QCheckBox>(EnableIds[row], hotKeys);
        enableBoxes[row]->setText(tr("Enable"));
        enableBoxes[row]->setAccessibleName(
            QCoreApplication::translate("CCursorBehaviorPropPage", r.enableName));
        grid->addWidget(change, row, 0);
        grid->addWidget(label, row, 1);
        grid->addWidget(keyTexts[row], row, 2);
        grid->addWidget(enableBoxes[row], row, 3);
        if (StickyIds[row] != 0) {
            stickyBoxes[row] = Control<QCheckBox>(StickyIds[row], hotKeys);
            stickyBoxes[row]->setText(tr("Sticky"));
            stickyBoxes[row]->setAccessibleName(
                QCoreApplication::translate("CCursorBehaviorPropPage", r.stickyName));
            stickyBoxes[row]->setAccessibleDescription(
                tr("One press of the key turns it on, the next press turns it off"));
            grid->addWidget(stickyBoxes[row], row, 4);
        }
        connect(change, &QPushButton::clicked, this, [this, slot = r.slot] { OnChange(slot); });
    }
    grid->setColumnStretch(5, 1);
    enablePause = enableBoxes[0];
    enableCenter = enableBoxes[1];
    enableScroll = enableBoxes[2];
    enablePrecision = enableBoxes[3];
    stickyPause = stickyBoxes[0];
    stickyScroll = stickyBoxes[2];
    stickyPrecision = stickyBoxes[3];

    const auto moved = [this](QSlider* slider) { OnSlider(slider); };
    const QString widest = DelayText(20);
    const DelayRow mouseOverrideRow =
        AddDelaySlider(*this, this, {1000, 1082, 1125, 1124, 1155, 1156}, tr("Mouse Override Delay:"),
                       {tr("Mouse override delay"), tr("Decrease the mouse override delay"),
                        tr("Increase the mouse override delay")},
                       widest, moved);
    const DelayRow typingRow =
        AddDelaySlider(*this, this, {1002, 1085, 1126, 1127, 1145, 1146}, tr("Pause While Typing Delay:"),
                       {tr("Pause while typing delay"), tr("Decrease the pause while typing delay"),
                        tr("Increase the pause while typing delay")},
                       widest, moved);
    mouseOverride = mouseOverrideRow.slider;
    typing = typingRow.slider;
    // Positions are half seconds; the mouse override's range follows its timer once the page is filled.
    for (QSlider* slider : {mouseOverride, typing}) {
        slider->setTickInterval(1);
        slider->setRange(0, 20);
    }

    keyActivated = Control<QCheckBox>(1162);
    keyActivated->setText(tr("&Key Activated"));
    keyActivated->setAccessibleDescription(
        tr("The cursor moves only while the Move key is held, and stays paused otherwise"));
    startAtCenter = Control<QCheckBox>(1032);
    startAtCenter->setText(tr("&Start At Center"));
    clickOnRelease = Control<QCheckBox>(1033);
    clickOnRelease->setText(tr("Click On &Release"));
    auto* options = new QHBoxLayout;
    options->addWidget(keyActivated);
    options->addWidget(startAtCenter);
    options->addWidget(clickOnRelease);
    options->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(hotKeys);
    page->addLayout(mouseOverrideRow.layout);
    page->addLayout(typingRow.layout);
    page->addLayout(options);
    page->addStretch(1);

    const std::pair<QCheckBox*, int> enables[] = {{enablePause, SlotPause},
                                                  {enableCenter, SlotCenter},
                                                  {enableScroll, SlotScroll},
                                                  {enablePrecision, SlotPrecision}};
    for (const auto& [control, slot] : enables)
        connect(control, &QCheckBox::clicked, this,
                [this, control = control, slot = slot] { OnEnable(slot, control); });
    const std::pair<QCheckBox*, int> stickies[] = {
        {stickyPause, SlotPause}, {stickyScroll, SlotScroll}, {stickyPrecision, SlotPrecision}};
    for (const auto& [control, slot] : stickies)
        connect(control, &QCheckBox::clicked, this, [this, slot = slot] { OnSticky(slot); });

    connect(keyActivated, &QCheckBox::clicked, this, [this] { KeyActivatedStep(); });
    connect(startAtCenter, &QCheckBox::clicked, this, [this](bool on) {
        program.Behavior().startAtCenter.store(on);
        program.MarkModified();
    });
    connect(clickOnRelease, &QCheckBox::clicked, this, [this](bool on) {
        program.Behavior().clickOnRelease.store(on);
        program.MarkModified();
    });
}

void CCursorBehaviorPropPage::OnInitDialog()
{
    KeyTexts();
    HotKeyBoxes();
    MouseOverrideSlider();
    TypingSlider();
    OptionBoxes();
    initialized = true;
}

void CCursorBehaviorPropPage::OnQuerySiblings(std::uintptr_t code, std::intptr_t)
{
    if (code != SiblingRefreshCode)
        return;
    // The typing slider keeps its position: a loaded profile's typing delay reaches the keyboard through
    // the main window's ApplyAllSettings.
    KeyTexts();
    HotKeyBoxes();
    MouseOverrideSlider();
    OptionBoxes();
    KeyActivatedStep();
}

void CCursorBehaviorPropPage::KeyTexts()
{
    const ClickSettings& clicks = program.Clicks();
    for (int row = 0; row < 4; ++row)
        keyTexts[row]->setText(QString::fromStdString(clicks.slots[Rows[row].slot].GetText()));
}

void CCursorBehaviorPropPage::HotKeyBoxes()
{
    const ClickSettings& clicks = program.Clicks();
    enablePause->setChecked(clicks.enabled[SlotPause]);
    enableCenter->setChecked(clicks.enabled[SlotCenter]);
    enableScroll->setChecked(clicks.enabled[SlotScroll]);
    enablePrecision->setChecked(clicks.enabled[SlotPrecision]);
    stickyPause->setChecked(clicks.sticky[SlotPause]);
    stickyScroll->setChecked(clicks.sticky[SlotScroll]);
    stickyPrecision->setChecked(clicks.sticky[SlotPrecision]);
}

void CCursorBehaviorPropPage::MouseOverrideSlider()
{
    const CMouseOverrideTimer& timer = program.Behavior().mouseOverrideTimer;
    const int upper = static_cast<int>(timer.GetSecond()) / 1000 * 2;
    {
        const QSignalBlocker block(mouseOverride);
        mouseOverride->setRange(0, upper);
        mouseOverride->setValue(DelayPosition(timer.GetDelay()));
    }
    ValueLabel(*this, mouseOverride)->setText(DelayText(mouseOverride->value()));
}

void CCursorBehaviorPropPage::TypingSlider()
{
    SetPosition(typing, DelayPosition(program.Behavior().keyboardOverrideDelay.load()));
    ValueLabel(*this, typing)->setText(DelayText(typing->value()));
    // Without a keyboard hook that sees typing there is nothing to pause for.
    const bool available = host.CanWatchTyping();
    for (int id : {1145, 1085, 1146, 1126, 1127, 1002})
        findChild<QWidget*>(QStringLiteral("control%1").arg(id))->setEnabled(available);
}

void CCursorBehaviorPropPage::OptionBoxes()
{
    const CursorBehavior& behavior = program.Behavior();
    keyActivated->setChecked(behavior.keyActivated.load());
    startAtCenter->setChecked(behavior.startAtCenter.load());
    clickOnRelease->setChecked(behavior.clickOnRelease.load());
    KeyActivatedStep();
}

void CCursorBehaviorPropPage::KeyActivatedStep()
{
    const bool ka = keyActivated->isChecked();
    centerLabel->setText(QString::fromStdString(program.Text(ka ? TextMove : TextCenter)));
    if (initialized) {
        // Key-activated mode waits paused for its key.
        program.SetPaused(ka);
    }
    program.RefreshTitle();
    startAtCenter->setEnabled(ka);
    clickOnRelease->setEnabled(ka);
    enablePause->setEnabled(!ka);
    enablePause->setChecked(ka ? false : program.Clicks().enabled[SlotPause]);
    if (initialized) {
        program.Behavior().keyActivated.store(ka);
        program.MarkModified();
    }
}

void CCursorBehaviorPropPage::OnSlider(QSlider* slider)
{
    const int p = slider->value();
    ValueLabel(*this, slider)->setText(DelayText(p));
    if (slider == mouseOverride)
        program.Behavior().mouseOverrideTimer.SetDelay(DelayMs(p));
    else
        program.SetTypingDelay(DelayMs(p));
    if (initialized)
        program.MarkModified();
}

void CCursorBehaviorPropPage::OnEnable(int slot, QCheckBox* box)
{
    {
        const auto lock = program.LockCommands();
        program.Clicks().enabled[slot] = box->isChecked();
    }
    program.RegisterHotKeys();
    if (slot != SlotPause || initialized)
        program.MarkModified();
}

void CCursorBehaviorPropPage::OnSticky(int slot)
{
    {
        // The stored flag flips, whatever the box shows.
        const auto lock = program.LockCommands();
        program.Clicks().sticky[slot] = !program.Clicks().sticky[slot];
    }
    program.MarkModified();
}

void CCursorBehaviorPropPage::OnChange(int slot)
{
    CHotKeyEntryDlg dialog(program, host.HotKeyTarget(), slot, false, this);
    dialog.exec();
    KeyTexts();
}

} // namespace tessaly
