// The speech engine on pocketsphinx: a capture thread cuts the sound into utterances by their energy,
// decodes each against the enabled grammar and, for the rejection step, against a loop of phones; a
// phrase whose sound fits the grammar much worse than the free phone loop is marked rejected.
#include "AudioSource.h"
#include "EngineFrontEnd.h"
#include "SmApi.h"
#include "VoiceDetector.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <sstream>
#include <thread>

namespace tessaly::speech::engine {
namespace {

namespace fs = std::filesystem;

constexpr int FrameSamples = AudioSource::SampleRateHz / 100; // 10 ms
// What one read asks for: short, since a command cannot be posted before its last read returns.
constexpr std::size_t ChunkSamples = 2 * FrameSamples;
constexpr int LevelEveryChunks = 5;
// Of the closing silence, this much is decoded with the utterance.
constexpr int TrailingFrames = 10;
constexpr std::size_t MaxHeardLines = 10000;

// The engine's own settings: "engine.ini" (name=value lines) in its folder; every value has a default.
struct EngineSettings
{
    std::string source = "microphone";
    std::string file;
    std::string hmm = "/usr/share/pocketsphinx/model/en-us/en-us";
    std::string dict = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";
    std::string phones = "/usr/share/pocketsphinx/model/en-us/en-us-phone.lm.bin";
    // Wide beams: some voices lose the right phrase with the decoder's defaults.
    std::string beam = "1e-80", wbeam = "1e-60", pbeam = "1e-80";
    std::string log = "/dev/null";
    // The loop of phones: its beam and the weight of its phone language model.
    std::string phoneBeam = "1e-20", phoneLw = "1.0";
    // Lines "-name=value": options of the grammar decoder, after the engine's own.
    std::vector<std::pair<std::string, std::string>> decoderOptions;
    // Below this the phrase is rejected: the per-frame difference of the acoustic log-likelihoods of the
    // grammar's and the phone loop's best paths, in the decoder's log units.
    double rejectBelow = -25.0;
    // A phrase is rejected when the phone loop hears more than this many times its phones (plus 3).
    double phoneRatio = 2.0;
    // The voice detector: how far above the background and how loud at least a frame of speech is.
    double aboveFloorDb = 6.0, lowestSpeechDb = 38.0;
    // Frames of silence that end an utterance, and the longest utterance that may be a command.
    double endSilenceFrames = 22, longestCommandFrames = 250;
    // Frames before the start of speech that are decoded with it.
    double preRollFrames = 25;

