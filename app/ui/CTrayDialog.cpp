#include "CTrayDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tessaly {

CTrayDialog::CTrayDialog(QWidget* parent) : QDialog(parent) {}

CTrayDialog::~CTrayDialog()
{
    RemoveTrayIcon();
}

bool CTrayDialog::TrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void CTrayDialog::SetTrayIcon(const QIcon& newIcon)
{
    if (newIcon.isNull())
        return;
    icon = newIcon;
    if (trayIcon)
        trayIcon->setIcon(icon);
}

void CTrayDialog::SetTrayTip(const QString& newTip)
{
    tip = newTip.left(127);
    if (trayIcon)
        trayIcon->setToolTip(tip);
}

void CTrayDialog::SetTrayMenu(int item)
{
    defaultItem = item;
    trayMenu = std::make_unique<QMenu>(QCoreApplication::translate("CTrayDialog", "Tray Menu"));
    const auto add = [this](const QString& text, int command) {
        QAction* action = trayMenu->addAction(text);
        connect(action, &QAction::triggered, this, [this, command] { OnTrayCommand(command); });
        return action;
    };
    QAction* restore = add(QCoreApplication::translate("CTrayDialog", "&Restore"), ID_TRAY_RESTORE);
    add(QCoreApplication::translate("CTrayDialog", "&About"), ID_TRAY_ABOUT);
    add(QCoreApplication::translate("CTrayDialog", "Pointing &Test..."), ID_TRAY_POINTING_TEST);
    trayMenu->addSeparator();
    add(QCoreApplication::translate("CTrayDialog", "&Exit"), ID_APP_EXIT);
    const QList<QAction*> actions = trayMenu->actions();
    trayMenu->setDefaultAction(defaultItem >= 0 && defaultItem < actions.size() ? actions[defaultItem]
                                                                                : restore);
}

void CTrayDialog::AddTrayIcon()
{
    if (iconShown || !TrayAvailable())
        return;
    trayIcon = std::make_unique<QSystemTrayIcon>(icon);
    trayIcon->setToolTip(tip);
    connect(trayIcon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    OnTrayLButtonDblClk();
                else if (reason == QSystemTrayIcon::Context)
                    OnTrayRButtonDown(QCursor::pos());
            });
    trayIcon->show();
    iconShown = trayIcon->isVisible();
    if (!iconShown)
        trayIcon.reset();
}

bool CTrayDialog::RemoveTrayIcon()
{
    if (!iconShown)
        return false;
    trayIcon->hide();
    trayIcon.reset();
    iconShown = false;
    return true;
}

void CTrayDialog::OnTrayLButtonDblClk()
{
    if (!closeToTray)
        return;
    OnShowPanel();
    activateWindow();
}

void CTrayDialog::OnTrayRButtonDown(QPoint screenPos)
{
    if (!trayMenu)
        return;
    // The menu's bottom edge sits at the click, as a tray menu opens upward from the panel.
    trayMenu->popup(screenPos - QPoint(0, trayMenu->sizeHint().height()));
}

void CTrayDialog::HideToTray()
{
    if (HasTray())
        hide();
    else
        OnNoTray();
}

void CTrayDialog::closeEvent(QCloseEvent* event)
{
    if (closeToTray) {
        event->ignore();
        HideToTray();
        return;
    }
    QDialog::closeEvent(event);
}

void CTrayDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OpenHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tessaly
