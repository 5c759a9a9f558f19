#include "CVVSpeechReco.h"
#include "SpeechTestSupport.h"

#include "SimMessageQueue.h"
#include "SimScheduler.h"
#include "SimTimers.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>

namespace tessaly::speech {
namespace {

using speechtest::LoadedLibrary;
using speechtest::MapSettings;

// What the spoken phrases of phrases.txt must post, in their order; most must (how well each voice is
// heard is measured by speech_accuracy_tests, this one voice only shows the way through the program).
const std::vector<int> Expected = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                   1008, 1009, 2000, 2001, 2002, 2005, 2003, 2004};

// The length of the longest common subsequence: how many phrases posted the right number in order.
std::size_t InOrder(const std::vector<int>& expected, const std::vector<int>& got)
{
    std::vector<std::vector<std::size_t>> length(expected.size() + 1,
                                                 std::vector<std::size_t>(got.size() + 1));
    for (std::size_t i = 1; i <= expected.size(); ++i)
        for (std::size_t j = 1; j <= got.size(); ++j)
            length[i][j] = expected[i - 1] == got[j - 1] ? length[i - 1][j - 1] + 1
                                                         : std::max(length[i - 1][j], length[i][j - 1]);
    return length[expected.size()][got.size()];
}

// The decoder's own libraries stay loaded for the whole test program, so that the leak checker can still
// name their frames after the engine library is unloaded (the decoder keeps one small list it never frees).
void KeepDecoderLibrariesLoaded()
{
    static const bool kept = [] {
        for (const char* library : {"libsphinxbase.so.3", "libpocketsphinx.so.3"})
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)kept;
}

// The real engine over a file source: an engine folder of its own with links to the built libraries and
// an engine.ini naming the file; the window thread is this test's thread.
class SpokenCommands : public ::testing::Test
{
protected:
    SpokenCommands()
        : folder(speechtest::MakeWorkFolder(
              TEST_WORK_DIR, ::testing::UnitTest::GetInstance()->current_test_info()->name(), GRAMMAR_FILE)),
          engineFolder(folder / "engine"), timers(scheduler), reco(settings, timers,
                                                                   {folder,
                                                                    nullptr,
                                                                    [this] {
                                                                        std::lock_guard lock(mutex);
                                                                        posted = true;
                                                                        wake.notify_all();
                                                                    },
                                                                    {}})
    {
        KeepDecoderLibrariesLoaded();
        std::filesystem::create_directories(engineFolder);
        for (const char* library : {"smapi.so", "vtbnfc31.so"})
            std::filesystem::create_symlink(std::filesystem::path(SPHINX_ENGINE_DIR) / library,
                                            engineFolder / library);
        settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName,
                           engineFolder.string());
        timers.SetHandler([this](int id) { reco.HandleTimer(id); });
        window.SetHandler([this](std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
            if (message == platform::UM_COMMAND)
                commands.push_back(static_cast<int>(wParam));
        });
    }

    void UseSource(const std::string& wavFile)
    {
        std::ofstream(engineFolder / "engine.ini")
            << "source=file\nfile=" << SPOKEN_DIR << "/" << wavFile << "\n";
    }

    // Runs the window thread's part until the engine has heard the whole file.
    void HearAll()
    {
        LoadedLibrary engine((engineFolder / "smapi.so").string());
        const auto drained = engine.Get<int()>("SmxSourceDrained");
        ASSERT_NE(drained, nullptr);
        ASSERT_TRUE(speechtest::HearUntilDrained(reco, window, mutex, wake, posted, drained,
                                                 std::chrono::seconds(25)))
            << "the engine did not finish the file";
    }

    std::filesystem::path folder, engineFolder;
    MapSettings settings;
    platform::sim::SimScheduler scheduler;
    platform::sim::SimTimers timers;
    platform::sim::SimMessageQueue window;
    std::mutex mutex;
    std::condition_variable wake;
    bool posted = false;
    CVVSpeechReco reco;
    std::vector<int> commands;
};

TEST_F(SpokenCommands, MostCommandPhrasesPostTheirNumbersAndOtherSpeechNothing)
{
    const std::size_t threads = speechtest::BaselineThreadCount();
    UseSource("phrases.wav");
    ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0);
    HearAll();
    reco.Stop();
    EXPECT_GE(InOrder(Expected, commands), 14u) << ::testing::PrintToString(commands);
    EXPECT_LE(commands.size(), Expected.size());
    ::testing::Test::RecordProperty("heard", ::testing::PrintToString(commands));

    commands.clear();
    UseSource("outside.wav");
    ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0);
    HearAll();
    reco.Stop();
    EXPECT_TRUE(commands.empty()) << ::testing::PrintToString(commands);

    EXPECT_FALSE(speechtest::IsLoaded((engineFolder / "smapi.so").string()));
    EXPECT_EQ(speechtest::SettledThreadCount(threads), threads);
}

TEST_F(SpokenCommands, StartAndStopRepeatedLeaveNoThreadOrLibrary)
{
    const std::size_t threads = speechtest::BaselineThreadCount();
    UseSource("outside.wav");
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0);
        reco.Stop();
        EXPECT_EQ(speechtest::SettledThreadCount(threads), threads);
        EXPECT_FALSE(speechtest::IsLoaded((engineFolder / "smapi.so").string()));
    }
}

} // namespace
} // namespace tessaly::speech
