#pragma once

#include "SteadyClock.h"
#include "platform/Clock.h"
#include "platform/MessageLink.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform::linux_desktop {

class RemoteWindow;

// How long a second start waits for the first program's window to answer.
inline constexpr std::chrono::milliseconds SecondStartPatience{5000};

// The message link over local stream sockets, one per published window, in a private folder of the user
// (mode 0700). Both ends check the peer's credentials: a connection from another user is refused, and a
// socket that another user listens on is not posted to. Stale sockets of ended programs are removed when
// a search meets them. Neither end waits for a peer: a search waits a short time-out for all windows
// together, and a published window bounds each peer's posts and drops idle peers. Any thread.
class SocketMessageLink final : public MessageLink
{
public:
    // "link" in the user's runtime folder.
    SocketMessageLink();
    explicit SocketMessageLink(std::filesystem::path folder);
    // Idle peers, repeats, post rates and slow windows are timed by the clock, which outlives the link.
    SocketMessageLink(std::filesystem::path folder, const Clock& clock);
    ~SocketMessageLink() override;
    SocketMessageLink(const SocketMessageLink&) = delete;
    SocketMessageLink& operator=(const SocketMessageLink&) = delete;

    std::unique_ptr<LinkWindow> Publish(const std::string& className, const std::string& title,
                                        std::uint32_t userData, MessageTarget& target) override;
    MessageTarget* FindByUserData(std::uint32_t userData) override;
    MessageTarget* FindByTitle(const std::string& className, const std::string& title) override;
    // As above, waiting up to PATIENCE for the answers: for a second start, which has nothing else to do
    // and must find the first program however busy the machine is, where a running window may not wait.
    MessageTarget* FindByUserData(std::uint32_t userData, std::chrono::milliseconds patience);
    MessageTarget* FindByTitle(const std::string& className, const std::string& title,
                               std::chrono::milliseconds patience);

    const std::filesystem::path& Folder() const { return folder; }

private:
    struct Description
    {
        std::string className;
        std::string title;
        std::uint32_t userData = 0;
    };
    template <class Match> MessageTarget* Find(Match match, std::chrono::milliseconds patience);
    void WatchFolder();
    // Whether the last search for userData found nothing and the folder has not changed since (events
    // read); false also when it is time to look again anyway.
    bool UnchangedSinceFruitlessSearch(std::uint32_t userData);
    MessageTarget* TargetFor(const std::filesystem::path& socket);

    SteadyClock steadyClock;
    std::filesystem::path folder;
    const Clock& clock;
    std::mutex mutex;
    std::map<std::filesystem::path, std::unique_ptr<RemoteWindow>> remotes;
    // Windows that did not answer a search in time, left out until the time in ms.
    std::map<std::filesystem::path, std::int64_t> slowPeers;
    int published = 0;
    // Changes of the folder (inotify), -1 when they cannot be watched; the last search that found nothing.
    static constexpr std::int64_t RescanMs = 5000;
    int changes = -1;
    std::optional<std::uint32_t> fruitlessUserData;
    std::int64_t fruitlessAtMs = 0;
};

} // namespace platform::linux_desktop
