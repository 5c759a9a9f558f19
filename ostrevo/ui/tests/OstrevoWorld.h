#pragma once

#include "ToolbarWindow.h"

#include "platform/DesktopInput.h"
#include "platform/Monitors.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"

#include <map>
#include <string>

namespace ostrevo::test {

// The outside world of the toolbar window: one 1024x768 monitor, a store in memory, no sound, no Tessaly.
struct World final : platform::DesktopInput,
                     platform::Monitors,
                     platform::SettingsStore,
                     platform::SoundPlayer,
                     TessalyFinder
{
    platform::Point GetCursorPos() const override { return cursor; }
    void SetCursorPos(int x, int y) override { cursor = {x, y}; }
    void MoveRelative(int, int, std::uint32_t) override {}
    void Button(platform::MouseButton, bool, std::uint32_t) override {}
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 1024; }
    int ScreenHeight() const override { return 768; }
    platform::Rect DesktopRect() const override { return {0, 0, 1024, 768}; }
    std::vector<platform::MonitorInfo> Enumerate() const override
    {
        return {{platform::Rect{0, 0, 1024, 768}, platform::Rect{0, 0, 1024, 768}}};
    }
    int GetInt(const std::string&, const std::string& name, int defaultValue) const override
    {
        const auto found = stored.find(name);
        return found != stored.end() ? found->second : defaultValue;
    }
    std::string GetString(const std::string&, const std::string&, const std::string& value) const override
    {
        return value;
    }
    bool SetInt(const std::string&, const std::string& name, int value) override
    {
        stored[name] = value;
        return true;
    }
    bool SetString(const std::string&, const std::string&, const std::string&) override { return false; }
    void Play(const std::string&) override {}
    platform::MessageTarget* FindTessaly() override { return nullptr; }

    platform::Point cursor{500, 500};
    std::map<std::string, int> stored;
};

} // namespace ostrevo::test
