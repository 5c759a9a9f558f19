#include "CTessalyApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Hidden to the tray, the program still runs: it ends only when its main window ends.
    QApplication::setQuitOnLastWindowClosed(false);
    tessaly::CTessalyApp tessaly;
    return tessaly.InitInstance();
}
