#include "CTessalyApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The accessibility library is not thread-safe and is served by GLib's default context: with Qt's own
    // event loop instead of GLib's, the accessibility worker is the only thread that runs that context.
    qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    // Hidden to the tray, the program still runs: it ends only when its main window ends.
    QApplication::setQuitOnLastWindowClosed(false);
    tessaly::CTessalyApp tessaly;
    return tessaly.InitInstance();
}
