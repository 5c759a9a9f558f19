#include "CTrackingPropertyPage.h"
#include "SheetFixture.h"
#include "TargetTracker.h"
#include "TrackingPreview.h"

#include "Quillon/Frame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace tessaly;
using tessaly::test::Find;
using tessaly::test::TestHost;

namespace {

bool Logged(const std::vector<std::string>& events, const std::string& event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

Quillon::ObjectDescription Dot(double x, double y)
{
    return {x, y, x, y, 10.0f, 10, 80.0f};
}

// A tracker that has chosen the dot moving to (x, y) as its target.
void FollowMovingDot(TargetTracker& tracker, float x, float y)
{
    for (int i = 20; i >= 0; --i) {
        tracker.BeginFrame();
        tracker.AddObject(x - 4.0f * i, y, 80, 10, 10);
        tracker.Update();
    }
}

} // namespace

class TrackingPageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ControlsShownByRevision_data()
    {
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("grayscale");
        QTest::addColumn<bool>("filtering");
        QTest::newRow("revision 2") << 2 << false << false;
        QTest::newRow("revision 4") << 4 << false << true;
        QTest::newRow("revision 8") << 8 << true << true;
    }
    void ControlsShownByRevision()
    {
        QFETCH(int, revision);
        TestHost host({revision, 3, 1, 1});
        host.core->Tracking().ModifyCameraThreshold = true;
        CTrackingPropertyPage page(host);
        page.show();
        const auto shown = [&page](int id) { return Find<QWidget>(page, id)->isVisibleTo(&page); };
        QVERIFY(shown(1002));
        QTEST(shown(1164), "grayscale");
        QTEST(shown(1086), "filtering");
        for (int id : {1087, 1141, 1142, 1088})
            QTEST(shown(id), "filtering");
        for (int id : {1076, 1001, 1151, 1111, 1112, 1152, 1003, 1139, 1140, 1089})
            QVERIFY(!shown(id));
        QCOMPARE(Find<QLabel>(page, 1088)->text(), QStringLiteral("100"));
    }

    void GrayscaleSwitchesTheVideoType()
    {
        TestHost host({8, 3, 1, 1});
        CTrackingPropertyPage page(host);
        page.show();
        host.Events();
        host.ClearModified();
        Find<QCheckBox>(page, 1164)->click();
        QVERIFY(host.core->Tracking().SelectiveGrayscale);
        QVERIFY(Logged(host.Events(), "video-type 4"));
        QVERIFY(host.Modified());
    }

    void TurningTheLedsOffAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void TurningTheLedsOffAsks()
    {
        QFETCH(bool, yes);
        TestHost host;
        CTrackingPropertyPage page(host);
        page.show();
        host.Events();
        host.ClearModified();
        host.shell.answers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
        Find<QCheckBox>(page, 1002)->click();
        QCOMPARE(host.shell.shown, std::vector<int>{2007});
        QCOMPARE(host.core->Tracking().CameraLEDs, !yes);
        QCOMPARE(Find<QCheckBox>(page, 1002)->isChecked(), !yes);
        QCOMPARE(Logged(host.Events(), "light ir off"), yes);
        QVERIFY(host.Modified());
    }

    void LightFilteringOffGivesTheCameraItsOwnThreshold()
    {
        TestHost host({4, 2, 1, 1});
        TrackingSettings& tracking = host.core->Tracking();
        tracking.ModifyCameraThreshold = true;
        tracking.CameraThreshold = 180;
        CTrackingPropertyPage page(host);
        page.show();
        host.Events();
        Find<QCheckBox>(page, 1086)->click();
        QVERIFY(Logged(host.Events(), "threshold 130"));
        QCOMPARE(tracking.CameraThreshold, 180);
        QVERIFY(!tracking.ModifyCameraThreshold);
        QVERIFY(!Find<QSlider>(page, 1087)->isVisibleTo(&page));

        Find<QCheckBox>(page, 1086)->click();
        QCOMPARE(Find<QSlider>(page, 1087)->value(), 130);
        QCOMPARE(tracking.CameraThreshold, 180);
        // The slider's ends are the camera's: 40 and 253.
        Find<QSlider>(page, 1087)->setValue(0);
        QVERIFY(Logged(host.Events(), "threshold 40"));
        QCOMPARE(tracking.CameraThreshold, 40);
        Find<QSlider>(page, 1087)->setValue(253);
        Find<QPushButton>(page, 1142)->click();
        QVERIFY(Logged(host.Events(), "threshold 253"));
        QCOMPARE(Find<QLabel>(page, 1088)->text(), QStringLiteral("253"));
    }

