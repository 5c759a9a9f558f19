#pragma once

#include <string>

namespace tessaly {

// The setup record of a profile: the start-up options, the news option and the current profile name, the
// name the whole program means by "the current profile". Window thread only.
struct SetupSettings
{
    bool runAtStartup = false;
    bool runMinimized = false;
    bool minimizeToTray = false;
    bool showMini = false;
    bool periodicNews = true;
    std::string profile;

    // Every option to its default; the current profile name stays.
    void SetDefaults()
    {
        const std::string name = profile;
        *this = SetupSettings{};
        profile = name;
    }
};

} // namespace tessaly
