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
    ready.assign(frameCount, nullptr);
}

void DoubleBuffer::PushReady(Frame* frame)
{
    // Only the pool's frames are queued, each once, so the ring never overflows; were it full, the oldest
    // queued frame would go back to the free ones rather than be overwritten.
    if (readyCount == ready.size())
        free.push_back(PopReady());
    ready[(readyHead + readyCount) % ready.size()] = frame;
    ++readyCount;
}

Frame* DoubleBuffer::PopReady()
{
    Frame* oldest = ready[readyHead];
    readyHead = (readyHead + 1) % ready.size();
    --readyCount;
    return oldest;
}

Frame* DoubleBuffer::TakeFrame()
{
    std::lock_guard lock(mutex);
    return readyCount == 0 ? nullptr : PopReady();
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
    return readyCount != 0;
}

bool DoubleBuffer::WaitForFrame(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex);
    queued.wait_for(lock, timeout, [this] { return readyCount != 0 || woken; });
    woken = false;
    return readyCount != 0;
}

Frame* DoubleBuffer::AcquireForFill()
{
    Frame* frame = nullptr;
    {
        std::lock_guard lock(mutex);
        if (!free.empty()) {
            frame = free.back();
            free.pop_back();
        } else if (readyCount != 0) {
            // The consumer is behind: drop the oldest queued frame rather than the newest.
            frame = PopReady();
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
    frame->SetQueuedTime(std::chrono::steady_clock::now());
    {
        std::lock_guard lock(mutex);
        PushReady(frame);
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
