#include "CAboutDlg.h"
#include "CHyperLink.h"
#include "CTessalyDlg.h"
#include "CTessalyMiniDlg.h"
#include "CTessalyPropertySheet.h"
#include "CameraView.h"
#include "HelpPages.h"
#include "MainWindowHarness.h"
#include "PageWindow.h"
#include "PointingTestHost.h"
#include "StatusParts.h"
#include "StringTable.h"
#include "platform/NullServices.h"

#include "AtomicFile.h"
#include "CameraSourceChoice.h"
#include "EventLog.h"
#include "SimCamera.h"
#include "SimClock.h"
#include "SimDesktop.h"
#include "SteadyClock.h"

#include "platform/WindowMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <future>
#include <sstream>

using namespace tessaly;
using tessaly::test::Harness;

namespace {

// Desktop input whose first call from a worker thread waits until the window thread has handled a call of
// its own, as a desktop round trip through the window would: it finishes only while the window dispatches.
class WindowBoundDesktop final : public platform::DesktopInput
{
public:
    std::promise<void> workerBlocked;
    mutable std::atomic<bool> workerReleased{false};

    platform::Point GetCursorPos() const override { return Touch(), platform::Point{640, 512}; }
    void SetCursorPos(int, int) override { Touch(); }
    void MoveRelative(int, int, std::uint32_t) override { Touch(); }
    void Button(platform::MouseButton, bool, std::uint32_t) override { Touch(); }
    void Wheel(int, std::uint32_t) override { Touch(); }
    void Key(int, bool, std::uint32_t) override { Touch(); }
    int ScreenWidth() const override { return 1280; }
    int ScreenHeight() const override { return 1024; }
    platform::Rect DesktopRect() const override { return {0, 0, 1280, 1024}; }

private:
    void Touch() const
    {
        if (QThread::currentThread() == qApp->thread() || blocked.exchange(true))
            return;
        const_cast<std::promise<void>&>(workerBlocked).set_value();
        QMetaObject::invokeMethod(
            qApp, [] {}, Qt::BlockingQueuedConnection);
        workerReleased.store(true);
    }
    mutable std::atomic<bool> blocked{false};
};

QPushButton* Button(QWidget& window, int id)
{
    return window.findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
}

QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs a test in a fresh program folder with an empty "Profiles" folder, and goes back afterwards.
struct ProgramFolder
{
    ProgramFolder()
    {
        QDir::setCurrent(folder.path());
        QDir().mkdir(QStringLiteral("Profiles"));
    }
    ~ProgramFolder() { QDir::setCurrent(previous); }
    QString previous = QDir::currentPath();
    QTemporaryDir folder;
};

QRgb PixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

class TessalyWindowsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enterIsIgnoredAndEscAsksToQuit();
    void titleFollowsTheTrackingState_data();
    void titleFollowsTheTrackingState();
    void statusBarShowsTheKeysAfterAHotKeyChange();
    void runMinimizedToTrayShowsNoWindow();
    void withoutATrayCloseToTrayKeepsTheWindowReachableAndSaysSoOnce();
    void miniPanelReplacesTheMainWindow();
    void statusPartsReadFromTheRightInARightToLeftLanguage();
    void trayMenuOpensThePointingTestAndApplyMarksTheProfile();
    void settingsSheetOpensAtTheButtonsPage_data();
    void settingsSheetOpensAtTheButtonsPage();
    void aboutBoxShowsTheVersion();
    void withoutABrowserTheHelpComesUpInAWindowOfItsOwn();
    void linkColoursFollowHoverAndVisit();
    void linkReportsTheErrorTextOfAFailedOpen_data();
    void linkReportsTheErrorTextOfAFailedOpen();
    void cameraViewFlipsXAndDrawsTheDot();
    void cameraViewsAreThrottled();
    void noCameraStillShowsTheWindowAndSaysSo();
    void shutdownDispatchesWhileWaitingForTheWorkers();
    void profileBoxLoadsTheChosenProfileAndLogoutSavesSilently();
};

