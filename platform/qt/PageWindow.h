#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace platform::qt {

// A light window of its own for pages that come with the program (the help) or that the program fetched
// (news): a text browser that follows the page's own links inside the window and hands links to other
// places (web addresses) to the desktop. Needs no browser and no web engine. Window thread.
class PageWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit PageWindow(QWidget* parent = nullptr);

    // Shows a page file (its pictures and links are found beside it). False when it cannot be read.
    bool ShowFile(const QString& path);
    // Shows HTML the program holds; relative links resolve against base.
    void ShowHtml(const QString& html, const QUrl& base = {});
    QTextBrowser& Browser() const { return *browser; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnLink(const QUrl& url);

    QTextBrowser* browser = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace platform::qt
