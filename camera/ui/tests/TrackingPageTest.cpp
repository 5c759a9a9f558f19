#include "CTrackingPropertyPage.h"
#include "CameraSourceBox.h"
#include "CameraSourceCatalog.h"
#include "SheetFixture.h"
#include "StringTable.h"
#include "TargetTracker.h"
#include "TrackingPreview.h"

#include "Quillon/Frame.h"
#include "platform/WebcamModels.h"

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

// Cameras to choose on the simulated back end: "sim:one" is attached, "sim:gone" never is, and a recorded
// session stands for an attached camera too. Every source made is counted.
struct SimSources
{
    SimSources()
    {
        const auto make = [this](const std::string& value) -> std::unique_ptr<Quillon::CameraDriver> {
            made.push_back(value);
            auto camera = std::make_unique<platform::sim::SimCamera>(*log);
            if (value != "sim:gone")
                camera->Attach({4, 16, 1, 77});
            return camera;
        };
        catalog.Add({"sim",
                     [] {
                         return std::vector<platform::CameraSourceOffer>{{"sim:one", "Camera One"},
                                                                         {"sim:gone", "Camera Gone"}};
                     },
                     [](const std::string& value) { return value; }, make});
        catalog.Add(
            {"replay",
             [] {
                 return std::vector<platform::CameraSourceOffer>{{"replay:", "Recorded session...", true}};
             },
             [](const std::string& value) { return "Session " + value.substr(7); }, make});
    }
    platform::camera::CameraSourceCatalog catalog;
    platform::sim::EventLog* log = nullptr;
    std::vector<std::string> made;
};

// A shown Tracking page whose camera list chooses among the simulated sources, "sim:one" in use.
struct CameraChoice
{
    CameraChoice() : list(*Find<CameraSourceBox>(page, CTrackingPropertyPage::CameraListId))
    {
        sources.log = &host.log;
        page.show();
    }
    SimSources sources;
    TestHost host{{4, 2, 1, 1234}, true, &sources.catalog, "sim:one"};
    CTrackingPropertyPage page{host};
    CameraSourceBox& list;
};

