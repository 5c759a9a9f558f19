#pragma once

#include "FrameLoop.h"
#include "platform/Clock.h"
#include "platform/DesktopInput.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

namespace tessaly::headless {

// The headless run's trace: "T EVENT ARGS..." a line, T the milliseconds since the trace began on the
// program's clock, in the event words of tessaly-sim: "target ID X Y" (camera pixels) or "target none" for
// every frame, and the cursor calls. After each cursor call of a frame, the latency probe's line
// "T latency QUEUED CALLED TAKEN": the microseconds since the trace began at which the frame was queued for
// the frame thread, at which the cursor call was made and at which the frame thread took the frame (after
// waking). Any thread.
class TraceLog final : public FrameTrace
{
public:
    TraceLog(const platform::Clock& clock, std::ostream& out);
    // Writes what is left.
    ~TraceLog() override;
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;
    void Event(std::string_view text);
    void FrameTaken(const Quillon::Frame& frame) override;
    void Target(bool found, int id, float x, float y) override;
    // A cursor call made at calledAt, on the frame thread while a frame is processed, or by another thread.
    void CursorCall(std::chrono::steady_clock::time_point calledAt);

private:
    const platform::Clock& clock;
    std::ostream& out;
    std::int64_t start;
    const std::chrono::steady_clock::time_point steadyStart = std::chrono::steady_clock::now();
    // The frame being processed: its queue time, and the thread processing it.
    std::atomic<std::int64_t> frameQueuedUs{-1};
    std::atomic<std::int64_t> frameTakenUs{-1};
    std::atomic<std::thread::id> frameThread{};
    // The lines go out from a thread of their own every 50 ms, so that writing them never holds up a frame.
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::string pending;
    std::thread writer;
};

// The desktop with every cursor, button, wheel and key call it is given written to the trace first.
class TracedDesktop final : public platform::DesktopInput
{
public:
    TracedDesktop(platform::DesktopInput& desktop, TraceLog& trace) : desktop(desktop), trace(trace) {}

    platform::Point GetCursorPos() const override { return desktop.GetCursorPos(); }
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(platform::MouseButton button, bool down, std::uint32_t extraInfo) override;
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;
    int ScreenWidth() const override { return desktop.ScreenWidth(); }
    int ScreenHeight() const override { return desktop.ScreenHeight(); }
    platform::Rect DesktopRect() const override { return desktop.DesktopRect(); }

private:
    platform::DesktopInput& desktop;
    TraceLog& trace;
};

} // namespace tessaly::headless
