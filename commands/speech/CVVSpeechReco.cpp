#include "CVVSpeechReco.h"

#include "platform/SettingsStore.h"
#include "platform/Timers.h"

#include <iostream>

namespace tessaly::speech {
namespace {

constexpr const char* ApiVersion = "8.0";

SmArg Int(const char* name, long value)
{
    return SmArg{name, SM_ARG_INT, value, nullptr, nullptr};
}
SmArg Text(const char* name, const char* value)
{
    return SmArg{name, SM_ARG_TEXT, 0, value, nullptr};
}
SmArg Window(const char* name, const SmWindow* window)
{
    return SmArg{name, SM_ARG_WINDOW, 0, nullptr, window};
}

} // namespace

int CVVSpeechReco::CommandNumber(std::string_view joined)
{
    for (const CommandWord& command : CommandWords)
        if (command.word == joined)
            return command.number;
    return 0;
}

CVVSpeechReco::CVVSpeechReco(const platform::SettingsStore& settings, platform::Timers& timers,
                             Options options)
    : CSpeechReco(timers, options.wake), settings(settings), options(std::move(options))
{}

CVVSpeechReco::~CVVSpeechReco()
{
    if (engine)
        Stop();
}

std::filesystem::path CVVSpeechReco::GrammarPath(const char* fileName) const
{
    std::error_code error;
    const std::filesystem::path folder =
        options.grammarFolder.empty() ? std::filesystem::current_path(error) : options.grammarFolder;
    return folder / fileName;
}

int CVVSpeechReco::Start(platform::MessageTarget& newTarget, std::uint32_t newMessage)
{
    target = &newTarget;
    message = newMessage;
    refusal.reset();
    std::string folder = settings.GetString(EngineSection, EngineFolderName, "");
    if (folder.empty())
        folder = options.installedEngineFolder;
    if (folder.empty() || folder.size() > MaxEngineFolderBytes)
        return EFail;
    std::unique_ptr<SpeechEngine> loaded = SpeechEngine::Load(folder, refusal);
    if (!loaded)
        return EFail;
    // Starting again reuses a loaded library; another folder's library is stopped before it is let go.
    if (engine && !engine->SameLibraryAs(*loaded))
        Stop();
    engine = std::move(loaded);
    audioLevel = 0;

    Probe();
    Connect();
    CompileGrammar();
    DefineGrammar();
    WindowTimers().SetTimer(WatchdogTimerId, WatchdogPeriodMs);
    return 0;
}

void CVVSpeechReco::Probe()
{
    engine->SmApiVersionCheck(ApiVersion);
    engine->SmOpen(0, nullptr);
    const SmArg args[] = {Text("applicationName", "grammar"), Int("database", 1),
                          Window("windowHandle", Handle()), Int("connectionId", ConnectionId)};
    SmHandle reply = 0;
    if (engine->SmConnect(4, args, &reply) != SM_RC_OK)
        return;
    unsigned long count = 0;
    const char* const* languages = nullptr;
    engine->SmQueryLanguages(&reply);
    engine->SmGetLanguages(reply, &count, &languages);
    engine->SmDisconnect(0, nullptr);
    engine->SmClose();
}

void CVVSpeechReco::Connect()
{
    engine->SmApiVersionCheck(ApiVersion);
    if (restarting != 1)
        engine->SmOpen(0, nullptr);
    // Empty user, enrollment and task: the engine's current ones.
    const SmArg args[] = {Text("applicationName", "grammar"),
                          Int("recognize", 1),
                          Int("navigator", 0),
                          Window("windowHandle", Handle()),
                          Int("connectionId", ConnectionId),
                          Text("userId", ""),
                          Text("enrollId", ""),
                          Text("task", "")};
    SmHandle reply = 0;
    engine->SmConnect(8, args, &reply);
    unsigned long count = 0;
    const char* const* languages = nullptr;
    const char* text = nullptr;
    engine->SmGetLanguages(reply, &count, &languages);
    engine->SmGetUserId(reply, &text);
    engine->SmGetEnrollId(reply, &text);
    engine->SmGetTask(reply, &text);
    engine->SmSet(SM_NOTIFY_AUDIO_LEVEL, 1, &reply);
    engine->SmMicOn(&reply);
}

void CVVSpeechReco::CompileGrammar()
{
    const std::string bnfFile = GrammarPath("grammar.bnf").string();
    const SmArg args[] = {Text("bnfFile", bnfFile.c_str()), Int("fsgFlags", GrammarFlags)};
    if (engine->VtCompileGrammar(2, args) != 0) {
        const char* why = engine->VtGetMessage();
        std::ostream& out = options.compilerOutput ? *options.compilerOutput : std::cout;
        out << (why ? why : "") << std::endl;
    }
}

void CVVSpeechReco::DefineGrammar()
{
    const std::string fsgFile = GrammarPath("grammar.fsg").string();
    SmHandle reply = 0;
    engine->SmDefineGrammar(GrammarName, fsgFile.c_str(), 0, &reply);
    engine->SmEnableVocab(GrammarName, &reply);
    engine->SmRecognizeNextWord(&reply);
}

void CVVSpeechReco::Stop()
{
    WindowTimers().KillTimer(WatchdogTimerId);
    if (!engine)
        return;
    SmHandle reply = 0;
    engine->SmMicOff(&reply);
    engine->SmDisconnect(0, nullptr);
    if (restarting == 1)
        return;
    engine->SmClose();
    // What still waits carries handles of the library that goes now.
    DiscardPending();
    engine.reset();
}

void CVVSpeechReco::OnTimer(int id)
{
    if (id != WatchdogTimerId)
        return;
    if (audioLevel == -1 && engine) {
        restarting = 1;
        Stop();
        Connect();
        restarting = 0;
        DefineGrammar();
        WindowTimers().SetTimer(WatchdogTimerId, WatchdogPeriodMs);
    }
    audioLevel = -1;
}

bool CVVSpeechReco::OnCommand(std::uintptr_t wParam, std::intptr_t lParam)
{
    if ((wParam & 0xFFFF) != static_cast<std::uintptr_t>(ConnectionId) || !engine)
        return false;
    SmHandle reply = 0;
    if (engine->SmReceiveMsg(lParam, &reply) != SM_RC_OK)
        return false;
    int type = 0, rc = 0;
    engine->SmGetMsgType(reply, &type);
    engine->SmGetRc(reply, &rc);
    SmHandle callReply = 0;
    switch (type) {
    case SM_MSG_UTTERANCE_DONE:
        engine->SmRecognizeNextWord(&callReply);
        break;
    case SM_MSG_AUDIO_LEVEL:
        engine->SmGetAudioLevel(reply, &audioLevel);
        break;
    case SM_MSG_RECOGNIZED_PHRASE:
        OnPhrase(reply);
        break;
    default:
        break;
    }
    return true;
}

void CVVSpeechReco::OnPhrase(SmHandle reply)
{
    unsigned long wordCount = 0, state = 0, annotationCount = 0;
    const SmWord* words = nullptr;
    const SmAnnotation* annotations = nullptr;
    if (engine->SmGetFirmWords(reply, &wordCount, &words) == SM_RC_OK &&
        engine->SmGetPhraseState(reply, &state) == SM_RC_OK && (state & RejectedBit) == 0) {
        std::string joined;
        if (engine->SmGetAnnotations(reply, &annotationCount, &annotations) == SM_RC_OK)
            for (unsigned long i = 0; i < annotationCount; ++i)
                joined += annotations[i].text ? annotations[i].text : "";
        if (const int number = CommandNumber(joined); number != 0 && target)
            target->PostMessage(message, static_cast<std::uintptr_t>(number), 0);
    }
    SmHandle callReply = 0;
    engine->SmRecognizeNextWord(&callReply);
}

} // namespace tessaly::speech
