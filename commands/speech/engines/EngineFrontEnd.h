#pragma once

#include "BnfGrammar.h"

#include <memory>
#include <string>
#include <vector>

// The engine side of the speech interface: the session, connection, replies and notifications are kept
// here once for every engine; an engine library adds only its back end (CreateEngineBackend).
namespace tessaly::speech::engine {

// One notification before it is posted: its type and what the getters of its reply give.
struct Notification
{
    int type = 0;
    int rc = 0;
    short audioLevel = 0;
    std::vector<std::string> words;
    std::vector<long> wordScores;
    unsigned long phraseState = 0;
    std::vector<PhraseAnnotation> annotations;
};

// What the session gives a back end. Safe to call from any thread.
class EngineHost
{
public:
    virtual ~EngineHost() = default;
    // Posted to the connected window; dropped without a recognizing connection.
    virtual void Notify(Notification notification) = 0;
    virtual bool AudioLevelWanted() const = 0;
    // The folder the engine library was loaded from.
    virtual std::string EngineFolder() const = 0;
};

// An engine's own part. The session calls it from the program's thread, never while holding its lock, so
// the back end may join its threads there; each call returns an SM_RC_ code.
class EngineBackend
{
public:
    virtual ~EngineBackend() = default;
    virtual int MicOn() = 0;
    // No notification is posted after it returns.
    virtual int MicOff() = 0;
    virtual int DefineGrammar(const std::string& name, const std::string& fsgFile) = 0;
    virtual int EnableVocab(const std::string& name) = 0;
    virtual int RecognizeNextWord() = 0;
};

// Defined by each engine library.
std::unique_ptr<EngineBackend> CreateEngineBackend(EngineHost& host);

} // namespace tessaly::speech::engine

extern "C" {
// Diagnostics of every engine: the calls made since the library was loaded or the log was cleared, one a
// line with their arguments.
const char* SmxCallLog(void);
void SmxClearCallLog(void);
}
