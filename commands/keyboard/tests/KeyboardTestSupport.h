#pragma once

#include "platform/KeyboardHook.h"
#include "platform/MessageTarget.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::test {

struct Posted
{
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool operator==(const Posted&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Posted& p)
{
    return out << std::hex << "{0x" << p.message << ", 0x" << p.wParam << ", 0x" << p.lParam << "}"
               << std::dec;
}

// A window that keeps what was posted to it; single-threaded tests only.
class RecordingTarget final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        posted.push_back({message, wParam, lParam});
    }
    std::vector<Posted> Take() { return std::exchange(posted, {}); }

private:
    std::vector<Posted> posted;
};

// A keyboard-hook library that writes every call as one line of text; windows are named by the test.
class RecordingHook final : public platform::KeyboardHook
{
public:
    std::vector<std::string> calls;
    platform::MessageTarget* mainWindow = nullptr;

    bool InstallKBhook(int hookType, platform::MessageTarget* window, std::uint32_t message) override
    {
        return Record("InstallKBhook", hookType, window, message);
    }
    void RemoveKBhook() override { calls.push_back("RemoveKBhook"); }
    void ClearKBhotKeys() override { calls.push_back("ClearKBhotKeys"); }
    void SetKBhotKeys(std::uint32_t code, int enabled, int third, int isClick) override
    {
        std::ostringstream line;
        line << "SetKBhotKeys " << code << ' ' << enabled << ' ' << third << ' ' << isClick;
        calls.push_back(line.str());
    }
    bool FilterAllKeys(int hookType, platform::MessageTarget* window, std::uint32_t message) override
    {
        return Record("FilterAllKeys", hookType, window, message);
    }
    bool StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                         std::uint32_t delayMs) override
    {
        std::ostringstream line;
        line << std::hex << "StartTypingHook 0x" << startMessage << " 0x" << stopMessage << std::dec << ' '
             << delayMs;
        calls.push_back(line.str());
        return true;
    }
    bool StopTypingHook() override
    {
        calls.push_back("StopTypingHook");
        return true;
    }

private:
    bool Record(const char* name, int hookType, platform::MessageTarget* window, std::uint32_t message)
    {
        std::ostringstream line;
        line << name << ' ' << hookType << ' ' << (window == mainWindow ? "main" : "other") << " 0x"
             << std::hex << message;
        calls.push_back(line.str());
        return true;
    }
};

} // namespace tessaly::test
