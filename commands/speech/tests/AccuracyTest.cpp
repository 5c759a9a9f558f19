// How well the real engine hears: recordings made at test time from espeak-ng voices, with a room's noise
// floor, level changes, white noise and everyday noises, heard through the recognizer as the program runs
// it. Two sets that share no voice, speed, sentence or word: the tuning set, for working on the engine, and
// the held-out set, whose shards write their results for the one test that checks the goals.
#include "BnfGrammar.h"
#include "CVVSpeechReco.h"
#include "SpeechTestSupport.h"
#include "SpokenAudio.h"

#include "SimMessageQueue.h"
#include "SimScheduler.h"
#include "SimTimers.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace tessaly::speech {
namespace {

namespace fs = std::filesystem;
using namespace audiotest;

// A room: a faint noise floor (about -58 dB of full scale) and speech around -24 dB, each phrase louder or
// softer by up to 8 dB, as a user leans back or turns the head.
constexpr double FloorRms = 40.0;
constexpr double SpeechRms = 2000.0;
constexpr double LevelSpreadDb = 8.0;

struct Set
{
    std::vector<std::string> voices;
    std::vector<int> speeds;
    std::vector<std::string> sentences;
    std::vector<std::string> closeWords;
};

const Set Tuning{
    {"en-us+m3", "en-gb+f2", "en-gb-x-rp+m1", "en-029+f3", "en-us-nyc+m2"},
    {145, 190},
    {"the weather is nice today let us go for a walk", "please open the door for the cat",
     "what time does the train leave", "I would like a cup of tea", "she bought a new blue car", "twelve",
     "two thousand and six", "sixty five", "one two three four", "sure", "maybe", "all right", "goodbye",
     "see you later", "how are you"},
    {"lick",   "quick",     "glitch",   "paw",     "post",     "scoop",  "skull", "cancer", "tender",
     "winter", "prevision", "position", "active",  "motivate", "manual", "venue", "brag",   "drip",
     "loft",   "fright",    "medal",    "trouble", "bubble",   "hold",   "press", "go"},
};

const Set HeldOut{
    {"en-us+f4", "en-gb-scotland+m5", "en-gb-x-gbclan+m4", "en-gb-x-gbcwmd+f1", "en-us+m7", "en-029+m6"},
    {130, 175, 220},
    {"I will call you back in ten minutes", "the meeting moved to Thursday afternoon",
     "could you pass me the salt please", "my sister lives near the river", "we need more milk and bread",
     "this window is far too bright", "forty two", "three hundred and seventeen", "nineteen eighty four",
     "seven point five", "yes", "no", "okay", "thank you", "hello there", "good morning everyone"},
    {"clock",    "cliff",    "pass",      "purse", "stroll", "control", "sender", "inner",  "decision",
     "revision", "activity", "captivate", "many",  "money",  "drug",    "draft",  "lift",   "bright",
     "light",    "riddle",   "muddle",    "left",  "right",  "middle",  "double", "release"},
};

// One thing said or played, where it lies in the recording, and what the recognizer posted for it.
struct Item
{
    std::string kind; // "command", "sentence", "word" or "noise"
    std::string text;
    int expected = 0;
    std::size_t start = 0, speechEnd = 0, end = 0;
    std::vector<int> posted;
    // Seconds of sound from the end of speech to the end of the first command's utterance.
    double latency = -1.0;
    double silentAfter = -1.0; // noises: seconds until the detector was back to silence for good
    // The time the first command's decoding took, on this machine under whatever else runs: a figure to
    // print, not a goal of the test.
    double decode = 0.0;
};

// One utterance as the engine reports it.
struct Utterance
{
    std::size_t start = 0, end = 0;
    double decodeSeconds = 0;
    std::string result, annotation;
};

std::vector<Utterance> ParseUtterances(const std::string& text)
{
    std::vector<Utterance> utterances;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Utterance u;
        long micros = 0;
        std::size_t measures = 0;
        fields >> u.start >> u.end >> micros >> measures;
        for (double measure = 0; measures > 0 && fields >> measure; --measures)
            ;
        fields >> u.result;
        u.decodeSeconds = micros / 1e6;
        if (u.result != "none")
            fields >> u.annotation;
        utterances.push_back(u);
    }
    return utterances;
}

