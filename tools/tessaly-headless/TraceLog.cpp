#include "TraceLog.h"

#include "Quillon/Frame.h"

#include <cstdio>
#include <string>

namespace tessaly::headless {

namespace {

std::string Shortest(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

TraceLog::TraceLog(const platform::Clock& clock, std::ostream& out)
    : clock(clock), out(out), start(clock.Counter())
{
    pending.reserve(1 << 16);
    writer = std::thread([this] {
        std::string batch;
        std::unique_lock lock(mutex);
        for (;;) {
            const bool stop =
                stopped.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping; });
            batch.swap(pending);
            lock.unlock();
            this->out << batch << std::flush;
            batch.clear();
            lock.lock();
            if (stop)
                return;
        }
    });
}

TraceLog::~TraceLog()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stopped.notify_one();
    writer.join();
}

void TraceLog::Event(std::string_view text)
{
    const std::int64_t ms = (clock.Counter() - start) * 1000 / clock.Frequency();
    std::lock_guard lock(mutex);
    pending += std::to_string(ms);
    pending += ' ';
    pending += text;
    pending += '\n';
}

void TraceLog::FrameTaken(const Quillon::Frame& frame)
{
    const auto now = std::chrono::steady_clock::now();
    frameQueuedUs.store(
        std::chrono::duration_cast<std::chrono::microseconds>(frame.QueuedTime() - steadyStart).count());
    frameTakenUs.store(std::chrono::duration_cast<std::chrono::microseconds>(now - steadyStart).count());
    frameThread.store(std::this_thread::get_id());
}

void TraceLog::CursorCall(std::chrono::steady_clock::time_point calledAt)
{
    // Only the frame thread's calls belong to the frame it processes (gravity's and the window's do not).
    if (frameThread.load() != std::this_thread::get_id() || frameQueuedUs.load() < 0)
        return;
    const auto called = std::chrono::duration_cast<std::chrono::microseconds>(calledAt - steadyStart).count();
    Event("latency " + std::to_string(frameQueuedUs.load()) + ' ' + std::to_string(called) + ' ' +
          std::to_string(frameTakenUs.load()));
}

void TraceLog::Target(bool found, int id, float x, float y)
{
    if (found)
        Event("target " + std::to_string(id) + ' ' + Shortest(x) + ' ' + Shortest(y));
    else
        Event("target none");
}

void TracedDesktop::SetCursorPos(int x, int y)
{
    const auto calledAt = std::chrono::steady_clock::now();
    desktop.SetCursorPos(x, y);
    trace.Event("cursor " + std::to_string(x) + ' ' + std::to_string(y));
    trace.CursorCall(calledAt);
}

void TracedDesktop::MoveRelative(int dx, int dy, std::uint32_t extraInfo)
{
    const auto calledAt = std::chrono::steady_clock::now();
    desktop.MoveRelative(dx, dy, extraInfo);
    trace.Event("move " + std::to_string(dx) + ' ' + std::to_string(dy));
    trace.CursorCall(calledAt);
}

void TracedDesktop::Button(platform::MouseButton button, bool down, std::uint32_t extraInfo)
{
    const char* name = button == platform::MouseButton::Left    ? "left"
                       : button == platform::MouseButton::Right ? "right"
                                                                : "middle";
    trace.Event(std::string("button ") + name + (down ? " down" : " up"));
    desktop.Button(button, down, extraInfo);
}

void TracedDesktop::Wheel(int delta, std::uint32_t extraInfo)
{
    trace.Event("wheel " + std::to_string(delta));
    desktop.Wheel(delta, extraInfo);
}

void TracedDesktop::Key(int virtualKey, bool down, std::uint32_t extraInfo)
{
    trace.Event("key " + std::to_string(virtualKey) + (down ? " down" : " up"));
    desktop.Key(virtualKey, down, extraInfo);
}

} // namespace tessaly::headless