void TessalyWindowsTest::enterIsIgnoredAndEscAsksToQuit()
{
    Harness harness;
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    QVERIFY(window.isVisible());

    QPushButton* speed = Button(window, IDC_SPEED);
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Enter);
    QVERIFY(harness.boxes.empty());
    QVERIFY(window.OpenSheet() == nullptr);
    QVERIFY(window.isVisible() && !window.IsEnded());

    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(harness.boxes, std::vector<int>{IDS_CONFIRM_QUIT});
    QCOMPARE(harness.texts.back(), QStringLiteral("Are you sure you want to quit?"));
    QVERIFY(!window.IsEnded());
    // The Quit button, a pointer's way out, asks the same question; No keeps the program.
    QTest::mouseClick(Button(window, IDC_QUIT), Qt::LeftButton);
    QCOMPARE(harness.boxes, (std::vector<int>{IDS_CONFIRM_QUIT, IDS_CONFIRM_QUIT}));
    QVERIFY(!window.IsEnded());

    harness.answer = MessageAnswer::Yes;
    window.close();
    QCOMPARE(harness.boxes.size(), std::size_t{3});
    QVERIFY(window.IsEnded());
    window.OnDestroy();
    QVERIFY(!window.isVisible() && !window.IsTrayIconShown());
}

void TessalyWindowsTest::titleFollowsTheTrackingState_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<QString>("title");
    QTest::newRow("tracking") << false << true << "Tessaly - Tracking";
    QTest::newRow("paused while tracking") << true << true << "Tessaly - Paused";
    QTest::newRow("paused without target") << true << false << "Tessaly - Paused";
    QTest::newRow("no target") << false << false << "Tessaly - No data";
}

void TessalyWindowsTest::titleFollowsTheTrackingState()
{
    QFETCH(bool, paused);
    QFETCH(bool, tracking);
    QFETCH(QString, title);
    Harness harness;
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    window.Core().Modes().paused.store(paused);
    window.Core().Flags().tracking.store(tracking);
    // The frame thread tells the window by a posted message, from another thread.
    std::thread([&window] { window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0); }).join();
    QCOMPARE(window.windowTitle(), QStringLiteral("Tessaly - No data"));
    QCoreApplication::sendPostedEvents(&window);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.MiniPanel().windowTitle(), title);
}

void TessalyWindowsTest::statusBarShowsTheKeysAfterAHotKeyChange()
{
    Harness harness;
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    auto& slots = window.Core().Clicks().slots;
    slots[SlotLeftClick].SetCode(0x7B);            // F12
    slots[SlotPause].SetCode((2u << 16) | 0x50u);  // Ctrl+P
    slots[SlotCenter].SetCode((4u << 16) | 0x76u); // Shift+F7
    window.ApplyAllSettings();
    const QStringList expected{"L Click: F12", "Pause: Ctrl+P", "Center: Shift+F7"};
    for (int part = 0; part < 3; ++part) {
        QCOMPARE(window.StatusText(part), expected[part]);
        QCOMPARE(window.MiniPanel().StatusText(part), expected[part]);
    }
    QCOMPARE(window.StatusText(3), QStringLiteral("Tessaly TQ2 : 1234"));
}

void TessalyWindowsTest::runMinimizedToTrayShowsNoWindow()
{
    Harness harness(SetupOptions{.runMinimized = true, .minimizeToTray = true});
    CTessalyDlg& window = *harness.window;
    window.SetTrayCheck([] { return true; });
    window.OnInitDialog();
    QVERIFY(!window.isVisible());
    QVERIFY(!window.MiniPanel().isVisible());
    // Hidden on purpose, no other path shows it, and a second start finds no marked window.
    window.show();
    window.MiniPanel().show();
    QVERIFY(!window.isVisible() && !window.MiniPanel().isVisible());
    QVERIFY(!window.CarriesMarker());
    // The tray's restore brings the panel in use back.
    window.PostMessage(platform::UM_SHOW_PANEL, 0, 0);
    QCoreApplication::sendPostedEvents(&window);
    QVERIFY(window.isVisible() && window.CarriesMarker());
}

