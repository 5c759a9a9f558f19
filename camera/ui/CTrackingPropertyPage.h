#pragma once

#include "CSettingsPage.h"
#include "PageSlider.h"

#include <QPoint>
#include <QSize>
#include <QTimer>

#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace tessaly {

class CameraSourceBox;
class RunningProgram;
class SettingsSheetHost;
class TrackingPreview;

// The "Tracking" page: the live preview of what the camera sees, the choice of camera, the camera's LEDs,
// the grayscale mode, the user's detection threshold and the preferred object size and type; the light
// controls are greyed while a webcam follows the face. Every change goes to the camera at once. Window
// thread; the preview is drawn on the frame thread through the host.
class CTrackingPropertyPage final : public CSettingsPage
{
    Q_OBJECT
public:
    // The camera list's id (its label's is 1190).
    static constexpr int CameraListId = 1191;
    // The line of live figures (rest jitter, latency, frames per second) and how often it is read again.
    static constexpr int LiveFiguresId = 1192;
    static constexpr int LiveRefreshMs = 500;

    explicit CTrackingPropertyPage(SettingsSheetHost& host, QWidget* parent = nullptr);
    ~CTrackingPropertyPage() override;

    void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) override;
    // The room the preview is drawn in at the least, in logical pixels: the camera picture at half size.
    static constexpr QSize PreviewAreaSize{320, 240};
    TrackingPreview& Preview() const { return *preview; }
    CameraSourceBox& CameraList() const { return *cameraList; }
    QPoint PreviewPosition() const { return previewPosition; }
    // Reads the live figures again (the page's timer does it every LiveRefreshMs).
    void RefreshLiveFigures();
    QLabel* LiveFigures() const { return liveFigures; }
    const QTimer& LiveTimer() const { return liveTimer; }

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillControls();
    void GreyLightControls();
    void ApplyScorer();
    void OnLeds();
    void OnLightFiltering();
    void ShowThreshold(bool shown);
    void OnSlider(QSlider* slider);
    void OnPreset(int preset, int objectSize);
    SliderRow AddSlider(const SliderIds& ids, const SliderNames& names, int widest);

    SettingsSheetHost& host;
    RunningProgram& program;
    std::shared_ptr<TrackingPreview> preview;
    bool initialized = false;
    QPoint previewPosition;
    QWidget* previewArea = nullptr;
    QLabel* cameraLabel = nullptr;
    QCheckBox* leds = nullptr;
    QCheckBox* grayscale = nullptr;
    QCheckBox* lightFiltering = nullptr;
    QSlider* threshold = nullptr;
    QSlider* objectSize = nullptr;
    QRadioButton* dot = nullptr;
    QRadioButton* crestlet = nullptr;
    CameraSourceBox* cameraList = nullptr;
    QLabel* liveFigures = nullptr;
    QTimer liveTimer;
};

} // namespace tessaly
