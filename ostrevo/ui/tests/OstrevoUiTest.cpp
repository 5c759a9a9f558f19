#include "CConfig.h"
#include "COstrevoDlg.h"
#include "OstrevoWorld.h"
#include "PictureCheck.h"
#include "ScaledDesktop.h"
#include "SingleInstanceLock.h"
#include "TargetStyle.h"
#include "ToolbarImages.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

using namespace ostrevo;
using ostrevo::test::World;

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

int CountColour(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class OstrevoUiTest : public QObject
{
    Q_OBJECT

private slots:
    void imagesOfEachStateAndSize_data();
    void imagesOfEachStateAndSize();
    void theSeventeenImagesOfASizeDiffer();
    void imagesAreDrawnAnewAtTwiceTheDensity();
    void layoutFollowsSizeAndDwellState();
    void movingByMouseStaysOnTheMonitorAndIsSaved();
    void optionsActAtOnceAndCancelRestoresOnlyTheTimes();
    void synthesizedClickingIsOfferedOnlyWhereAvailable();
    void quitQuestionSavesAndEnds();
    void buttonsAreNamedByTheirActionAndSayTheirState();
    void dwellRingFillsBesideThePointerAndGoesWhenTheDwellFires();
    void largeTargetsGrowTheToolbarAndTheDialogsAtOnce();
    void onWaylandTheOptionsSayFloatingMayNotHold();
    void onAScaledScreenThePointerFindsTheButtonsUnderIt();
    void singleInstance();
};

void OstrevoUiTest::imagesOfEachStateAndSize_data()
{
    QTest::addColumn<int>("appSize");
    QTest::addColumn<int>("look");
    QTest::addColumn<QSize>("size");
    const QSize sizes[] = {{34, 42}, {44, 54}, {60, 74}};
    for (int appSize = 1; appSize <= 3; ++appSize) {
        for (const char* look : {"normal", "armed", "default"}) {
            const int lookValue = QByteArray(look) == "normal" ? 0 : QByteArray(look) == "armed" ? 1 : 2;
            QTest::addRow("size %d %s", appSize, look) << appSize << lookValue << sizes[appSize - 1];
        }
    }
}

void OstrevoUiTest::imagesOfEachStateAndSize()
{
    QFETCH(int, appSize);
    QFETCH(int, look);
    QFETCH(QSize, size);
    const QColor face(212, 208, 200);
    const QColor blue(0, 0, 255);
    for (const Picture picture : {Picture::Single, Picture::Double, Picture::Drag, Picture::Right}) {
        const QImage image = ToolbarImages::Draw(picture, static_cast<ButtonLook>(look), appSize);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.depth(), 24);
        // The frame runs along the image's edges: all blue for the default, dashes for the armed one.
        int bluePixels = 0;
        int facePixels = 0;
        int changes = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, 0);
            bluePixels += pixel == blue ? 1 : 0;
            facePixels += pixel == face ? 1 : 0;
            if (x > 0 && pixel != image.pixelColor(x - 1, 0))
                ++changes;
        }
        if (look == static_cast<int>(ButtonLook::Default)) {
            QCOMPARE(bluePixels, image.width());
            QCOMPARE(image.pixelColor(1, image.height() / 2), blue);
        } else if (look == static_cast<int>(ButtonLook::Armed)) {
            QCOMPARE(bluePixels, 0);
            QVERIFY(changes >= image.width() / 5);
        } else {
            QCOMPARE(facePixels, image.width());
            QCOMPARE(image.pixelColor(0, image.height() / 2), face);
        }
    }
    // The power symbol is green when dwell clicking is on and red when it is off.
    const QImage on = ToolbarImages::Draw(Picture::On, ButtonLook::Normal, appSize);
    const QImage off = ToolbarImages::Draw(Picture::Off, ButtonLook::Normal, appSize);
    QVERIFY(CountColour(on, QColor(0, 170, 0)) > 5);
    QCOMPARE(CountColour(on, QColor(210, 0, 0)), 0);
    QVERIFY(CountColour(off, QColor(210, 0, 0)) > 5);
}

