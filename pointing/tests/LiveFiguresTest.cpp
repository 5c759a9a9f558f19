#include "LiveFigures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly::pointing {
namespace {

TEST(LiveFigures, RestJitterIsTheRmsOverTwoSecondsAndNoneWhileMoving)
{
    RestJitter jitter;
    // A square of side 2 around (100, 100) at 30 frames a second: every sample sqrt(2) from the mean.
    const double corners[4][2] = {{99, 99}, {101, 99}, {101, 101}, {99, 101}};
    double t = 0;
    for (int i = 0; i < 59; ++i, t += 1000.0 / 30)
        jitter.Add(t, corners[i % 4][0], corners[i % 4][1]);
    EXPECT_FALSE(jitter.Value()) << "less than two seconds seen";
    for (int i = 59; i < 120; ++i, t += 1000.0 / 30)
        jitter.Add(t, corners[i % 4][0], corners[i % 4][1]);
    ASSERT_TRUE(jitter.Value());
    EXPECT_NEAR(*jitter.Value(), std::sqrt(2.0), 0.02);

    // A reach: no figure until two still seconds have passed again.
    for (int i = 0; i < 10; ++i, t += 1000.0 / 30)
        jitter.Add(t, 100 + 30 * i, 100);
    EXPECT_FALSE(jitter.Value());
    for (int i = 0; i < 59; ++i, t += 1000.0 / 30)
        jitter.Add(t, 400, 100);
    EXPECT_FALSE(jitter.Value()) << "the reach is still in the window";
    for (int i = 0; i < 10; ++i, t += 1000.0 / 30)
        jitter.Add(t, 400, 100);
    ASSERT_TRUE(jitter.Value());
    EXPECT_NEAR(*jitter.Value(), 0.0, 1e-9);
}

TEST(LiveFigures, LatencyPercentilesAndFramesPerSecond)
{
    FrameTiming timing;
    EXPECT_FALSE(timing.LatencyPercentile(50));
    EXPECT_FALSE(timing.FramesPerSecond());
    // 100 frames at 25 a second, latencies 1 .. 100 ms in a scrambled order.
    for (int i = 0; i < 100; ++i)
        timing.AddFrame(40.0 * i, 40.0 * i + 1 + (i * 37) % 100);
    EXPECT_DOUBLE_EQ(*timing.LatencyPercentile(50), 50);
    EXPECT_DOUBLE_EQ(*timing.LatencyPercentile(99), 99);
    EXPECT_DOUBLE_EQ(*timing.LatencyPercentile(100), 100);
    EXPECT_NEAR(*timing.FramesPerSecond(), 25.0, 1e-9);
    // Only the newest SampleCount latencies count: a slow spell ages out.
    for (std::size_t i = 0; i < FrameTiming::SampleCount; ++i)
        timing.AddFrame(4000.0 + 20.0 * i, 4000.0 + 20.0 * i + 3);
    EXPECT_DOUBLE_EQ(*timing.LatencyPercentile(99), 3);
    EXPECT_NEAR(*timing.FramesPerSecond(), 50.0, 1e-9);
}

TEST(LiveFigures, TheSnapshotGathersWhatTheFrameThreadTold)
{
    LiveFigures live;
    for (int i = 0; i <= 61; ++i)
        live.OnCursorCall(33.0 * i, 33.0 * i + 8, 640, 512);
    const LiveSnapshot snapshot = live.Snapshot();
    ASSERT_TRUE(snapshot.restJitter && snapshot.latencyP50 && snapshot.latencyP99 &&
                snapshot.framesPerSecond);
    EXPECT_NEAR(*snapshot.restJitter, 0.0, 1e-9);
    EXPECT_NEAR(*snapshot.latencyP50, 8.0, 1e-9);
    EXPECT_NEAR(*snapshot.framesPerSecond, 1000.0 / 33, 1e-6);
    live.Clear();
    EXPECT_FALSE(live.Snapshot().latencyP50);
}

} // namespace
} // namespace tessaly::pointing
