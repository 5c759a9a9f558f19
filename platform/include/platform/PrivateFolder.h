#pragma once

#include <string>

namespace platform {

// Why the user's private folder for locks and the message link is not used.
struct PrivateFolderRefusal
{
    // In this order: the texts that name the faults follow it.
    enum class Fault
    {
        Link,         // a symbolic link, which could lead anywhere
        OtherOwner,   // it belongs to another user
        OpenToOthers, // other users may enter it
        NotAFolder,
        CannotMake, // making it failed with errorNumber
    };
    std::string folder;
    Fault fault = Fault::CannotMake;
    int errorNumber = 0;
    bool operator==(const PrivateFolderRefusal&) const = default;
};

} // namespace platform
