#include "Quillon/DoubleBuffer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Quillon::DoubleBuffer;
using Quillon::Frame;
using namespace std::chrono_literals;

// A wait that a correct queue never sits out: if it did, the test would run into its time-out.
constexpr auto Forever = std::chrono::hours(1);

// Fills and queues one frame marked with this x.
Frame* QueueMarked(DoubleBuffer& buffer, double x)
{
    Frame* frame = buffer.AcquireForFill();
    if (frame == nullptr)
        return nullptr;
    Quillon::ObjectDescription object;
    object.x = x;
    frame->AddObject(object, {});
    buffer.Queue(frame);
    return frame;
}

double MarkOf(const Frame* frame)
{
    return frame->GetNumObjects() == 1 ? frame->GetObject(0).GetX() : -1.0;
}

TEST(DoubleBuffer, HandsOutFramesOldestFirst)
{
    DoubleBuffer buffer(3, 4, 4);
    EXPECT_EQ(buffer.TakeFrame(), nullptr);
    QueueMarked(buffer, 1);
    QueueMarked(buffer, 2);
    EXPECT_TRUE(buffer.HasQueuedFrame());
    Frame* first = buffer.TakeFrame();
    Frame* second = buffer.TakeFrame();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MarkOf(first), 1);
    EXPECT_EQ(MarkOf(second), 2);
    EXPECT_EQ(buffer.TakeFrame(), nullptr);
    EXPECT_FALSE(buffer.HasQueuedFrame());
}

TEST(DoubleBuffer, ProducerReusesTheOldestQueuedFrameWhenTheConsumerFallsBehind)
{
    DoubleBuffer buffer(3, 4, 4);
    Frame* oldest = QueueMarked(buffer, 1);
    QueueMarked(buffer, 2);
    QueueMarked(buffer, 3);
    EXPECT_EQ(QueueMarked(buffer, 4), oldest); // refilled from scratch: one object, mark 4
    EXPECT_EQ(MarkOf(buffer.TakeFrame()), 2);
    EXPECT_EQ(MarkOf(buffer.TakeFrame()), 3);
    EXPECT_EQ(MarkOf(buffer.TakeFrame()), 4);
    EXPECT_EQ(buffer.TakeFrame(), nullptr);
}

TEST(DoubleBuffer, NoFrameToFillWhileTheConsumerHoldsThemAll)
{
    DoubleBuffer buffer(2, 4, 4);
    QueueMarked(buffer, 1);
    QueueMarked(buffer, 2);
    Frame* first = buffer.TakeFrame();
    Frame* second = buffer.TakeFrame();
    EXPECT_EQ(buffer.AcquireForFill(), nullptr);
    buffer.GiveBack(first);
    EXPECT_EQ(buffer.AcquireForFill(), first);
    buffer.GiveBack(second);
}

TEST(DoubleBuffer, WaitForFrameReturnsAtOnceWhenQueuedAndTimesOutWhenNot)
{
    DoubleBuffer buffer(3, 4, 4);
    EXPECT_FALSE(buffer.WaitForFrame(1ms));
    QueueMarked(buffer, 1);
    EXPECT_TRUE(buffer.WaitForFrame(Forever));
    EXPECT_TRUE(buffer.WaitForFrame(Forever)); // waiting takes nothing
    buffer.GiveBack(buffer.TakeFrame());
    EXPECT_FALSE(buffer.WaitForFrame(1ms));
}

TEST(DoubleBuffer, WakeEndsOneWaitWithoutAFrame)
{
    DoubleBuffer buffer(3, 4, 4);
    buffer.Wake();
    EXPECT_FALSE(buffer.WaitForFrame(Forever));
    EXPECT_FALSE(buffer.WaitForFrame(1ms));
}

} // namespace
