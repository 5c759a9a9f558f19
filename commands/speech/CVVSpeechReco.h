#pragma once

#include "CSpeechReco.h"
#include "SpeechEngine.h"

#include <array>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace platform {
class SettingsStore;
}

namespace tessaly::speech {

// The recognizer over an engine of the Speech Manager shape, loaded from the engine folder that the settings
// store names (only where no other user could have changed it, see OpenTrustedLibrary): it compiles and
// enables the command grammar, posts the command number of each accepted phrase to the target window and
// rebuilds the connection when a minute passes without an audio level. Window thread only; the engine's
// notifications reach it through the hidden window's queue.
class CVVSpeechReco final : public CSpeechReco
{
public:
    // Where the engine folder is stored (the "Bin" value of the engine's directories).
    static constexpr const char* EngineSection = "SpeechEngine\\Directories";
    static constexpr const char* EngineFolderName = "Bin";
    static constexpr std::size_t MaxEngineFolderBytes = 260;
    static constexpr long ConnectionId = 1000;
    static constexpr int WatchdogTimerId = 500;
    static constexpr int WatchdogPeriodMs = 60000;
    static constexpr long GrammarFlags = VT_FSG_ANNOTATIONS | VT_FSG_REPLACE; // 288
    static constexpr const char* GrammarName = "tessaly_grammar";
    static constexpr unsigned long RejectedBit = 0x2;

    struct CommandWord
    {
        std::string_view word;
        int number;
    };
    // Compared in this order; the first equal word gives the command number.
    static constexpr std::array<CommandWord, 16> CommandWords{{
        {"LEFT_CLICK", 1000},
        {"LEFT_DOWN", 1001},
        {"LEFT_UP", 1002},
        {"RIGHT_CLICK", 1003},
        {"RIGHT_DOWN", 1004},
        {"RIGHT_UP", 1005},
        {"MIDDLE_CLICK", 1006},
        {"MIDDLE_DOWN", 1007},
        {"MIDDLE_UP", 1008},
        {"DOUBLE_CLICK", 1009},
        {"PAUSE", 2000},
        {"CENTER", 2001},
        {"SCROLL", 2002},
        {"ENTER", 2005},
        {"PRECISION", 2003},
        {"ACTIVATE", 2004},
    }};
    // The command number of joined annotation text; 0 for none.
    static int CommandNumber(std::string_view joined);

    struct Options
    {
        // The folder of "grammar.bnf" and "grammar.fsg"; empty means the current directory at each start.
        std::filesystem::path grammarFolder;
        // Where the compiler's message goes when the grammar does not compile; none means standard output.
        std::ostream* compilerOutput = nullptr;
        std::function<void()> wake;
        // The engine that comes with the program, used while no engine folder is stored; empty for none.
        std::string installedEngineFolder;
    };

    CVVSpeechReco(const platform::SettingsStore& settings, platform::Timers& timers, Options options);
    CVVSpeechReco(const platform::SettingsStore& settings, platform::Timers& timers)
        : CVVSpeechReco(settings, timers, Options{})
    {}
    ~CVVSpeechReco() override;

    int Start(platform::MessageTarget& target, std::uint32_t message) override;
    void Stop() override;

    std::optional<EngineRefusal> Refusal() const override { return refusal; }
    bool IsRunning() const { return engine != nullptr; }
    short AudioLevel() const { return audioLevel; }

protected:
    void OnTimer(int id) override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    void Probe();
    void Connect();
    void CompileGrammar();
    void DefineGrammar();
    void OnPhrase(SmHandle reply);
    std::filesystem::path GrammarPath(const char* fileName) const;

    const platform::SettingsStore& settings;
    Options options;
    std::unique_ptr<SpeechEngine> engine;
    std::optional<EngineRefusal> refusal;
    platform::MessageTarget* target = nullptr;
    std::uint32_t message = 0;
    short audioLevel = 0;
    int restarting = 0;
};

} // namespace tessaly::speech
