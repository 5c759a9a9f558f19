#include "Figures.h"

#include <algorithm>
#include <cmath>

namespace tessaly::pointing {

namespace {

constexpr double MinimumSpread = 1.0 / EffectiveWidthFactor;

} // namespace

ConditionFigures FiguresOf(const Condition& condition, std::span<const Trial> trials)
{
    ConditionFigures figures;
    figures.condition = condition;
    figures.trials = static_cast<int>(trials.size());
    if (trials.empty())
        return figures;
    std::vector<double> along;
    along.reserve(trials.size());
    double moved = 0.0;
    double time = 0.0;
    int reEntries = 0;
    for (const Trial& trial : trials) {
        const double ax = trial.to.x - trial.from.x;
        const double ay = trial.to.y - trial.from.y;
        const double length = std::hypot(ax, ay);
        // The selection's offset from the target's centre, projected on the axis (positive: overshoot).
        const double dx =
            length > 0.0
                ? ((trial.selected.x - trial.to.x) * ax + (trial.selected.y - trial.to.y) * ay) / length
                : 0.0;
        along.push_back(dx);
        moved += length + dx;
        time += trial.movementMs;
        figures.misses += trial.hit ? 0 : 1;
        reEntries += trial.reEntries;
    }
    const double n = static_cast<double>(trials.size());
    double mean = 0.0;
    for (double dx : along)
        mean += dx;
    mean /= n;
    double squares = 0.0;
    for (double dx : along)
        squares += (dx - mean) * (dx - mean);
    // The sample standard deviation (n - 1), as the effective width is defined on.
    figures.spread = trials.size() > 1 ? std::sqrt(squares / (n - 1.0)) : 0.0;
    figures.effectiveWidth = EffectiveWidthFactor * std::max(figures.spread, MinimumSpread);
    figures.effectiveDistance = moved / n;
    figures.effectiveDifficulty =
        std::log2(std::max(0.0, figures.effectiveDistance) / figures.effectiveWidth + 1.0);
    figures.movementMs = time / n;
    figures.throughput =
        figures.movementMs > 0.0 ? figures.effectiveDifficulty / (figures.movementMs / 1000.0) : 0.0;
    figures.errorRate = figures.misses / n;
    figures.reEntries = reEntries / n;
    return figures;
}

RunFigures FiguresOf(const TappingRun& run)
{
    RunFigures figures;
    double throughput = 0.0;
    int measured = 0;
    int misses = 0;
    double time = 0.0;
    double reEntries = 0.0;
    for (int i = 0; i < run.ConditionCount(); ++i) {
        const std::span<const Trial> trials = run.Trials(i);
        if (trials.empty())
            continue;
        ConditionFigures condition = FiguresOf(run.Conditions()[i], trials);
        throughput += condition.throughput;
        ++measured;
        figures.trials += condition.trials;
        misses += condition.misses;
        time += condition.movementMs * condition.trials;
        reEntries += condition.reEntries * condition.trials;
        figures.conditions.push_back(condition);
    }
    if (measured == 0)
        return figures;
    figures.throughput = throughput / measured;
    figures.errorRate = static_cast<double>(misses) / figures.trials;
    figures.movementMs = time / figures.trials;
    figures.reEntries = reEntries / figures.trials;
    return figures;
}

} // namespace tessaly::pointing
