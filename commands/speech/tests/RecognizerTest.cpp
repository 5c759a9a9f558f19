#include "CVVSpeechReco.h"
#include "SetSpeech.h"
#include "SpeechTestSupport.h"

#include "SimMessageQueue.h"
#include "SimScheduler.h"
#include "SimTimers.h"
#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessaly::speech {
namespace {

using namespace testing;
using speechtest::LoadedLibrary;
using speechtest::MapSettings;

const std::string EngineDir = TEST_ENGINE_DIR;
const std::string EngineLibrary = EngineDir + "/smapi.so";

class Recognizer : public Test
{
protected:
    Recognizer()
        : folder(speechtest::MakeWorkFolder(
              TEST_WORK_DIR, UnitTest::GetInstance()->current_test_info()->name(), GRAMMAR_FILE)),
          timers(scheduler), reco(settings, timers, {folder, &compilerOutput, {}, {}})
    {
        settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName, EngineDir);
        timers.SetHandler([this](int id) { reco.HandleTimer(id); });
        window.SetHandler([this](std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
            if (message == platform::UM_COMMAND)
                commands.push_back(static_cast<int>(wParam));
        });
    }

    // Hands the engine's notifications to the recognizer and its posts to the window.
    void Dispatch()
    {
        reco.DispatchPending();
        window.DispatchAll();
    }
    std::vector<std::string> Calls() const
    {
        LoadedLibrary engine(EngineLibrary);
        const auto log = engine.Get<const char*()>("SmxCallLog");
        std::vector<std::string> lines;
        std::istringstream split(log ? log() : "");
        for (std::string line; std::getline(split, line);)
            lines.push_back(line);
        return lines;
    }
    void ClearCalls() const
    {
        LoadedLibrary engine(EngineLibrary);
        if (const auto clear = engine.Get<void()>("SmxClearCallLog"))
            clear();
    }
    void Say(const char* words, unsigned long state)
    {
        LoadedLibrary engine(EngineLibrary);
        ASSERT_EQ(engine.Get<int(const char*, unsigned long)>("SmxTestSay")(words, state), SM_RC_OK);
    }
    void Phrase(const char* annotations, unsigned long state)
    {
        LoadedLibrary engine(EngineLibrary);
        ASSERT_EQ(engine.Get<int(const char*, unsigned long)>("SmxTestPhrase")(annotations, state), SM_RC_OK);
    }
    void Notify(int type, short level)
    {
        LoadedLibrary engine(EngineLibrary);
        ASSERT_EQ(engine.Get<int(int, short)>("SmxTestNotify")(type, level), SM_RC_OK);
    }
    std::vector<std::string> ConnectCalls() const
    {
        return {"SmApiVersionCheck 8.0 -> 0",
                "SmConnect applicationName=\"grammar\" recognize=1 navigator=0 windowHandle=window "
                "connectionId=1000 userId=\"\" enrollId=\"\" task=\"\" -> 0",
                "SmGetLanguages -> 0",
                "SmGetUserId -> 0",
                "SmGetEnrollId -> 0",
                "SmGetTask -> 0",
                "SmSet 12 1 -> 0",
                "SmMicOn -> 0"};
    }
    std::vector<std::string> DefineCalls() const
    {
        return {"SmDefineGrammar tessaly_grammar " + (folder / "grammar.fsg").string() + " 0 -> 0",
                "SmEnableVocab tessaly_grammar -> 0", "SmRecognizeNextWord -> 0"};
    }

    std::filesystem::path folder;
    MapSettings settings;
    platform::sim::SimScheduler scheduler;
    platform::sim::SimTimers timers;
    platform::sim::SimMessageQueue window;
    std::ostringstream compilerOutput;
    CVVSpeechReco reco;
    std::vector<int> commands;
};

TEST_F(Recognizer, WithoutAnEngineSpeechFailsAndReportsOnlyWhenAsked)
{
    const std::filesystem::path noCompiler = folder / "half-engine";
    std::filesystem::create_directories(noCompiler);
    std::filesystem::create_symlink(EngineLibrary, noCompiler / "smapi.so");
    const struct
    {
        const char* what;
        std::string engineFolder;
    } cases[] = {
        {"no folder stored", ""},
        {"folder without libraries", folder.string()},
        {"no grammar compiler", noCompiler.string()},
        {"longer than 260 bytes", EngineDir + "/" + std::string(300, 'x')},
    };
    for (const auto& c : cases) {
        settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName, c.engineFolder);
        for (const bool report : {true, false}) {
            std::vector<int> shown;
            EXPECT_EQ(SetSpeech(reco, window, true, report, [&](int id) { shown.push_back(id); }), EFail)
                << c.what;
            EXPECT_EQ(shown, report ? std::vector<int>{SpeechFailedMessageId} : std::vector<int>{}) << c.what;
            EXPECT_FALSE(reco.IsRunning());
            EXPECT_FALSE(timers.IsRunning(CVVSpeechReco::WatchdogTimerId));
        }
    }
    EXPECT_FALSE(speechtest::IsLoaded(EngineLibrary));
}