void TessalyWindowsTest::withoutATrayCloseToTrayKeepsTheWindowReachableAndSaysSoOnce()
{
    // Started minimised to a tray that this desktop does not have: shown, and told.
    Harness harness(SetupOptions{.runMinimized = true, .minimizeToTray = true});
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    QVERIFY(window.isVisible() && !window.isMinimized() && window.CarriesMarker());
    QCOMPARE(harness.boxes, std::vector<int>{IDS_NO_TRAY});

    // The close box, on the window and on the mini panel: the window stays, and nothing is said again.
    for (int i = 0; i < 2; ++i)
        window.close();
    QVERIFY(window.isVisible() && !window.isMinimized());
    window.Setup().showMini = true;
    window.ApplyAllSettings();
    window.MiniPanel().close();
    QVERIFY(window.MiniPanel().isVisible() && !window.MiniPanel().isMinimized());
    QCOMPARE(harness.boxes, std::vector<int>{IDS_NO_TRAY});
}

void TessalyWindowsTest::trayMenuOpensThePointingTestAndApplyMarksTheProfile()
{
    ProgramFolder folder;
    Harness harness;
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    QAction* item = nullptr;
    for (QAction* action : window.TrayMenu()->actions())
        if (action->text() == QStringLiteral("Pointing &Test..."))
            item = action;
    QVERIFY(item != nullptr);
    item->trigger();
    pointing::PointingTestWindow* test = window.PointingTest();
    QVERIFY(test != nullptr && test->isVisible() && test->isFullScreen());
    QCOMPARE(test->windowModality(), Qt::ApplicationModal);
    // A message now comes over the test, not behind it.
    QCOMPARE(window.MessageOwner(), static_cast<QWidget*>(test));

    // A run on the virtual clock, hands-free as far as the window can tell: clicks where the pointer is.
    test->StartRun(5);
    while (test->Running()) {
        harness.scheduler.Advance(800);
        const pointing::Point at = test->CurrentRun()->TargetPosition();
        QTest::mouseClick(test->Canvas(), Qt::LeftButton, {}, QPoint(int(at.x), int(at.y)));
    }
    QCOMPARE(test->LastFigures()->trials, 9 * pointing::TargetCount);
    QVERIFY(std::abs(test->LastFigures()->movementMs - 800.0) < 1e-9);
    // The history went to the user's folder, beside the profiles.
    QVERIFY(QFileInfo::exists(QStringLiteral("PointingHistory.csv")));
    QVERIFY(harness.boxes.empty());

    // Tessaly's pause stops a run at once, as Esc does; the window stays.
    test->StartRun(6);
    QVERIFY(test->Running());
    window.Core().Modes().paused = true;
    window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!test->Running());
    QVERIFY(test->isVisible());
    window.Core().Modes().paused = false;

    test->close();
    QVERIFY(!test->isVisible());
    QCOMPARE(window.MessageOwner(), static_cast<QWidget*>(&window));

    // Applying a suggestion sets both speeds and the smoothing in the current profile, which is then
    // modified (and saved as its other changes are).
    QVERIFY(!window.Core().Profiles().IsModified());
    PointingTestHost host(window.Core(), harness.clock);
    QCOMPARE(host.Motion(), (pointing::MotionSettings{3, 39}));
    host.ApplyMotion({5, 60});
    QCOMPARE(window.Core().Cursor().GetXSpeed(), 5);
    QCOMPARE(window.Core().Cursor().GetYSpeed(), 5);
    QCOMPARE(window.Core().Cursor().GetSmoothing(), 60);
    QVERIFY(window.Core().Profiles().IsModified());
    QCOMPARE(host.ProfileName(), std::string("Default"));
    QVERIFY(host.HistoryFile().is_absolute());
}

void TessalyWindowsTest::statusPartsReadFromTheRightInARightToLeftLanguage()
{
    StatusParts status(3, nullptr);
    status.resize(300, StatusParts::MinimumHeightPx);
    status.show();
    const auto parts = status.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(parts.size(), 3);
    QVERIFY(parts[0]->x() < parts[1]->x() && parts[1]->x() < parts[2]->x());
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const bool mirrored = parts[0]->x() > parts[1]->x() && parts[1]->x() > parts[2]->x() &&
                          parts[0]->geometry().right() == status.width() - 1;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(mirrored);
    QCOMPARE(parts[0]->x(), 0);
}

