#include "ScrollCursorOverlay.h"

#include <QtTest>

#include <thread>

namespace {

using platform::SystemCursors;

class ScrollCursorOverlayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The scroll thread asks on every tick; the window follows only changes and ends hidden.
    void ShowsTheScrollShapeAskedForFromTheScrollThreadAndHidesWhenItEnds()
    {
        tessaly::ScrollCursorOverlay overlay;
        auto fromScrollThread = [&](auto ask) { std::thread(ask).join(); };

        fromScrollThread([&] {
            for (int tick = 0; tick < 50; ++tick)
                overlay.SetScrollCursor(SystemCursors::ScrollDown);
        });
        QCoreApplication::processEvents();
        QVERIFY(overlay.isVisible());
        QCOMPARE(overlay.ShownCursor(), SystemCursors::ScrollDown);
        QVERIFY(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));

        fromScrollThread([&] {
            overlay.SetScrollCursor(SystemCursors::ScrollUp);
            overlay.SetScrollCursor(SystemCursors::ScrollNeutral);
        });
        QCoreApplication::processEvents();
        QCOMPARE(overlay.ShownCursor(), SystemCursors::ScrollNeutral);

        fromScrollThread([&] {
            for (int tick = 0; tick < 50; ++tick)
                overlay.RestoreSystemCursors();
        });
        QCoreApplication::processEvents();
        QVERIFY(!overlay.isVisible());
        QCOMPARE(overlay.ShownCursor(), 0);
    }
};

} // namespace

QTEST_MAIN(ScrollCursorOverlayTest)
#include "ScrollCursorOverlayTest.moc"