    void SiblingRefreshAppliesTheLedsWithoutAsking()
    {
        TestHost host;
        CTrackingPropertyPage page(host);
        page.show();
        host.Events();
        host.core->Tracking().CameraLEDs = false;
        page.OnQuerySiblings(SiblingRefreshCode, 0);
        QVERIFY(host.shell.shown.empty());
        QVERIFY(Logged(host.Events(), "light ir off"));
        QVERIFY(!Find<QCheckBox>(page, 1002)->isChecked());
    }

    void ThePreviewGoesWithThePage()
    {
        TestHost host;
        auto page = std::make_unique<CTrackingPropertyPage>(host);
        QVERIFY(host.preview.get() == &page->Preview());
        std::weak_ptr<TrackingPreview> kept = host.preview;
        page.reset();
        QVERIFY(host.preview == nullptr);
        QVERIFY(kept.expired());
    }

    void PreviewScaleAndColours_data()
    {
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("revision 4") << 4 << 416 << 312;
        QTest::newRow("revision 8") << 8 << 480 << 360;
    }
    void PreviewScaleAndColours()
    {
        QFETCH(int, revision);
        QFETCH(int, width);
        QFETCH(int, height);
        TestHost host({revision, 3, 1, 1});
        CTrackingPropertyPage page(host);
        TrackingPreview& preview = page.Preview();
        TargetTracker tracker;
        FollowMovingDot(tracker, 300.0f, 200.0f);
        QVERIFY(tracker.SelectedId() >= 0);
        Quillon::Frame frame(8, 256);
        for (const Quillon::ObjectDescription& object : {Dot(300.0, 200.0), Dot(100.0, 100.0)})
            QVERIFY(frame.AddObject(object, Quillon::EllipseSegments(object)));

        // Nothing is drawn before the page's window exists.
        preview.DrawPreview(frame, tracker);
        QVERIFY(preview.Picture().isNull());
        page.show();
        preview.DrawPreview(frame, tracker);
        const QImage picture = preview.Picture();
        QCOMPARE(picture.size(), QSize(width, height));
        const double scale = TrackingPreview::Scale(revision);
        QCOMPARE(picture.pixelColor(int(300 * scale), int(200 * scale)), QColor(0, 255, 0));
        QCOMPARE(picture.pixelColor(int(100 * scale), int(100 * scale)), QColor(128, 128, 128));
        QCOMPARE(picture.pixelColor(0, 0), QColor(0, 0, 0));
    }

    void TheFrameThreadMayDrawWhileThePageCloses()
    {
        TestHost host;
        auto page = std::make_unique<CTrackingPropertyPage>(host);
        page->show();
        std::shared_ptr<TrackingPreview> preview = host.preview;
        TargetTracker tracker;
        Quillon::Frame frame(8, 256);
        const Quillon::ObjectDescription object = Dot(200.0, 100.0);
        QVERIFY(frame.AddObject(object, Quillon::EllipseSegments(object)));
        std::atomic<int> drawn{0};
        std::atomic<bool> stop{false};
        std::thread frames([&] {
            while (!stop.load()) {
                preview->DrawPreview(frame, tracker);
                drawn.fetch_add(1);
            }
        });
        while (drawn.load() < 10)
            std::this_thread::yield();
        page.reset();
        // The repaints already queued for the page are dropped with it.
        QCoreApplication::processEvents();
        const QImage last = preview->Picture();
        const int before = drawn.load();
        while (drawn.load() < before + 10)
            std::this_thread::yield();
        stop.store(true);
        frames.join();
        QCOMPARE(preview->Picture(), last);
    }
};

QTEST_MAIN(TrackingPageTest)
#include "TrackingPageTest.moc"
