#include "KalmanFilter.h"
#include "IncompleteBeta.h"
#include "VaroSmoother.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Quillon::KalmanFilter;
using Quillon::VaroSmoother;

// The filter as two independent scalar random-walk filters, one per axis, written from first principles.
struct ScalarFilter
{
    double p = 0.1;
    double q = 1e-30;
    double x = 0.0;

    double Step(double in, double scale)
    {
        const double g = std::min(std::fabs(x - in) / scale, 1.0);
        const double prior = p + q; // this step's prediction uses the noise of the previous step
        const double gain = prior / (prior + 0.1);
        x += gain * (in - x);
        p = (1.0 - gain) * prior;
        q = 0.01 * Quillon::IncompleteBeta(3.0f, 0.5f, static_cast<float>(g));
        if (q < 1e-10)
            q = 0.0;
        return x;
    }
};

class KalmanFilterTest : public ::testing::Test
{
protected:
    KalmanFilterTest() { filter.SetParams(30.0, 3.0f, 0.5f); }

    void Step(double inX, double inY) { filter.Filter(inX, inY, outX, outY, 60.0, 60.0); }
    float Noise(int axis) const { return filter.GetKalman().processNoiseCov.at<float>(axis, axis); }
    float Gain(int axis) const { return filter.GetKalman().gain.at<float>(axis, axis); }

    KalmanFilter filter;
    double outX = 0.0;
    double outY = 0.0;
};

TEST_F(KalmanFilterTest, AgreesWithTwoIndependentScalarFilters)
{
    ScalarFilter scalarX;
    ScalarFilter scalarY;
    for (int i = 0; i < 120; ++i) {
        // x: a slow sway with a big jump and a still stretch; y: creeping steps and stops.
        const double inX = i < 80 ? 300.0 + 40.0 * std::sin(i * 0.3) + (i > 40 ? 500.0 : 0.0) : outX;
        const double inY = i % 10 < 5 ? 0.7 * i : outY;
        const double expectedX = scalarX.Step(inX, 30.0);
        const double expectedY = scalarY.Step(inY, 30.0);
        Step(inX, inY);
        ASSERT_NEAR(outX, expectedX, 0.01) << "frame " << i;
        ASSERT_NEAR(outY, expectedY, 0.01) << "frame " << i;
    }
}

// A frame's distance sets the noise of the next prediction: a first jump is followed with gain 0.1 / 0.2,
// a jump after a still frame with 0.05 / 0.15 (the noise taken at once would give 0.11 / 0.21 and 0.375).
// The fixed-size step must be OpenCV's own predict and correct, also for general (non-diagonal) matrices.
TEST(KalmanStepTest, AgreesWithOpenCvsPredictAndCorrect)
{
    cv::RNG random(7);
    const auto randomMatrix = [&](float spread) {
        cv::Mat m(4, 4, CV_32F);
        random.fill(m, cv::RNG::UNIFORM, -spread, spread);
        return m;
    };
    const auto positiveDefinite = [&](float base) {
        cv::Mat a = randomMatrix(0.3f);
        return cv::Mat(a * a.t() + cv::Mat::eye(4, 4, CV_32F) * base);
    };
    cv::KalmanFilter reference(4, 4, 0, CV_32F);
    reference.transitionMatrix = cv::Mat::eye(4, 4, CV_32F) + randomMatrix(0.1f);
    reference.measurementMatrix = cv::Mat::eye(4, 4, CV_32F) + randomMatrix(0.2f);
    reference.measurementNoiseCov = positiveDefinite(0.1f);
    reference.errorCovPost = positiveDefinite(0.1f);
    random.fill(reference.statePost, cv::RNG::UNIFORM, -100.0, 100.0);
    cv::KalmanFilter fast(4, 4, 0, CV_32F);
    reference.transitionMatrix.copyTo(fast.transitionMatrix);
    reference.measurementMatrix.copyTo(fast.measurementMatrix);
    reference.measurementNoiseCov.copyTo(fast.measurementNoiseCov);
    reference.errorCovPost.copyTo(fast.errorCovPost);
    reference.statePost.copyTo(fast.statePost);

    cv::Mat measurement(4, 1, CV_32F);
    for (int step = 0; step < 200; ++step) {
        const cv::Mat noise = positiveDefinite(0.01f);
        noise.copyTo(reference.processNoiseCov);
        noise.copyTo(fast.processNoiseCov);
        random.fill(measurement, cv::RNG::UNIFORM, -100.0, 100.0);
        reference.predict();
        KalmanFilter::Predict(fast);
        reference.correct(measurement);
        KalmanFilter::Correct(fast, measurement);
        for (const auto& [expected, actual] : {std::pair{&reference.statePre, &fast.statePre},
                                               {&reference.statePost, &fast.statePost},
                                               {&reference.errorCovPost, &fast.errorCovPost},
                                               {&reference.gain, &fast.gain}})
            ASSERT_LE(cv::norm(*expected, *actual, cv::NORM_INF),
                      1e-3 * (1.0 + cv::norm(*expected, cv::NORM_INF)))
                << "step " << step;
    }
}

