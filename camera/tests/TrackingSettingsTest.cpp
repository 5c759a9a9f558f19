#include "TrackingSettings.h"

#include "Quillon/TrackableScorer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

TEST(DefaultThresholdTest, FollowsTheCameraModel)
{
    struct Case
    {
        int revision, modelType, modelVersion, expected;
    };
    for (const Case& c : std::vector<Case>{{3, 2, 1, 100},
                                           {4, 3, 0, 140},
                                           {4, 3, 1, 130},
                                           {4, 2, 0, 130},
                                           {8, 3, 0, 120},
                                           {2, 3, 0, -1},
                                           {5, 3, 0, -1}})
        EXPECT_EQ(DefaultThreshold(c.revision, c.modelType, c.modelVersion), c.expected)
            << "revision " << c.revision << " type " << c.modelType << " version " << c.modelVersion;
}

struct Written
{
    int name;
    double minValue, maxValue, bestValue;
};

class ScorerValuesTest : public ::testing::Test
{
protected:
    ScorerValuesTest()
    {
        scorer.SetListener([this](int name, double minValue, double maxValue, double bestValue) {
            writes.push_back({name, minValue, maxValue, bestValue});
        });
    }
    Quillon::TrackableScorer scorer;
    std::vector<Written> writes;
};

TEST_F(ScorerValuesTest, ShapeScoreFollowsThePreset)
{
    TrackingSettings settings;
    settings.Preset = TrackingSettings::PresetCrestlet;
    ApplyScorerValues(settings, scorer);
    EXPECT_DOUBLE_EQ(scorer.GetMinValue(1), 0.25);
    EXPECT_DOUBLE_EQ(scorer.GetMaxValue(1), 5.0);
    EXPECT_DOUBLE_EQ(scorer.GetBestValue(1), 2.2);

    settings.Preset = 1;
    ApplyScorerValues(settings, scorer);
    EXPECT_DOUBLE_EQ(scorer.GetMaxValue(1), 4.0);
    EXPECT_DOUBLE_EQ(scorer.GetBestValue(1), 1.0);
}

TEST_F(ScorerValuesTest, SizeScoreSpansToTheMaximumObjectSize)
{
    TrackingSettings settings;
    settings.ObjectSize = 180;
    ApplyScorerValues(settings, scorer);
    EXPECT_DOUBLE_EQ(scorer.GetMinValue(0), 5.0);
    EXPECT_DOUBLE_EQ(scorer.GetMaxValue(0), 500.0);
    EXPECT_DOUBLE_EQ(scorer.GetBestValue(0), 180.0);
}

TEST_F(ScorerValuesTest, WritesOnlyAScoreThatChanged)
{
    TrackingSettings settings;
    ApplyScorerValues(settings, scorer);
    ASSERT_EQ(writes.size(), 2u);

    ApplyScorerValues(settings, scorer);
    EXPECT_EQ(writes.size(), 2u) << "unchanged values are not written again";

    settings.ObjectSize = 120;
    ApplyScorerValues(settings, scorer);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes.back().name, 0);
}

} // namespace
} // namespace tessaly
