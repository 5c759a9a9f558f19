#include "CTrackingPropertyPage.h"

#include "CameraConnection.h"
#include "CameraSourceBox.h"
#include "PageSlider.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"
#include "TrackingPreview.h"
#include "TrackingSettings.h"

#include "Quillon/CameraSystem.h"
#include "platform/WebcamModels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

namespace tessaly {

namespace {

constexpr int ThresholdControls[] = {1087, 1141, 1142, 1088};
constexpr int CameraLabelId = 1190;

} // namespace

CTrackingPropertyPage::CTrackingPropertyPage(SettingsSheetHost& host, QWidget* parent)
    : CSettingsPage(QStringLiteral("Tracking"), tr("Tracking"), parent), host(host), program(host.Program()),
      preview(std::make_shared<TrackingPreview>())
{
    // The group box and the edit are never shown; the preview is drawn in an area of its own.
    Control<QGroupBox>(1076)->hide();
    auto* dotText = Control<QLineEdit>(1001);
    dotText->setReadOnly(true);
    dotText->hide();
    previewArea = new QWidget(this);
    previewArea->setObjectName(QStringLiteral("preview"));
    previewArea->setMinimumSize(PreviewAreaSize);
    previewArea->setAccessibleName(tr("What the camera sees"));
    leds = Control<QCheckBox>(1002);
    leds->setText(tr("&Camera LEDs On"));
    leds->setAccessibleDescription(tr("The camera's infrared lights, which make a reflective dot shine"));
    grayscale = Control<QCheckBox>(1164);
    grayscale->setText(tr("Greyscale Tracking Mode"));
    grayscale->hide();
    // Any webcam serves; the list offers every one attached, the demo camera and recorded sessions.
    cameraLabel = Control<QLabel>(CameraLabelId);
    cameraLabel->setText(tr("Ca&mera:"));
    cameraList = Control<CameraSourceBox>(CameraListId);
    cameraList->setAccessibleName(tr("Camera"));
    cameraLabel->setBuddy(cameraList);
    cameraLabel->setVisible(program.CameraSources() != nullptr);
    cameraList->setVisible(program.CameraSources() != nullptr);
    // After the list's own handler has replaced the camera.
    connect(cameraList, &QComboBox::activated, this, [this] { GreyLightControls(); });
    lightFiltering = Control<QCheckBox>(1086);
    lightFiltering->setText(tr("&Light Filtering"));
    lightFiltering->setAccessibleDescription(tr("Sets how bright a spot must be to count"));
    lightFiltering->hide();
    const SliderRow thresholdRow =
        AddSlider({1087, 1088, 1141, 1142},
                  {tr("Threshold"), tr("Decrease the threshold"), tr("Increase the threshold")}, 253);
    threshold = thresholdRow.slider;
    {
        // Not a move of the user's: the record keeps its threshold.
        const QSignalBlocker block(threshold);
        threshold->setRange(40, 253);
    }
    ShowThreshold(false);

    // The object type and size stay in the profile but are not offered on the page.
    auto* type = Control<QLabel>(1151);
    type->setText(tr("Object type:"));
    type->hide();
    dot = Control<QRadioButton>(1111);
    dot->setText(tr("&Dot"));
    dot->hide();
    crestlet = Control<QRadioButton>(1112);
    crestlet->setText(tr("&Crestlet"));
    crestlet->hide();
    auto* size = Control<QLabel>(1152);
    size->setText(tr("&Preferred Object Size (pixels):"));
    size->hide();
    const SliderRow sizeRow = AddSlider(
        {1003, 1089, 1139, 1140},
        {tr("Preferred object size"), tr("Decrease the object size"), tr("Increase the object size")}, 999);
    objectSize = sizeRow.slider;
    size->setBuddy(objectSize);
    for (int id : {1003, 1139, 1140, 1089})
        findChild<QWidget*>(QStringLiteral("control%1").arg(id))->hide();

    auto* options = new QVBoxLayout;
    options->addWidget(leds);
    options->addWidget(grayscale);
    options->addWidget(cameraLabel);
    options->addWidget(cameraList);
    options->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(previewArea, 1);
    top->addLayout(options);
    auto* filtering = new QHBoxLayout;
    filtering->addWidget(lightFiltering);
    filtering->addLayout(thresholdRow.layout, 1);
    filtering->addWidget(thresholdRow.value);
    // How steady and quick the cursor is, refreshed twice a second while the page is open.
    liveFigures = Control<QLabel>(LiveFiguresId);
    liveFigures->setWordWrap(true);
    liveFigures->setVisible(!host.LiveFiguresText().isEmpty());
    liveTimer.setInterval(LiveRefreshMs);
    connect(&liveTimer, &QTimer::timeout, this, [this] { RefreshLiveFigures(); });
    RefreshLiveFigures();
    liveTimer.start();
    auto* page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addLayout(filtering);
    page->addWidget(liveFigures);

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

void CTrackingPropertyPage::RefreshLiveFigures()
{
    liveFigures->setText(host.LiveFiguresText());
}

CTrackingPropertyPage::~CTrackingPropertyPage()
{
    // The frame thread may be drawing now; after Detach it no longer touches this page.
    preview->Detach();
    host.SetTrackingPreview(nullptr);
}

SliderRow CTrackingPropertyPage::AddSlider(const SliderIds& ids, const SliderNames& names, int widest)
{
    const SliderRow row = MakeSliderRow(*this, this, ids, names, QString::number(widest));
    ConnectStepButtons(this, row.less, row.slider, row.more, [this](QSlider* moved) { OnSlider(moved); });
    return row;
}

void CTrackingPropertyPage::OnInitDialog()
{
    findChild<QLineEdit*>(QStringLiteral("control1001"))->setText(QStringLiteral("Current Dot :"));
    cameraList->SetProgram(program);
    FillControls();
    ApplyScorer();
    previewPosition = previewArea->geometry().topLeft();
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
    GreyLightControls();
}

void CTrackingPropertyPage::GreyLightControls()
{
    // A webcam that follows the face has no lamp to switch and no brightness threshold to set.
    const CameraConnection& connection = program.Connection();
    const bool face = platform::FollowsFace(connection.modelType, connection.modelVersion);
    for (int id : {1002, 1164, 1086, 1087, 1141, 1142, 1088})
        findChild<QWidget*>(QStringLiteral("control%1").arg(id))->setEnabled(!face);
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
    GreyLightControls();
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
        // The picture fills its area from the corner on, keeping its proportions, never larger than itself.
        const QRect area = previewArea->geometry();
        previewPosition = area.topLeft();
        const QSize shown = picture.size().scaled(area.size(), Qt::KeepAspectRatio).boundedTo(picture.size());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(previewPosition, shown), picture);
    }
}

} // namespace tessaly
