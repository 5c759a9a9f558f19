#pragma once

#include "platform/MessageLink.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::linux_desktop {

class RemoteWindow;

// The message link over local stream sockets, one per published window, in a private folder of the user
// (mode 0700). Both ends check the peer's credentials: a connection from another user is refused, and a
// socket that another user listens on is not posted to. Stale sockets of ended programs are removed when
// a search meets them. Any thread.
class SocketMessageLink final : public MessageLink
{
public:
    // "link" in the user's runtime folder.
    SocketMessageLink();
    explicit SocketMessageLink(std::filesystem::path folder);
    ~SocketMessageLink() override;
    SocketMessageLink(const SocketMessageLink&) = delete;
    SocketMessageLink& operator=(const SocketMessageLink&) = delete;

    std::unique_ptr<LinkWindow> Publish(const std::string& className, const std::string& title,
                                        std::uint32_t userData, MessageTarget& target) override;
    MessageTarget* FindByUserData(std::uint32_t userData) override;
    MessageTarget* FindByTitle(const std::string& className, const std::string& title) override;

    const std::filesystem::path& Folder() const { return folder; }

private:
    struct Description
    {
        std::string className;
        std::string title;
        std::uint32_t userData = 0;
    };
    template <class Match> MessageTarget* Find(Match match);
    MessageTarget* TargetFor(const std::filesystem::path& socket);

    std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::filesystem::path, std::unique_ptr<RemoteWindow>> remotes;
    int published = 0;
};

} // namespace platform::linux_desktop