void TessalyWindowsTest::miniPanelReplacesTheMainWindow()
{
    Harness harness(SetupOptions{.showMini = true});
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    QVERIFY(window.MiniPanel().isVisible());
    QVERIFY(!window.isVisible());
    QVERIFY(window.CarriesMarker());

    window.Setup().showMini = false;
    window.ApplyAllSettings();
    QVERIFY(window.isVisible());
    QVERIFY(!window.MiniPanel().isVisible());
}

void TessalyWindowsTest::settingsSheetOpensAtTheButtonsPage_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("Speed") << int{IDC_SPEED} << 1 << "Movement";
    QTest::newRow("Clicking") << int{IDC_CLICKING} << 2 << "Clicking";
    QTest::newRow("Control Panel") << int{IDC_CONTROL_PANEL} << 0 << "Setup";
}

void TessalyWindowsTest::settingsSheetOpensAtTheButtonsPage()
{
    QFETCH(int, button);
    QFETCH(int, page);
    QFETCH(QString, title);
    Harness harness;
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    int openedAt = -1;
    QString pageTitle, caption;
    QStringList buttons;
    QTimer::singleShot(0, &window, [&] {
        CTessalyPropertySheet* sheet = window.OpenSheet();
        if (sheet == nullptr)
            return;
        openedAt = sheet->GetActiveIndex();
        pageTitle = sheet->PageTitle(openedAt);
        caption = sheet->windowTitle();
        // The sheet's own buttons, not the pages': only "&Close", no OK, Cancel or Apply.
        for (const QPushButton* shown :
             sheet->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            buttons << shown->text();
        sheet->CloseButton()->click();
    });
    Button(window, button)->click();
    QCOMPARE(openedAt, page);
    QCOMPARE(pageTitle, title);
    QCOMPARE(caption, QStringLiteral("Tessaly Settings"));
    QCOMPARE(buttons, QStringList{"&Close"});
    QVERIFY(window.OpenSheet() == nullptr);
}

void TessalyWindowsTest::aboutBoxShowsTheVersion()
{
    CAboutDlg about(nullptr, QStringLiteral("/usr/share/tessaly/Help/tq-index.html"), {});
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tessaly"));
    QCOMPARE(about.VersionLabel()->text(), QStringLiteral("Tessaly Version 3.3  Build 39"));
    QCOMPARE(about.Link()->Address(), QStringLiteral("file:///usr/share/tessaly/Help/tq-index.html"));
    QCOMPARE(about.Link()->toolTip(), about.Link()->Address());
}

void TessalyWindowsTest::withoutABrowserTheHelpComesUpInAWindowOfItsOwn()
{
    // The help that is shipped: the About link and F1 open it even where the desktop has no browser.
    QList<QUrl> asked;
    HelpPages help(
        [&asked](const QUrl& url) {
            asked << url;
            return false;
        },
        TESSALY_DATA_DIR);
    CAboutDlg about(nullptr, help.IndexPath(), [&help] { help.Open(); });
    QTest::mouseClick(about.Link(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(asked, QList<QUrl>{QUrl::fromLocalFile(help.IndexPath())});
    QVERIFY(help.Window() != nullptr && help.Window()->isVisible());
    QCOMPARE(help.Window()->windowTitle(), QStringLiteral("Tessaly Help"));
    QVERIFY(help.Window()->Browser().toPlainText().contains(QStringLiteral("Tracking page")));
    QVERIFY(about.Link()->IsVisited());

    // Its own links stay in the window; the next Open brings the same window back.
    help.Window()->close();
    help.Open();
    QCOMPARE(asked.size(), 2);
    QVERIFY(help.Window()->isVisible());
}

void TessalyWindowsTest::linkColoursFollowHoverAndVisit()
{
    CAboutDlg about(nullptr, QStringLiteral("/tmp/help.html"), {});
    CHyperLink& link = *about.Link();
    QString opened;
    link.SetOpener([&opened](const QString& address) {
        opened = address;
        return 42;
    });
    QCOMPARE(link.TextColour().rgb() & 0xFFFFFF, CHyperLink::UnvisitedColour);
    QVERIFY(!link.font().underline());
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&link, &enter);
    QCOMPARE(link.TextColour().rgb() & 0xFFFFFF, CHyperLink::HoverColour);
    QVERIFY(link.font().underline());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&link, &leave);
    QCOMPARE(link.TextColour().rgb() & 0xFFFFFF, CHyperLink::UnvisitedColour);
    QVERIFY(!link.font().underline());

    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(opened, QStringLiteral("file:///tmp/help.html"));
    QVERIFY(link.IsVisited());
    QCOMPARE(link.TextColour().rgb() & 0xFFFFFF, CHyperLink::VisitedColour);
}

void TessalyWindowsTest::linkReportsTheErrorTextOfAFailedOpen_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("sharing violation") << 26 << "Unable to open hyperlink:\n\nA sharing violation occurred. ";
    QTest::newRow("unlisted code") << 4 << "Unable to open hyperlink:\n\nUnknown Error (4) occurred.";
    QTest::newRow("no association") << 31
                                    << "Unable to open hyperlink:\n\nThere is no application "
                                       "associated\nwith the given filename extension.";
    QTest::newRow("32 is still a failure")
        << 32 << "Unable to open hyperlink:\n\nThe specified dynamic-link library was not found.";
}