QStringList Entries(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

// The user picks entry index of the camera list.
void Pick(CameraSourceBox& box, int index)
{
    box.setCurrentIndex(index);
    Q_EMIT box.activated(index);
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
        // Without camera sources to choose from, there is no camera list either.
        for (int id : {1076, 1001, 1151, 1111, 1112, 1152, 1003, 1139, 1140, 1089, 1190, 1191})
            QVERIFY(!shown(id));
        QCOMPARE(Find<QLabel>(page, 1088)->text(), QStringLiteral("100"));
    }

    void TheLiveFiguresAreShownAndReadAgainWhileThePageIsOpen()
    {
        TestHost host;
        host.liveText = QStringLiteral("Rest jitter – rms");
        CTrackingPropertyPage page(host);
        page.show();
        QLabel* live = Find<QLabel>(page, CTrackingPropertyPage::LiveFiguresId);
        QVERIFY(live->isVisibleTo(&page));
        QCOMPARE(live->text(), host.liveText);
        host.liveText = QStringLiteral("Rest jitter 0.4 px rms");
        QVERIFY(page.LiveTimer().isActive());
        QCOMPARE(page.LiveTimer().interval(), CTrackingPropertyPage::LiveRefreshMs);
        page.RefreshLiveFigures(); // the timer's work
        QCOMPARE(live->text(), host.liveText);

        // A run without live figures shows no line for them.
        TestHost none;
        CTrackingPropertyPage without(none);
        without.show();
        QVERIFY(!Find<QLabel>(without, CTrackingPropertyPage::LiveFiguresId)->isVisibleTo(&without));
    }

    void TheLightControlsAreGreyedWhileAWebcamFollowsTheFace_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("webcam finding dots") << platform::DotModelVersion << true;
        QTest::newRow("webcam following the face") << platform::FaceModelVersion << false;
    }
    void TheLightControlsAreGreyedWhileAWebcamFollowsTheFace()
    {
        QFETCH(int, version);
        QFETCH(bool, enabled);
        TestHost host({8, platform::WebcamModelType, version, 1});
        host.core->Tracking().ModifyCameraThreshold = true;
        CTrackingPropertyPage page(host);
        page.show();
        for (int id : {1002, 1164, 1086, 1087, 1141, 1142, 1088})
            QCOMPARE(Find<QWidget>(page, id)->isEnabled(), enabled);
        QVERIFY(Find<QWidget>(page, 1002)->isVisibleTo(&page));
    }

    void ChoosingTheFaceInTheCameraListGreysTheLightControls()
    {
        platform::sim::EventLog* log = nullptr;
        platform::camera::CameraSourceCatalog catalog;
        catalog.Add({"sim",
                     [] {
                         return std::vector<platform::CameraSourceOffer>{{"sim:dots", "Webcam"},
                                                                         {"sim:face", "Face (no marker)"}};
                     },
                     [](const std::string& value) { return value; },
                     [&log](const std::string& value) -> std::unique_ptr<Quillon::CameraDriver> {
                         auto camera = std::make_unique<platform::sim::SimCamera>(*log);
                         camera->Attach(
                             {4, platform::WebcamModelType,
                              value == "sim:face" ? platform::FaceModelVersion : platform::DotModelVersion,
                              5});
                         return camera;
                     }});
        TestHost host{
            {4, platform::WebcamModelType, platform::DotModelVersion, 5}, true, &catalog, "sim:dots"};
        log = &host.log;
        CTrackingPropertyPage page(host);
        page.show();
        auto& list = *Find<CameraSourceBox>(page, CTrackingPropertyPage::CameraListId);
        const auto enabled = [&page] {
            return Find<QWidget>(page, 1002)->isEnabled() && Find<QWidget>(page, 1086)->isEnabled();
        };
        QVERIFY(enabled());
        Pick(list, 1);
        QCOMPARE(host.core->CameraSource(), std::string("sim:face"));
        QVERIFY(!enabled());
        Pick(list, 0);
        QVERIFY(enabled());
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

    void ChoosingACameraReplacesItAtOnce()
    {
        CameraChoice choice;
        auto& [sources, host, page, list] = choice;
        QVERIFY(list.isVisibleTo(&page));
        QCOMPARE(Entries(list), (QStringList{"Camera One", "Camera Gone", "Recorded session..."}));
        QCOMPARE(list.currentIndex(), 0);
        host.Events();

        // A camera that is not there: the old one stops, the choice is kept, and the user is told.
        Pick(list, 1);
        QCOMPARE(host.core->CameraSource(), std::string("sim:gone"));
        QVERIFY(!host.core->Connection().cameraStarted);
        QCOMPARE(host.shell.shown, std::vector<int>{IDS_CAMERA_SOURCE_FAILED});
        QVERIFY(host.shell.texts.back().find("\"sim:gone\"") != std::string::npos);
        QVERIFY(Logged(host.Events(), "camera stopped"));
        QCOMPARE(list.currentIndex(), 1);

        // One that is: started as a camera just plugged in, with the profile's camera settings.
        Pick(list, 0);
        QCOMPARE(host.core->CameraSource(), std::string("sim:one"));
        QVERIFY(host.core->Connection().cameraStarted);
        QCOMPARE(host.core->Connection().modelType, 16);
        QCOMPARE(host.core->Connection().serialNumber, 77);
        const std::vector<std::string> events = host.Events();
        QVERIFY(Logged(events, "camera started"));
        QVERIFY(Logged(events, "light ir on"));
        QCOMPARE(host.shell.shown.size(), std::size_t{1});
        QVERIFY(!host.Modified());

        // Picking the camera in use again changes nothing.
        Pick(list, 0);
        QCOMPARE(sources.made, (std::vector<std::string>{"sim:gone", "sim:one"}));
    }

    void ARecordedSessionIsChosenAsAFile()
    {
        CameraChoice choice;
        auto& [sources, host, page, list] = choice;
        QString file;
        list.chooseFile = [&file] { return file; };

        // Cancelled: the camera in use stays, and so does the list's selection.
        Pick(list, 2);
        QVERIFY(sources.made.empty());
        QCOMPARE(list.currentIndex(), 0);

        file = QStringLiteral("/home/user/head.session");
        Pick(list, 2);
        QCOMPARE(host.core->CameraSource(), std::string("replay:/home/user/head.session"));
        QVERIFY(host.core->Connection().cameraStarted);
        // The session in use is listed before the entry that chooses another one.
        QCOMPARE(Entries(list), (QStringList{"Camera One", "Camera Gone", "Session /home/user/head.session",
                                             "Recorded session..."}));
        QCOMPARE(list.currentIndex(), 2);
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

        // A picture the source left out for too much light has a red frame, and nothing else changes.
        frame.SetOverlit(true);
        preview.DrawPreview(frame, tracker);
        const QImage overlit = preview.Picture();
        for (const QPoint edge : {QPoint(0, 0), QPoint(2, height / 2), QPoint(width - 1, height - 3)})
            QCOMPARE(overlit.pixelColor(edge), QColor(255, 0, 0));
        QCOMPARE(overlit.pixelColor(int(300 * scale), int(200 * scale)), QColor(0, 255, 0));
        QCOMPARE(overlit.pixelColor(3, height / 2), QColor(0, 0, 0));
    }

    void PreviewShowsTheFollowedFacesBoxAndFeatures()
    {
        TestHost host({4, platform::WebcamModelType, platform::FaceModelVersion, 1});
        CTrackingPropertyPage page(host);
        page.show();
        TargetTracker tracker;
        FollowMovingDot(tracker, 300.0f, 200.0f);
        Quillon::Frame frame(8, 256);
        const Quillon::ObjectDescription point = Dot(300.0, 200.0);
        QVERIFY(frame.AddObject(point, Quillon::EllipseSegments(point)));
        const Quillon::FaceMarks::Point features[] = {{280.0f, 150.0f}, {330.0f, 170.0f}};
        frame.SetFaceMarks(240.0f, 120.0f, 120.0f, 140.0f, features);
        page.Preview().DrawPreview(frame, tracker);
        const QImage picture = page.Preview().Picture();
        const double scale = TrackingPreview::Scale(4);
        const QColor box(0x33, 0x99, 0xFF), feature(0xFF, 0xFF, 0x00);
        QCOMPARE(picture.pixelColor(int(300 * scale), int(120 * scale)), box);
        QCOMPARE(picture.pixelColor(int(240 * scale), int(190 * scale)), box);
        QCOMPARE(picture.pixelColor(int(360 * scale), int(250 * scale)), box);
        QCOMPARE(picture.pixelColor(int(280 * scale), int(150 * scale)), feature);
        QCOMPARE(picture.pixelColor(int(330 * scale), int(170 * scale)), feature);
        QCOMPARE(picture.pixelColor(int(300 * scale), int(200 * scale)), QColor(0, 255, 0));
        QCOMPARE(picture.pixelColor(int(300 * scale), int(150 * scale)), QColor(0, 0, 0));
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
