#include "CCursorPropertyPage.h"

#include "CameraConnection.h"
#include "PageSlider.h"
#include "RotationIcons.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace tessaly {

CCursorPropertyPage::CCursorPropertyPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Movement"), tr("Movement"), parent), program(host.Program())
{
    auto* speed = Control<QGroupBox>(1151);
    speed->setTitle(tr("Speed"));
    auto* speedGrid = new QGridLayout(speed);
    const auto label = [this](int id, const QString& text, QWidget* parent) {
        auto* l = Control<QLabel>(id, parent);
        l->setText(text);
        return l;
    };
    const SliderRow horizontal = AddSlider(
        speed, {1003, 1097, 1137, 1138},
        {tr("Horizontal speed"), tr("Decrease horizontal speed"), tr("Increase horizontal speed")}, 1, 20);
    const SliderRow vertical = AddSlider(
        speed, {1002, 1098, 1133, 1134},
        {tr("Vertical speed"), tr("Decrease vertical speed"), tr("Increase vertical speed")}, 1, 20);
    xSpeed = horizontal.slider;
    ySpeed = vertical.slider;
    speedGrid->addWidget(label(1156, tr("&Horizontal:"), speed), 0, 0);
    speedGrid->addLayout(horizontal.layout, 0, 1);
    speedGrid->addWidget(horizontal.value, 0, 2);
    speedGrid->addWidget(label(1159, tr("&Vertical:"), speed), 1, 0);
    speedGrid->addLayout(vertical.layout, 1, 1);
    speedGrid->addWidget(vertical.value, 1, 2);
    findChild<QLabel*>(QStringLiteral("control1156"))->setBuddy(xSpeed);
    findChild<QLabel*>(QStringLiteral("control1159"))->setBuddy(ySpeed);
    auto* ends = new QHBoxLayout;
    ends->addWidget(label(1157, tr("Slower"), speed));
    ends->addStretch(1);
    ends->addWidget(label(1158, tr("Faster"), speed));
    speedGrid->addLayout(ends, 2, 1);
    link = Control<QCheckBox>(1071, speed);
    link->setText(tr("&Link"));
    link->setAccessibleDescription(tr("The vertical speed follows the horizontal speed"));
    speedGrid->addWidget(link, 0, 3, 2, 1);
    speedGrid->setColumnStretch(1, 1);

    auto* motion = Control<QGroupBox>(1152);
    motion->setTitle(tr("Motion"));
    auto* motionGrid = new QGridLayout(motion);
    const SliderRow smoothingRow =
        AddSlider(motion, {1068, 1099, 1135, 1136},
                  {tr("Smoothing"), tr("Decrease smoothing"), tr("Increase smoothing")}, 10, 120);
    smoothing = smoothingRow.slider;
    motionGrid->addLayout(smoothingRow.layout, 0, 0);
    motionGrid->addWidget(smoothingRow.value, 0, 1);
    auto* smoothingEnds = new QHBoxLayout;
    smoothingEnds->addWidget(label(1160, tr("Responsive"), motion));
    smoothingEnds->addStretch(1);
    smoothingEnds->addWidget(label(1161, tr("Smoother"), motion));
    motionGrid->addLayout(smoothingEnds, 1, 0);
    motionGrid->setColumnStretch(0, 1);

    auto* positioning = Control<QGroupBox>(1153);
    positioning->setTitle(tr("Positioning"));
    auto* positioningColumn = new QVBoxLayout(positioning);
    absolute = Control<QRadioButton>(1114, positioning);
    absolute->setText(tr("&Absolute"));
    relative = Control<QRadioButton>(1113, positioning);
    relative->setText(tr("&Relative"));
    positioningColumn->addWidget(absolute);
    positioningColumn->addWidget(relative);
    positioningColumn->addStretch(1);
    auto* modes = new QButtonGroup(this);
    modes->addButton(absolute);
    modes->addButton(relative);

    auto* invert = Control<QGroupBox>(1154);
    invert->setTitle(tr("Invert Movement"));
    auto* invertColumn = new QVBoxLayout(invert);
    invertX = Control<QCheckBox>(1069, invert);
    invertX->setText(tr("H&orizontal"));
    invertX->setAccessibleDescription(tr("Head movement to the right moves the cursor to the left"));
    invertY = Control<QCheckBox>(1070, invert);
    invertY->setText(tr("V&ertical"));
    invertY->setAccessibleDescription(tr("Head movement up moves the cursor down"));
    invertColumn->addWidget(invertX);
    invertColumn->addWidget(invertY);
    invertColumn->addStretch(1);

    auto* rotation = Control<QGroupBox>(1155);
    rotation->setTitle(tr("Camera Rotation"));
    auto* rotationGrid = new QGridLayout(rotation);
    auto* turns = new QButtonGroup(this);
    const QString turnTexts[] = {tr("&0"), tr("&90"), tr("&180"), tr("&270")};
    for (int i = 0; i < 4; ++i) {
        rotations[i] = Control<QRadioButton>(1010 + i, rotation);
        rotations[i]->setText(turnTexts[i]);
        rotations[i]->setAccessibleDescription(tr("The camera is turned by %1 degrees").arg(i * 90));
        turns->addButton(rotations[i]);
        rotationGrid->addWidget(rotations[i], i / 2, i % 2);
        connect(rotations[i], &QRadioButton::clicked, this, [this] {
            Apply();
            ShowRotationIcon();
            program.MarkModified();
        });
    }
    rotationIcon = Control<QLabel>(1115, rotation);
    rotationIcon->setMinimumSize(RotationIconSize, RotationIconSize);
    rotationIcon->setAlignment(Qt::AlignCenter);
    rotationGrid->addWidget(rotationIcon, 0, 2, 2, 1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(positioning);
    groups->addWidget(invert);
    groups->addWidget(rotation);
    auto* page = new QVBoxLayout(this);
    page->addWidget(speed);
    page->addWidget(motion);
    page->addLayout(groups);
    page->addStretch(1);

    connect(link, &QCheckBox::clicked, this, [this](bool on) {
        program.Cursor().SetLinkXY(on);
        if (on) {
            SetPosition(ySpeed, xSpeed->value());
            LabelUpdate(ySpeed);
            Apply();
        }
        program.MarkModified();
    });
    for (QCheckBox* box : {invertX, invertY}) {
        connect(box, &QCheckBox::clicked, this, [this] {
            Apply();
            program.MarkModified();
        });
    }
    const auto mode = [this](int value) {
        program.Cursor().SetMotionMode(value);
        program.Connection().SyncMotionModeLight();
        program.MarkModified();
    };
    connect(relative, &QRadioButton::clicked, this, [mode] { mode(1); });
    connect(absolute, &QRadioButton::clicked, this, [mode] { mode(0); });
}

SliderRow CCursorPropertyPage::AddSlider(QWidget* parent, const SliderIds& ids, const SliderNames& names,
                                         int minimum, int maximum)
{
    const SliderRow row = MakeSliderRow(*this, parent, ids, names, QString::number(maximum));
    row.slider->setRange(minimum, maximum);
    connect(row.less, &QPushButton::clicked, this, [this, slider = row.slider] { OnStep(slider, -1); });
    connect(row.more, &QPushButton::clicked, this, [this, slider = row.slider] { OnStep(slider, +1); });
    // The page moves sliders itself only with their signals blocked, so this is the user's move.
    connect(row.slider, &QSlider::valueChanged, this, [this, slider = row.slider] { OnSliderMoved(slider); });
    return row;
}

void CCursorPropertyPage::OnInitDialog()
{
    Fill();
}

void CCursorPropertyPage::OnQuerySiblings(std::uintptr_t code, std::intptr_t)
{
    if (code == SiblingRefreshCode)
        Fill();
}

void CCursorPropertyPage::Fill()
{
    CursorEngine& cursor = program.Cursor();
    SetPosition(smoothing, static_cast<int>(cursor.GetSmoothingScale() + 9.0f));
    LabelUpdate(smoothing);
    link->setChecked(cursor.GetLinkXY());
    SetPosition(xSpeed, cursor.GetXSpeed());
    LabelUpdate(xSpeed);
    SetPosition(ySpeed, cursor.GetYSpeed());
    LabelUpdate(ySpeed);
    invertX->setChecked(cursor.GetInvertX());
    invertY->setChecked(cursor.GetInvertY());
    const int angle = cursor.GetRotationAngle();
    for (int i = 0; i < 4; ++i) {
        // A button group always keeps one button; an angle outside 0 to 3 shows none.
        rotations[i]->group()->setExclusive(angle >= 0 && angle <= 3);
        rotations[i]->setChecked(i == angle);
    }
    ShowRotationIcon();
    (cursor.GetMotionMode() == 1 ? relative : absolute)->setChecked(true);
}

void CCursorPropertyPage::LabelUpdate(QSlider* slider)
{
    ValueLabel(*this, slider)->setText(QString::number(slider->value()));
    program.MarkModified();
}

void CCursorPropertyPage::LinkStep(QSlider* slider)
{
    if (!link->isChecked() || (slider != xSpeed && slider != ySpeed))
        return;
    QSlider* other = slider == xSpeed ? ySpeed : xSpeed;
    SetPosition(other, slider->value());
    LabelUpdate(other);
}

void CCursorPropertyPage::Apply()
{
    CursorEngine& cursor = program.Cursor();
    cursor.SetSmoothing(smoothing->value());
    cursor.SetXSpeed(xSpeed->value());
    cursor.SetYSpeed(ySpeed->value());
    cursor.SetInvertX(invertX->isChecked());
    cursor.SetInvertY(invertY->isChecked());
    for (int i = 0; i < 4; ++i) {
        if (rotations[i]->isChecked()) {
            cursor.SetRotationAngle(i);
            cursor.UpdateGains();
            return;
        }
    }
}

void CCursorPropertyPage::OnSliderMoved(QSlider* slider)
{
    LabelUpdate(slider);
    LinkStep(slider);
    Apply();
}

void CCursorPropertyPage::OnStep(QSlider* slider, int delta)
{
    SetPosition(slider, slider->value() + delta);
    OnSliderMoved(slider);
}

void CCursorPropertyPage::ShowRotationIcon()
{
    int angle = -1;
    for (int i = 0; i < 4; ++i)
        if (rotations[i]->isChecked())
            angle = i;
    rotationIcon->setProperty("iconId", angle < 0 ? 0 : 136 + angle);
    rotationIcon->setPixmap(angle < 0 ? QPixmap() : RotationIcon(angle, devicePixelRatioF()));
}

} // namespace tessaly
