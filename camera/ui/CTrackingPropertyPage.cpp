#include "CTrackingPropertyPage.h"

#include "CameraConnection.h"
#include "CameraSourceBox.h"
#include "PageSlider.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"
#include "TrackingPreview.h"
#include "TrackingSettings.h"

#include "Quillon/CameraSystem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

namespace tessaly {

namespace {

constexpr int ThresholdControls[] = {1087, 1141, 1142, 1088};
constexpr int CameraLabelId = 1190;

} // namespace

CTrackingPropertyPage::CTrackingPropertyPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Tracking"), parent), host(host), program(host.Program()),
      preview(std::make_shared<TrackingPreview>())
{
    Control<QGroupBox>(1076, PageRect(7, 7, 178, 134))->hide();
    auto* dotText = Control<QLineEdit>(1001, PageRect(190, 7, 92, 14));
    dotText->setReadOnly(true);
    dotText->hide();
    leds = Control<QCheckBox>(1002, PageRect(178, 28, 106, 10));
    leds->setText(QStringLiteral("&Camera LEDs On"));
    grayscale = Control<QCheckBox>(1164, PageRect(178, 38, 106, 10));
    grayscale->setText(QStringLiteral("Greyscale Tracking Mode"));
    grayscale->hide();
    // Any webcam serves; the list offers every one attached, the demo camera and recorded sessions.
    auto* cameraLabel = Control<QLabel>(CameraLabelId, PageRect(178, 53, 106, 8));
    cameraLabel->setText(tr("Ca&mera:"));
    cameraList = Control<CameraSourceBox>(CameraListId, PageRect(178, 63, 106, 12));
    cameraLabel->setBuddy(cameraList);
    cameraLabel->setVisible(program.CameraSources() != nullptr);
    cameraList->setVisible(program.CameraSources() != nullptr);
    lightFiltering = Control<QCheckBox>(1086, PageRect(178, 148, 76, 8));
    lightFiltering->setText(QStringLiteral("&Light Filtering"));
    lightFiltering->hide();
    threshold = AddSlider(1087, 1088, 1141, 1142, PageRect(173, 163, 12, 12), PageRect(185, 161, 70, 15),
                          PageRect(255, 163, 12, 12), PageRect(258, 148, 19, 8));
    {
        // Not a move of the user's: the record keeps its threshold.
        const QSignalBlocker block(threshold);
        threshold->setRange(40, 253);
    }
    ShowThreshold(false);

    // The object type and size stay in the profile but are not offered on the page.
    auto* type = Control<QLabel>(1151, PageRect(190, 53, 57, 8));
    type->setText(QStringLiteral("Object type:"));
    type->hide();
    dot = Control<QRadioButton>(1111, PageRect(211, 64, 66, 10));
    dot->setText(QStringLiteral("&Dot"));
    dot->hide();
    crestlet = Control<QRadioButton>(1112, PageRect(211, 78, 66, 10));
    crestlet->setText(QStringLiteral("&Crestlet"));
    crestlet->hide();
    auto* size = Control<QLabel>(1152, PageRect(7, 148, 125, 8));
    size->setText(QStringLiteral("&Preferred Object Size (pixels):"));
    size->hide();
    objectSize = AddSlider(1003, 1089, 1139, 1140, PageRect(29, 163, 12, 12), PageRect(41, 161, 70, 15),
                           PageRect(111, 163, 12, 12), PageRect(134, 148, 19, 8));
    size->setBuddy(objectSize);
    for (int id : {1003, 1139, 1140, 1089})
        findChild<QWidget*>(QStringLiteral("control%1").arg(id))->hide();

    connect(leds, &QCheckBox::clicked, this, [this] { OnLeds(); });
    connect(grayscale, &QCheckBox::clicked, this, [this](bool on) {
        program.Tracking().SelectiveGrayscale = on;
        program.Cameras().GetCamera().SetVideoType(on ? 4 : 0, true);
        program.MarkModified();
    });
    connect(lightFiltering, &QCheckBox::clicked, this, [this] { OnLightFiltering(); });
    connect(threshold, &QSlider::sliderReleased, this, [this] {
        program.Tracking().CameraThreshold = threshold->value();
        program.MarkModified();
    });
    connect(dot, &QRadioButton::clicked, this, [this] { OnPreset(1, 100); });
    connect(crestlet, &QRadioButton::clicked, this,
            [this] { OnPreset(TrackingSettings::PresetCrestlet, 200); });

    host.SetTrackingPreview(preview);
}

CTrackingPropertyPage::~CTrackingPropertyPage()
{
    // The frame thread may be drawing now; after Detach it no longer touches this page.
    preview->Detach();
    host.SetTrackingPreview(nullptr);
}

QSlider* CTrackingPropertyPage::AddSlider(int id, int labelId, int lessId, int moreId, QRect lessRect,
                                          QRect sliderRect, QRect moreRect, QRect labelRect)
{
    auto* less = Control<QPushButton>(lessId, lessRect);
    less->setText(QStringLiteral("<"));
    auto* slider = Control<QSlider>(id, sliderRect);
    slider->setOrientation(Qt::Horizontal);
    slider->setProperty(LabelIdProperty, labelId);
    auto* more = Control<QPushButton>(moreId, moreRect);
    more->setText(QStringLiteral(">"));
    Control<QLabel>(labelId, labelRect);
    ConnectStepButtons(this, less, slider, more, [this](QSlider* moved) { OnSlider(moved); });
    return slider;
}

void CTrackingPropertyPage::OnInitDialog()
{
    findChild<QLineEdit*>(QStringLiteral("control1001"))->setText(QStringLiteral("Current Dot :"));
    cameraList->SetProgram(program);
    FillControls();
    ApplyScorer();
    previewPosition = findChild<QWidget*>(QStringLiteral("control1076"))->geometry().topLeft();
    if (AcceptsThreshold(program.Connection().hardwareRevision)) {
        lightFiltering->show();
        ShowThreshold(lightFiltering->isChecked());
    }
    initialized = true;

    preview->SetHardwareRevision(program.Connection().hardwareRevision);
    if (const QScreen* s = screen())
        preview->SetScreenDepth(s->depth());
    preview->Attach([this] {
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
    });
}

void CTrackingPropertyPage::OnSetActive()
{
    cameraList->Fill();
    preview->SetHardwareRevision(program.Connection().hardwareRevision);
    preview->SetOn(true);
}

void CTrackingPropertyPage::OnQuerySiblings(std::uintptr_t code, std::intptr_t)
{
    if (code != SiblingRefreshCode)
        return;
    FillControls();
    ApplyScorer();
    // A loaded profile's LEDs go to the camera without the question.
    const bool wasInitialized = initialized;
    initialized = false;
    OnLeds();
    initialized = wasInitialized;
    OnLightFiltering();
}

void CTrackingPropertyPage::FillControls()
{
    const TrackingSettings& tracking = program.Tracking();
    leds->setChecked(tracking.CameraLEDs);
    grayscale->setChecked(tracking.SelectiveGrayscale);
    grayscale->setVisible(program.Connection().hardwareRevision == 8);
    {
        const QSignalBlocker block(objectSize);
        objectSize->setRange(5, tracking.maximumObjectSize);
        objectSize->setValue(tracking.ObjectSize);
    }
    ValueLabel(*this, objectSize)->setText(QString::number(objectSize->value()));
    (tracking.Preset == TrackingSettings::PresetCrestlet ? crestlet : dot)->setChecked(true);
    SetPosition(threshold, tracking.CameraThreshold);
    ValueLabel(*this, threshold)->setText(QString::number(threshold->value()));
    lightFiltering->setChecked(tracking.ModifyCameraThreshold);
}

void CTrackingPropertyPage::ApplyScorer()
{
    ApplyScorerValues(program.Tracking(), program.Cameras().GetTrackables().GetScorer());
}

void CTrackingPropertyPage::ShowThreshold(bool shown)
{
    for (int id : ThresholdControls)
        findChild<QWidget*>(QStringLiteral("control%1").arg(id))->setVisible(shown);
}

void CTrackingPropertyPage::OnLeds()
{
    TrackingSettings& tracking = program.Tracking();
    if (leds->isChecked()) {
        tracking.CameraLEDs = true;
        program.Cameras().GetCamera().TurnLedOn();
    } else if (initialized && !program.Ask(MsgLedsOff)) {
        leds->setChecked(true);
    } else {
        tracking.CameraLEDs = false;
        program.Cameras().GetCamera().TurnLedOff();
    }
    program.MarkModified();
}

void CTrackingPropertyPage::OnLightFiltering()
{
    const CameraConnection& connection = program.Connection();
    const int d =
        DefaultThreshold(connection.hardwareRevision, connection.modelType, connection.modelVersion);
    const bool on = lightFiltering->isChecked();
    // The user's threshold stays in the record either way; the camera goes back to its own while off.
    program.Tracking().ModifyCameraThreshold = on;
    ShowThreshold(on);
    SetPosition(threshold, d);
    ValueLabel(*this, threshold)->setText(QString::number(threshold->value()));
    if (!on)
        program.Cameras().SetCameraOptions(d, false, false);
    program.MarkModified();
}

void CTrackingPropertyPage::OnSlider(QSlider* slider)
{
    const int p = slider->value();
    ValueLabel(*this, slider)->setText(QString::number(p));
    if (slider == threshold) {
        program.Tracking().CameraThreshold = p;
        program.Cameras().SetCameraOptions(p, false, false);
    } else {
        program.Tracking().ObjectSize = p;
        ApplyScorer();
    }
    program.MarkModified();
}

void CTrackingPropertyPage::OnPreset(int preset, int size)
{
    TrackingSettings& tracking = program.Tracking();
    tracking.Preset = preset;
    tracking.ObjectSize = size;
    ValueLabel(*this, objectSize)->setText(QString::number(size));
    SetPosition(objectSize, size);
    ApplyScorer();
    program.MarkModified();
}

void CTrackingPropertyPage::paintEvent(QPaintEvent* event)
{
    CSettingsPage::paintEvent(event);
    const QImage picture = preview->Picture();
    if (!picture.isNull()) {
        // The picture is fitted into the preview's area from its corner on, keeping its proportions: at its
        // own size it would cover the page's controls in this desktop's font.
        const QWidget* area = findChild<QWidget*>(QStringLiteral("control1076"));
        const QSize room = area != nullptr ? area->size() : picture.size();
        const QSize shown = picture.size().scaled(room, Qt::KeepAspectRatio).boundedTo(picture.size());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(previewPosition, shown), picture);
    }
}

} // namespace tessaly