// An engine that other users could have changed is never loaded, whatever part of its path they could
// change, and the refusal names the cause and the file or folder at fault.
TEST_F(Recognizer, AnEngineOthersCouldChangeIsNotLoadedAndTheCauseIsNamed)
{
    namespace fs = std::filesystem;
    using Cause = EngineRefusal::Cause;
    const bool root = geteuid() == 0;
    constexpr uid_t Nobody = 65534;
    // A copy of the test engine in folder/name (made with the given mode), so it loads apart from others.
    const auto engineCopy = [&](const fs::path& where) {
        fs::create_directories(where);
        for (const char* library : {"smapi.so", "vtbnfc31.so"})
            fs::copy_file(fs::path(EngineDir) / library, where / library);
        return where;
    };
    const struct
    {
        const char* what;
        bool needsRoot;
        // Makes the engine folder to store; gives the path the refusal must name.
        std::function<std::pair<fs::path, fs::path>(const fs::path&)> make;
        std::optional<Cause> cause;
    } cases[] = {
        {"folder anyone may write", false,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "engine");
             chmod(engine.c_str(), 0777);
             return std::pair{engine, engine};
         },
         Cause::WritableByOthers},
        {"shared folder with the sticky bit", false,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "engine");
             chmod(engine.c_str(), 01777);
             return std::pair{engine, engine};
         },
         Cause::WritableByOthers},
        {"folder of another user", true,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "engine");
             EXPECT_EQ(chown(engine.c_str(), Nobody, Nobody), 0);
             return std::pair{engine, engine};
         },
         Cause::OtherOwner},
        {"library of another user", true,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "engine");
             EXPECT_EQ(chown((engine / "smapi.so").c_str(), Nobody, Nobody), 0);
             return std::pair{engine, engine / "smapi.so"};
         },
         Cause::OtherOwner},
        {"library the group may write", false,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "engine");
             chmod((engine / "smapi.so").c_str(), 0775);
             return std::pair{engine, engine / "smapi.so"};
         },
         Cause::WritableByOthers},
        {"compiler anyone may write", false,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "engine");
             chmod((engine / "vtbnfc31.so").c_str(), 0757);
             return std::pair{engine, engine / "vtbnfc31.so"};
         },
         Cause::WritableByOthers},
        {"a folder above anyone may write", false,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "open" / "engine");
             chmod((base / "open").c_str(), 0777);
             return std::pair{engine, base / "open"};
         },
         Cause::WritableByOthers},
        {"a link in a folder anyone may write", false,
         [&](const fs::path& base) {
             const fs::path engine = engineCopy(base / "engine");
             fs::create_directories(base / "open");
             fs::create_directory_symlink(engine, base / "open" / "link");
             chmod((base / "open").c_str(), 0777);
             return std::pair{base / "open" / "link", base / "open"};
         },
         Cause::WritableByOthers},
        {"library linked from another user's folder", true,
         [&](const fs::path& base) {
             const fs::path theirs = engineCopy(base / "theirs");
             EXPECT_EQ(chown(theirs.c_str(), Nobody, Nobody), 0);
             fs::create_directories(base / "engine");
             for (const char* library : {"smapi.so", "vtbnfc31.so"})
                 fs::create_symlink(theirs / library, base / "engine" / library);
             return std::pair{base / "engine", theirs};
         },
         Cause::OtherOwner},
        // Below a shared folder of root's with the sticky bit, as /tmp is, a folder of the user's is safe.
        {"own folder below a sticky one of root's", true,
         [&](const fs::path& base) {
             fs::create_directories(base / "tmp");
             chmod((base / "tmp").c_str(), 01777);
             const fs::path engine = engineCopy(base / "tmp" / "engine");
             return std::pair{engine, fs::path{}};
         },
         std::nullopt},
    };
    int round = 0;
    for (const auto& c : cases) {
        if (c.needsRoot && !root)
            continue;
        const fs::path base = folder / ("trust-" + std::to_string(round++));
        const auto [engine, atFault] = c.make(base);
        settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName, engine.string());
        const int result = reco.Start(window, platform::UM_COMMAND);
        if (c.cause) {
            EXPECT_EQ(result, EFail) << c.what;
            EXPECT_EQ(reco.Refusal(), (EngineRefusal{*c.cause, atFault.string()})) << c.what;
            EXPECT_FALSE(reco.IsRunning()) << c.what;
            EXPECT_FALSE(speechtest::IsLoaded((engine / "smapi.so").string())) << c.what;
        } else {
            EXPECT_EQ(result, 0) << c.what;
            EXPECT_EQ(reco.Refusal(), std::nullopt) << c.what;
            reco.Stop();
        }
        // Let the test folder be removed again.
        for (const auto& entry : fs::recursive_directory_iterator(base))
            if (!entry.is_symlink())
                chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
    }
    // A missing engine is no refusal: the plain message says what is needed.
    settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName, folder.string());
    EXPECT_EQ(reco.Start(window, platform::UM_COMMAND), EFail);
    EXPECT_EQ(reco.Refusal(), std::nullopt);
}

