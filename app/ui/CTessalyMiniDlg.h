#pragma once

#include "CTrayDialog.h"
#include "CameraView.h"

#include "platform/Stopwatch.h"

#include <array>
#include <atomic>

class QLabel;
class QPushButton;

namespace tessaly {

class CTessalyDlg;
class StatusParts;

// The compact stand-in for the main window: a camera view redrawn at most every 20 ms, "Control &Panel...",
// a three-part status bar with the click, pause and center keys, and the tracking state in its title.
// Created hidden by the main window and lives as long as it. Window thread, except UpdateView.
class CTessalyMiniDlg final : public CTrayDialog
{
    Q_OBJECT
public:
    static constexpr double RedrawIntervalMs = 20.0;

    CTessalyMiniDlg(CTessalyDlg& mainWindow, const platform::Clock& clock);
    ~CTessalyMiniDlg() override;

    void OnInitDialog();
    void ShowPanel(bool show);
    bool IsShown() const { return shown; }
    bool CarriesMarker() const { return shown && isVisible(); }
    // Frame thread: whether the frames go to this panel's view.
    bool IsVisibleForFrames() const { return visibleForFrames.load(); }
    // Frame thread: redraws the view with the target at camera point (x, y), at most every 20 ms.
    void UpdateView(double x, double y);
    void UpdateTitle(bool paused, bool tracking);
    void SetStatusTexts(const std::array<QString, 3>& texts);
    QString StatusText(int part) const;
    void LayOutCameraView(int hardwareRevision);
    CameraViewWidget& CameraViewArea() { return *viewWidget; }

    void setVisible(bool visible) override;

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void OnNoTray() override;

private:
    void OnControlPanel();

    CTessalyDlg& mainWindow;
    CameraView cameraView;
    platform::Stopwatch redrawStopwatch;
    bool shown = false;
    std::atomic<bool> visibleForFrames{false};
    CameraViewWidget* viewWidget = nullptr;
    QPushButton* controlPanelButton = nullptr;
    StatusParts* statusParts = nullptr;
};

} // namespace tessaly