TEST_F(KalmanFilterTest, NoiseOfAFrameTakesEffectAtTheNextFrame)
{
    Step(100.0, 0.0);
    EXPECT_NEAR(outX, 50.0, 1e-4);
    EXPECT_FLOAT_EQ(Noise(0), 0.01f);
    EXPECT_EQ(Noise(1), 0.0f);

    KalmanFilter still;
    still.SetParams(30.0, 3.0f, 0.5f);
    double x = 0.0;
    double y = 0.0;
    still.Filter(0.0, 0.0, x, y, 60.0, 60.0);
    still.Filter(300.0, 0.0, x, y, 60.0, 60.0);
    EXPECT_NEAR(x, 100.0, 1e-4);
}

TEST_F(KalmanFilterTest, StillInputGivesNoNoiseAndADecayingGain)
{
    filter.Reset(200.0, 100.0);
    outX = 200.0;
    outY = 100.0;
    float previousGain = 1.0f;
    for (int n = 1; n <= 12; ++n) {
        Step(outX, outY);
        EXPECT_EQ(Noise(0), 0.0f);
        EXPECT_EQ(Noise(1), 0.0f);
        EXPECT_LT(Gain(0), previousGain);
        // With no noise P halves, then thirds, ...: the gain after n still frames is 1 / (n + 1).
        EXPECT_NEAR(Gain(0), 1.0 / (n + 1), 1e-5) << "frame " << n;
        previousGain = Gain(0);
    }
    EXPECT_EQ(outX, 200.0);
    // A tremor far below a pixel counts as still.
    Step(outX + 0.01, outY);
    EXPECT_EQ(Noise(0), 0.0f);
    // The output still creeps toward a small change, ever more slowly.
    const double before = outX;
    Step(before + 1.0, outY);
    EXPECT_GT(outX, before);
    EXPECT_LT(outX - before, 0.1);
}

TEST_F(KalmanFilterTest, FarInputSettlesAtTheLargestNoiseAndGainOfAboutAQuarter)
{
    for (int i = 0; i < 100; ++i)
        Step(outX + 1000.0, outY - 30.0);
    EXPECT_FLOAT_EQ(Noise(0), 0.01f);
    EXPECT_FLOAT_EQ(Noise(1), 0.01f);
    // Steady state of P⁻ = P + q, K = P⁻ / (P⁻ + 0.1), P = (1 - K) P⁻ with q = 0.01.
    EXPECT_NEAR(Gain(0), 0.2702, 0.001);
    EXPECT_NEAR(Gain(1), 0.2702, 0.001);
    const double before = outX;
    Step(before + 1000.0, outY);
    EXPECT_NEAR(outX - before, 270.2, 1.0);
}