void OstrevoUiTest::theSeventeenImagesOfASizeDiffer()
{
    for (int appSize = 1; appSize <= 3; ++appSize) {
        std::set<QByteArray> distinct;
        const auto add = [&](Picture picture, ButtonLook look) {
            const QImage image = ToolbarImages::Draw(picture, look, appSize);
            distinct.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        };
        for (const Picture picture :
             {Picture::On, Picture::Off, Picture::Setup, Picture::Exit, Picture::Move})
            add(picture, ButtonLook::Normal);
        for (const Picture picture : {Picture::Single, Picture::Double, Picture::Drag, Picture::Right}) {
            for (const ButtonLook look : {ButtonLook::Normal, ButtonLook::Armed, ButtonLook::Default})
                add(picture, look);
        }
        QCOMPARE(distinct.size(), std::size_t{17});
    }
}

void OstrevoUiTest::imagesAreDrawnAnewAtTwiceTheDensity()
{
    for (int appSize = 1; appSize <= 3; ++appSize)
        for (const Picture picture :
             {Picture::On, Picture::Single, Picture::Drag, Picture::Setup, Picture::Move}) {
            const QImage single = ToolbarImages::Draw(picture, ButtonLook::Default, appSize);
            const QImage twice = ToolbarImages::Draw(picture, ButtonLook::Default, appSize, 2.0);
            QCOMPARE(twice.size(), single.size() * 2);
            QCOMPARE(twice.deviceIndependentSize(), QSizeF(single.size()));
            // Where the single picture has an edge, the double one has blocks of two colours: drawn, not
            // enlarged.
            QVERIFY2(
                platform::qt::test::MixedBlocks(twice) >= platform::qt::test::EdgePixels(single) / 2,
                qPrintable(QStringLiteral("size %1 picture %2").arg(appSize).arg(static_cast<int>(picture))));
        }
}

void OstrevoUiTest::layoutFollowsSizeAndDwellState()
{
    World world;
    world.stored = {{"SaveX", 900}, {"SaveY", 30}, {"DefaultAction", 3}};
    COstrevoDlg dialog(DialogServices{world, world, world, world, world});
    dialog.Start();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ostrevo"));
    QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The saved place is taken as it is, even when the toolbar reaches past the monitor.
    QCOMPARE(dialog.geometry(), QRect(900, 30, 320, 48));
    QCOMPARE(dialog.Button(Slot::Quit)->geometry(), QRect(240, 0, 40, 48));
    QCOMPARE(dialog.Shown().doubleClick, ButtonLook::Default);

    QTest::mouseClick(dialog.Button(Slot::OnOff), Qt::LeftButton);
    QCOMPARE(dialog.geometry(), QRect(900, 30, 40, 48));
    QVERIFY(dialog.Button(Slot::Single)->isHidden());
    QVERIFY(!dialog.Button(Slot::OnOff)->isHidden());
    QTest::mouseClick(dialog.Button(Slot::OnOff), Qt::LeftButton);
    QCOMPARE(dialog.geometry(), QRect(704, 30, 320, 48));

    dialog.Logic().SetAppSize(3);
    QCOMPARE(dialog.geometry(), QRect(496, 30, 528, 80));
    QCOMPARE(dialog.Button(Slot::Right)->geometry(), QRect(264, 0, 66, 80));

    dialog.Logic().SetFloatMode(1);
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(dialog.isVisible());
}

void OstrevoUiTest::movingByMouseStaysOnTheMonitorAndIsSaved()
{
    World world;
    world.stored = {{"SaveX", 300}, {"SaveY", 200}};
    COstrevoDlg dialog(DialogServices{world, world, world, world, world});
    dialog.Start();
    const QPoint handle(300 + 7 * 40 + 20, 200 + 24);
    SendMouse(&dialog, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    SendMouse(&dialog, QEvent::MouseMove, handle + QPoint(-500, -300), Qt::LeftButton);
    QCOMPARE(dialog.geometry().topLeft(), QPoint(0, 0));
    SendMouse(&dialog, QEvent::MouseMove, QPoint(1020, 760), Qt::LeftButton);
    QCOMPARE(dialog.geometry(), QRect(704, 720, 320, 48));
    SendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(1020, 760), Qt::NoButton);
    QCOMPARE(dialog.Logic().State().moving, 0);
    QCOMPARE(dialog.Logic().Settings().saveX, 704);
    QCOMPARE(dialog.Logic().Settings().saveY, 720);
}

