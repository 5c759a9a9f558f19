// Ostrevo's windows as a head-pointer user meets them: the toolbar at each size, expanded and collapsed,
// the options and the quit question, at both target sizes and a small and a large font (the scale factor is
// the run's, QT_SCALE_FACTOR): no control under the target, no caption cut, no two controls on top of each
// other.
#include "CConfig.h"
#include "COstrevoDlg.h"
#include "LanguageRun.h"
#include "LayoutCheck.h"
#include "OstrevoWorld.h"
#include "TargetStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include <cstdio>

using namespace ostrevo;
using platform::qt::test::ShowAndCheck;

class OstrevoLayoutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void EveryWindowFits_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("points");
        for (const bool large : {false, true})
            for (const int points : {9, 14})
                QTest::addRow("%s targets, %d pt", large ? "large" : "normal", points) << large << points;
    }
    // "Large targets" as the user stores it: the toolbar reads it at start and sizes its windows by it.
    void EveryWindowFits()
    {
        QFETCH(bool, large);
        QFETCH(int, points);
        const int target = platform::qt::TargetPx(large);
        std::printf("%d px targets, %d pt font, scale %s:\n", target, points,
                    qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").constData()
                                                                 : "1");
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
        QStringList faults;
        for (int appSize = 1; appSize <= 3; ++appSize) {
            test::World world;
            world.stored = {{"AppSize", appSize}, {"LargeTargets", large ? 1 : 0}, {"SaveX", 0}};
            COstrevoDlg toolbar(DialogServices{world, world, world, world, world});
            toolbar.Start();
            QCOMPARE(platform::qt::CurrentTargetPx(), target);
            ShowAndCheck(QStringLiteral("toolbar, size %1").arg(appSize), toolbar, target, faults);
            QTest::mouseClick(toolbar.Button(Slot::OnOff), Qt::LeftButton);
            ShowAndCheck(QStringLiteral("collapsed, size %1").arg(appSize), toolbar, target, faults);
            QTest::mouseClick(toolbar.Button(Slot::OnOff), Qt::LeftButton);
            if (appSize != 1)
                continue;
            QTest::mouseClick(toolbar.Button(Slot::Options), Qt::LeftButton);
            ShowAndCheck(QStringLiteral("options"), *toolbar.Options(), target, faults);
            QTest::mouseClick(toolbar.Button(Slot::Quit), Qt::LeftButton);
            ShowAndCheck(QStringLiteral("quit question"), *toolbar.Question(), target, faults);
            toolbar.Question()->button(QMessageBox::No)->click();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    // --language FILE: the run is in that language file, installed as the program installs it.
    platform::qt::test::LanguageRun run(argc, argv);
    QApplication application(run.Count(), run.Arguments());
    if (!run.Install())
        return 2;
    OstrevoLayoutTest test;
    return QTest::qExec(&test, run.Count(), run.Arguments());
}
#include "OstrevoLayoutTest.moc"
