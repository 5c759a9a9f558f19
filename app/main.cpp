#include "CTessalyApp.h"
#include "platform/InfoOptions.h"

#include <QApplication>

namespace {

constexpr const char* HelpText =
    "Usage: tessaly [--help | --version]\n"
    "Moves the mouse pointer with your head: a webcam follows a bright dot you wear.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Tessaly is set up in its own windows (Control Panel...); the camera is chosen on the Tracking page.\n"
    "TESSALY_CAMERA_SOURCE chooses the camera at start: camera, camera:DEVICE, demo or replay:FILE.\n"
    "Profiles are kept in $XDG_DATA_HOME/Quillon/Tessaly (~/.local/share/Quillon/Tessaly).\n"
    "F1 in Tessaly's window opens the help; see also tessaly(1).\n";

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status =
            platform::AnswerInfoOptions(argc, argv, "tessaly " TESSALY_VERSION "\n", HelpText))
        return *status;
    // The accessibility library is not thread-safe and is served by GLib's default context: with Qt's own
    // event loop instead of GLib's, the accessibility worker is the only thread that runs that context.
    qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    // Hidden to the tray, the program still runs: it ends only when its main window ends.
    QApplication::setQuitOnLastWindowClosed(false);
    tessaly::CTessalyApp tessaly;
    return tessaly.InitInstance();
}
