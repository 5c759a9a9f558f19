#include "Quillon/Frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Quillon::EllipseSegments;
using Quillon::ObjectDescription;

ObjectDescription Dot(double x, double y, float width, unsigned height, float area)
{
    ObjectDescription object;
    object.x = x;
    object.y = y;
    object.width = width;
    object.height = height;
    object.area = area;
    return object;
}

TEST(EllipseSegments, OneCentredSegmentPerLineWhoseLengthsAddUpToTheArea)
{
    const float area = static_cast<float>(M_PI * 25.0);
    const auto segments = EllipseSegments(Dot(100.0, 50.0, 10.0f, 10, area));
    ASSERT_EQ(segments.size(), 10u);
    double total = 0.0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& s = segments[i];
        EXPECT_EQ(s.GetLineNumber(), 45 + static_cast<int>(i));
        EXPECT_NEAR((s.GetStartPixel() + s.GetStopPixel()) / 2.0, 100.0, 1e-4);
        const double length = s.GetStopPixel() - s.GetStartPixel();
        EXPECT_GE(length, 1.0);
        EXPECT_LE(length, 10.0 + 1e-4);
        total += length;
    }
    EXPECT_NEAR(total, area, 1e-3);
    // Widest in the middle, as a disc is.
    EXPECT_GT(segments[4].GetStopPixel() - segments[4].GetStartPixel(),
              segments[0].GetStopPixel() - segments[0].GetStartPixel());
}

TEST(EllipseSegments, LengthsStayWithinTheWidthAndAtLeastOnePixel)
{
    for (const auto& segment : EllipseSegments(Dot(10.0, 10.0, 4.0f, 3, 1000.0f)))
        EXPECT_NEAR(segment.GetStopPixel() - segment.GetStartPixel(), 4.0, 1e-5);
    for (const auto& segment : EllipseSegments(Dot(10.0, 10.0, 4.0f, 3, 0.01f)))
        EXPECT_NEAR(segment.GetStopPixel() - segment.GetStartPixel(), 1.0, 1e-5);
}

TEST(EllipseSegments, NothingForAnObjectWithoutHeightOrWidth)
{
    EXPECT_TRUE(EllipseSegments(Dot(10.0, 10.0, 4.0f, 0, 10.0f)).empty());
    EXPECT_TRUE(EllipseSegments(Dot(10.0, 10.0, 0.0f, 3, 10.0f)).empty());
}

} // namespace
