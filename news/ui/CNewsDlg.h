#pragma once

#include "NewsPlacement.h"
#include "NewsQuery.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkReply;
class QTextBrowser;
class QVBoxLayout;

namespace platform {
class MessageTarget;
class Monitors;
class SettingsStore;
} // namespace platform

namespace tessaly {

// The news window: a modeless tool window titled "News" that asks the news server for its page on every
// load, shows it and records the reply's news version as seen. It is placed once, from the stored corner
// kept on the nearest monitor's work area, and tells the main window by UM_CLOSE_NEWS when it closes.
// The page shows in a text browser fed by one network request: no scripts, no second process, no web
// engine in memory; its links open in the desktop's browser. Window thread only.
class CNewsDlg : public QDialog
{
    Q_OBJECT

public:
    // 300 x 225 dialog units of the Windows program's font.
    static constexpr int WidthPx = 450;
    static constexpr int HeightPx = 366;

    CNewsDlg(std::function<NewsIdentity()> identity, platform::SettingsStore& store,
             const platform::Monitors& monitors, platform::MessageTarget& mainWindow,
             QWidget* owner = nullptr);
    ~CNewsDlg() override;

    // Queries the server (blocking this thread for at most the server's time bound), records the reply's
    // version when it names a page, and shows that page or the default one.
    void Refresh();

    // The page last asked for.
    QUrl PageUrl() const { return pageUrl; }
    // The shown page's text.
    QString PlainText() const;
    // True once the window has closed and told the main window.
    bool IsClosing() const { return closing; }

    void done(int result) override;

signals:
    // A page finished loading (ok) or could not be reached.
    void PageLoaded(bool ok);

private:
    void Navigate(const QUrl& url);
    void LoadPlain(const QUrl& url);

    std::function<NewsIdentity()> identity;
    platform::SettingsStore& store;
    platform::MessageTarget& mainWindow;
    NewsServer server;
    QVBoxLayout* layout = nullptr;
    QTextBrowser* plain = nullptr;
    QNetworkAccessManager network;
    QPointer<QNetworkReply> pending;
    QUrl pageUrl;
    // "showcmd" as stored; the opener always shows the window normally.
    int storedShowCmd = 5;
    bool closing = false;
};

} // namespace tessaly
