#pragma once

#include "NewsQuery.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace platform {
class MessageTarget;
class SettingsStore;
class Timers;
} // namespace platform

namespace tessaly {

// The weekly news timer of the main window.
inline constexpr int NewsTimerId = 101;
inline constexpr int NewsTimerPeriodMs = 604'800'000;
// The question asked when news arrives: "Updated news is available.  View news now?"
inline constexpr int NewsQuestionStringId = 2012;

// True when a news version is above the one already offered, both read as unsigned 32-bit numbers.
bool IsNewerNews(std::int32_t newsVersion, std::int32_t lastNewsVersion);

// One background check as a step: the query, the compare with the version already offered and the post of
// UM_NEWS_AVAILABLE (wParam = the version). Everything it reads from the store is read beforehand, on the
// window thread, so Run touches only its own record and the message target. Run once, on any thread.
class NewsCheck
{
public:
    NewsCheck(NewsIdentity identity, NewsServer server, std::int32_t lastNewsVersion,
              platform::MessageTarget& mainWindow);

    // The query's result code; the message is posted only when it is 0 and the version is newer.
    int Run();

private:
    NewsQuery query;
    std::int32_t lastNewsVersion;
    platform::MessageTarget& mainWindow;
};

// The main window's news thread: starts a background check, one at a time, and waits for it at shutdown
// (the transfer is bounded in time, so the wait is too). Window thread only; the destructor waits.
class NewsChecker
{
public:
    // identity is asked on the window thread at each start, so a camera attached later is reported.
    NewsChecker(platform::SettingsStore& store, platform::MessageTarget& mainWindow,
                std::function<NewsIdentity()> identity);
    ~NewsChecker();
    NewsChecker(const NewsChecker&) = delete;
    NewsChecker& operator=(const NewsChecker&) = delete;

    // Starts a check on its own thread; false, and nothing started, while the previous one still runs or
    // while no news server is configured.
    bool StartCheck();
    // Whether a news server is configured (in the build or the settings); read at each call.
    bool HasServer() const;
    // The shutdown wait: returns when no check runs.
    void WaitUntilDone();
    bool IsRunning() const { return running.load(); }

    // Sets (on) or kills (off) timer 101 at the 7-day period; for start-up and the Setup page's box. Without
    // a news server the timer is off whatever the option says.
    void ApplyPeriodicNews(platform::Timers& timers, bool periodicNews) const;
    // End of the main window's start: the timer as the option says and, with the option on, a first check.
    void OnStartup(platform::Timers& timers, bool periodicNews);
    // The main window's timer handler: timer 101 starts a check; false for other ids.
    bool OnTimer(int timerId);

private:
    platform::SettingsStore& store;
    platform::MessageTarget& mainWindow;
    std::function<NewsIdentity()> identity;
    std::atomic<bool> running{false};
    std::thread thread;
};

// The main window's handling of UM_NEWS_AVAILABLE: asks question 2012 through askViewNow (true for Yes).
// Yes opens the news window, whose loaded page records the version; No records wParam so that this
// version is not offered again. Window thread.
void OnNewsAvailable(std::uintptr_t wParam, platform::SettingsStore& store,
                     const std::function<bool()>& askViewNow, const std::function<void()>& openNewsWindow);

} // namespace tessaly
