#include "Quillon/DoubleBuffer.h"

#include <algorithm>

namespace Quillon {

DoubleBuffer::DoubleBuffer(std::size_t frameCount, std::size_t maxObjects, std::size_t maxSegments)
{
    frameCount = std::max<std::size_t>(frameCount, 2);
    pool.reserve(frameCount);
    free.reserve(frameCount);
    for (std::size_t i = 0; i < frameCount; ++i) {
        pool.push_back(std::make_unique<Frame>(maxObjects, maxSegments));
        free.push_back(pool.back().get());
    }
}

Frame* DoubleBuffer::TakeFrame()
{
    std::lock_guard lock(mutex);
    if (ready.empty())
        return nullptr;
    Frame* oldest = ready.front();
    ready.pop_front();
    return oldest;
}

void DoubleBuffer::GiveBack(Frame* frame)
{
    if (frame == nullptr)
        return;
    std::lock_guard lock(mutex);
    free.push_back(frame);
}

bool DoubleBuffer::HasQueuedFrame() const
{
    std::lock_guard lock(mutex);
    return !ready.empty();
}

bool DoubleBuffer::WaitForFrame(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex);
    queued.wait_for(lock, timeout, [this] { return !ready.empty() || woken; });
    woken = false;
    return !ready.empty();
}

Frame* DoubleBuffer::AcquireForFill()
{
    Frame* frame = nullptr;
    {
        std::lock_guard lock(mutex);
        if (!free.empty()) {
            frame = free.back();
            free.pop_back();
        } else if (!ready.empty()) {
            // The consumer is behind: drop the oldest queued frame rather than the newest.
            frame = ready.front();
            ready.pop_front();
        }
    }
    if (frame != nullptr)
        frame->Clear();
    return frame;
}

void DoubleBuffer::Queue(Frame* frame)
{
    if (frame == nullptr)
        return;
    {
        std::lock_guard lock(mutex);
        ready.push_back(frame);
    }
    queued.notify_one();
}

void DoubleBuffer::Discard(Frame* frame)
{
    GiveBack(frame);
}

void DoubleBuffer::Wake()
{
    {
        std::lock_guard lock(mutex);
        woken = true;
    }
    queued.notify_all();
}

} // namespace Quillon
