#pragma once

#include "Quillon/Frame.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Quillon {

// The frame queue between the camera library's thread (producer) and the frame thread (consumer), over a
// fixed pool of frames, without allocating once made. Taking and giving back are locked. When the consumer
// falls behind, the producer reuses the oldest queued frame, so the queue always holds the newest frames.
class DoubleBuffer
{
public:
    DoubleBuffer(std::size_t frameCount, std::size_t maxObjects, std::size_t maxSegments);

    // Consumer: the oldest queued frame, or none when the queue is empty; never blocks.
    Frame* TakeFrame();
    void GiveBack(Frame* frame);
    bool HasQueuedFrame() const;
    // Consumer: true as soon as a frame is queued, false after the time-out.
    bool WaitForFrame(std::chrono::milliseconds timeout);

    // Producer: an emptied frame to fill, then Queue it (or Discard it).
    Frame* AcquireForFill();
    void Queue(Frame* frame);
    void Discard(Frame* frame);

    // Wakes a waiting consumer without queueing anything (used at shutdown).
    void Wake();

private:
    // Under the lock.
    void PushReady(Frame* frame);
    Frame* PopReady();

    mutable std::mutex mutex;
    std::condition_variable queued;
    std::vector<std::unique_ptr<Frame>> pool;
    std::vector<Frame*> free;
    // The queued frames, oldest first, in a ring of the pool's size (a frame is queued at most once).
    std::vector<Frame*> ready;
    std::size_t readyHead = 0;
    std::size_t readyCount = 0;
    bool woken = false;
};

} // namespace Quillon