TEST_F(KalmanFilterTest, ZeroScaleStaysFinite)
{
    filter.SetParams(0.0, 3.0f, 0.5f);
    Step(0.0, 0.0);
    Step(0.5, 0.0);
    EXPECT_TRUE(std::isfinite(outX));
    EXPECT_TRUE(std::isfinite(outY));
    EXPECT_FLOAT_EQ(Noise(0), 0.01f);
    EXPECT_EQ(Noise(1), 0.0f);
}

TEST(VaroSmootherTest, ResetThenTheSamePointOutputsThatPoint)
{
    VaroSmoother smoother;
    smoother.SetActive(VaroSmoother::KalmanSlot);
    smoother.SetActiveParams(30.0f, 3.0f, 0.5f);
    for (int i = 0; i < 20; ++i)
        smoother.Filter(10.0 * i, -5.0 * i);
    smoother.Reset(123.25, -40.5);
    EXPECT_EQ(smoother.OutX(), 123.25);
    smoother.Filter(123.25, -40.5);
    EXPECT_EQ(smoother.OutX(), 123.25);
    EXPECT_EQ(smoother.OutY(), -40.5);
}

TEST(VaroSmootherTest, TableHoldsKalmanInTheLastSlotAndPassThroughElsewhere)
{
    VaroSmoother smoother;
    for (int slot = 0; slot < VaroSmoother::FilterCount; ++slot)
        EXPECT_EQ(dynamic_cast<KalmanFilter*>(smoother.GetFilter(slot)) != nullptr,
                  slot == VaroSmoother::KalmanSlot);

    // Slot 0 is active after construction and passes points through.
    EXPECT_EQ(smoother.GetActive(), 0);
    smoother.Filter(12.5, 7.0);
    EXPECT_EQ(smoother.OutX(), 12.5);
    EXPECT_EQ(smoother.OutY(), 7.0);

    // Parameters go to the active filter only.
    smoother.SetActive(VaroSmoother::KalmanSlot);
    smoother.SetActiveParams(42.0f, 3.0f, 0.5f);
    EXPECT_EQ(smoother.GetFilter(VaroSmoother::KalmanSlot)->GetScale(), 42.0);
    EXPECT_EQ(smoother.GetFilter(VaroSmoother::KalmanSlot)->GetCurveA(), 3.0f);
    EXPECT_EQ(smoother.GetFilter(0)->GetScale(), 1.0);
    EXPECT_EQ(smoother.GetFilter(0)->GetCurveA(), 2.0f);
}

TEST(VaroSmootherTest, ActiveSlotOutsideTheTableOnlyTakesResets)
{
    VaroSmoother smoother;
    smoother.SetActive(VaroSmoother::FilterCount);
    smoother.Filter(5.0, 6.0);
    EXPECT_EQ(smoother.OutX(), 0.0);
    smoother.Reset(8.0, 9.0);
    smoother.Filter(5.0, 6.0);
    EXPECT_EQ(smoother.OutX(), 8.0);
    EXPECT_EQ(smoother.OutY(), 9.0);
}

} // namespace

TEST_F(KalmanFilterTest, ANewCurveSettingTakesEffectAtTheNextStep)
{
    // The curve's constant terms are kept between steps; a changed setting must not use the old ones.
    const struct
    {
        float a;
        float b;
    } settings[] = {{3.0f, 0.5f}, {1.0f, 2.0f}, {6.0f, 0.25f}, {3.0f, 0.5f}};
    for (const auto& setting : settings) {
        filter.SetParams(30.0, setting.a, setting.b);
        Step(outX + 12.0, outY - 7.0);
        const double g = std::min(12.0 / 30.0, 1.0);
        EXPECT_FLOAT_EQ(Noise(0),
                        0.01f * Quillon::IncompleteBeta(setting.a, setting.b, static_cast<float>(g)))
            << setting.a << ", " << setting.b;
    }
}
