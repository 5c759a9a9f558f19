#include "CoreFixture.h"

#include "CSpeechReco.h"

#include "AtomicFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace tessaly {
namespace {

// A recognizer whose start succeeds or fails as the test says.
class ScriptedRecognizer final : public speech::CSpeechReco
{
public:
    using CSpeechReco::CSpeechReco;
    int Start(platform::MessageTarget&, std::uint32_t message) override
    {
        startedWith.push_back(message);
        return startResult;
    }
    void Stop() override { ++stops; }
    std::optional<speech::EngineRefusal> Refusal() const override { return refusal; }

    int startResult = 0;
    std::optional<speech::EngineRefusal> refusal;
    std::vector<std::uint32_t> startedWith;
    int stops = 0;
};

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The core with a recognizer and the real disk, in a fresh program folder with an empty "Profiles" folder.
class SpeechWiringTest : public MainWindowCoreTest
{
protected:
    SpeechWiringTest() : previous(std::filesystem::current_path())
    {
        // The process id keeps test processes that ctest runs side by side out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("tessaly-speech-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "Profiles");
        std::filesystem::current_path(folder);
    }
    ~SpeechWiringTest() override
    {
        core.reset();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // Starts the core with the init file's profile asking for speech (or not).
    void StartCore(bool profileAsksSpeech)
    {
        auto driver = std::make_unique<platform::sim::SimCamera>(log);
        driver->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        MainWindowServices services{clock,  desktop, window,        shell,        workers,
                                    timers, cursors, accessibility, &keyboardHook};
        services.disk = &disk;
        services.speech = &recognizer;
        services.loadStartupProfile = [this, profileAsksSpeech] {
            core->Clicks().speechReco = profileAsksSpeech;
            // The first start saved the default profile already; its file comes back only from a new save.
            std::filesystem::remove("Profiles/Default.xml");
        };
        core = std::make_unique<MainWindowCore>(services, std::move(driver));
        core->OnInitDialog();
    }

    std::filesystem::path previous;
    std::filesystem::path folder;
    DiskWriter disk;
    ScriptedRecognizer recognizer{timers};
};

// A missing engine and one refused because others could change it are told apart, the refused one with
// the file or folder at fault.
TEST_F(SpeechWiringTest, AFailedStartTellsTurnsSpeechOffAndSavesTheProfileAtOnce)
{
    using Cause = speech::EngineRefusal::Cause;
    const struct
    {
        std::optional<speech::EngineRefusal> refusal;
        int message;
    } cases[] = {
        {std::nullopt, IDS_SPEECH_FAILED},
        {speech::EngineRefusal{Cause::OtherOwner, "/opt/engine/smapi.so"}, IDS_SPEECH_ENGINE_NOT_OWNED},
        {speech::EngineRefusal{Cause::WritableByOthers, "/tmp/engine"}, IDS_SPEECH_ENGINE_WRITABLE},
    };
    for (const auto& c : cases) {
        recognizer.startResult = speech::EFail;
        recognizer.startedWith.clear();
        recognizer.refusal = c.refusal;
        shell.shown.clear();
        shell.texts.clear();
        StartCore(true);
        EXPECT_EQ(recognizer.startedWith, std::vector<std::uint32_t>{platform::UM_COMMAND});
        ASSERT_EQ(shell.shown, std::vector<int>{c.message});
        if (c.refusal) {
            EXPECT_NE(shell.texts.front().find(c.refusal->path), std::string::npos) << shell.texts.front();
        }
        EXPECT_FALSE(core->Clicks().speechReco);
        EXPECT_FALSE(core->IsProfileModified());
        EXPECT_NE(FileText("Profiles/Default.xml").find("<speechReco>0</speechReco>"), std::string::npos);
        core->OnDestroy();
        core.reset();
    }
}

TEST_F(SpeechWiringTest, SpeechRunsWhenTheProfileAsksAndStopsAtTheEnd)
{
    struct Case
    {
        bool asks;
        std::size_t starts;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        recognizer.startedWith.clear();
        recognizer.stops = 0;
        shell.shown.clear();
        StartCore(c.asks);
        EXPECT_EQ(recognizer.startedWith.size(), c.starts) << c.asks;
        EXPECT_TRUE(shell.shown.empty());
        EXPECT_EQ(core->Clicks().speechReco, c.asks);
        // Nothing was saved: the profile stays as the user left it.
        EXPECT_FALSE(std::filesystem::exists("Profiles/Default.xml"));
        core->OnDestroy();
        EXPECT_EQ(recognizer.stops, 1);
        core.reset();
    }
}

} // namespace
} // namespace tessaly
