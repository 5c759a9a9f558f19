#include "CCursorPropertyPage.h"

#include "CameraConnection.h"
#include "PageSlider.h"
#include "RotationIcons.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace tessaly {

CCursorPropertyPage::CCursorPropertyPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Movement"), parent), program(host.Program())
{
    auto* speed = Control<QGroupBox>(1151, PageRect(7, 7, 270, 70));
    speed->setTitle(QStringLiteral("Speed"));
    auto label = [this](int id, const char* text, QRect rect) {
        auto* l = Control<QLabel>(id, rect);
        l->setText(QString::fromLatin1(text));
        return l;
    };
    label(1156, "&Horizontal:", PageRect(14, 20, 40, 8))
        ->setBuddy(xSpeed = AddSlider(1003, 1097, 1137, 1138, 18, 1, 20));
    label(1159, "&Vertical:", PageRect(14, 40, 40, 8))
        ->setBuddy(ySpeed = AddSlider(1002, 1098, 1133, 1134, 38, 1, 20));
    label(1157, "Slower", PageRect(70, 58, 30, 8));
    label(1158, "Faster", PageRect(170, 58, 30, 8));
    link = Control<QCheckBox>(1071, PageRect(230, 30, 40, 10));
    link->setText(QStringLiteral("&Link"));

    auto* motion = Control<QGroupBox>(1152, PageRect(7, 80, 270, 40));
    motion->setTitle(QStringLiteral("Motion"));
    smoothing = AddSlider(1068, 1099, 1135, 1136, 92, 10, 120);
    label(1160, "Responsive", PageRect(60, 108, 40, 8));
    label(1161, "Smoother", PageRect(170, 108, 40, 8));

    auto* positioning = Control<QGroupBox>(1153, PageRect(7, 124, 70, 48));
    positioning->setTitle(QStringLiteral("Positioning"));
    absolute = Control<QRadioButton>(1114, PageRect(14, 136, 58, 10));
    absolute->setText(QStringLiteral("&Absolute"));
    relative = Control<QRadioButton>(1113, PageRect(14, 150, 58, 10));
    relative->setText(QStringLiteral("&Relative"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(absolute);
    modes->addButton(relative);

    auto* invert = Control<QGroupBox>(1154, PageRect(82, 124, 70, 48));
    invert->setTitle(QStringLiteral("Invert Movement"));
    invertX = Control<QCheckBox>(1069, PageRect(89, 136, 58, 10));
    invertX->setText(QStringLiteral("H&orizontal"));
    invertY = Control<QCheckBox>(1070, PageRect(89, 150, 58, 10));
    invertY->setText(QStringLiteral("V&ertical"));

    auto* rotation = Control<QGroupBox>(1155, PageRect(157, 124, 120, 48));
    rotation->setTitle(QStringLiteral("Camera Rotation"));
    auto* turns = new QButtonGroup(this);
    const char* const turnTexts[] = {"&0", "&90", "&180", "&270"};
    for (int i = 0; i < 4; ++i) {
        rotations[i] =
            Control<QRadioButton>(1010 + i, PageRect(164 + (i % 2) * 32, 136 + (i / 2) * 14, 30, 10));
        rotations[i]->setText(QString::fromLatin1(turnTexts[i]));
        turns->addButton(rotations[i]);
        connect(rotations[i], &QRadioButton::clicked, this, [this] {
            Apply();
            ShowRotationIcon();
            program.MarkModified();
        });
    }
    rotationIcon = Control<QLabel>(1115, PageRect(236, 134, 32, 32));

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

QSlider* CCursorPropertyPage::AddSlider(int id, int labelId, int lessId, int moreId, int y, int minimum,
                                        int maximum)
{
    auto* less = Control<QPushButton>(lessId, PageRect(58, y + 2, 12, 12));
    less->setText(QStringLiteral("<"));
    auto* slider = Control<QSlider>(id, PageRect(70, y, 120, 15));
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setProperty(LabelIdProperty, labelId);
    auto* more = Control<QPushButton>(moreId, PageRect(190, y + 2, 12, 12));
    more->setText(QStringLiteral(">"));
    Control<QLabel>(labelId, PageRect(206, y + 4, 20, 8));
    connect(less, &QPushButton::clicked, this, [this, slider] { OnStep(slider, -1); });
    connect(more, &QPushButton::clicked, this, [this, slider] { OnStep(slider, +1); });
    // The page moves sliders itself only with their signals blocked, so this is the user's move.
    connect(slider, &QSlider::valueChanged, this, [this, slider] { OnSliderMoved(slider); });
    return slider;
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
    rotationIcon->setPixmap(angle < 0 ? QPixmap() : RotationIcon(angle));
}

} // namespace tessaly
