#pragma once

#include <QColor>
#include <QLabel>

#include <functional>

namespace tessaly {

// A text label turned into a link: coloured text (unvisited, visited, hover), underlined while the mouse is
// over it (underline mode -1), a hand cursor, the address as tool tip, and on a click the address opened by
// the desktop's URL handler, with the error text by result code when that fails. Window thread only.
class CHyperLink final : public QLabel
{
    Q_OBJECT
public:
    static constexpr QRgb UnvisitedColour = 0x0000EE;
    static constexpr QRgb VisitedColour = 0x551A8B;
    static constexpr QRgb HoverColour = 0xFF0000;

    // Opens an address; the result is above 32 on success, otherwise an error code.
    using Opener = std::function<int(const QString& address)>;
    using ErrorReporter = std::function<void(const QString& text)>;

    explicit CHyperLink(QWidget* parent = nullptr);

    // Attaches the link to its text: the address from the text when empty, the text from the address when
    // the text is empty, the fonts, the size fitted to the text and the tool tip.
    void Prepare();
    void SetAddress(const QString& address) { this->address = address; }
    const QString& Address() const { return address; }
    void MarkVisited(bool on);
    void SetUnderlineMode(int mode);
    bool IsVisited() const { return visited; }
    bool IsHovering() const { return hovering; }
    QColor TextColour() const;

    // The desktop's URL handler: 33 when it took the address, 31 (no application) when it did not.
    static int OpenLink(const QString& address);
    // The text shown after a failed click for a result code.
    static QString ErrorText(int result);
    void SetOpener(Opener opener) { this->opener = std::move(opener); }
    void SetErrorReporter(ErrorReporter reporter) { errorReporter = std::move(reporter); }
    // The click's work: opens the address, marks the link visited or reports the error.
    void Follow();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyFont();

    QString address;
    bool hovering = false;
    bool visited = false;
    int underlineMode = -1;
    bool fitToText = true;
    Opener opener;
    ErrorReporter errorReporter;
};

} // namespace tessaly