    static EngineSettings Read(const fs::path& folder)
    {
        EngineSettings settings;
        std::ifstream in(folder / "engine.ini");
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t equals = line.find('=');
            if (line.empty() || line[0] == '#' || equals == std::string::npos)
                continue;
            const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
            const std::map<std::string, std::string*> texts{
                {"source", &settings.source},       {"file", &settings.file},      {"hmm", &settings.hmm},
                {"dict", &settings.dict},           {"phones", &settings.phones},  {"beam", &settings.beam},
                {"wbeam", &settings.wbeam},         {"pbeam", &settings.pbeam},    {"log", &settings.log},
                {"phoneBeam", &settings.phoneBeam}, {"phoneLw", &settings.phoneLw}};
            const std::map<std::string, double*> numbers{
                {"rejectBelow", &settings.rejectBelow},
                {"phoneRatio", &settings.phoneRatio},
                {"aboveFloorDb", &settings.aboveFloorDb},
                {"lowestSpeechDb", &settings.lowestSpeechDb},
                {"endSilenceFrames", &settings.endSilenceFrames},
                {"preRollFrames", &settings.preRollFrames},
                {"longestCommandFrames", &settings.longestCommandFrames},
            };
            if (name.size() > 1 && name[0] == '-')
                settings.decoderOptions.emplace_back(name, value);
            else if (const auto text = texts.find(name); text != texts.end())
                *text->second = value;
            else if (const auto number = numbers.find(name); number != numbers.end())
                *number->second = std::strtod(value.c_str(), nullptr);
        }
        if (!settings.file.empty() && fs::path(settings.file).is_relative())
            settings.file = (folder / settings.file).string();
        return settings;
    }
};

struct DecoderDeleter
{
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

struct Hypothesis
{
    std::vector<std::string> words;
    long acousticScore = 0;
    int frames = 0;
    // The frames of words (not of silence or noise), and the posterior probability of the best path.
    int speechFrames = 0;
    double posterior = 0.0;
};

Hypothesis Decode(ps_decoder_t* decoder, const std::vector<std::int16_t>& samples)
{
    Hypothesis result;
    if (ps_start_utt(decoder) < 0)
        return result;
    ps_process_raw(decoder, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    std::int32_t score = 0;
    const char* text = ps_get_hyp(decoder, &score);
    result.frames = ps_get_n_frames(decoder);
    for (ps_seg_t* seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
        std::int32_t acoustic = 0, language = 0, back = 0;
        ps_seg_prob(seg, &acoustic, &language, &back);
        result.acousticScore += acoustic;
        const char* word = ps_seg_word(seg);
        int first = 0, last = 0;
        ps_seg_frames(seg, &first, &last);
        if (word && word[0] != '<' && word[0] != '[' && word[0] != '+')
            result.speechFrames += last - first + 1;
    }
    result.posterior = logmath_exp(ps_get_logmath(decoder), ps_get_prob(decoder));
    std::istringstream split(text ? text : "");
    for (std::string word; split >> word;)
        result.words.push_back(word);
    return result;
}

std::size_t CountWords(const char* text)
{
    std::istringstream split(text ? text : "");
    std::size_t count = 0;
    for (std::string word; split >> word;)
        ++count;
    return count;
}

// The number of phones in a word's pronunciation; the decoder hands the pronunciation over to its caller.
std::size_t PhoneCount(ps_decoder_t* decoder, const std::string& word)
{
    char* pronunciation = ps_lookup_word(decoder, word.c_str());
    const std::size_t count = CountWords(pronunciation);
    ckd_free(pronunciation);
    return count;
}

class SphinxBackend;
// The back end of the open session, for SmxSourceDrained.
SphinxBackend* current = nullptr;
std::mutex currentMutex;

class SphinxBackend final : public EngineBackend
{
public:
    explicit SphinxBackend(EngineHost& host) : host(host), settings(EngineSettings::Read(host.EngineFolder()))
    {}
    ~SphinxBackend() override
    {
        MicOff();
        std::lock_guard lock(currentMutex);
        if (current == this)
            current = nullptr;
    }

    int MicOn() override
    {
        MicOff();
        std::string error;
        std::unique_ptr<AudioSource> source =
            settings.source == "file" ? OpenFileSource(settings.file, error) : OpenMicrophone(error);
        if (!source) {
            std::fprintf(stderr, "speech engine: %s\n", error.c_str());
            return SM_RC_NO_AUDIO;
        }
        {
            std::lock_guard lock(mutex);
            stopping = false;
            consumed = 0;
            heard.clear();
            // Listening begins with the first SmRecognizeNextWord, once the grammar is enabled.
            waitingForNextWord = true;
            drained = false;
        }
        capture = std::thread([this, source = std::move(source)]() mutable { Run(*source); });
        return SM_RC_OK;
    }

    int MicOff() override
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (capture.joinable())
            capture.join();
        return SM_RC_OK;
    }

    int DefineGrammar(const std::string& name, const std::string& fsgFile) override
    {
        std::ifstream in(fsgFile, std::ios::binary);
        if (!in)
            return SM_RC_FAILED;
        std::ostringstream text;
        text << in.rdbuf();
        std::set<std::string> words;
        std::istringstream lines(text.str());
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string keyword, from, to, probability, word;
            if (fields >> keyword >> from >> to >> probability >> word && keyword == "TRANSITION")
                words.insert(word);
        }
        std::lock_guard lock(decoderMutex);
        // A decoder over only the grammar's words starts in a tenth of the time of the whole dictionary.
        Decoder decoder = MakeGrammarDecoder(words);
        if (!decoder)
            return SM_RC_FAILED;
        fsg_model_t* fsg = fsg_model_readfile(fsgFile.c_str(), ps_get_logmath(decoder.get()), 1.0);
        if (!fsg)
            return SM_RC_FAILED;
        const int set = ps_set_fsg(decoder.get(), name.c_str(), fsg);
        fsg_model_free(fsg);
        if (set < 0)
            return SM_RC_FAILED;
        grammarDecoder = std::move(decoder);
        grammarName = name;
        enabled.clear();
        annotations = ReadFsgAnnotations(text.str());
        return SM_RC_OK;
    }

