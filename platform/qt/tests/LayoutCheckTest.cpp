#include "LayoutCheck.h"
#include "TargetStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using platform::qt::test::CheckWindow;
using platform::qt::test::LayoutReport;

namespace {

using Builder = std::function<void(QWidget&)>;

LayoutReport Check(const Builder& build, int target)
{
    QWidget window;
    build(window);
    window.show();
    window.adjustSize();
    QCoreApplication::processEvents();
    return CheckWindow(QStringLiteral("window"), &window, target);
}

bool Mentions(const LayoutReport& report, const QString& what)
{
    for (const QString& fault : report.faults)
        if (fault.contains(what))
            return true;
    return false;
}

} // namespace

class LayoutCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { platform::qt::ApplyTargetSize(platform::qt::NormalTargetPx); }

    // Each kind of fault a window can have is seen, in a window that has only that fault.
    void SeesEachFault_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("fault");
        QTest::newRow("small box") << Builder([](QWidget& w) {
            auto* box = new QCheckBox(QStringLiteral("Sound"), &w);
            box->setGeometry(4, 4, 120, 16);
        }) << QStringLiteral("under 24x24");
        QTest::newRow("cut label") << Builder([](QWidget& w) {
            auto* label = new QLabel(QStringLiteral("Movement Threshold (Pixels)"), &w);
            label->setGeometry(4, 4, 60, 30);
        }) << QStringLiteral("caption needs");
        QTest::newRow("cut radio") << Builder([](QWidget& w) {
            auto* radio = new QRadioButton(QStringLiteral("Medium"), &w);
            radio->setGeometry(4, 4, 40, 30);
        }) << QStringLiteral("caption needs");
        QTest::newRow("overlap") << Builder([](QWidget& w) {
            (new QPushButton(QStringLiteral("One"), &w))->setGeometry(0, 0, 100, 30);
            (new QPushButton(QStringLiteral("Two"), &w))->setGeometry(90, 0, 100, 30);
        }) << QStringLiteral("overlaps");
        QTest::newRow("hidden tab") << Builder([](QWidget& w) {
            auto* tabs = new QTabWidget(&w);
            for (const char* title : {"Setup", "Movement", "Clicking", "Behavior", "Gravity", "Tracking"})
                tabs->addTab(new QWidget, QString::fromLatin1(title));
            tabs->setGeometry(0, 0, 200, 120);
        }) << QStringLiteral("not wholly shown");
        QTest::newRow("title covered") << Builder([](QWidget& w) {
            auto* group = new QGroupBox(QStringLiteral("Hot Keys"), &w);
            group->setGeometry(0, 0, 200, 100);
            (new QPushButton(QStringLiteral("Change..."), group))->setGeometry(2, 0, 100, 30);
        }) << QStringLiteral("covers the title");
        QTest::newRow("low list rows") << Builder([](QWidget& w) {
            auto* list = new QListWidget(&w);
            list->addItems({QStringLiteral("Default"), QStringLiteral("Work")});
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setSizeHint(QSize(80, 14));
            list->setGeometry(0, 0, 120, 100);
        }) << QStringLiteral("row 0");
        QTest::newRow("slider with a narrow handle") << Builder([](QWidget& w) {
            auto* slider = new QSlider(Qt::Horizontal, &w);
            // The desktop style's own handle, not grown to the target.
            QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
            fusion->setParent(slider);
            slider->setStyle(fusion);
            slider->setAccessibleName(QStringLiteral("Speed"));
            slider->setGeometry(0, 0, 200, 30);
        }) << QStringLiteral("handle: clickable area");
        QTest::newRow("picture-only button") << Builder([](QWidget& w) {
            auto* button = new QPushButton(&w);
            button->setIcon(w.style()->standardIcon(QStyle::SP_ArrowLeft));
            button->setGeometry(0, 0, 40, 40);
        }) << QStringLiteral("has no accessible name");
        QTest::newRow("step button named by its caption") << Builder([](QWidget& w) {
            (new QPushButton(QStringLiteral("<"), &w))->setGeometry(0, 0, 40, 40);
        }) << QStringLiteral("does not say what it does");
    }
    void SeesEachFault()
    {
        QFETCH(Builder, build);
        QFETCH(QString, fault);
        const LayoutReport report = Check(build, platform::qt::NormalTargetPx);
        QVERIFY2(Mentions(report, fault), qPrintable(report.faults.join(QLatin1Char('\n'))));
    }

    // Laid out on the target style, the same controls pass at both sizes, and a box takes a click anywhere.
    void LaidOutControlsPassAtBothSizes()
    {
        for (const int target : {platform::qt::NormalTargetPx, platform::qt::LargeTargetPx}) {
            platform::qt::ApplyTargetSize(target);
            const LayoutReport report = Check(
                [](QWidget& w) {
                    auto* column = new QVBoxLayout(&w);
                    column->addWidget(new QCheckBox(QStringLiteral("Click Sound"), &w));
                    column->addWidget(new QRadioButton(QStringLiteral("Medium"), &w));
                    auto* less = new QPushButton(QStringLiteral("<"), &w);
                    less->setAccessibleName(QStringLiteral("Decrease speed"));
                    column->addWidget(less);
                    column->addWidget(new QLabel(QStringLiteral("Movement Threshold (Pixels)"), &w));
                },
                target);
            QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(QLatin1Char('\n'))));
            QCOMPARE(report.controls, 3);
        }
        platform::qt::ApplyTargetSize(platform::qt::NormalTargetPx);
    }

    void BoxTakesAClickAnywhere()
    {
        platform::qt::ApplyTargetSize(platform::qt::LargeTargetPx);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* sound = new QCheckBox(QStringLiteral("Sound"), &window);
        column->addWidget(sound);
        column->addStretch(1);
        window.resize(300, 120);
        window.show();
        QCoreApplication::processEvents();
        QVERIFY(sound->height() >= platform::qt::LargeTargetPx);
        // The far corner, well away from the box and its caption.
        QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(sound->width() - 2, sound->height() - 2));
        QVERIFY(sound->isChecked());
        platform::qt::ApplyTargetSize(platform::qt::NormalTargetPx);
    }

    void MnemonicsAreNotUnderlinedInArabic()
    {
        platform::qt::TargetStyle style(platform::qt::NormalTargetPx,
                                        QStyleFactory::create(QStringLiteral("Fusion")));
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German));
        QVERIFY(style.styleHint(QStyle::SH_UnderlineShortcut) != 0);
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        QCOMPARE(style.styleHint(QStyle::SH_UnderlineShortcut), 0);
        QLocale::setDefault(previous);
    }
};

QTEST_MAIN(LayoutCheckTest)
#include "LayoutCheckTest.moc"
