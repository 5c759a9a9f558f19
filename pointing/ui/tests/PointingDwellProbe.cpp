// The pointing test's window on a real X server, selected by Ostrevo's dwell alone: the probe puts the
// pointer on each highlighted target (as a head would) and waits; Ostrevo, a separate program, clicks
// where the pointer rests. Ends with status 0 and the first round's figures once it is complete, 1 when
// it is not within the time limit.
//   pointing-dwell-probe HISTORY-FILE SECONDS
#include "Figures.h"
#include "PointingTestWindow.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace tessaly::pointing;

namespace {

class ProbeHost final : public PointingHost
{
public:
    explicit ProbeHost(std::filesystem::path history) : history(std::move(history)) {}
    std::string ProfileName() const override { return "Default"; }
    MotionSettings Motion() const override { return {3, 39}; }
    void ApplyMotion(MotionSettings) override {}
    const LiveFigures* Live() const override { return nullptr; }
    std::filesystem::path HistoryFile() const override { return history; }
    void TellHistoryProblem(const std::filesystem::path& file, int error) override
    {
        std::fprintf(stderr, "cannot write %s: %d\n", file.c_str(), error);
    }
    double NowMs() const override
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    std::filesystem::path history;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: pointing-dwell-probe HISTORY-FILE SECONDS\n", stderr);
        return 2;
    }
    ProbeHost host(argv[1]);
    PointingTestWindow window(host);
    window.Open();
    bool started = false;
    int selections = -1;
    int status = 1;
    QTimer follow;
    follow.setInterval(50);
    QObject::connect(&follow, &QTimer::timeout, [&] {
        if (!window.Running()) {
            // Started once the window is on the screen at its full size.
            if (window.isVisible() && window.width() > 600 && !started) {
                window.StartRun(4);
                started = true;
            }
            return;
        }
        const TappingRun& run = *window.CurrentRun();
        if (run.ConditionIndex() >= 1) {
            const ConditionFigures figures = FiguresOf(run.Conditions()[0], run.Trials(0));
            std::printf(
                "round 1 complete: %d trials, width %d, distance %d, throughput %.2f bits/s, misses %.0f %%, "
                "movement time %.0f ms\n",
                figures.trials, figures.condition.width, figures.condition.distance, figures.throughput,
                figures.errorRate * 100.0, figures.movementMs);
            status = figures.trials == TargetCount ? 0 : 1;
            application.quit();
            return;
        }
        const int done = run.ConditionIndex() * SelectionsPerCondition + run.Step();
        if (done != selections) {
            // The head turns to the next target and rests there; only the dwell clicks.
            const Point target = run.TargetPosition();
            QCursor::setPos(window.Canvas()->mapToGlobal(QPoint(int(target.x), int(target.y))));
            selections = done;
        }
    });
    follow.start();
    QTimer::singleShot(std::atoi(argv[2]) * 1000, [&] {
        std::fprintf(stderr, "round 1 not complete: %d selections made\n", selections);
        application.quit();
    });
    application.exec();
    return status;
}
