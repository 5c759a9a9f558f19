#pragma once

#include "HelpPages.h"

#include <QDialog>
#include <QIcon>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace tessaly {

// Tray menu commands (the tray menu's "&Restore", "&About" and "&Exit").
enum TrayCommand : int
{
    ID_TRAY_RESTORE = 32771,
    ID_TRAY_ABOUT = 16,
    ID_TRAY_POINTING_TEST = 32772,
    ID_APP_EXIT = 57665,
};

// The dialog base of the main window, the mini panel and the new-profile dialog: a tray icon with a tip and
// a menu, close to tray (Close hides the window; where no tray host runs it stays where it is, reachable,
// and OnNoTray tells the user), and the help page on F1. Window thread only.
class CTrayDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CTrayDialog(QWidget* parent = nullptr);
    ~CTrayDialog() override;

    void SetTrayIcon(const QIcon& icon);
    // At most 127 characters are kept.
    void SetTrayTip(const QString& tip);
    // The menu "&Restore", "&About", "&Exit", with the item at defaultItem shown in bold.
    void SetTrayMenu(int defaultItem);
    void AddTrayIcon();
    bool RemoveTrayIcon();
    bool IsTrayIconShown() const { return iconShown; }
    void SetCloseToTray(bool on) { closeToTray = on; }
    bool IsCloseToTray() const { return closeToTray; }
    // Opens the help that comes with the program: in the desktop's browser, else in a window of its own.
    void OpenHelp() { help.Open(); }
    HelpPages& Help() { return help; }

    QMenu* TrayMenu() const { return trayMenu.get(); }
    // Whether a tray host runs on this desktop.
    static bool TrayAvailable();
    // Whether this dialog can hide to a tray: TrayAvailable unless replaced (tests play either desktop).
    bool HasTray() const { return trayCheck ? trayCheck() : TrayAvailable(); }
    void SetTrayCheck(std::function<bool()> check) { trayCheck = std::move(check); }

    // Tray icon handlers, as the tray reports them.
    virtual void OnTrayLButtonDblClk();
    virtual void OnTrayRButtonDown(QPoint screenPos);

protected:
    // A command of the tray menu.
    virtual void OnTrayCommand(int) {}
    // The tray asks for the window in use (the main window shows it).
    virtual void OnShowPanel() {}
    // Close to tray: hidden; where no tray host runs the window stays and OnNoTray runs instead, since a
    // window hidden or minimised with nothing to bring it back strands a user who has no mouse.
    virtual void HideToTray();
    virtual void OnNoTray() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool closeToTray = false;
    bool iconShown = false;
    std::function<bool()> trayCheck;
    QIcon icon;
    QString tip;
    int defaultItem = 0;
    std::unique_ptr<QMenu> trayMenu;
    std::unique_ptr<QSystemTrayIcon> trayIcon;
    HelpPages help;
};

} // namespace tessaly