void TessalyWindowsTest::linkReportsTheErrorTextOfAFailedOpen()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    CHyperLink link;
    link.setText(QStringLiteral("https://tessaly.example.org/"));
    link.Prepare();
    QStringList reported;
    link.SetOpener([result](const QString&) { return result; });
    link.SetErrorReporter([&reported](const QString& message) { reported << message; });
    link.Follow();
    QCOMPARE(reported, QStringList{text});
    QVERIFY(!link.IsVisited());
}

void TessalyWindowsTest::cameraViewFlipsXAndDrawsTheDot()
{
    CameraView view;
    view.SetHardwareRevision(4);
    view.Layout(80); // a 640 x 480 camera: 106 x 80 pixels
    view.SetDotRadius(3);
    QCOMPARE(view.Width(), 106);

    const QImage empty = view.Render(-1, 10);
    QCOMPARE(PixelAt(empty, 5, 5), CameraView::BackgroundColour);
    QCOMPARE(PixelAt(empty, 53, 5), CameraView::CrossColour);
    QCOMPARE(PixelAt(empty, 5, 40), CameraView::CrossColour);

    // x = 0 lies at the right edge, x = W at the left edge; y is not flipped.
    const QImage right = view.Render(0, 240);
    QCOMPARE(PixelAt(right, 104, 40), CameraView::DotColour);
    QCOMPARE(PixelAt(right, 5, 41), CameraView::BackgroundColour);
    const QImage left = view.Render(640, 120);
    QCOMPARE(PixelAt(left, 1, 20), CameraView::DotColour);
    QCOMPARE(PixelAt(left, 104, 20), CameraView::BackgroundColour);
    QCOMPARE(PixelAt(left, 1, 27), CameraView::BackgroundColour);
}

void TessalyWindowsTest::cameraViewsAreThrottled()
{
    Harness harness;
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    CameraViewWidget& main = window.CameraViewArea();
    harness.scheduler.Advance(33);
    window.RefreshCameraView(100, 100);
    harness.scheduler.Advance(20);
    window.RefreshCameraView(100, 100);
    QCOMPARE(main.PresentedPictures(), 1);
    harness.scheduler.Advance(13);
    window.RefreshCameraView(100, 100);
    QCOMPARE(main.PresentedPictures(), 2);

    // With the mini panel shown the frames go to its view, at most every 20 ms of its own watch.
    window.Setup().showMini = true;
    window.ShowPanelInUse();
    CameraViewWidget& mini = window.MiniPanel().CameraViewArea();
    harness.scheduler.Advance(40);
    window.MiniPanel().UpdateView(10, 10);
    harness.scheduler.Advance(10);
    window.MiniPanel().UpdateView(10, 10);
    QCOMPARE(mini.PresentedPictures(), 1);
    harness.scheduler.Advance(10);
    window.MiniPanel().UpdateView(10, 10);
    QCOMPARE(mini.PresentedPictures(), 2);
    harness.scheduler.Advance(40);
    window.RefreshCameraView(100, 100);
    QCOMPARE(mini.PresentedPictures(), 3);
    QCOMPARE(main.PresentedPictures(), 2);
}

