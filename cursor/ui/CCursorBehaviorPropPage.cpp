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
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace tessaly {

namespace {

// The four commands in the page's row order: slot, label id, key text id, Change id and caption.
struct HotKeyRow
{
    int slot;
    int labelId;
    int textId;
    int changeId;
    const char* change;
    const char* label;
};
constexpr HotKeyRow Rows[4] = {{SlotPause, 1152, 1093, 1001, "C&hange...", "Pause"},
                               {SlotCenter, 1084, 1092, 1019, "Ch&ange...", "Center"},
                               {SlotScroll, 1153, 1091, 1022, "Cha&nge...", "Scroll"},
                               {SlotPrecision, 1154, 1090, 1024, "Chang&e...", "Precision"}};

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
    : CSettingsPage(QStringLiteral("Behavior"), parent), host(host), program(host.Program())
{
    Control<QGroupBox>(1151, PageRect(7, 4, 270, 76))->setTitle(QStringLiteral("Hot Keys"));
    auto box = [this](int id, const char* text, QRect rect) {
        auto* b = Control<QCheckBox>(id, rect);
        b->setText(QString::fromLatin1(text));
        return b;
    };
    for (int row = 0; row < 4; ++row) {
        const HotKeyRow& r = Rows[row];
        const int y = 16 + row * 15;
        auto* change = Control<QPushButton>(r.changeId, PageRect(14, y - 2, 50, 13));
        change->setText(QString::fromLatin1(r.change));
        auto* label = Control<QLabel>(r.labelId, PageRect(70, y, 40, 8));
        label->setText(QString::fromLatin1(r.label));
        if (r.slot == SlotCenter)
            centerLabel = label;
        keyTexts[row] = Control<QLabel>(r.textId, PageRect(112, y, 60, 8));
        connect(change, &QPushButton::clicked, this, [this, slot = r.slot] { OnChange(slot); });
    }
    enablePause = box(1007, "Enable", PageRect(178, 16, 40, 10));
    stickyPause = box(1021, "Sticky", PageRect(224, 16, 40, 10));
    enableCenter = box(1008, "Enable", PageRect(178, 31, 40, 10));
    enableScroll = box(1009, "Enable", PageRect(178, 46, 40, 10));
    stickyScroll = box(1025, "Sticky", PageRect(224, 46, 40, 10));
    enablePrecision = box(1010, "Enable", PageRect(178, 61, 40, 10));
    stickyPrecision = box(1034, "Sticky", PageRect(224, 61, 40, 10));

    const auto moved = [this](QSlider* slider) { OnSlider(slider); };
    mouseOverride =
        AddDelaySlider(*this, {1000, 1082, 1125, 1124, 1155, 1156}, 86, 90, "Mouse Override Delay:", moved);
    typing = AddDelaySlider(*this, {1002, 1085, 1126, 1127, 1145, 1146}, 120, 90,
                            "Pause While Typing Delay:", moved);
    // Positions are half seconds; the mouse override's range follows its timer once the page is filled.
    for (QSlider* slider : {mouseOverride, typing}) {
        slider->setTickInterval(1);
        slider->setRange(0, 20);
    }

    keyActivated = box(1162, "&Key Activated", PageRect(14, 156, 80, 10));
    startAtCenter = box(1032, "&Start At Center", PageRect(100, 156, 80, 10));
    clickOnRelease = box(1033, "Click On &Release", PageRect(186, 156, 80, 10));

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