TEST_F(Recognizer, TheProgramsOwnEngineServesWhileNoneIsStoredAndAStoredOneWins)
{
    CVVSpeechReco withEngine(settings, timers, {folder, &compilerOutput, {}, EngineDir});
    settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName, "");
    EXPECT_EQ(withEngine.Start(window, platform::UM_COMMAND), 0);
    withEngine.Stop();
    settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName, folder.string());
    EXPECT_EQ(withEngine.Start(window, platform::UM_COMMAND), EFail) << "the stored folder has no engine";
}

TEST_F(Recognizer, StartProbesConnectsCompilesAndEnablesTheGrammar)
{
    ASSERT_EQ(SetSpeech(reco, window, true, true, {}), 0);
    std::vector<std::string> expected = {
        "SmApiVersionCheck 8.0 -> 0",
        "SmOpen -> 0",
        "SmConnect applicationName=\"grammar\" database=1 windowHandle=window connectionId=1000 -> 0",
        "SmQueryLanguages -> 0",
        "SmGetLanguages -> 0",
        "SmDisconnect -> 0",
        "SmClose -> 0",
        "SmApiVersionCheck 8.0 -> 0",
        "SmOpen -> 0",
    };
    const auto connect = ConnectCalls();
    expected.insert(expected.end(), connect.begin() + 1, connect.end());
    const auto define = DefineCalls();
    expected.insert(expected.end(), define.begin(), define.end());
    EXPECT_EQ(Calls(), expected);
    EXPECT_TRUE(std::filesystem::exists(folder / "grammar.fsg"));
    EXPECT_TRUE(timers.IsRunning(CVVSpeechReco::WatchdogTimerId));
    EXPECT_EQ(compilerOutput.str(), "");

    ClearCalls();
    EXPECT_EQ(SetSpeech(reco, window, false, true, {}), 0);
    EXPECT_FALSE(timers.IsRunning(CVVSpeechReco::WatchdogTimerId));
    EXPECT_FALSE(speechtest::IsLoaded(EngineLibrary));
}

TEST_F(Recognizer, PhrasesPostTheirCommandNumbers)
{
    ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0);
    const struct
    {
        const char* what;
        const char* words;       // heard words, annotated by the grammar
        const char* annotations; // or annotations given outright
        unsigned long state;
        std::vector<int> posted;
    } cases[] = {
        {"left click", "left click", nullptr, SM_PHRASE_ACCEPTED, {1000}},
        {"another phrase of the same command", "context menu", nullptr, 0, {1003}},
        {"rejected", "left click", nullptr, SM_PHRASE_REJECTED | SM_PHRASE_ACCEPTED, {}},
        {"ENTER is found although tested before PRECISION and ACTIVATE", nullptr, "ENTER", 0, {2005}},
        {"precision", "precision mode", nullptr, 0, {2003}},
        {"activate", "activate", nullptr, 0, {2004}},
        {"annotations are joined", nullptr, "DOUBLE_|CLICK", 0, {1009}},
        {"letter case counts", nullptr, "enter", 0, {}},
        {"words outside the grammar", "open the door", nullptr, 0, {}},
        {"two command words", nullptr, "PAUSE|SCROLL", 0, {}},
    };
    for (const auto& c : cases) {
        commands.clear();
        ClearCalls();
        if (c.words)
            Say(c.words, c.state);
        else
            Phrase(c.annotations, c.state);
        Dispatch();
        EXPECT_EQ(commands, c.posted) << c.what;
        const auto calls = Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "SmRecognizeNextWord -> 0") << c.what;
    }

    // An utterance without a phrase asks for the next word; an audio level is only kept.
    ClearCalls();
    Notify(SM_MSG_UTTERANCE_DONE, 0);
    Notify(SM_MSG_AUDIO_LEVEL, 42);
    Dispatch();
    EXPECT_THAT(Calls(), ElementsAre("SmReceiveMsg -> 0", "SmGetMsgType -> 0", "SmGetRc -> 0",
                                     "SmRecognizeNextWord -> 0", "SmReceiveMsg -> 0", "SmGetMsgType -> 0",
                                     "SmGetRc -> 0", "SmGetAudioLevel -> 0"));
    EXPECT_EQ(reco.AudioLevel(), 42);
    reco.Stop();
}

