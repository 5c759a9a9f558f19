#include "TappingTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tessaly::pointing {

int TargetAtStep(int step)
{
    // Stepping by about half the circle each time; 7 and 13 have no common factor, so all are visited.
    return (step * (TargetCount + 1) / 2) % TargetCount;
}

Point TargetCentre(Point centre, int distance, int index)
{
    const double angle = 2.0 * std::numbers::pi * index / TargetCount;
    const double radius = distance / 2.0;
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

std::vector<Condition> FitConditions(int screenWidth, int screenHeight, int minWidth)
{
    const int shorter = std::max(1, std::min(screenWidth, screenHeight));
    // Widths double from the smallest; the smallest is a fortieth of the screen (27 px on 1080 lines) or
    // the controls' size, whichever is larger.
    const int smallest = std::max(minWidth, static_cast<int>(std::lround(shorter / 40.0)));
    const int widths[] = {smallest, 2 * smallest, 4 * smallest};
    // The longest distance leaves the widest target and a margin of one smallest width inside the screen.
    const int longest = std::max(widths[2], shorter - widths[2] - 2 * smallest);
    const int distances[] = {std::max(widths[2], static_cast<int>(std::lround(longest * 0.3))),
                             std::max(widths[2], static_cast<int>(std::lround(longest * 0.6))), longest};
    std::vector<Condition> conditions;
    for (int distance : distances)
        for (int width : widths)
            conditions.push_back({width, distance});
    return conditions;
}

std::vector<int> ConditionOrder(std::uint32_t seed, int count)
{
    std::vector<int> order(static_cast<std::size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        order[i] = i;
    // Fisher-Yates on the mt19937's raw output, which the standard fixes bit for bit (the library's own
    // shuffle and distributions are not), so a stored seed gives the same order anywhere.
    std::mt19937 random(seed);
    for (int i = count - 1; i > 0; --i)
        std::swap(order[i], order[random() % static_cast<std::uint32_t>(i + 1)]);
    return order;
}

TappingRun::TappingRun(std::vector<Condition> conditions, Point centre)
    : conditions(std::move(conditions)), trials(this->conditions.size()), centre(centre)
{}

Point TappingRun::TargetPosition() const
{
    return TargetCentre(centre, CurrentCondition().distance, TargetIndex());
}

void TappingRun::OnPointer(Point position)
{
    if (Finished())
        return;
    const Point target = TargetPosition();
    const bool now =
        std::hypot(position.x - target.x, position.y - target.y) <= CurrentCondition().width / 2.0;
    if (now && !inside)
        ++entries;
    inside = now;
}

bool TappingRun::OnSelect(Point position, double timeMs)
{
    if (Finished())
        return false;
    OnPointer(position);
    const Condition& condition = CurrentCondition();
    const Point target = TargetPosition();
    if (step > 0) {
        Trial trial;
        trial.from = TargetCentre(centre, condition.distance, TargetAtStep(step - 1));
        trial.to = target;
        trial.selected = position;
        trial.movementMs = timeMs - lastSelectMs;
        trial.hit = std::hypot(position.x - target.x, position.y - target.y) <= condition.width / 2.0;
        trial.reEntries = std::max(0, entries - 1);
        trials[conditionIndex].push_back(trial);
    }
    lastSelectMs = timeMs;
    // The next target starts with the pointer outside it (it is across the circle).
    inside = false;
    entries = 0;
    if (++step < SelectionsPerCondition)
        return false;
    step = 0;
    ++conditionIndex;
    return true;
}

} // namespace tessaly::pointing
