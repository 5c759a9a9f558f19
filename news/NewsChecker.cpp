#include "NewsChecker.h"

#include "platform/MessageTarget.h"
#include "platform/SettingsStore.h"
#include "platform/Timers.h"
#include "platform/WindowMessages.h"

#include <system_error>

namespace tessaly {

bool IsNewerNews(std::int32_t newsVersion, std::int32_t lastNewsVersion)
{
    return static_cast<std::uint32_t>(lastNewsVersion) < static_cast<std::uint32_t>(newsVersion);
}

NewsCheck::NewsCheck(NewsIdentity identity, NewsServer server, std::int32_t lastNewsVersion,
                     platform::MessageTarget& mainWindow)
    : query(identity, std::move(server)), lastNewsVersion(lastNewsVersion), mainWindow(mainWindow)
{}

int NewsCheck::Run()
{
    const int result = query.QueryNews();
    if (result == NewsOk && query.newsVersion != -1 && IsNewerNews(query.newsVersion, lastNewsVersion))
        mainWindow.PostMessage(platform::UM_NEWS_AVAILABLE,
                               static_cast<std::uintptr_t>(static_cast<std::uint32_t>(query.newsVersion)), 0);
    return result;
}

NewsChecker::NewsChecker(platform::SettingsStore& store, platform::MessageTarget& mainWindow,
                         std::function<NewsIdentity()> identity)
    : store(store), mainWindow(mainWindow), identity(std::move(identity))
{}

NewsChecker::~NewsChecker()
{
    WaitUntilDone();
}

bool NewsChecker::HasServer() const
{
    return NewsServer::FromSettings(store).IsConfigured();
}

bool NewsChecker::StartCheck()
{
    if (running.load() || !HasServer())
        return false;
    // The previous check has ended by itself; joining it returns at once.
    if (thread.joinable())
        thread.join();
    NewsCheck check(identity ? identity() : NewsIdentity{}, NewsServer::FromSettings(store),
                    GetLastNewsVersion(store), mainWindow);
    running.store(true);
    try {
        thread = std::thread([this, check]() mutable {
            check.Run();
            running.store(false);
        });
    } catch (const std::system_error&) {
        // No thread to be had: this week's check is skipped, the next one may start.
        running.store(false);
        return false;
    }
    return true;
}

void NewsChecker::WaitUntilDone()
{
    if (thread.joinable())
        thread.join();
}

void NewsChecker::ApplyPeriodicNews(platform::Timers& timers, bool periodicNews) const
{
    if (periodicNews && HasServer())
        timers.SetTimer(NewsTimerId, NewsTimerPeriodMs);
    else
        timers.KillTimer(NewsTimerId);
}

void NewsChecker::OnStartup(platform::Timers& timers, bool periodicNews)
{
    ApplyPeriodicNews(timers, periodicNews);
    if (periodicNews)
        StartCheck();
}

bool NewsChecker::OnTimer(int timerId)
{
    if (timerId != NewsTimerId)
        return false;
    StartCheck();
    return true;
}

void OnNewsAvailable(std::uintptr_t wParam, platform::SettingsStore& store,
                     const std::function<bool()>& askViewNow, const std::function<void()>& openNewsWindow)
{
    if (askViewNow && askViewNow()) {
        if (openNewsWindow)
            openNewsWindow();
        return;
    }
    SetLastNewsVersion(store, static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam)));
}

} // namespace tessaly
