#include "HelpPages.h"

#include "PageWindow.h"
#include "ProgramFolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace tessaly {

HelpPages::HelpPages(Browser browserToUse, QString folder)
    : browser(browserToUse ? std::move(browserToUse) : Browser([](const QUrl& url) {
          // The desktop's handler takes the page as a URL; no command line is ever built from it.
          return QDesktopServices::openUrl(url);
      })),
      dataFolder(folder.isEmpty()
                     ? QString::fromStdString(platform::linux_desktop::ProgramDataFolder().string())
                     : std::move(folder))
{}

HelpPages::~HelpPages() = default;

QString HelpPages::IndexPath() const
{
    // The chosen language's page ("Help/de/tq-index.html", "Help/pt_BR/..."), else the English one.
    const QDir help(QDir(dataFolder).filePath(QStringLiteral("Help")));
    const QString locale = QLocale().name();
    for (const QString& language : {locale, locale.section(QLatin1Char('_'), 0, 0)}) {
        const QString page = help.filePath(language + QStringLiteral("/tq-index.html"));
        if (!language.isEmpty() && QFileInfo(page).isFile())
            return page;
    }
    return help.filePath(QStringLiteral("tq-index.html"));
}

void HelpPages::Open()
{
    const QString page = IndexPath();
    if (browser(QUrl::fromLocalFile(page)))
        return;
    // No browser: the help needs none, it is plain pages of the program's own.
    if (!window)
        window = std::make_unique<platform::qt::PageWindow>();
    window->ShowFile(page);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tessaly
