#include "CCursorGravityPropPage.h"

#include "MainWindowCore.h"
#include "PageSlider.h"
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
    : CSettingsPage(QStringLiteral("Gravity"), parent), core(host.Core())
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
    snap = AddSlider(1126, 1130, 1131, 1132, 80, "Time Until Snap :", 1151, 1152);
    stick = AddSlider(1128, 1083, 1127, 1129, 120, "Stick Duration Time:", 1153, 1154);

    connect(useGravity, &QCheckBox::clicked, this, [this](bool on) {
        core.SetGravityEnabled(on);
        core.MarkModified();
    });
    CursorGravity& gravity = core.Behavior().gravity;
    const std::pair<QCheckBox*, std::atomic<bool>*> kinds[] = {{buttons, &gravity.buttons},
                                                               {menus, &gravity.menus},
                                                               {icons, &gravity.icons},
                                                               {listItems, &gravity.listCtrlItems}};
    for (const auto& [control, flag] : kinds) {
        connect(control, &QCheckBox::clicked, this, [this, flag = flag](bool on) {
            flag->store(on);
            core.MarkModified();
        });
    }
}

QSlider* CCursorGravityPropPage::AddSlider(int id, int labelId, int lessId, int moreId, int y,
                                           const char* caption, int captionId, int secondsId)
{
    Control<QLabel>(captionId, PageRect(14, y, 80, 8))->setText(QString::fromLatin1(caption));
    Control<QLabel>(labelId, PageRect(96, y, 20, 8));
    Control<QLabel>(secondsId, PageRect(118, y, 40, 8))->setText(QStringLiteral("Seconds"));
    auto* less = Control<QPushButton>(lessId, PageRect(14, y + 14, 12, 12));
    less->setText(QStringLiteral("<"));
    auto* slider = Control<QSlider>(id, PageRect(26, y + 12, 150, 15));
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setProperty(LabelIdProperty, labelId);
    auto* more = Control<QPushButton>(moreId, PageRect(176, y + 14, 12, 12));
    more->setText(QStringLiteral(">"));
    ConnectStepButtons(this, less, slider, more, [this](QSlider* moved) { OnSlider(moved); });
    return slider;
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
    const CursorBehavior& behavior = core.Behavior();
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
    CursorGravity& gravity = core.Behavior().gravity;
    const int p = slider->value();
    if (slider == snap) {
        ValueLabel(*this, slider)->setText(SnapText(p));
        gravity.snapTimer.SetDelay(SnapTimeMs(p));
    } else {
        ValueLabel(*this, slider)->setText(StickText(p));
        gravity.stickTimer.SetDelay(StickTimeMs(p));
    }
    if (initialized)
        core.MarkModified();
}

} // namespace tessaly