void OstrevoUiTest::optionsActAtOnceAndCancelRestoresOnlyTheTimes()
{
    World world;
    COstrevoDlg dialog(DialogServices{world, world, world, world, world});
    dialog.Start();
    QTest::mouseClick(dialog.Button(Slot::Right), Qt::LeftButton);
    QCOMPARE(dialog.Shown().right, ButtonLook::Armed);

    QTest::mouseClick(dialog.Button(Slot::Options), Qt::LeftButton);
    const QPointer<CConfig> options = dialog.Options();
    QVERIFY(options);
    QVERIFY(!options->isModal());
    QCOMPARE(dialog.Shown().right, ButtonLook::Normal);
    QTest::mouseClick(dialog.Button(Slot::Options), Qt::LeftButton);
    QCOMPARE(dialog.Options(), options.data());
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += qobject_cast<CConfig*>(window) != nullptr ? 1 : 0;
    QCOMPARE(open, 1);

    QVERIFY(options->SizeRadio(1)->isChecked());
    QVERIFY(options->FloatRadio(0)->isChecked());
    options->ClickTimeSlider()->setValue(30);
    options->MoveLimitSlider()->setValue(14);
    QCOMPARE(dialog.Logic().Settings().clickTime, 30);
    QCOMPARE(dialog.Logic().Settings().moveLimit, 14);
    QTest::mouseClick(options->SizeRadio(2), Qt::LeftButton);
    QCOMPARE(dialog.size(), QSize(400, 60));
    QTest::mouseClick(options->FloatRadio(2), Qt::LeftButton);
    options->SoundBox()->setChecked(false);

    for (QPushButton* button : options->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Cancel"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!options);
    QVERIFY(!dialog.Logic().State().optionsOpen);
    const OstrevoSettings& settings = dialog.Logic().Settings();
    QCOMPARE(settings.clickTime, 10);
    QCOMPARE(settings.moveLimit, 5);
    QCOMPARE(settings.appSize, 2);
    QCOMPARE(settings.floatMode, 2);
    QCOMPARE(settings.doSound, 0);

    // After it is gone, SETUP opens a new one.
    QTest::mouseClick(dialog.Button(Slot::Options), Qt::LeftButton);
    QVERIFY(dialog.Options() != nullptr);
}

void OstrevoUiTest::synthesizedClickingIsOfferedOnlyWhereAvailable()
{
    for (const bool available : {true, false}) {
        World world;
        world.stored = {{"ClickingType2KXP", 1}};
        COstrevoDlg dialog(DialogServices{world, world, world, world, world, available});
        dialog.Start();
        dialog.Logic().OpenOptions();
        QCOMPARE(dialog.Options()->ClickingBox()->isEnabled(), available);
        QCOMPARE(dialog.Options()->ClickingBox()->isChecked(), available);
        QCOMPARE(dialog.Logic().Settings().clickingType2KXP, available ? 1 : 0);
    }
}

void OstrevoUiTest::quitQuestionSavesAndEnds()
{
    World world;
    world.stored = {{"DefaultAction", 4}};
    COstrevoDlg dialog(DialogServices{world, world, world, world, world});
    dialog.Start();
    QSignalSpy ended(&dialog, &COstrevoDlg::ended);
    dialog.Logic().OpenOptions();
    QTest::mouseClick(dialog.Button(Slot::Quit), Qt::LeftButton);
    QMessageBox* question = dialog.Question();
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Are you sure you want to quit Ostrevo?"));
    QCOMPARE(question->windowTitle(), QStringLiteral("Confirm"));
    QCOMPARE(dialog.Logic().Settings().defaultAction, 1);
    question->button(QMessageBox::Yes)->click();
    QCOMPARE(ended.count(), 1);
    // Quitting with the options open saves everything, with the user's own default action.
    QCOMPARE(world.stored["DefaultAction"], 4);
    QCOMPARE(world.stored.size(), std::size_t{11});
    QVERIFY(!dialog.isVisible());
}

void OstrevoUiTest::buttonsAreNamedByTheirActionAndSayTheirState()
{
    World world;
    world.stored = {{"DefaultAction", 2}};
    COstrevoDlg dialog(DialogServices{world, world, world, world, world});
    dialog.Start();
    const std::pair<Slot, const char*> names[] = {
        {Slot::OnOff, "Dwell clicking"}, {Slot::Single, "Left click"},
        {Slot::Double, "Double click"},  {Slot::Drag, "Drag"},
        {Slot::Right, "Right click"},    {Slot::Options, "Options"},
        {Slot::Quit, "Quit Ostrevo"}};
    for (const auto& [slot, name] : names)
        QCOMPARE(dialog.Button(slot)->accessibleName(), QString::fromLatin1(name));
    QVERIFY(dialog.Button(Slot::OnOff)->IsChecked());
    QVERIFY(dialog.Button(Slot::Right)->IsChecked());
    QVERIFY(dialog.Button(Slot::Right)->accessibleDescription().startsWith(QStringLiteral("Default")));
    QVERIFY(!dialog.Button(Slot::Single)->IsChecked());

    // Armed by a click: said in words; only a second one makes it the default.
    QTest::mouseClick(dialog.Button(Slot::Single), Qt::LeftButton);
    QVERIFY(!dialog.Button(Slot::Single)->IsChecked());
    QVERIFY(dialog.Button(Slot::Single)->accessibleDescription().startsWith(QStringLiteral("Armed")));
    QTest::mouseClick(dialog.Button(Slot::Single), Qt::LeftButton);
    QVERIFY(dialog.Button(Slot::Single)->IsChecked());
    QVERIFY(!dialog.Button(Slot::Right)->IsChecked());
    QTest::mouseClick(dialog.Button(Slot::OnOff), Qt::LeftButton);
    QVERIFY(!dialog.Button(Slot::OnOff)->IsChecked());
    QVERIFY(dialog.Button(Slot::OnOff)->accessibleDescription().startsWith(QStringLiteral("Off")));

    // As assistive technology reads and presses it: checkable, checked as the logic says, and its one
    // action reaches the toolbar as a click does.
    QAccessibleInterface* onOff = QAccessible::queryAccessibleInterface(dialog.Button(Slot::OnOff));
    QVERIFY(onOff->state().checkable);
    QVERIFY(!onOff->state().checked);
    QCOMPARE(onOff->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    onOff->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(dialog.Logic().State().dwellOn, 1);
    QVERIFY(onOff->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(dialog.Button(Slot::Quit))->state().checkable);
}

void OstrevoUiTest::dwellRingFillsBesideThePointerAndGoesWhenTheDwellFires()
{
    World world;
    world.stored = {{"ClickTime", 4}};
    COstrevoDlg dialog(DialogServices{world, world, world, world, world});
    dialog.Start();
    const DwellRing& ring = dialog.Ring();
    QVERIFY(ring.windowFlags().testFlag(Qt::WindowTransparentForInput));
    QVERIFY(ring.testAttribute(Qt::WA_TransparentForMouseEvents));
    world.cursor = {300, 400};
    dialog.Logic().OnTick(); // arrives
    QVERIFY(!ring.isVisible());
    dialog.Logic().OnTick();
    dialog.Logic().OnTick();
    QVERIFY(ring.isVisible());
    QCOMPARE(ring.Done(), 2);
    QCOMPARE(ring.pos(), QPoint(300, 400) + DwellRing::OffsetPx);
    // In the screen's corners it turns to whichever side of the pointer keeps it on the screen, and never
    // covers the pointer.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const QPoint corner : {screen.topLeft() + QPoint(4, 4), screen.topRight() + QPoint(-4, 4),
                                screen.bottomRight() - QPoint(4, 4)}) {
        world.cursor = {corner.x(), corner.y()};
        dialog.Logic().OnTick();
        QVERIFY(!ring.isVisible());
        for (int tick = 0; tick < 4; ++tick)
            dialog.Logic().OnTick();
        QVERIFY(ring.isVisible());
        QVERIFY2(screen.contains(ring.geometry()),
                 qPrintable(QStringLiteral("at %1,%2").arg(ring.x()).arg(ring.y())));
        QVERIFY(!ring.geometry().contains(corner));
    }
    dialog.Logic().OnTick(); // fires
    QVERIFY(!ring.isVisible());
}