    int EnableVocab(const std::string& name) override
    {
        std::lock_guard lock(decoderMutex);
        if (!grammarDecoder || name != grammarName || ps_set_search(grammarDecoder.get(), name.c_str()) < 0)
            return SM_RC_UNKNOWN_GRAMMAR;
        enabled = name;
        return SM_RC_OK;
    }

    int RecognizeNextWord() override
    {
        {
            std::lock_guard lock(mutex);
            waitingForNextWord = false;
        }
        wake.notify_all();
        return SM_RC_OK;
    }

    bool Drained()
    {
        std::lock_guard lock(mutex);
        return drained && !waitingForNextWord;
    }

    std::string Utterances()
    {
        std::lock_guard lock(mutex);
        std::string text;
        for (const std::string& line : heard)
            text += line + '\n';
        return text;
    }

private:
    Decoder MakeGrammarDecoder(const std::set<std::string>& words)
    {
        char dictPath[] = "/tmp/tessaly-speech-dict-XXXXXX";
        const int fd = mkstemp(dictPath);
        if (fd < 0)
            return nullptr;
        close(fd);
        {
            std::ifstream full(settings.dict);
            std::ofstream subset(dictPath);
            std::set<std::string> known;
            for (std::string line; std::getline(full, line);) {
                const std::size_t end = line.find_first_of(" \t(");
                if (end != std::string::npos && words.contains(line.substr(0, end))) {
                    subset << line << '\n';
                    known.insert(line.substr(0, end));
                }
            }
            if (known.size() < words.size()) {
                fs::remove(dictPath);
                return nullptr;
            }
        }
        // The first is taken for the program's name.
        std::vector<std::string> options{
            "smapi",      "-hmm",  settings.hmm,  "-dict",  dictPath,       "-cmn",   "current",     "-logfn",
            settings.log, "-beam", settings.beam, "-wbeam", settings.wbeam, "-pbeam", settings.pbeam};
        for (const auto& [name, value] : settings.decoderOptions) {
            options.push_back(name);
            options.push_back(value);
        }
        std::vector<char*> argv;
        for (std::string& option : options)
            argv.push_back(option.data());
        cmd_ln_t* config =
            cmd_ln_parse_r(nullptr, ps_args(), static_cast<int>(argv.size()), argv.data(), FALSE);
        Decoder decoder(config ? ps_init(config) : nullptr);
        if (config)
            cmd_ln_free_r(config);
        fs::remove(dictPath);
        return decoder;
    }

    ps_decoder_t* PhoneDecoder()
    {
        if (!phoneDecoder) {
            cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", settings.hmm.c_str(),
                                           "-allphone", settings.phones.c_str(), "-allphone_ci", "yes",
                                           "-beam", settings.phoneBeam.c_str(), "-pbeam",
                                           settings.phoneBeam.c_str(), "-lw", settings.phoneLw.c_str(),
                                           "-cmn", "current", "-logfn", settings.log.c_str(), nullptr);
            phoneDecoder.reset(config ? ps_init(config) : nullptr);
            if (config)
                cmd_ln_free_r(config);
        }
        return phoneDecoder.get();
    }

