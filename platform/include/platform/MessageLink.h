#pragma once

#include "platform/MessageTarget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A window of this program as other programs see it on the message link: its class, its title and its
// user-data word (Tessaly's shown window carries OwnInputTag there). Its owner keeps them current.
// Any thread.
class LinkWindow
{
public:
    virtual ~LinkWindow() = default;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetUserData(std::uint32_t userData) = 0;
};

// The per-user link between Tessaly and Ostrevo: windows published for the other program to find and
// post to, and the finding of the other program's windows. Posting never waits for the receiver; what
// arrives for a published window is posted to its target from a thread of the link. Any thread.
class MessageLink
{
public:
    virtual ~MessageLink() = default;

    // Publishes a window until the returned object is destroyed; none when the link cannot run.
    virtual std::unique_ptr<LinkWindow> Publish(const std::string& className, const std::string& title,
                                                std::uint32_t userData, MessageTarget& target) = 0;
    // The first window of another program whose user-data word is userData (enumeration of the windows
    // by their marker); nullptr when there is none. The target stays valid while the link lives.
    virtual MessageTarget* FindByUserData(std::uint32_t userData) = 0;
    // The first window of another program with this class and title; nullptr when there is none.
    virtual MessageTarget* FindByTitle(const std::string& className, const std::string& title) = 0;
};

} // namespace platform