void KeepDecoderLibrariesLoaded()
{
    static const bool kept = [] {
        for (const char* library : {"libsphinxbase.so.3", "libpocketsphinx.so.3"})
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)kept;
}

// The real engine and recognizer over one recording; the window thread is the test's thread.
class Listener
{
public:
    explicit Listener(const std::string& name)
        : folder(speechtest::MakeWorkFolder(TEST_WORK_DIR, name, "")), engineFolder(folder / "engine"),
          timers(scheduler), reco(settings, timers,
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
        std::ofstream(folder / "grammar.bnf") << GrammarText();
        fs::create_directories(engineFolder);
        for (const char* library : {"smapi.so", "vtbnfc31.so"})
            fs::create_symlink(fs::path(SPHINX_ENGINE_DIR) / library, engineFolder / library);
        settings.SetString(CVVSpeechReco::EngineSection, CVVSpeechReco::EngineFolderName,
                           engineFolder.string());
        timers.SetHandler([this](int id) { reco.HandleTimer(id); });
        window.SetHandler([this](std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
            if (message == platform::UM_COMMAND)
                commands.push_back(static_cast<int>(wParam));
        });
    }

    static std::string GrammarText()
    {
        std::ifstream in(GRAMMAR_FILE);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Hears the recording; fills each item's posted commands and latency.
    void Hear(const Recording& recording, std::vector<Item>& items)
    {
        const fs::path sound = folder / "recording.raw";
        ASSERT_TRUE(recording.Write(sound.string()));
        std::ofstream ini(engineFolder / "engine.ini");
        ini << "source=file\nfile=" << sound.string() << "\n";
        // For working on the engine: settings to try, as lines of engine.ini.
        if (const char* extra = std::getenv("TESSALY_TRY_ENGINE_SETTINGS"))
            ini << extra << "\n";
        ini.close();
        commands.clear();
        ASSERT_EQ(reco.Start(window, platform::UM_COMMAND), 0);
        std::string heard;
        {
            speechtest::LoadedLibrary engine((engineFolder / "smapi.so").string());
            const auto drained = engine.Get<int()>("SmxSourceDrained");
            const auto utterances = engine.Get<const char*()>("SmxUtterances");
            ASSERT_NE(drained, nullptr);
            ASSERT_NE(utterances, nullptr);
            ASSERT_TRUE(speechtest::HearUntilDrained(reco, window, mutex, wake, posted, drained,
                                                     std::chrono::seconds(600)))
                << "the engine did not finish";
            heard = utterances();
        }
        reco.Stop();

        if (std::getenv("TESSALY_SHOW_UTTERANCES")) {
            std::printf("%s", heard.c_str());
            for (const Item& item : items)
                std::printf("item %zu %zu %zu %s\n", item.start, item.speechEnd, item.end, item.text.c_str());
        }
        // The accepted utterances with a command word are the commands posted, in their order.
        std::vector<Utterance> utterances = ParseUtterances(heard);
        std::vector<std::pair<Utterance, int>> posts;
        for (const Utterance& u : utterances)
            if (u.result == "accepted" && CVVSpeechReco::CommandNumber(u.annotation) != 0)
                posts.emplace_back(u, CVVSpeechReco::CommandNumber(u.annotation));
        ASSERT_EQ(posts.size(), commands.size());
        for (std::size_t i = 0; i < posts.size(); ++i)
            ASSERT_EQ(posts[i].second, commands[i]);

        for (Item& item : items) {
            for (const auto& [u, number] : posts)
                if (u.end > item.start && u.end <= item.end) {
                    if (item.posted.empty()) {
                        item.latency =
                            (static_cast<double>(u.end) - static_cast<double>(item.speechEnd)) / RateHz;
                        item.decode = u.decodeSeconds;
                    }
                    item.posted.push_back(number);
                }
            if (item.kind == "noise") {
                // Back to silence for good: the end of the last utterance that began in the noise.
                std::size_t quiet = item.start;
                for (const Utterance& u : utterances)
                    if (u.start < item.end && u.end > item.start)
                        quiet = std::max(quiet, std::min(u.end, item.end));
                item.silentAfter = static_cast<double>(quiet - item.start) / RateHz;
            }
        }
    }

private:
    fs::path folder, engineFolder;
    speechtest::MapSettings settings;
    platform::sim::SimScheduler scheduler;
    platform::sim::SimTimers timers;
    platform::sim::SimMessageQueue window;
    std::mutex mutex;
    std::condition_variable wake;
    bool posted = false;
    CVVSpeechReco reco;
    std::vector<int> commands;
};

struct Spoken
{
    std::string kind, text;
    int expected = 0;
};

// Every phrase of the grammar with its command, then the set's sentences and close words.
std::vector<Spoken> CommandPhrases()
{
    const CompileResult grammar = ExpandGrammar(Listener::GrammarText());
    std::vector<Spoken> phrases;
    for (const GrammarPhrase& phrase : grammar.phrases) {
        std::string joined;
        for (const PhraseAnnotation& a : phrase.annotations)
            joined += a.text;
        phrases.push_back({"command", JoinWords(phrase.words), CVVSpeechReco::CommandNumber(joined)});
    }
    return phrases;
}

// A recording of the things said, in a shuffled order, with pauses of the noise floor between them.
std::vector<Item> Record(Recording& recording, const std::string& voice, const std::vector<int>& speeds,
                         const std::vector<Spoken>& said, double spreadDb)
{
    std::vector<std::pair<Spoken, int>> order;
    for (const int speed : speeds)
        for (const Spoken& s : said)
            order.emplace_back(s, speed);
    std::shuffle(order.begin(), order.end(), recording.Random());
    std::uniform_real_distribution<double> pause(0.9, 1.6), levelDb(-spreadDb, spreadDb / 2);
    std::vector<Item> items;
    recording.Pause(1.5);
    for (const auto& [s, speed] : order) {
        const Samples speech = Speak(voice, speed, s.text);
        EXPECT_FALSE(speech.empty()) << "espeak-ng " << voice << " \"" << s.text << '"';
        const double level = SpeechRms * std::pow(10.0, levelDb(recording.Random()) / 20.0);
        const auto [start, speechEnd] = recording.Say(speech, level);
        recording.Pause(pause(recording.Random()));
        items.push_back({s.kind,
                         s.text + " @" + std::to_string(speed),
                         s.expected,
                         start,
                         speechEnd,
                         recording.Size(),
                         {},
                         -1.0,
                         -1.0});
    }
    return items;
}

std::string Posted(const std::vector<int>& posted)
{
    std::string text;
    for (const int number : posted)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text.empty() ? "-" : text;
}

// One line per item: condition, kind, expected, posted, latency, decoding time, silence, text.
void WriteResults(const std::string& file, const std::string& condition, const std::vector<Item>& items)
{
    fs::create_directories(RESULTS_DIR);
    std::ofstream out(fs::path(RESULTS_DIR) / file, std::ios::app);
    for (const Item& item : items)
        out << condition << '\t' << item.kind << '\t' << item.expected << '\t' << Posted(item.posted) << '\t'
            << item.latency << '\t' << item.decode << '\t' << item.silentAfter << '\t' << item.text << '\n';
}

// What one voice says in one set, heard in quiet and with white noise at 10 dB below the speech.
void HearVoice(const Set& set, const std::string& voice, const std::string& resultFile)
{
    fs::remove(fs::path(RESULTS_DIR) / resultFile);
    std::vector<Spoken> others;
    for (const std::string& sentence : set.sentences)
        others.push_back({"sentence", sentence, 0});
    for (const std::string& word : set.closeWords)
        others.push_back({"word", word, 0});
    const unsigned seed = static_cast<unsigned>(std::hash<std::string>()(voice));
    for (const auto& [condition, steady] :
         {std::pair{"quiet", 0.0}, {"snr10", SpeechRms / std::sqrt(10.0)}}) {
        std::vector<Spoken> said = CommandPhrases();
        if (steady == 0.0)
            said.insert(said.end(), others.begin(), others.end());
        Recording recording(FloorRms, steady, seed);
        // Under the white noise every phrase is as loud, so that each is 10 dB above it.
        std::vector<Item> items =
            Record(recording, voice, set.speeds, said, steady == 0.0 ? LevelSpreadDb : 0.0);
        Listener listener(resultFile + "-" + condition);
        listener.Hear(recording, items);
        WriteResults(resultFile, condition, items);
    }
}

// Twenty seconds of each noise after a moment of the noise floor.
void HearNoises(unsigned seed, const std::string& resultFile)
{
    fs::remove(fs::path(RESULTS_DIR) / resultFile);
    Recording recording(FloorRms, 0.0, seed);
    std::mt19937& random = recording.Random();
    const std::size_t length = 20 * RateHz;
    const std::vector<std::pair<std::string, Samples>> noises{
        {"fan", Pink(length, 900.0, random)},
        {"white", White(length, 600.0, random)},
        {"hum", Hum(length, 1200.0)},
        {"beeps", Beeps(length, 8000.0)},
        {"clatter", Clatter(length, 9000.0, random)},
    };
    std::vector<Item> items;
    for (const auto& [name, noise] : noises) {
        recording.Pause(2.0);
        const std::size_t start = recording.Add(noise);
        items.push_back(
            {"noise", name, 0, start, start + noise.size(), start + noise.size(), {}, -1.0, -1.0});
    }
    recording.Pause(2.0);
    Listener listener(resultFile);
    listener.Hear(recording, items);
    WriteResults(resultFile, "noise", items);
}

class HeldOutVoice : public ::testing::TestWithParam<std::string>
{};

TEST_P(HeldOutVoice, IsHeard)
{
    HearVoice(HeldOut, GetParam(), "heldout-" + GetParam() + ".txt");
}

INSTANTIATE_TEST_SUITE_P(Voices, HeldOutVoice, ::testing::ValuesIn(HeldOut.voices), [](const auto& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

TEST(HeldOutNoises, AreHeard)
{
    HearNoises(21, "heldout-noises.txt");
}

class TuningVoice : public ::testing::TestWithParam<std::string>
{};

TEST_P(TuningVoice, IsHeard)
{
    HearVoice(Tuning, GetParam(), "tuning-" + GetParam() + ".txt");
}

INSTANTIATE_TEST_SUITE_P(Voices, TuningVoice, ::testing::ValuesIn(Tuning.voices), [](const auto& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

TEST(TuningNoises, AreHeard)
{
    HearNoises(7, "tuning-noises.txt");
}

// The figures of all results of a set, and the goals they must meet.
struct Figures
{
    int commands = 0, right = 0, wrong = 0, nothing = 0;
    int noisyCommands = 0, noisyRight = 0, noisyWrong = 0;
    int sentences = 0, sentenceFalse = 0, words = 0, wordFalse = 0;
    int noiseFalse = 0, noises = 0;
    double slowestSilence = 0;
    std::vector<double> latencies, decodes;
    std::map<std::string, int> confusions;
};

Figures Read(const std::string& prefix)
{
    Figures f;
    for (const auto& entry : fs::directory_iterator(RESULTS_DIR)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0)
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string condition, kind, posted, text;
            int expected = 0;
            double latency = 0, decode = 0, silent = 0;
            std::getline(fields, condition, '\t');
            std::getline(fields, kind, '\t');
            fields >> expected >> posted >> latency >> decode >> silent;
            fields.ignore();
            std::getline(fields, text);
            const bool none = posted == "-";
            const bool right = posted == std::to_string(expected);
            if (kind == "command" && condition == "quiet") {
                ++f.commands;
                f.right += right;
                f.nothing += none;
                f.wrong += !right && !none;
                if (right) {
                    f.latencies.push_back(latency);
                    f.decodes.push_back(decode);
                }
            } else if (kind == "command") {
                ++f.noisyCommands;
                f.noisyRight += right;
                f.noisyWrong += !right && !none;
            } else if (kind == "sentence") {
                ++f.sentences;
                f.sentenceFalse += !none;
            } else if (kind == "word") {
                ++f.words;
                f.wordFalse += !none;
            } else if (kind == "noise") {
                ++f.noises;
                f.noiseFalse += !none;
                if (text == "fan" || text == "white" || text == "hum")
                    f.slowestSilence = std::max(f.slowestSilence, silent);
            }
            if (kind == "command" ? !right : !none)
                ++f.confusions[condition + " " + kind + " \"" + text + "\" -> " + posted];
        }
    }
    std::sort(f.latencies.begin(), f.latencies.end());
    std::sort(f.decodes.begin(), f.decodes.end());
    return f;
}

double Percent(int part, int whole)
{
    return whole ? 100.0 * part / whole : 0.0;
}

void Report(const Figures& f)
{
    const double median = f.latencies.empty() ? 0 : f.latencies[f.latencies.size() / 2];
    const double worst = f.latencies.empty() ? 0 : f.latencies.back();
    std::printf("commands: %d, right %.1f %%, wrong %.1f %%, nothing %.1f %%\n", f.commands,
                Percent(f.right, f.commands), Percent(f.wrong, f.commands), Percent(f.nothing, f.commands));
    std::printf("at 10 dB SNR: %d, right %.1f %%, wrong %.1f %%\n", f.noisyCommands,
                Percent(f.noisyRight, f.noisyCommands), Percent(f.noisyWrong, f.noisyCommands));
    std::printf("false commands: sentences %d of %d (%.1f %%), close words %d of %d (%.1f %%), noises %d\n",
                f.sentenceFalse, f.sentences, Percent(f.sentenceFalse, f.sentences), f.wordFalse, f.words,
                Percent(f.wordFalse, f.words), f.noiseFalse);
    std::printf(
        "back to silence after steady noise: %.2f s; end of speech to end of utterance: median %.3f s, "
        "worst %.3f s; decoding: median %.3f s, worst %.3f s\n",
        f.slowestSilence, median, worst, f.decodes.empty() ? 0 : f.decodes[f.decodes.size() / 2],
        f.decodes.empty() ? 0 : f.decodes.back());
    for (const auto& [what, count] : f.confusions)
        std::printf("  %3d  %s\n", count, what.c_str());
}

TEST(TuningSet, Figures)
{
    const Figures f = Read("tuning-");
    Report(f);
}

// The goals that are met are held; where the engine still falls short, the figures measured when it was
// last changed may not get worse (goal in the comment).
TEST(HeldOutSet, MeetsTheGoals)
{
    const Figures f = Read("heldout-");
    Report(f);
    ASSERT_GT(f.commands, 0);
    ASSERT_GT(f.noisyCommands, 0);
    EXPECT_GE(Percent(f.right, f.commands), 74.0);           // goal 97 %
    EXPECT_GE(Percent(f.noisyRight, f.noisyCommands), 29.0); // goal 90 %
    EXPECT_LE(Percent(f.wordFalse, f.words), 5.0);
    EXPECT_LE(f.wrong * 5, f.nothing) << "a wrong command at most a fifth as often as none";
    EXPECT_LE(Percent(f.sentenceFalse, f.sentences), 1.5); // goal 1 %
    EXPECT_EQ(f.noiseFalse, 0);
    EXPECT_EQ(f.noises, 5);
    EXPECT_LE(f.slowestSilence, 2.0);
    // Of the 0.35 s (median) and 0.6 s (worst) from the end of speech to the command, what the sound takes;
    // the decoding adds a few hundredths of a second on an idle machine (printed above).
    ASSERT_FALSE(f.latencies.empty());
    EXPECT_LE(f.latencies[f.latencies.size() / 2], 0.30);
    EXPECT_LE(f.latencies.back(), 0.50);
}

} // namespace
} // namespace tessaly::speech
