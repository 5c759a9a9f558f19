#pragma once

#include "MainWindowShell.h"
#include "platform/Accessibility.h"
#include "platform/Clock.h"
#include "platform/MessageTarget.h"
#include "platform/SystemCursors.h"
#include "platform/Timers.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::headless {

// The window thread of the headless runner: posted messages queue up from any thread and are handled,
// with the window's timers, by Run on the thread that calls it. Timers and the shell: that thread only.
class HeadlessLoop final : public platform::MessageTarget, public platform::Timers, public MainWindowShell
{
public:
    using MessageHandler = std::function<void(std::uint32_t, std::uintptr_t, std::intptr_t)>;
    using TimerHandler = std::function<void(int)>;

    explicit HeadlessLoop(const platform::Clock& clock) : clock(clock) {}

    void SetHandlers(MessageHandler onMessage, TimerHandler onTimer);

    // Message target: any thread.
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

    // Timers.
    void SetTimer(int id, int intervalMs) override;
    void KillTimer(int id) override;

    // Shell: the title and message boxes go to standard output; every box takes its default button.
    void SetTitle(const std::string& title) override;
    MessageAnswer ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                 MessageIcon icon) override;
    void EndWindow() override { ended = true; }
    bool Ended() const { return ended; }

    // Handles messages and timers until the window ends or runMs passes (negative: no limit); every
    // tickMs, onTick runs (0: never).
    void Run(int runMs, int tickMs, const std::function<void()>& onTick);
    // Handles the messages waiting now (while the shutdown waits for the workers).
    void DispatchPending();

    // The wake time of "never" (no run limit, no tick, no timer).
    static constexpr std::int64_t NoWake = INT64_MAX;
    // A single wait never exceeds a day, so a far wake time cannot overflow the deadline either.
    static constexpr std::int64_t MaxWaitMs = 24 * 3600 * 1000;
    // How long Run waits for a message at nowMs when the next thing due is at wakeMs; none: until one comes.
    static std::optional<std::chrono::milliseconds> WaitTime(std::int64_t nowMs, std::int64_t wakeMs);

private:
    struct Posted
    {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    struct Timer
    {
        int intervalMs;
        std::int64_t due;
    };

    std::int64_t NowMs() const { return clock.Counter() * 1000 / clock.Frequency(); }

    const platform::Clock& clock;
    MessageHandler onMessage;
    TimerHandler onTimer;
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<Posted> queue;
    std::map<int, Timer> timers;
    std::string title;
    bool ended = false;
};

} // namespace tessaly::headless