void OstrevoUiTest::onWaylandTheOptionsSayFloatingMayNotHold()
{
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    for (const char* type : {"x11", "wayland"}) {
        qputenv("XDG_SESSION_TYPE", type);
        World world;
        COstrevoDlg dialog(DialogServices{world, world, world, world, world});
        dialog.Start();
        dialog.Logic().OpenOptions();
        const auto* note = dialog.Options()->findChild<QLabel*>(QStringLiteral("floatNote"));
        QCOMPARE(note != nullptr, std::string_view(type) == "wayland");
        if (note)
            QVERIFY(note->isVisibleTo(dialog.Options()));
        dialog.CloseOptions();
    }
    qputenv("XDG_SESSION_TYPE", session);
}

void OstrevoUiTest::largeTargetsGrowTheToolbarAndTheDialogsAtOnce()
{
    platform::qt::ApplyTargetSize(platform::qt::NormalTargetPx);
    World world;
    COstrevoDlg dialog(DialogServices{world, world, world, world, world});
    dialog.Start();
    dialog.Logic().OpenOptions();
    CConfig* options = dialog.Options();
    QCOMPARE(options->ClickTimeValue()->text(), QStringLiteral("1.0"));
    options->ClickTimeSlider()->setValue(25);
    QCOMPARE(options->ClickTimeValue()->text(), QStringLiteral("2.5"));
    QCOMPARE(options->MoveLimitValue()->text(), QStringLiteral("5"));
    QVERIFY(!options->LargeTargetsBox()->isChecked());
    QTest::mouseClick(options->LargeTargetsBox(), Qt::LeftButton);
    QCOMPARE(dialog.size(), QSize(352, 48));
    QCOMPARE(dialog.Button(Slot::OnOff)->size(), QSize(44, 48));
    QCOMPARE(platform::qt::CurrentTargetPx(), platform::qt::LargeTargetPx);
    QTest::mouseClick(options->DwellRingBox(), Qt::LeftButton);
    QCOMPARE(dialog.Logic().Settings().dwellRing, 0);
    QTest::mouseClick(dialog.Button(Slot::Quit), Qt::LeftButton);
    dialog.Question()->button(QMessageBox::Yes)->click();
    QCOMPARE(world.stored["LargeTargets"], 1);
    QCOMPARE(world.stored["DwellRing"], 0);
    platform::qt::ApplyTargetSize(platform::qt::NormalTargetPx);
}

