#include "CCursorGravityPropPage.h"

#include "CursorBehavior.h"
#include "DelaySliderRow.h"
#include "PageSlider.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace tessaly {

QString CCursorGravityPropPage::SnapText(int p)
{
    return QString::asprintf("%d.%02d", p / 20, (p % 20) * 5);
}

QString CCursorGravityPropPage::StickText(int p)
{
    return QString::asprintf("%d.%d", p / 10, p % 10);
}

CCursorGravityPropPage::CCursorGravityPropPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Gravity"), parent), program(host.Program())
{
    auto box = [this](int id, const char* text, int x, int y) {
        auto* b = Control<QCheckBox>(id, PageRect(x, y, 90, 10));
        b->setText(QString::fromLatin1(text));
        return b;
    };
    useGravity = box(1027, "Use Cursor &Gravity", 14, 14);
    buttons = box(1029, "&Buttons", 28, 32);
    menus = box(1030, "&Menus", 28, 46);
    icons = box(1031, "&Icons", 140, 32);
    listItems = box(1134, "&List items", 140, 46);
    const auto moved = [this](QSlider* slider) { OnSlider(slider); };
    snap = AddDelaySlider(*this, {1126, 1130, 1131, 1132, 1151, 1152}, 80, 80, "Time Until Snap :", moved);
    stick =
        AddDelaySlider(*this, {1128, 1083, 1127, 1129, 1153, 1154}, 120, 80, "Stick Duration Time:", moved);

    connect(useGravity, &QCheckBox::clicked, this, [this](bool on) {
        program.SetGravityEnabled(on);
        program.MarkModified();
    });
    CursorGravity& gravity = program.Behavior().gravity;
    const std::pair<QCheckBox*, std::atomic<bool>*> kinds[] = {{buttons, &gravity.buttons},
                                                               {menus, &gravity.menus},
                                                               {icons, &gravity.icons},
                                                               {listItems, &gravity.listCtrlItems}};
    for (const auto& [control, flag] : kinds) {
        connect(control, &QCheckBox::clicked, this, [this, flag = flag](bool on) {
            flag->store(on);
            program.MarkModified();
        });
    }
}

void CCursorGravityPropPage::OnInitDialog()
{
    Fill();
    initialized = true;
}

void CCursorGravityPropPage::OnQuerySiblings(std::uintptr_t code, std::intptr_t)
{
    if (code == SiblingRefreshCode)
        Fill();
}

void CCursorGravityPropPage::Fill()
{
    const CursorBehavior& behavior = program.Behavior();
    const CursorGravity& gravity = behavior.gravity;
    buttons->setChecked(gravity.buttons.load());
    menus->setChecked(gravity.menus.load());
    icons->setChecked(gravity.icons.load());
    listItems->setChecked(gravity.listCtrlItems.load());
    useGravity->setChecked(behavior.useGravity.load());

    {
        const QSignalBlocker block(snap);
        snap->setRange(0, SnapPosition(gravity.snapTimer.GetSecond()));
        snap->setValue(SnapPosition(gravity.snapTimer.GetDelay()));
    }
    ValueLabel(*this, snap)->setText(SnapText(snap->value()));
    {
        const QSignalBlocker block(stick);
        stick->setRange(0, StickPosition(gravity.stickTimer.GetSecond()));
        stick->setValue(StickPosition(gravity.stickTimer.GetDelay()));
    }
    ValueLabel(*this, stick)->setText(StickText(stick->value()));
}

void CCursorGravityPropPage::OnSlider(QSlider* slider)
{
    CursorGravity& gravity = program.Behavior().gravity;
    const int p = slider->value();
    if (slider == snap) {
        ValueLabel(*this, slider)->setText(SnapText(p));
        gravity.snapTimer.SetDelay(SnapTimeMs(p));
    } else {
        ValueLabel(*this, slider)->setText(StickText(p));
        gravity.stickTimer.SetDelay(StickTimeMs(p));
    }
    if (initialized)
        program.MarkModified();
}

} // namespace tessaly
