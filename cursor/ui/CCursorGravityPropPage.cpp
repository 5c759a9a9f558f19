#include "CCursorGravityPropPage.h"

#include "CursorBehavior.h"
#include "DelaySliderRow.h"
#include "PageSlider.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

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
    : CSettingsPage(QStringLiteral("Gravity"), tr("Gravity"), parent), program(host.Program())
{
    const auto box = [this](int id, const QString& text) {
        auto* b = Control<QCheckBox>(id);
        b->setText(text);
        return b;
    };
    useGravity = box(1027, tr("Use Cursor &Gravity"));
    useGravity->setAccessibleDescription(tr("The cursor snaps onto the kinds of element ticked below"));
    buttons = box(1029, tr("&Buttons"));
    menus = box(1030, tr("&Menus"));
    icons = box(1031, tr("&Icons"));
    listItems = box(1134, tr("&List items"));
    auto* kindsGrid = new QGridLayout;
    kindsGrid->setContentsMargins(QFontMetrics(font()).averageCharWidth() * 3, 0, 0, 0);
    kindsGrid->addWidget(buttons, 0, 0);
    kindsGrid->addWidget(menus, 1, 0);
    kindsGrid->addWidget(icons, 0, 1);
    kindsGrid->addWidget(listItems, 1, 1);
    kindsGrid->setColumnStretch(2, 1);

    const auto moved = [this](QSlider* slider) { OnSlider(slider); };
    const DelayRow snapRow = AddDelaySlider(
        *this, this, {1126, 1130, 1131, 1132, 1151, 1152}, tr("Time Until Snap :"),
        {tr("Time until snap"), tr("Decrease the time until snap"), tr("Increase the time until snap")},
        SnapText(20), moved);
    const DelayRow stickRow =
        AddDelaySlider(*this, this, {1128, 1083, 1127, 1129, 1153, 1154}, tr("Stick Duration Time:"),
                       {tr("Stick duration time"), tr("Decrease the stick duration time"),
                        tr("Increase the stick duration time")},
                       StickText(20), moved);
    snap = snapRow.slider;
    stick = stickRow.slider;

    auto* page = new QVBoxLayout(this);
    page->addWidget(useGravity);
    page->addLayout(kindsGrid);
    page->addLayout(snapRow.layout);
    page->addLayout(stickRow.layout);
    // Where gravity cannot work (on Wayland) the page says why, and its settings stay as stored, greyed.
    if (const std::string why = host.GravityUnavailableText(); !why.empty()) {
        for (QWidget* control : findChildren<QWidget*>())
            control->setEnabled(false);
        auto* note = Control<QLabel>(UnavailableId);
        note->setWordWrap(true);
        note->setText(QString::fromStdString(why));
        page->insertWidget(0, note);
    }
    page->addStretch(1);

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
