#include "CTessalyMiniDlg.h"

#include "Artwork.h"
#include "CTessalyDlg.h"
#include "DialogUnits.h"
#include "StringTable.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>

namespace tessaly {

namespace {

constexpr int StatusBarHeightPx = 30;
const QRect ViewUnits = DialogRect(4, 4, 56, 49);
const QRect LogoUnits = DialogRect(66, 8, 91, 9);

} // namespace

CTessalyMiniDlg::CTessalyMiniDlg(CTessalyDlg& mainWindow, const platform::Clock& clock)
    : mainWindow(mainWindow), redrawStopwatch(clock)
{
    setWindowTitle(QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)));
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QRect client = DialogRect(0, 0, 158, 57);
    setFixedSize(client.width(), client.height() + StatusBarHeightPx);
    logoImage = LogoImage();
    logoMask = LogoMask();

    viewWidget = new CameraViewWidget(cameraView, this);
    viewWidget->setObjectName(QStringLiteral("control1077"));
    viewWidget->setGeometry(ViewUnits);
    controlPanelButton = new QPushButton(QStringLiteral("Control &Panel..."), this);
    controlPanelButton->setObjectName(QStringLiteral("control1038"));
    controlPanelButton->setGeometry(DialogRect(66, 32, 86, 14));
    controlPanelButton->setAutoDefault(false);
    connect(controlPanelButton, &QPushButton::clicked, this, [this] { OnControlPanel(); });

    statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("control1"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, client.height(), client.width(), StatusBarHeightPx);
    for (QLabel*& part : statusParts) {
        part = new QLabel(statusBar);
        part->setFrameShape(QFrame::Panel);
        part->setFrameShadow(QFrame::Sunken);
        statusBar->addWidget(part, 1);
    }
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
    viewWidget->Present(cameraView.Render(x, y));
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
        statusParts[part]->setText(texts[part]);
}

QString CTessalyMiniDlg::StatusText(int part) const
{
    return part >= 0 && part < 3 ? statusParts[static_cast<std::size_t>(part)]->text() : QString();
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

void CTessalyMiniDlg::paintEvent(QPaintEvent* event)
{
    CTrayDialog::paintEvent(event);
    if (isMinimized())
        return;
    QPainter painter(this);
    DrawMasked(logoImage, logoMask, painter, LogoUnits.topLeft());
}

} // namespace tessaly
