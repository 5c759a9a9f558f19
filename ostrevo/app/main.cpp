// Ostrevo, the dwell-click toolbar: one per user, its window, and the real desktop behind it.
#include "COstrevoDlg.h"
#include "InputChoice.h"
#include "LinkTessalyFinder.h"
#include "OstrevoLanguage.h"
#include "ProgramFolders.h"
#include "QtMonitors.h"
#include "QtSettingsStore.h"
#include "QtSoundPlayer.h"
#include "QuitSignals.h"
#include "ScaledDesktop.h"
#include "SharedPointer.h"
#include "SingleInstanceLock.h"
#include "SocketMessageLink.h"
#include "SteadyClock.h"

#include "platform/InfoOptions.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QSocketNotifier>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* HelpText =
    "Usage: ostrevo [--help | --version]\n"
    "A small floating toolbar that clicks where the mouse pointer rests (dwell clicking).\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Choose the click on the toolbar, then rest the pointer where it should go; ON/OFF turns dwelling on\n"
    "and off. Tessaly starts Ostrevo when \"Dwell Clicking\" is ticked; see also ostrevo(1).\n";

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status =
            platform::AnswerInfoOptions(argc, argv, "ostrevo " TESSALY_VERSION "\n", HelpText))
        return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrevo"));
    // A logout, systemctl --user stop, Ctrl+C or kill ends the toolbar as Tessaly's close does.
    platform::linux_desktop::QuitSignals quitSignals;
    platform::linux_desktop::SocketMessageLink link;
    // A second start brings the running toolbar forward and ends.
    const ostrevo::SingleInstanceLock instance(ostrevo::SingleInstanceLock::DefaultPath());
    if (!instance.Acquired()) {
        if (platform::MessageTarget* first =
                link.FindByTitle("#32770", "Ostrevo", platform::linux_desktop::SecondStartPatience))
            first->PostMessage(ostrevo::WM_SYSCOMMAND, ostrevo::SC_RESTORE, 0);
        return 0;
    }

    // Clicks go the way Tessaly's go: the session's back end, or the one Tessaly's setting "InputBackend"
    // chose. The portal's consent is Ostrevo's own, kept in its settings.
    ostrevo::QtSettingsStore store(QStringLiteral("Quillon"), QStringLiteral("Ostrevo"));
    using namespace platform::choice;
    const platform::linux_desktop::SteadyClock clock;
    platform::qt::QtMonitors screens;
    const QSettings tessalySettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillon"),
                                    QStringLiteral("Tessaly"));
    // Ostrevo speaks the language chosen on Tessaly's Setup page, from the next start on as Tessaly does.
    const QString dataFolder = QString::fromStdString(platform::linux_desktop::ProgramDataFolder().string());
    const auto language = ostrevo::InstallTessalyLanguage(dataFolder);
    const SessionKind session = DetectSession(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"),
                                              std::getenv("DISPLAY"));
    const auto input = InputChoice::Choose(
        session,
        TryOrder(
            session,
            ParseInputBackend(
                tessalySettings.value(QStringLiteral("Settings/InputBackend")).toString().toStdString())),
        InputNeeds{clock,
                   screens,
                   store.GetString("Settings", "PortalRestoreToken", ""),
                   [&store](const std::string& token) {
                       QMetaObject::invokeMethod(
                           qApp,
                           [&store, token] { store.SetString("Settings", "PortalRestoreToken", token); },
                           Qt::QueuedConnection);
                   },
                   {},
                   false});
    // Where Ostrevo may not ask where the pointer is (Wayland), Tessaly tells it over the link.
    std::optional<ToldPointer> told;
    if (input->Backend() != InputBackend::X11)
        told.emplace(input->Desktop());
    platform::DesktopInput& desktop = told ? static_cast<platform::DesktopInput&>(*told) : input->Desktop();
    // The sounds come with the program: beside it in a build tree, in its data folder once installed.
    ostrevo::QtSoundPlayer sounds(dataFolder);
    ostrevo::LinkTessalyFinder tessaly(link);
    // The toolbar works in Qt's logical pixels, the X server in device pixels; Wayland's back ends work in
    // the compositor's logical pixels already.
    ostrevo::ScaledDesktop scaled(
        desktop, input->DesktopMonitors(),
        input->Backend() == InputBackend::X11 ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    ostrevo::COstrevoDlg toolbar(ostrevo::DialogServices{
        scaled, scaled, store, sounds, tessaly, input->Backend() != InputBackend::X11 || input->X11Open()});
    QObject::connect(&toolbar, &ostrevo::COstrevoDlg::ended, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    QSocketNotifier quitNotifier(quitSignals.Fd(), QSocketNotifier::Read);
    quitNotifier.setEnabled(quitSignals.Fd() >= 0);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &toolbar, [&quitSignals, &toolbar] {
        if (quitSignals.Take() != 0)
            toolbar.Logic().SaveAndClose();
    });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &toolbar,
                     [&toolbar](QSessionManager&) { toolbar.Logic().SaveAndClose(); });
    // Tessaly finds the toolbar by the standard dialog class and its title; it is published before the
    // toolbar starts, so that no hello can be answered before Tessaly could find the sender.
    if (told)
        told->SetWindow(toolbar);
    const auto published =
        link.Publish("#32770", "Ostrevo", 0, told ? static_cast<platform::MessageTarget&>(*told) : toolbar);
    toolbar.Start();
    const int status = QApplication::exec();
    return status;
}