void TessalyWindowsTest::noCameraStillShowsTheWindowAndSaysSo()
{
    Harness harness({}, false);
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    QCOMPARE(harness.boxes, std::vector<int>{IDS_NO_CAMERA});
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Tessaly - No data"));
    // The window paints the empty view and the logo without a camera.
    const QImage painted = window.grab().toImage();
    const QPoint view = window.CameraViewArea().geometry().topLeft();
    QCOMPARE(PixelAt(painted, view.x() + 2, view.y() + 2), CameraView::BackgroundColour);
}

void TessalyWindowsTest::shutdownDispatchesWhileWaitingForTheWorkers()
{
    platform::linux_desktop::SteadyClock clock;
    WindowBoundDesktop desktop;
    platform::PlainCursors cursors;
    platform::NoAccessibility accessibility;
    CTessalyDlg window(DesktopServices{clock, desktop, cursors, accessibility},
                       platform::demo::MakeCameraSource("demo", clock));
    window.SetMessageBoxHandler(
        [](int, const QString&, MessageButtons, MessageIcon) { return MessageAnswer::Ok; });
    std::future<void> blocked = desktop.workerBlocked.get_future();
    window.OnInitDialog();
    // The frame thread now waits on the window thread, which handles nothing until the shutdown dispatches.
    QCOMPARE(blocked.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    window.OnDestroy();
    QVERIFY(desktop.workerReleased.load());
}

void TessalyWindowsTest::profileBoxLoadsTheChosenProfileAndLogoutSavesSilently()
{
    ProgramFolder program;
    DiskWriter disk;
    {
        // A first start on an empty folder makes the default profile and names it in the init file.
        Harness first({}, true, &disk);
        first.window->OnInitDialog();
    }
    const QString defaults = FileText(QStringLiteral("Profiles/Default.xml"));
    QVERIFY(defaults.contains(QStringLiteral("<showMini>0</showMini>")));
    QVERIFY(FileText(QStringLiteral("TessalyInit.xml")).contains(QStringLiteral("Default")));
    {
        QFile mini(QStringLiteral("Profiles/Mini.xml"));
        QVERIFY(mini.open(QIODevice::WriteOnly));
        mini.write(
            QString(defaults)
                .replace(QStringLiteral("<showMini>0</showMini>"), QStringLiteral("<showMini>1</showMini>"))
                .replace(QStringLiteral(">Default<"), QStringLiteral(">Mini<"))
                .toUtf8());
    }

    Harness harness({}, true, &disk);
    CTessalyDlg& window = *harness.window;
    window.OnInitDialog();
    auto* box = window.findChild<QComboBox*>(QStringLiteral("control%1").arg(IDC_PROFILE));
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("Default"));
    QVERIFY(window.isVisible());

    // Picking "Mini" loads it and applies its window options: the mini panel takes the main window's place.
    Q_EMIT box->activated(box->findText(QStringLiteral("Mini")));
    QCOMPARE(box->currentText(), QStringLiteral("Mini"));
    QVERIFY(window.MiniPanel().isVisible());
    QVERIFY(!window.isVisible());

    // A user's change, then the session ends: saved without a question, and the init file names "Mini".
    window.Core().Setup().showMini = false;
    window.Core().MarkModified();
    window.OnEndSession();
    QVERIFY(harness.boxes.empty());
    QVERIFY(FileText(QStringLiteral("Profiles/Mini.xml")).contains(QStringLiteral("<showMini>0</showMini>")));
    window.OnDestroy();
    QVERIFY(FileText(QStringLiteral("TessalyInit.xml")).contains(QStringLiteral("Mini")));
}

QTEST_MAIN(TessalyWindowsTest)
#include "TessalyWindowsTest.moc"
