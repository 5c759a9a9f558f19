#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace platform::qt {
class PageWindow;
}

namespace tessaly {

// The help that comes with the program ("Help/tq-index.html" in its data folder, in the chosen language's
// subfolder where it has one): opened by the desktop's
// browser, or, where none can be launched, in a page window of the program's own. Window thread.
class HelpPages
{
public:
    // Hands a page to the desktop's browser; false when none could be launched.
    using Browser = std::function<bool(const QUrl&)>;

    // dataFolder: the program's data folder (empty: the one found beside the program).
    explicit HelpPages(Browser browser = {}, QString dataFolder = {});
    ~HelpPages();

    QString IndexPath() const;
    void Open();
    // The page window, once the help was shown there.
    platform::qt::PageWindow* Window() const { return window.get(); }

private:
    Browser browser;
    QString dataFolder;
    std::unique_ptr<platform::qt::PageWindow> window;
};

} // namespace tessaly
