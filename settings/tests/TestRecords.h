#pragma once

#include "FileProblem.h"
#include "ProfileRecords.h"
#include "SettingsMessages.h"

#include "SimClock.h"
#include "SimScheduler.h"

#include <string>
#include <vector>

namespace tessaly::test {

// A desktop that takes every call and does nothing: the cursor engine's settings need one.
class QuietDesktop final : public platform::DesktopInput
{
public:
    platform::Point GetCursorPos() const override { return {512, 384}; }
    void SetCursorPos(int, int) override {}
    void MoveRelative(int, int, std::uint32_t) override {}
    void Button(platform::MouseButton, bool, std::uint32_t) override {}
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 1024; }
    int ScreenHeight() const override { return 768; }
    platform::Rect DesktopRect() const override { return {0, 0, 1024, 768}; }
};

// Every settings record of a profile at its defaults, as the main window holds them.
struct OwnedRecords
{
    OwnedRecords()
    {
        clicks.SetDefaults();
        setup.profile = "Default";
    }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimClock clock{scheduler};
    QuietDesktop desktop;
    CursorEngine cursor{desktop};
    ClickSettings clicks;
    CursorBehavior behavior{clock};
    TrackingSettings tracking;
    SetupSettings setup;
    int registrations = 0;
    ProfileRecords records{cursor, clicks, behavior, tracking, setup, [this] { ++registrations; }};
};

// Records every message and answers questions from a queue (Yes when it is empty).
class RecordedMessages final : public SettingsMessages
{
public:
    struct Shown
    {
        int id;
        std::vector<std::string> arguments;
        // The reason's string id of a file problem, else 0.
        int reason = 0;
    };

    void Tell(int stringId, std::initializer_list<std::string_view> arguments) override
    {
        shown.push_back({stringId, {arguments.begin(), arguments.end()}});
    }
    bool Ask(int stringId, std::initializer_list<std::string_view> arguments, bool) override
    {
        shown.push_back({stringId, {arguments.begin(), arguments.end()}});
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void TellFileProblem(int stringId, const std::filesystem::path& file, int errorNumber) override
    {
        shown.push_back({stringId, {file.string()}, FileReasonId(errorNumber)});
    }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const Shown& message : shown)
            ids.push_back(message.id);
        return ids;
    }

    std::vector<Shown> shown;
    std::vector<bool> answers;
};

} // namespace tessaly::test
