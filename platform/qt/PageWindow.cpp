#include "PageWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform::qt {

PageWindow::PageWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("page"));
    // Links are followed here, so a page of the program's never leaves this window for a missing browser.
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { OnLink(url); });
    closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("close"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    connect(browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser->documentTitle()); });
    // A page reads best at about 80 characters a line, and the window never outgrows its screen.
    QSize size(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 36);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableSize() * 9 / 10);
    resize(size);
}

bool PageWindow::ShowFile(const QString& path)
{
    if (!QFileInfo(path).isReadable())
        return false;
    browser->setSource(QUrl::fromLocalFile(path));
    setWindowTitle(browser->documentTitle());
    return true;
}

void PageWindow::ShowHtml(const QString& html, const QUrl& base)
{
    browser->document()->setBaseUrl(base);
    browser->setHtml(html);
    setWindowTitle(browser->documentTitle());
}

void PageWindow::OnLink(const QUrl& url)
{
    const QUrl target = browser->source().resolved(url);
    if (url.scheme().isEmpty() || target.isLocalFile()) {
        if (url.hasFragment() && url.path().isEmpty())
            browser->scrollToAnchor(url.fragment());
        else
            browser->setSource(target);
        return;
    }
    QDesktopServices::openUrl(target);
}

void PageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace platform::qt
