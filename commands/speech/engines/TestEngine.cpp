// The scripted engine of the tests: no audio; the test says what was heard through the Smx calls below,
// which post their notification at once from the calling thread.
#include "EngineFrontEnd.h"
#include "SmApi.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace tessaly::speech::engine {
namespace {

class TestBackend;
// The back end of the open session, for the Smx calls.
TestBackend* current = nullptr;
std::mutex currentMutex;

class TestBackend final : public EngineBackend
{
public:
    explicit TestBackend(EngineHost& host) : host(host) {}
    ~TestBackend() override
    {
        std::lock_guard lock(currentMutex);
        if (current == this)
            current = nullptr;
    }

    int MicOn() override { return SM_RC_OK; }
    int MicOff() override { return SM_RC_OK; }
    int DefineGrammar(const std::string& name, const std::string& fsgFile) override
    {
        std::ifstream in(fsgFile, std::ios::binary);
        if (!in)
            return SM_RC_FAILED;
        std::ostringstream text;
        text << in.rdbuf();
        std::lock_guard lock(mutex);
        grammars[name] = ReadFsgAnnotations(text.str());
        return SM_RC_OK;
    }
    int EnableVocab(const std::string& name) override
    {
        std::lock_guard lock(mutex);
        if (!grammars.contains(name))
            return SM_RC_UNKNOWN_GRAMMAR;
        enabled = name;
        return SM_RC_OK;
    }
    int RecognizeNextWord() override { return SM_RC_OK; }

    // The phrase's annotations come from the enabled grammar, as a real engine's would.
    void Say(const std::string& words, unsigned long state)
    {
        Notification phrase;
        phrase.type = SM_MSG_RECOGNIZED_PHRASE;
        std::istringstream split(words);
        for (std::string word; split >> word;)
            phrase.words.push_back(word);
        phrase.wordScores.assign(phrase.words.size(), 100);
        phrase.phraseState = state;
        {
            std::lock_guard lock(mutex);
            const auto grammar = grammars.find(enabled);
            if (grammar != grammars.end()) {
                const auto found = grammar->second.find(JoinWords(phrase.words));
                if (found != grammar->second.end())
                    phrase.annotations = found->second;
            }
        }
        host.Notify(std::move(phrase));
    }

    EngineHost& host;

private:
    std::mutex mutex;
    std::map<std::string, std::map<std::string, std::vector<PhraseAnnotation>>> grammars;
    std::string enabled;
};

} // namespace

std::unique_ptr<EngineBackend> CreateEngineBackend(EngineHost& host)
{
    auto backend = std::make_unique<TestBackend>(host);
    std::lock_guard lock(currentMutex);
    current = backend.get();
    return backend;
}

} // namespace tessaly::speech::engine

using tessaly::speech::engine::current;
using tessaly::speech::engine::currentMutex;
using tessaly::speech::engine::Notification;

extern "C" {

// Words heard with a phrase state; annotations from the enabled grammar.
int SmxTestSay(const char* words, unsigned long phraseState)
{
    std::lock_guard lock(currentMutex);
    if (!current)
        return SM_RC_NOT_CONNECTED;
    current->Say(words ? words : "", phraseState);
    return SM_RC_OK;
}

// A phrase with the given annotation texts ('|' between them) and state, whatever the grammar says.
int SmxTestPhrase(const char* annotations, unsigned long phraseState)
{
    std::lock_guard lock(currentMutex);
    if (!current)
        return SM_RC_NOT_CONNECTED;
    Notification phrase;
    phrase.type = SM_MSG_RECOGNIZED_PHRASE;
    phrase.phraseState = phraseState;
    std::istringstream split(annotations ? annotations : "");
    for (std::string text; std::getline(split, text, '|');)
        phrase.annotations.push_back({text, 0, 0});
    current->host.Notify(std::move(phrase));
    return SM_RC_OK;
}

// Any other notification: type and audio level.
int SmxTestNotify(int type, short audioLevel)
{
    std::lock_guard lock(currentMutex);
    if (!current)
        return SM_RC_NOT_CONNECTED;
    Notification notification;
    notification.type = type;
    notification.audioLevel = audioLevel;
    current->host.Notify(std::move(notification));
    return SM_RC_OK;
}
}
