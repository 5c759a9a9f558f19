#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessaly::pointing {

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

// One condition of the tapping test: round targets of this diameter on a circle of this diameter, both in
// screen pixels.
struct Condition
{
    int width = 0;
    int distance = 0;
    bool operator==(const Condition&) const = default;
};

// Targets on the circle. They are selected in an order in which each movement crosses the circle to
// (nearly) the opposite target, so every movement has the same length and the directions go all round.
inline constexpr int TargetCount = 13;
// Selections per condition: the first (on target 0) only starts the clock, the others are the trials.
inline constexpr int SelectionsPerCondition = TargetCount + 1;

// The target selected at step (0 .. TargetCount) of a condition: 0, 7, 1, 8, ... 6 and 0 again.
int TargetAtStep(int step);
// The centre of target index on the circle of the given diameter around centre; target 0 is at the top.
Point TargetCentre(Point centre, int distance, int index);

// The 3 widths x 3 distances of a run, fitted to a screen of this size: the widest target still fits
// at the longest distance with a margin, and no target is narrower than minWidth (the size of the
// program's own controls, so a user who can hit those can hit these).
std::vector<Condition> FitConditions(int screenWidth, int screenHeight, int minWidth);
// The order in which the conditions of a run come, a permutation of 0 .. count-1 that the seed decides
// (the same seed gives the same order on every machine), so that learning during a run does not favour
// one condition.
std::vector<int> ConditionOrder(std::uint32_t seed, int count);

// One movement: from the centre of the previous target to this one, with where the selection landed.
struct Trial
{
    Point from;
    Point to;
    Point selected;
    double movementMs = 0.0;
    bool hit = false;
    // Times the pointer came back into the target after leaving it before the selection.
    int reEntries = 0;
};

// One run of the test: the conditions in their order, each a sequence of selections. Pure state fed with
// pointer positions and selections at times in milliseconds; the window draws what it says.
class TappingRun
{
public:
    TappingRun(std::vector<Condition> conditions, Point centre);

    bool Finished() const { return conditionIndex >= static_cast<int>(conditions.size()); }
    int ConditionIndex() const { return conditionIndex; }
    int ConditionCount() const { return static_cast<int>(conditions.size()); }
    const Condition& CurrentCondition() const { return conditions.at(conditionIndex); }
    // Selections already made in the current condition (0 .. SelectionsPerCondition-1).
    int Step() const { return step; }
    // The highlighted target: its index on the circle and its centre. Only while not finished.
    int TargetIndex() const { return TargetAtStep(step); }
    Point TargetPosition() const;

    // Where the pointer is: counts the target's re-entries.
    void OnPointer(Point position);
    // A click (by any of the ways of clicking) at position: the current target is selected there, hit or
    // missed, and the next one is highlighted. Returns true when this ended a condition.
    bool OnSelect(Point position, double timeMs);

    const std::vector<Condition>& Conditions() const { return conditions; }
    // The trials of condition i (in run order).
    std::span<const Trial> Trials(int i) const { return trials.at(i); }

private:
    std::vector<Condition> conditions;
    std::vector<std::vector<Trial>> trials;
    Point centre;
    int conditionIndex = 0;
    int step = 0;
    double lastSelectMs = 0.0;
    bool inside = false;
    int entries = 0;
};

} // namespace tessaly::pointing
