// The pointing test's window as a user meets it, on the offscreen platform: a whole run made with
// synthetic pointer moves and clicks on a virtual clock, the figures, history and suggestion that follow,
// Apply, a run cancelled by Esc and by the pause key, and the layout at both target sizes.
#include "PointingTestWindow.h"
#include "HistoryPlot.h"
#include "LayoutCheck.h"
#include "TargetStyle.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fstream>

using namespace tessaly::pointing;

namespace {

class FakeHost final : public PointingHost
{
public:
    explicit FakeHost(std::filesystem::path history) : history(std::move(history)) {}
    std::string ProfileName() const override { return "Default"; }
    MotionSettings Motion() const override { return motion; }
    void ApplyMotion(MotionSettings settings) override
    {
        motion = settings;
        ++applied;
    }
    const LiveFigures* Live() const override { return &live; }
    std::filesystem::path HistoryFile() const override { return history; }
    void TellHistoryProblem(const std::filesystem::path& file, int error) override
    {
        problems.push_back({file, error});
    }
    double NowMs() const override { return now; }

    // A still head with a tremor of `shake` pixels, as the frame thread would tell it for 2 s.
    void Tremble(double shake)
    {
        live.Clear();
        for (int i = 0; i <= 62; ++i)
            live.OnCursorCall(now - 2100 + 33.0 * i, now - 2100 + 33.0 * i + 9,
                              500 + (i % 2 ? shake : -shake), 400);
    }

    std::filesystem::path history;
    MotionSettings motion{8, 20};
    LiveFigures live;
    double now = 10000;
    int applied = 0;
    std::vector<std::pair<std::filesystem::path, int>> problems;
};

// The window's own position of the run's point.
QPoint At(Point p)
{
    return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

} // namespace

class PointingTestWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { platform::qt::ApplyTargetSize(platform::qt::NormalTargetPx); }

    void aWholeRunGivesFiguresHistoryAndASuggestionToApply()
    {
        QTemporaryDir folder;
        FakeHost host(std::filesystem::path(folder.path().toStdString()) / HistoryFileName);
        PointingTestWindow window(host);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Plot()->Runs().size(), 0u);
        host.Tremble(2.0);
        window.RefreshLive();
        QVERIFY2(window.LiveLabel()->text().contains(QStringLiteral("2.0 px")),
                 qPrintable(window.LiveLabel()->text()));
        QVERIFY(window.LiveLabel()->text().contains(QStringLiteral("9.0 ms")));

        QTest::mouseClick(window.StartButton(), Qt::LeftButton);
        QVERIFY(window.Running());
        QWidget* canvas = window.Canvas();
        QVERIFY(canvas->isVisible());
        // Each selection: the pointer crosses to the target on the way, rests, and clicks 700 ms later,
        // 3 px past its centre along the movement, every fifth a little further.
        int selections = 0;
        while (window.Running()) {
            const TappingRun& run = *window.CurrentRun();
            const Point target = run.TargetPosition();
            QTest::mouseMove(canvas, At({target.x + 40, target.y + 40}));
            QTest::mouseMove(canvas, At(target));
            host.now += 700;
            const double past = selections % 5 == 0 ? 6.0 : 3.0;
            QTest::mouseClick(canvas, Qt::LeftButton, {}, At({target.x + past, target.y}));
            ++selections;
        }
        QCOMPARE(selections, 9 * SelectionsPerCondition);

        const RunFigures& figures = *window.LastFigures();
        QCOMPARE(figures.conditions.size(), 9u);
        QCOMPARE(figures.trials, 9 * TargetCount);
        QCOMPARE(figures.errorRate, 0.0);
        QCOMPARE(figures.movementMs, 700.0);
        QVERIFY(figures.throughput > 1.0 && figures.throughput < 20.0);
        QVERIFY(window.ResultsLabel()->text().contains(QString::number(figures.throughput, 'f', 2)));
        // The history holds the run, one row per condition and one for the whole, and the plot shows it.
        const std::vector<HistoryRow> rows = ReadHistory(host.history);
        QCOMPARE(rows.size(), 10u);
        QCOMPARE(rows.back().settings, (MotionSettings{8, 20}));
        QVERIFY(std::abs(rows.back().restJitter - 2.0) < 0.01);
        QCOMPARE(window.Plot()->Runs().size(), 1u);
        QVERIFY(host.problems.empty());