void OstrevoUiTest::onAScaledScreenThePointerFindsTheButtonsUnderIt()
{
    // The display server's pixels are twice Qt's: 2048x1536 for the 1024x768 the window system lays out.
    World world;
    world.stored = {{"SaveX", 100}, {"SaveY", 40}};
    struct : platform::Monitors
    {
        std::vector<platform::MonitorInfo> Enumerate() const override
        {
            return {{platform::Rect{0, 0, 2048, 1536}, platform::Rect{0, 0, 2048, 1500}}};
        }
    } monitors;
    ScaledDesktop scaled(world, monitors, 2.0);
    QCOMPARE(scaled.Enumerate().front().workArea, (platform::Rect{0, 0, 1024, 750}));
    COstrevoDlg dialog(DialogServices{scaled, scaled, world, world, world});
    dialog.Start();
    QCOMPARE(dialog.geometry(), QRect(100, 40, 320, 48));
    const QPoint quit = dialog.Button(Slot::Quit)->geometry().center() + dialog.pos();
    world.cursor = {quit.x() * 2, quit.y() * 2};
    QCOMPARE(dialog.Logic().ButtonUnder(scaled.GetCursorPos()), std::optional<Slot>(Slot::Quit));
}

void OstrevoUiTest::singleInstance()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::filesystem::path file = folder.filePath(QStringLiteral("ostrevo.lock")).toStdString();
    {
        const SingleInstanceLock first(file);
        QVERIFY(first.Acquired());
        const SingleInstanceLock second(file);
        QVERIFY(!second.Acquired());
    }
    const SingleInstanceLock again(file);
    QVERIFY(again.Acquired());
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    QCOMPARE(SingleInstanceLock::DefaultPath(), file);
}

QTEST_MAIN(OstrevoUiTest)
#include "OstrevoUiTest.moc"
