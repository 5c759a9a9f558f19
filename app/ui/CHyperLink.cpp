#include "CHyperLink.h"

#include "TargetStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace tessaly {

namespace {

constexpr int ResultOk = 33;
constexpr int ResultNoAssociation = 31;

} // namespace

CHyperLink::CHyperLink(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Reachable without a mouse: Tab reaches it, Space or Enter follows it.
    setFocusPolicy(Qt::StrongFocus);
}

QSize CHyperLink::sizeHint() const
{
    if (!fitToText)
        return QLabel::sizeHint();
    QFont underlined = font();
    underlined.setUnderline(true);
    const QSize extent = QFontMetrics(underlined).size(Qt::TextSingleLine, text());
    const int target = platform::qt::CurrentTargetPx();
    return extent.expandedTo(QSize(target, target));
}

QSize CHyperLink::minimumSizeHint() const
{
    return sizeHint();
}

void CHyperLink::Prepare()
{
    if (address.isEmpty())
        address = text();
    if (text().isEmpty())
        setText(address);
    // Fitted to its text: the layout gives the link the size of its underlined text, at least a target high.
    updateGeometry();
    SetUnderlineMode(underlineMode);
    setToolTip(address);
}

void CHyperLink::MarkVisited(bool on)
{
    visited = on;
    update();
}

void CHyperLink::SetUnderlineMode(int mode)
{
    underlineMode = mode;
    ApplyFont();
}

void CHyperLink::ApplyFont()
{
    QFont current = font();
    current.setUnderline(underlineMode == 1 || (underlineMode == -1 && hovering));
    setFont(current);
    update();
}

QColor CHyperLink::TextColour() const
{
    return QColor::fromRgb(hovering ? HoverColour : visited ? VisitedColour : UnvisitedColour);
}

int CHyperLink::OpenLink(const QString& address)
{
    // The desktop's handler takes the address as a URL; no command line is ever built from it.
    return QDesktopServices::openUrl(QUrl(address)) ? ResultOk : ResultNoAssociation;
}

QString CHyperLink::ErrorText(int result)
{
    switch (result) {
    case 0:
        return QCoreApplication::translate("CHyperLink",
                                           "The operating system is out\nof memory or resources.");
    case 2:
        return QCoreApplication::translate("CHyperLink", "The specified file was not found.");
    case 3:
        return QCoreApplication::translate("CHyperLink", "The specified path was not found.");
    case 5:
        return QCoreApplication::translate("CHyperLink",
                                           "The operating system denied\naccess to the specified file.");
    case 8:
        return QCoreApplication::translate("CHyperLink",
                                           "There was not enough memory to complete the operation.");
    case 11:
        return QCoreApplication::translate(
            "CHyperLink", "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26:
        return QCoreApplication::translate("CHyperLink", "A sharing violation occurred. ");
    case 27:
        return QCoreApplication::translate("CHyperLink",
                                           "The filename association is\nincomplete or invalid.");
    case 28:
        return QCoreApplication::translate(
            "CHyperLink", "The DDE transaction could not\nbe completed because the request timed out.");
    case 29:
        return QCoreApplication::translate("CHyperLink", "The DDE transaction failed.");
    case 30:
        return QCoreApplication::translate("CHyperLink",
                                           "The DDE transaction could not\nbe completed because other DDE "
                                           "transactions\nwere being processed.");
    case 31:
        return QCoreApplication::translate(
            "CHyperLink", "There is no application associated\nwith the given filename extension.");
    case 32:
        return QCoreApplication::translate("CHyperLink", "The specified dynamic-link library was not found.");
    default:
        return QCoreApplication::translate("CHyperLink", "Unknown Error (%1) occurred.").arg(result);
    }
}

void CHyperLink::Follow()
{
    hovering = false;
    ApplyFont();
    const int result = opener ? opener(address) : OpenLink(address);
    visited = result > 32;
    if (visited) {
        update();
        return;
    }
    QApplication::beep();
    const QString message =
        QCoreApplication::translate("CHyperLink", "Unable to open hyperlink:\n\n") + ErrorText(result);
    if (errorReporter)
        errorReporter(message);
    else
        QMessageBox::warning(window(), window()->windowTitle(), message);
}

void CHyperLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(TextColour());
    painter.drawText(rect(), static_cast<int>(alignment()), text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CHyperLink::enterEvent(QEnterEvent* event)
{
    hovering = true;
    ApplyFont();
    QLabel::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event)
{
    hovering = false;
    ApplyFont();
    QLabel::leaveEvent(event);
}

void CHyperLink::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Follow();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Follow();
    QLabel::mouseReleaseEvent(event);
}

} // namespace tessaly