        // Two pixels of jitter: steadier settings are offered, and Apply puts them in the profile.
        QVERIFY(window.LastSuggestion() && window.LastSuggestion()->kind == SuggestionKind::Steadier);
        QVERIFY(window.ApplyButton()->isEnabled());
        const MotionSettings suggested = window.LastSuggestion()->settings;
        QTest::mouseClick(window.ApplyButton(), Qt::LeftButton);
        QCOMPARE(host.applied, 1);
        QCOMPARE(host.motion, suggested);
        QVERIFY(!window.ApplyButton()->isEnabled());
    }

    void escOrThePauseKeyCancelsARunAndKeepsNothing()
    {
        QTemporaryDir folder;
        FakeHost host(std::filesystem::path(folder.path().toStdString()) / HistoryFileName);
        PointingTestWindow window(host);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Pause}) {
            window.StartRun(1);
            for (int i = 0; i < 20; ++i) {
                host.now += 500;
                QTest::mouseClick(window.Canvas(), Qt::LeftButton, {},
                                  At(window.CurrentRun()->TargetPosition()));
            }
            QCOMPARE(window.CurrentRun()->ConditionIndex(), 1);
            QTest::keyClick(window.Canvas(), key);
            QVERIFY(!window.Running());
            QVERIFY(window.StartButton()->isVisible());
            QVERIFY2(window.isVisible(), "the window stays; only the run ends");
        }
        QVERIFY(!std::filesystem::exists(host.history));
        // Esc outside a run closes the window.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void aHistoryThatCannotBeWrittenIsTold()
    {
        FakeHost host("/nonexistent-folder/" + std::string(HistoryFileName));
        PointingTestWindow window(host);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.StartRun(2);
        while (window.Running()) {
            host.now += 600;
            QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, At(window.CurrentRun()->TargetPosition()));
        }
        QCOMPARE(host.problems.size(), 1u);
        QCOMPARE(host.problems[0].second, ENOENT);
        QVERIFY2(window.LastFigures().has_value(), "the results are shown all the same");
        // No tremor was measured: no suggestion, and the page says why.
        QVERIFY(!window.LastSuggestion());
        QVERIFY(!window.ApplyButton()->isEnabled());
        QVERIFY(window.SuggestionLabel()->text().contains(QStringLiteral("still")));

        // Once the head has rested for 2 s on the results page, the suggestion comes.
        host.Tremble(2.0);
        window.RefreshLive(); // the window's timer does it twice a second
        QVERIFY(window.LastSuggestion() && window.LastSuggestion()->kind == SuggestionKind::Steadier);
        QVERIFY(window.ApplyButton()->isEnabled());
        QTest::mouseClick(window.ApplyButton(), Qt::LeftButton);
        QCOMPARE(host.applied, 1);
    }

    void aStillMomentDuringTheRunCountsWhenItEndsInAReach()
    {
        QTemporaryDir folder;
        FakeHost host(std::filesystem::path(folder.path().toStdString()) / HistoryFileName);
        PointingTestWindow window(host);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.StartRun(7);
        host.Tremble(0.4);
        window.RefreshLive();
        // Then the head moves on for the rest of the run: no figure at its end.
        host.live.Clear();
        while (window.Running()) {
            host.now += 600;
            QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, At(window.CurrentRun()->TargetPosition()));
        }
        const std::vector<HistoryRow> rows = ReadHistory(host.history);
        QVERIFY(!rows.empty());
        QVERIFY(std::abs(rows.back().restJitter - 0.4) < 0.01);
        QVERIFY(window.LastSuggestion().has_value());
    }

    void thePlotDrawsEachRunsThroughputAndMisses()
    {
        HistoryPlot plot;
        plot.resize(400, 200);
        plot.SetRuns({{"2026-12-18T10:00:00Z", "A", 1.0, 0.5}, {"2026-12-19T10:00:00Z", "A", 3.0, 0.0}});
        QCOMPARE(plot.ScaleTop(), 3.0);
        const QImage image = plot.grab().toImage();
        // In the widget's logical pixels, whatever the screen's scale.
        const auto pixel = [&image](int x, int y) {
            const qreal scale = image.devicePixelRatio();
            return image.pixelColor(int(x * scale), int(y * scale));
        };
        // The first run's bar of misses reaches half way up its column; the second run has none.
        const int margin = plot.fontMetrics().height();
        const QRect area = plot.rect().adjusted(3 * margin, margin, -3 * margin, -2 * margin);
        const int firstColumn = area.left() + area.width() / 4;
        const int secondColumn = area.left() + 3 * area.width() / 4;
        const int lowY = area.bottom() - area.height() / 4;
        const QColor base = plot.palette().base().color();
        QVERIFY(pixel(firstColumn, lowY) != base);
        QCOMPARE(pixel(secondColumn + 2, lowY), base);
        // The second run's throughput is at the top of the scale: its dot is there.
        bool dot = false;
        for (int dy = -3; dy <= 3 && !dot; ++dy)
            dot = pixel(secondColumn, area.top() + dy) != base;
        QVERIFY(dot);
        QVERIFY(plot.accessibleDescription().contains(QStringLiteral("3.00 bits/s")));
    }

    void theWindowFitsAtBothTargetSizes_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("points");
        for (const bool large : {false, true})
            for (const int points : {9, 14})
                QTest::addRow("%s targets, %d pt", large ? "large" : "normal", points) << large << points;
    }
    void theWindowFitsAtBothTargetSizes()
    {
        QFETCH(bool, large);
        QFETCH(int, points);
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
        const int target = platform::qt::TargetPx(large);
        platform::qt::ApplyTargetSize(target);
        QTemporaryDir folder;
        FakeHost host(std::filesystem::path(folder.path().toStdString()) / HistoryFileName);
        PointingTestWindow window(host);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With results, a suggestion and a plot on the page, as after a run.
        host.Tremble(2.0);
        window.StartRun(3);
        while (window.Running()) {
            host.now += 900;
            QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, At(window.CurrentRun()->TargetPosition()));
        }
        // Every target of the run was at least the controls' size.
        for (const HistoryRow& row : ReadHistory(host.history))
            QVERIFY(row.WholeRun() || row.condition.width >= target);
        // Full-screen on the smallest screen the windows are made for.
        window.showNormal();
        window.resize(1280, 720);
        QVERIFY(window.minimumSizeHint().width() <= 1280 && window.minimumSizeHint().height() <= 720);
        QStringList faults;
        platform::qt::test::ShowAndCheck(QStringLiteral("pointing test"), window, target, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PointingTestWindowTest)
#include "PointingTestWindowTest.moc"
