#include "CNewsDlg.h"

#include "platform/MessageTarget.h"
#include "platform/Monitors.h"
#include "platform/SettingsStore.h"
#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// A news page is small; more than this is not a news page.
constexpr qint64 PlainPageCapBytes = 1 << 20;

// The view shows the page's text only: nothing it names is fetched, least of all a local file.
class PageBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

bool IsWebUrl(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

CNewsDlg::CNewsDlg(std::function<NewsIdentity()> identity, platform::SettingsStore& store,
                   const platform::Monitors& monitors, platform::MessageTarget& mainWindow, QWidget* owner)
    : QDialog(owner, Qt::Tool), identity(std::move(identity)), store(store), mainWindow(mainWindow)
{
    setWindowTitle(tr("News"));
    setModal(false);
    resize(WidthPx, HeightPx);
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // A button to close the window by, for a user who cannot reach the title bar's small close box.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(tr("&Close"));
    close->setObjectName(QStringLiteral("control2"));
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    plain = new PageBrowser(this);
    // Links leave for the desktop's browser, and only web links: the page came from outside.
    plain->setOpenLinks(false);
    connect(plain, &QTextBrowser::anchorClicked, this, [](const QUrl& link) {
        if (IsWebUrl(link))
            QDesktopServices::openUrl(link);
    });
    layout->insertWidget(0, plain, 1);

    // Placed once, here: reloading an open window leaves it where the user put it.
    const NewsWindowPlacement stored = ReadNewsWindowPlacement(store);
    storedShowCmd = stored.showCmd;
    // The size the layout settles on, frame included, is what must fit on the work area; the frame is
    // known once the native window exists.
    layout->activate();
    winId();
    const QSize size = frameGeometry().size();
    const platform::Point corner = PlaceNewsWindow(platform::Point{stored.x, stored.y}, size.width(),
                                                   size.height(), monitors.Enumerate());
    move(corner.x, corner.y);

    Refresh();
}

CNewsDlg::~CNewsDlg() = default;

void CNewsDlg::Refresh()
{
    server = NewsServer::FromSettings(store);
    NewsQuery query(identity ? identity() : NewsIdentity{}, server);
    query.QueryNews();
    QUrl url;
    if (!query.replyUrl.empty()) {
        query.SetLastNewsVersion(store);
        url = QUrl(QString::fromStdWString(query.replyUrl));
    } else {
        url = QUrl(QString::fromStdString(server.defaultPage));
    }
    Navigate(url);
}

void CNewsDlg::Navigate(const QUrl& url)
{
    pageUrl = url;
    if (!IsWebUrl(url)) {
        plain->clear();
        emit PageLoaded(false);
        return;
    }
    LoadPlain(url);
}

void CNewsDlg::LoadPlain(const QUrl& url)
{
    if (pending)
        pending->abort();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(NewsUserAgent));
    request.setTransferTimeout(std::max(1, server.timeoutMs));
    QNetworkReply* reply = network.get(request);
    pending = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > PlainPageCapBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != pending)
            return;
        const bool ok = reply->error() == QNetworkReply::NoError;
        if (ok)
            plain->setHtml(QString::fromUtf8(reply->readAll()));
        else
            plain->setPlainText(tr("The news page could not be loaded."));
        emit PageLoaded(ok);
    });
}

QString CNewsDlg::PlainText() const
{
    return plain->toPlainText();
}

void CNewsDlg::done(int result)
{
    // Escape and the close button both end here; the placement is read while the window still shows.
    if (!closing) {
        closing = true;
        const bool away = isMinimized() || isMaximized();
        const QPoint corner = away ? normalGeometry().topLeft() : pos();
        SaveNewsWindowPlacement(
            store, NewsWindowPlacement{corner.x(), corner.y(),
                                       NewsShowCommand(isVisible(), isMinimized(), isMaximized())});
        mainWindow.PostMessage(platform::UM_CLOSE_NEWS, 0, 0);
    }
    QDialog::done(result);
}

} // namespace tessaly
