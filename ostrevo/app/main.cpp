// Ostrevo, the dwell-click toolbar: one per user, its window, and the real desktop behind it.
#include "COstrevoDlg.h"
#include "QtMonitors.h"
#include "QtSettingsStore.h"
#include "QtSoundPlayer.h"
#include "SingleInstanceLock.h"
#include "XTestDesktop.h"

#include <QApplication>

namespace {

// Until the message link with Tessaly is in place, no Tessaly window is ever found.
class NoTessalyYet final : public ostrevo::TessalyFinder
{
public:
    platform::MessageTarget* FindTessaly() override { return nullptr; }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrevo"));
    // A second start leaves the running toolbar alone and ends.
    const ostrevo::SingleInstanceLock instance(ostrevo::SingleInstanceLock::DefaultPath());
    if (!instance.Acquired())
        return 0;

    ostrevo::XTestDesktop desktop;
    ostrevo::QtMonitors monitors;
    ostrevo::QtSettingsStore store(QStringLiteral("Quillon"), QStringLiteral("Ostrevo"));
    ostrevo::QtSoundPlayer sounds(QApplication::applicationDirPath());
    NoTessalyYet tessaly;
    ostrevo::COstrevoDlg toolbar(
        ostrevo::DialogServices{desktop, monitors, store, sounds, tessaly, desktop.CanSynthesize()});
    QObject::connect(&toolbar, &ostrevo::COstrevoDlg::ended, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    toolbar.Start();
    return QApplication::exec();
}