    // Capture thread: reads, posts levels, cuts utterances and hands each to Recognize.
    void Run(AudioSource& source)
    {
        std::vector<std::int16_t> chunk(ChunkSamples);
        std::deque<std::vector<std::int16_t>> preRoll;
        std::vector<std::int16_t> utterance;
        VoiceDetector detector({settings.aboveFloorDb, settings.lowestSpeechDb});
        enum class State
        {
            Silence,
            Speech,
            TooLong
        } state = State::Silence;
        int silentFrames = 0, speechFrames = 0, chunks = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !waitingForNextWord; });
                if (stopping)
                    return;
            }
            const std::size_t got = source.Read(chunk.data(), chunk.size());
            if (got == 0)
                break;
            consumed += got;
            double chunkEnergy = 0.0;
            for (std::size_t start = 0; start + FrameSamples <= got; start += FrameSamples) {
                const std::span<const std::int16_t> frame(chunk.data() + start, FrameSamples);
                double sum = 0.0;
                for (const std::int16_t s : frame)
                    sum += static_cast<double>(s) * s;
                chunkEnergy = std::max(chunkEnergy, std::sqrt(sum / FrameSamples));
                const bool speech = detector.IsSpeech(frame);
                if (state == State::Silence) {
                    preRoll.emplace_back(frame.begin(), frame.end());
                    if (preRoll.size() > static_cast<std::size_t>(settings.preRollFrames))
                        preRoll.pop_front();
                    speechFrames = speech ? speechFrames + 1 : 0;
                    if (speechFrames >= 3) {
                        state = State::Speech;
                        silentFrames = 0;
                        utteranceStart = consumed - got + start + FrameSamples -
                                         std::min<std::size_t>(consumed, preRoll.size() * FrameSamples);
                        utterance.clear();
                        for (const auto& earlier : preRoll)
                            utterance.insert(utterance.end(), earlier.begin(), earlier.end());
                        preRoll.clear();
                    }
                    continue;
                }
                silentFrames = speech ? 0 : silentFrames + 1;
                if (state == State::Speech) {
                    utterance.insert(utterance.end(), frame.begin(), frame.end());
                    // Longer than any command: other speech, or a noise that has not become background yet.
                    if (utterance.size() >
                        static_cast<std::size_t>(settings.longestCommandFrames) * FrameSamples)
                        state = State::TooLong;
                }
                if (silentFrames >= settings.endSilenceFrames) {
                    const bool heard = state == State::Speech;
                    state = State::Silence;
                    speechFrames = 0;
                    if (heard) {
                        // The closing silence is not decoded: it adds nothing but time.
                        utterance.resize(
                            utterance.size() -
                            std::min<std::size_t>(utterance.size(), static_cast<std::size_t>(std::max(
                                                                        0, silentFrames - TrailingFrames)) *
                                                                        FrameSamples));
                        Recognize(utterance);
                    }
                }
            }
            if (host.AudioLevelWanted() && ++chunks % LevelEveryChunks == 0) {
                Notification level;
                level.type = SM_MSG_AUDIO_LEVEL;
                level.audioLevel = static_cast<short>(std::min(100.0, 100.0 * chunkEnergy / 8000.0));
                host.Notify(std::move(level));
            }
        }
        if (state == State::Speech)
            Recognize(utterance);
        std::lock_guard lock(mutex);
        drained = true;
    }

    void Recognize(const std::vector<std::int16_t>& samples)
    {
        const auto began = std::chrono::steady_clock::now();
        std::array<double, 6> measures{};
        Notification result;
        result.type = SM_MSG_UTTERANCE_DONE;
        {
            std::lock_guard lock(decoderMutex);
            if (grammarDecoder && !enabled.empty()) {
                const Hypothesis heard = Decode(grammarDecoder.get(), samples);
                if (!heard.words.empty() && heard.frames > 0) {
                    result.type = SM_MSG_RECOGNIZED_PHRASE;
                    result.words = heard.words;
                    ps_decoder_t* phones = PhoneDecoder();
                    const Hypothesis loop = phones ? Decode(phones, samples) : Hypothesis{};
                    std::size_t phrasePhones = 0;
                    for (const std::string& word : heard.words)
                        phrasePhones += PhoneCount(grammarDecoder.get(), word);
                    std::size_t loopPhones = 0;
                    for (const std::string& phone : loop.words)
                        loopPhones += phone != "SIL" && phone.front() != '+';
                    const double perFrame =
                        static_cast<double>(heard.acousticScore - loop.acousticScore) / heard.frames;
                    const bool rejected = !phones || perFrame < settings.rejectBelow ||
                                          static_cast<double>(loopPhones) >
                                              settings.phoneRatio * static_cast<double>(phrasePhones) + 3.0;
                    result.phraseState = rejected ? SM_PHRASE_REJECTED : SM_PHRASE_ACCEPTED;
                    result.wordScores.assign(result.words.size(), std::lround(perFrame * 100.0));
                    measures = {perFrame,
                                static_cast<double>(loopPhones),
                                static_cast<double>(phrasePhones),
                                static_cast<double>(heard.speechFrames),
                                static_cast<double>(heard.frames),
                                heard.posterior};
                    if (const auto found = annotations.find(JoinWords(result.words));
                        found != annotations.end())
                        result.annotations = found->second;
                    if (!settings.log.empty() && settings.log != "/dev/null")
                        std::fprintf(stderr, "speech engine: \"%s\" %.1f per frame, %zu/%zu phones%s\n",
                                     JoinWords(result.words).c_str(), perFrame, loopPhones, phrasePhones,
                                     rejected ? ", rejected" : "");
                }
            }
        }
        {
            std::lock_guard lock(mutex);
            waitingForNextWord = true;
            RecordUtterance(result, began, measures);
        }
        host.Notify(std::move(result));
    }

    // Under the lock: one line for the diagnostics (see SmxUtterances).
    void RecordUtterance(const Notification& result, std::chrono::steady_clock::time_point began,
                         const std::array<double, 6>& measures)
    {
        std::ostringstream line;
        line << utteranceStart << ' ' << consumed << ' '
             << std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                      began)
                    .count()
             << ' ' << measures.size();
        for (const double measure : measures)
            line << ' ' << measure;
        line << ' ';
        if (result.type != SM_MSG_RECOGNIZED_PHRASE) {
            line << "none";
        } else {
            line << ((result.phraseState & SM_PHRASE_REJECTED) ? "rejected " : "accepted ");
            std::string joined;
            for (const PhraseAnnotation& annotation : result.annotations)
                joined += annotation.text;
            line << (joined.empty() ? "-" : joined) << ' ' << JoinWords(result.words);
        }
        heard.push_back(line.str());
        if (heard.size() > MaxHeardLines)
            heard.pop_front();
    }

    EngineHost& host;
    const EngineSettings settings;
    std::thread capture;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool waitingForNextWord = false;
    bool drained = false;
    // Samples read since the microphone went on, and the first sample of the utterance being heard.
    std::size_t consumed = 0, utteranceStart = 0;
    std::deque<std::string> heard;

    std::mutex decoderMutex;
    Decoder grammarDecoder;
    Decoder phoneDecoder;
    std::string grammarName;
    std::string enabled;
    std::map<std::string, std::vector<PhraseAnnotation>> annotations;
};

} // namespace

std::unique_ptr<EngineBackend> CreateEngineBackend(EngineHost& host)
{
    auto backend = std::make_unique<SphinxBackend>(host);
    std::lock_guard lock(currentMutex);
    current = backend.get();
    return backend;
}

} // namespace tessaly::speech::engine

extern "C" {

// For tests over a file source: 1 once the whole file was heard and its last phrase was answered with
// SmRecognizeNextWord.
int SmxSourceDrained(void)
{
    std::lock_guard lock(tessaly::speech::engine::currentMutex);
    return tessaly::speech::engine::current && tessaly::speech::engine::current->Drained() ? 1 : 0;
}

// For tests: one line per utterance since the microphone went on: its first sample, the sample read
// when it was decided, the microseconds the decoding took, the count of the measures of the decoding
// and the measures (per-frame score, the phone loop's phones, the phrase's phones, word frames, frames,
// posterior), then "none", or "accepted" or "rejected" with the joined annotations ("-" for none) and the
// words. The text stays valid until the next call.
const char* SmxUtterances(void)
{
    std::lock_guard lock(tessaly::speech::engine::currentMutex);
    static std::string text;
    text = tessaly::speech::engine::current ? tessaly::speech::engine::current->Utterances() : std::string();
    return text.c_str();
}
}