TEST_F(Recognizer, AMinuteWithoutAudioLevelRebuildsTheConnectionAtTheNextCheck)
{
    ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0);
    ClearCalls();
    scheduler.Advance(CVVSpeechReco::WatchdogPeriodMs); // first check: the level of the start counts
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(reco.AudioLevel(), -1);

    scheduler.Advance(CVVSpeechReco::WatchdogPeriodMs / 2);
    Notify(SM_MSG_AUDIO_LEVEL, 7);
    Dispatch();
    ClearCalls();
    scheduler.Advance(CVVSpeechReco::WatchdogPeriodMs / 2); // a level came in this period
    EXPECT_THAT(Calls(), IsEmpty());

    scheduler.Advance(CVVSpeechReco::WatchdogPeriodMs - 1);
    EXPECT_THAT(Calls(), IsEmpty());
    scheduler.Advance(1);
    std::vector<std::string> expected = {"SmMicOff -> 0", "SmDisconnect -> 0"};
    const auto connect = ConnectCalls();
    expected.insert(expected.end(), connect.begin(), connect.end());
    const auto define = DefineCalls();
    expected.insert(expected.end(), define.begin(), define.end());
    EXPECT_EQ(Calls(), expected); // neither closed nor opened, not compiled again

    // The rebuilt connection still hears, and the watchdog keeps watching.
    Say("scroll mode", 0);
    Dispatch();
    EXPECT_THAT(commands, ElementsAre(2002));
    EXPECT_TRUE(timers.IsRunning(CVVSpeechReco::WatchdogTimerId));
    ClearCalls();
    scheduler.Advance(2 * CVVSpeechReco::WatchdogPeriodMs);
    EXPECT_THAT(Calls(), Contains("SmMicOff -> 0"));
    reco.Stop();
}

TEST_F(Recognizer, AGrammarThatDoesNotCompileIsReportedOnTheOutputAndNothingIsPosted)
{
    const std::filesystem::path bnf = folder / "grammar.bnf";
    const struct
    {
        const char* what;
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {"broken", [&] { std::ofstream(bnf) << "<commands> = left click {LEFT_CLICK}\n"; },
         "grammar line 2: expected ';' at the end of <commands>"},
        // A pipe would be waited on for ever, and an endless file read for ever.
        {"a pipe", [&] { ASSERT_EQ(mkfifo(bnf.c_str(), 0600), 0); }, "grammar.bnf is not a file"},
        {"too large",
         [&] { std::ofstream(bnf) << "<commands> = left click {LEFT_CLICK} ;" << std::string(3 << 20, '#'); },
         "the grammar is larger than 1024 KiB"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(bnf);
        c.make();
        compilerOutput.str("");
        ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0) << c.what;
        EXPECT_THAT(compilerOutput.str(), HasSubstr(c.message)) << c.what;
        EXPECT_TRUE(reco.IsRunning());
        Say("left click", 0);
        Dispatch();
        EXPECT_THAT(commands, IsEmpty()) << c.what;
        reco.Stop();
    }
}

TEST_F(Recognizer, StartAndStopRepeatedLeaveNoLibraryAndDropLateNotifications)
{
    const std::size_t threads = speechtest::BaselineThreadCount();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0);
        ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0); // again while running
        Say("pause", 0);
        reco.Stop();
        Dispatch(); // the notification of the stopped engine is gone with it
        EXPECT_FALSE(speechtest::IsLoaded(EngineLibrary));
        EXPECT_FALSE(timers.IsRunning(CVVSpeechReco::WatchdogTimerId));
    }
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_EQ(speechtest::SettledThreadCount(threads), threads);
    reco.Stop(); // stopping a stopped recognizer does nothing
}

} // namespace
} // namespace tessaly::speech
