#include "CTessalyMiniDlg.h"

#include "Artwork.h"
#include "CTessalyDlg.h"
#include "DialogUnits.h"
#include "StatusParts.h"
#include "StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

CTessalyMiniDlg::CTessalyMiniDlg(CTessalyDlg& mainWindow, const platform::Clock& clock)
    : mainWindow(mainWindow), redrawStopwatch(clock)
{
    setWindowTitle(QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)));
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    viewWidget = new CameraViewWidget(cameraView, this);
    viewWidget->setObjectName(QStringLiteral("control1077"));
    viewWidget->setFixedSize(DialogRect(0, 0, 56, 49).size());
    viewWidget->setAccessibleName(tr("Camera view"));
    controlPanelButton = new QPushButton(tr("Control &Panel..."), this);
    controlPanelButton->setObjectName(QStringLiteral("control1038"));
    controlPanelButton->setAccessibleDescription(tr("Opens the settings at the Setup page"));
    controlPanelButton->setAutoDefault(false);
    connect(controlPanelButton, &QPushButton::clicked, this, [this] { OnControlPanel(); });
    auto* logo = new LogoWidget(this);

    auto* side = new QVBoxLayout;
    side->addWidget(logo);
    side->addStretch(1);
    side->addWidget(controlPanelButton);
    auto* columns = new QHBoxLayout;
    columns->addWidget(viewWidget);
    columns->addLayout(side);
    statusParts = new StatusParts(3, this);
    statusParts->setObjectName(QStringLiteral("control1"));
    auto* window = new QVBoxLayout(this);
    window->addLayout(columns, 1);
    window->addWidget(statusParts);
    window->setSizeConstraint(QLayout::SetFixedSize);
}

CTessalyMiniDlg::~CTessalyMiniDlg() = default;

void CTessalyMiniDlg::OnInitDialog()
{
    cameraView.SetDotRadius(2);
    SetTrayIcon(windowIcon());
    SetTrayTip(QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)));
    SetTrayMenu(0);
    mainWindow.RefreshStatusTexts();
    redrawStopwatch.Restart();
}

void CTessalyMiniDlg::LayOutCameraView(int hardwareRevision)
{
    cameraView.SetHardwareRevision(hardwareRevision);
    cameraView.Layout(viewWidget->height());
    cameraView.SetDotRadius(2);
    viewWidget->update();
}

void CTessalyMiniDlg::setVisible(bool visible)
{
    // A panel hidden on purpose cannot be shown by any other path.
    if (visible && !shown)
        return;
    CTrayDialog::setVisible(visible);
}

void CTessalyMiniDlg::ShowPanel(bool show)
{
    shown = show;
    if (show) {
        CTrayDialog::setVisible(true);
        if (isMinimized())
            showNormal();
        raise();
    } else {
        CTrayDialog::setVisible(false);
    }
}

void CTessalyMiniDlg::showEvent(QShowEvent* event)
{
    visibleForFrames.store(true);
    CTrayDialog::showEvent(event);
    mainWindow.UpdateMarker();
}

void CTessalyMiniDlg::hideEvent(QHideEvent* event)
{
    visibleForFrames.store(false);
    CTrayDialog::hideEvent(event);
    mainWindow.UpdateMarker();
}

void CTessalyMiniDlg::UpdateView(double x, double y)
{
    if (redrawStopwatch.ElapsedMs() < RedrawIntervalMs)
        return;
    viewWidget->PresentDot(x, y);
    redrawStopwatch.Restart();
}

void CTessalyMiniDlg::UpdateTitle(bool paused, bool tracking)
{
    const int status = paused ? IDS_PAUSED : tracking ? IDS_TRACKING : IDS_NO_DATA;
    setWindowTitle(QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)) + QStringLiteral(" - ") +
                   QString::fromUtf8(StringTable::Text(status)));
}

void CTessalyMiniDlg::SetStatusTexts(const std::array<QString, 3>& texts)
{
    for (std::size_t part = 0; part < texts.size(); ++part)
        statusParts->SetText(static_cast<int>(part), texts[part]);
}

QString CTessalyMiniDlg::StatusText(int part) const
{
    return part < 3 ? statusParts->Text(part) : QString();
}

void CTessalyMiniDlg::OnControlPanel()
{
    mainWindow.OpenSettingsSheet(0);
    if (!mainWindow.Setup().showMini) {
        ShowPanel(false);
        mainWindow.ShowMainWindow(true);
    }
}

void CTessalyMiniDlg::reject()
{
    // The quit question and the save prompt are the main window's; its end ends the program.
    mainWindow.Core().OnCancel();
}

void CTessalyMiniDlg::OnNoTray()
{
    mainWindow.ReportNoTray();
}

} // namespace tessaly
