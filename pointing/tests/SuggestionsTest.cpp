#include "Suggestions.h"

#include <gtest/gtest.h>

namespace tessaly::pointing {
namespace {

TEST(Suggestions, TheRealSmootherCalmsMoreWithMoreSmoothing)
{
    const JitterModel model = SmootherJitterModel();
    EXPECT_LT(model(3.0, 120), model(3.0, 39));
    EXPECT_LT(model(3.0, 39), model(3.0, 10));
    EXPECT_LT(model(1.0, 39), model(3.0, 39));
    EXPECT_DOUBLE_EQ(model(2.0, 60), model(2.0, 60)) << "the same tremor every call";
}

TEST(Suggestions, FromTheMeasuredJitterToSettingsUnderOnePixel)
{
    const JitterModel model = SmootherJitterModel();
    const MotionSettings current{6, 39};

    // Jittery: more smoothing (and less speed only where smoothing alone is not enough), expected under the
    // goal.
    const Suggestion steadier = Suggest(2.5, 1.0, 0.05, current, model);
    EXPECT_EQ(steadier.kind, SuggestionKind::Steadier);
    EXPECT_LT(steadier.expectedJitter, JitterGoal);
    EXPECT_GE(steadier.settings.smoothing, current.smoothing);
    EXPECT_LE(steadier.settings.speed, current.speed);
    EXPECT_TRUE(steadier.settings.smoothing > current.smoothing || steadier.settings.speed < current.speed);

    // So jittery that the most smoothing cannot do it alone: the speed comes down too.
    const Suggestion slower = Suggest(model(40.0, 39), 1.0, 0.05, current, model);
    EXPECT_EQ(slower.kind, SuggestionKind::Steadier);
    EXPECT_LT(slower.settings.speed, current.speed);
    EXPECT_LT(slower.expectedJitter, JitterGoal);

    // Steady but slow with few misses: less smoothing, still under the goal.
    const Suggestion quicker = Suggest(0.2, 0.8, 0.02, {6, 90}, model);
    EXPECT_EQ(quicker.kind, SuggestionKind::Quicker);
    EXPECT_LT(quicker.settings.smoothing, 90);
    EXPECT_EQ(quicker.settings.speed, 6);
    EXPECT_LT(quicker.expectedJitter, JitterGoal);

    // A tremor no setting calms: said so, nothing offered.
    const JitterModel stubborn = [](double input, int) { return 1.0 + input; };
    const Suggestion none = Suggest(3.0, 1.0, 0.05, current, stubborn);
    EXPECT_EQ(none.kind, SuggestionKind::OutOfReach);
    EXPECT_EQ(none.settings, current);

    // Steady and quick, or steady with many misses: nothing to change.
    EXPECT_EQ(Suggest(0.2, 2.5, 0.02, {6, 90}, model).kind, SuggestionKind::Keep);
    EXPECT_EQ(Suggest(0.2, 0.8, 0.3, {6, 90}, model).kind, SuggestionKind::Keep);
    EXPECT_EQ(Suggest(0.2, 2.5, 0.02, {6, 90}, model).settings, (MotionSettings{6, 90}));
}

} // namespace
} // namespace tessaly::pointing
