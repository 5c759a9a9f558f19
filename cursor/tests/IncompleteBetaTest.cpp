#include "IncompleteBeta.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Quillon::IncompleteBeta;

// I(3, 1/2, x) in closed form: 1 - 15/8 (s - 2s³/3 + s⁵/5) with s = √(1 - x).
double DefaultShapeExact(double x)
{
    const double s = std::sqrt(1.0 - x);
    return 1.0 - 15.0 / 8.0 * (s - 2.0 * s * s * s / 3.0 + std::pow(s, 5) / 5.0);
}

// The smoother's noise 0.01 × I(3, 0.5, g) at the default shape, to the two figures it is known by.
TEST(IncompleteBetaTest, DefaultShapeGivesTheKnownNoiseCurve)
{
    struct Row
    {
        float g;
        double noise;
    };
    const Row rows[] = {{0.1f, 3.2e-6}, {0.3f, 9.6e-5}, {0.5f, 5.0e-4}, {0.7f, 1.6e-3}, {0.9f, 4.5e-3}};
    for (const Row& row : rows)
        EXPECT_NEAR(0.01 * IncompleteBeta(3.0f, 0.5f, row.g), row.noise, row.noise * 0.04) << "g " << row.g;
}

TEST(IncompleteBetaTest, EndsAreExactAndOutsideIsZero)
{
    EXPECT_EQ(IncompleteBeta(3.0f, 0.5f, 0.0f), 0.0f);
    EXPECT_EQ(IncompleteBeta(3.0f, 0.5f, 1.0f), 1.0f);
    EXPECT_EQ(IncompleteBeta(3.0f, 0.5f, -0.1f), 0.0f);
    EXPECT_EQ(IncompleteBeta(3.0f, 0.5f, 1.1f), 0.0f);
}

// Closed forms on both sides of the switch point (a + 1) / (a + b + 2), where the two branches meet.
TEST(IncompleteBetaTest, MatchesClosedFormsOnBothBranches)
{
    struct Row
    {
        float a;
        float b;
        float x;
        double expected;
    };
    const Row rows[] = {
        {1.0f, 1.0f, 0.25f, 0.25},                      // I(1, 1, x) = x
        {1.0f, 1.0f, 0.8f, 0.8},                        //
        {3.0f, 1.0f, 0.5f, 0.125},                      // I(a, 1, x) = x^a
        {3.0f, 1.0f, 0.9f, 0.729},                      //
        {1.0f, 0.5f, 0.3f, 1.0 - std::sqrt(0.7)},       // I(1, b, x) = 1 - (1 - x)^b
        {1.0f, 0.5f, 0.96f, 1.0 - std::sqrt(0.04)},     //
        {2.0f, 2.0f, 0.4f, 3 * 0.16 - 2 * 0.064},       // I(2, 2, x) = 3x² - 2x³
        {2.0f, 2.0f, 0.75f, 3 * 0.5625 - 2 * 0.421875}, //
        {3.0f, 0.5f, 0.1f, DefaultShapeExact(0.1f)},    // the smoother's shape, switch point 0.727
        {3.0f, 0.5f, 0.5f, DefaultShapeExact(0.5f)},    //
        {3.0f, 0.5f, 0.7f, DefaultShapeExact(0.7f)},    //
        {3.0f, 0.5f, 0.75f, DefaultShapeExact(0.75f)},  //
        {3.0f, 0.5f, 0.99f, DefaultShapeExact(0.99f)},  //
    };
    for (const Row& row : rows)
        EXPECT_NEAR(IncompleteBeta(row.a, row.b, row.x), row.expected, 1e-6 + 1e-4 * row.expected)
            << "a " << row.a << " b " << row.b << " x " << row.x;
}

} // namespace
