#include "Quillon/Frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Quillon::Frame;
using Quillon::LineSegment;
using Quillon::ObjectDescription;

std::vector<int> LinesOf(const Quillon::CameraObject& object)
{
    std::vector<int> lines;
    for (const LineSegment* s = object.GetSegmentHead(); s != nullptr; s = s->GetNext())
        lines.push_back(s->GetLineNumber());
    return lines;
}

ObjectDescription Object(double x)
{
    ObjectDescription object;
    object.x = x;
    object.centerMassY = 2 * x;
    object.width = 3.5f;
    object.height = 2;
    object.area = 7.0f;
    return object;
}

TEST(Frame, AddObjectLinksEachObjectsSegmentsInOrder)
{
    Frame frame(4, 8);
    const std::vector<LineSegment> first = {{10, 1.0f, 4.5f}, {11, 0.5f, 5.0f}, {12, 2.0f, 3.0f}};
    const std::vector<LineSegment> second = {{40, 7.0f, 8.0f}, {41, 6.0f, 9.0f}};
    ASSERT_TRUE(frame.AddObject(Object(1.0), first));
    ASSERT_TRUE(frame.AddObject(Object(2.0), second));
    ASSERT_TRUE(frame.AddObject(Object(3.0), {}));

    ASSERT_EQ(frame.GetNumObjects(), 3u);
    EXPECT_EQ(LinesOf(frame.GetObject(0)), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(LinesOf(frame.GetObject(1)), (std::vector<int>{40, 41}));
    EXPECT_EQ(frame.GetObject(2).GetSegmentHead(), nullptr);
    const LineSegment* middle = frame.GetObject(0).GetSegmentHead()->GetNext();
    EXPECT_EQ(middle->GetStartPixel(), 0.5f);
    EXPECT_EQ(middle->GetStopPixel(), 5.0f);
    EXPECT_EQ(frame.GetObject(1).GetX(), 2.0);
    EXPECT_EQ(frame.GetObject(1).GetCenterMassY(), 4.0);
    EXPECT_EQ(frame.GetObject(1).GetWidth(), 3.5f);
    EXPECT_EQ(frame.GetObject(1).GetArea(), 7.0f);
}

TEST(Frame, RefusesWhatDoesNotFitWithoutAddingAnything)
{
    Frame frame(2, 4);
    const std::vector<LineSegment> three = {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    const std::vector<LineSegment> two = {{5, 0, 1}, {6, 0, 1}};
    const std::vector<LineSegment> one = {{8, 0, 1}};
    ASSERT_TRUE(frame.AddObject(Object(1.0), three));
    EXPECT_FALSE(frame.AddObject(Object(2.0), two)); // one segment too many
    EXPECT_EQ(frame.GetNumObjects(), 1u);
    // The refused object took no segment room: one more segment still fits, then no more objects.
    ASSERT_TRUE(frame.AddObject(Object(3.0), one));
    EXPECT_FALSE(frame.AddObject(Object(4.0), {}));
    ASSERT_EQ(frame.GetNumObjects(), 2u);
    EXPECT_EQ(LinesOf(frame.GetObject(0)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LinesOf(frame.GetObject(1)), (std::vector<int>{8}));

    frame.Clear();
    EXPECT_EQ(frame.GetNumObjects(), 0u);
    EXPECT_TRUE(frame.AddObject(Object(5.0), three));
    EXPECT_EQ(LinesOf(frame.GetObject(0)), (std::vector<int>{1, 2, 3}));
}

} // namespace
