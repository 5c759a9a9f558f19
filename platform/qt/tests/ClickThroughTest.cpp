// On a real X server (run by run-under-xvfb.sh): a click where a click-through window shows reaches the
// window under it, as the scroll arrow and the dwell ring must let a dwell's click through; an ordinary
// window in its place takes the click, which shows the check can fail.
#include "ClickThroughOverlay.h"

#include <QMouseEvent>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

class Pad final : public QWidget
{
public:
    explicit Pad(Qt::WindowFlags flags = {}) : QWidget(nullptr, flags) {}
    int presses = 0;
    QPoint last;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        last = event->globalPosition().toPoint();
    }
};

void ClickAt(QPoint at)
{
    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display != nullptr);
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XCloseDisplay(display);
}

} // namespace

class ClickThroughTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void AClickPassesToTheWindowUnderneath()
    {
        Pad below(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        below.setGeometry(100, 100, 300, 300);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));

        platform::qt::ClickThroughOverlay overlay(QSize(40, 40));
        overlay.move(200, 200);
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        ClickAt(QPoint(220, 220));
        QTRY_COMPARE(below.presses, 1);
        QCOMPARE(below.last, QPoint(220, 220));

        // An ordinary window in the same place takes the click itself.
        Pad ordinary(Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        ordinary.setGeometry(300, 300, 40, 40);
        ordinary.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ordinary));
        ClickAt(QPoint(320, 320));
        QTRY_COMPARE(ordinary.presses, 1);
        QCOMPARE(below.presses, 1);
    }
};

QTEST_MAIN(ClickThroughTest)
#include "ClickThroughTest.moc"
