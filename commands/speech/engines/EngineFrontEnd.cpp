#include "EngineFrontEnd.h"

#include "SmApi.h"

#include <dlfcn.h>

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace tessaly::speech::engine {
namespace {

constexpr const char* SupportedVersion = "8.0";
// Notifications that the program has not received yet are dropped oldest first past this many.
constexpr std::size_t MaxPendingMessages = 256;
constexpr std::size_t MaxLoggedCalls = 2000;

// What a reply's getters give, with the C views kept beside the strings they point into.
struct Reply
{
    Notification data;
    std::vector<std::string> languages{"En_US"};
    std::vector<const char*> languageViews;
    std::string userId, enrollId, task;
    std::vector<SmWord> wordViews;
    std::vector<SmAnnotation> annotationViews;

    void MakeViews()
    {
        languageViews.clear();
        for (const std::string& language : languages)
            languageViews.push_back(language.c_str());
        wordViews.clear();
        for (std::size_t i = 0; i < data.words.size(); ++i)
            wordViews.push_back({data.words[i].c_str(), i < data.wordScores.size() ? data.wordScores[i] : 0});
        annotationViews.clear();
        for (const PhraseAnnotation& annotation : data.annotations)
            annotationViews.push_back({annotation.text.c_str(), annotation.firstWord, annotation.wordCount});
    }
};

std::string FolderOfThisLibrary()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&SmOpen), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

// The one session of this engine library in the process: the interface's calls carry no session handle.
class Session final : public EngineHost
{
public:
    ~Session() override { Close(); }

    void Notify(Notification notification) override
    {
        std::lock_guard lock(mutex);
        if (!connection || !connection->recognize)
            return;
        const SmHandle handle = nextHandle++;
        Reply reply;
        reply.data = std::move(notification);
        pending.emplace_back(handle, std::move(reply));
        if (pending.size() > MaxPendingMessages)
            pending.pop_front();
        // Posted under the lock so that nothing reaches the window once the connection is gone.
        connection->window.post(connection->window.context, SM_COMMAND_MESSAGE,
                                static_cast<uintptr_t>(connection->id), handle);
    }
    bool AudioLevelWanted() const override
    {
        std::lock_guard lock(mutex);
        return audioLevelWanted;
    }
    std::string EngineFolder() const override { return folder; }

    void Log(const std::string& line)
    {
        std::lock_guard lock(mutex);
        calls.push_back(line);
        if (calls.size() > MaxLoggedCalls)
            calls.pop_front();
    }
    const char* CallLog()
    {
        std::lock_guard lock(mutex);
        logText.clear();
        for (const std::string& line : calls)
            logText += line + '\n';
        return logText.c_str();
    }
    void ClearCallLog()
    {
        std::lock_guard lock(mutex);
        calls.clear();
    }

    int Open()
    {
        std::lock_guard lock(mutex);
        isOpen = true;
        return SM_RC_OK;
    }
    int Close()
    {
        Disconnect();
        std::lock_guard lock(mutex);
        const bool wasOpen = isOpen;
        isOpen = false;
        return wasOpen ? SM_RC_OK : SM_RC_NOT_OPEN;
    }

    int Connect(int argc, const SmArg* args, SmHandle* replyOut)
    {
        Connection next;
        bool haveWindow = false;
        for (int i = 0; args != nullptr && i < argc; ++i) {
            const std::string name = args[i].name ? args[i].name : "";
            if (name == "windowHandle" && args[i].type == SM_ARG_WINDOW && args[i].window &&
                args[i].window->post) {
                next.window = *args[i].window;
                haveWindow = true;
            } else if (name == "connectionId" && args[i].type == SM_ARG_INT) {
                next.id = args[i].intValue;
            } else if (name == "recognize" && args[i].type == SM_ARG_INT) {
                next.recognize = args[i].intValue != 0;
            }
        }
        {
            std::lock_guard lock(mutex);
            if (!isOpen)
                return SM_RC_NOT_OPEN;
        }
        if (!haveWindow)
            return SM_RC_BAD_ARGUMENT;
        // One connection at a time: a new one replaces the old.
        Disconnect();
        // The back end is made outside the lock: it takes locks of its own that it also holds while it
        // notifies this front end, which takes this lock.
        std::unique_ptr<EngineBackend> created;
        bool needBackend = false;
        {
            std::lock_guard lock(mutex);
            needBackend = next.recognize && !backend;
        }
        if (needBackend)
            created = CreateEngineBackend(*this);
        std::lock_guard lock(mutex);
        if (created && !backend)
            backend = std::move(created);
        connection = next;
        Reply reply;
        reply.userId = "default";
        reply.enrollId = "default";
        reply.task = "commands";
        return GiveCallReply(std::move(reply), SM_RC_OK, replyOut);
    }

    int Disconnect()
    {
        EngineBackend* running = nullptr;
        {
            std::lock_guard lock(mutex);
            if (!connection)
                return SM_RC_NOT_CONNECTED;
            running = backend.get();
        }
        if (running)
            running->MicOff();
        std::lock_guard lock(mutex);
        connection.reset();
        pending.clear();
        replies.clear();
        audioLevelWanted = false;
        return SM_RC_OK;
    }

    // A call of the back end with the session's checks; the reply carries its code.
    template <typename Call> int BackendCall(SmHandle* replyOut, Call&& call)
    {
        EngineBackend* target = nullptr;
        {
            std::lock_guard lock(mutex);
            if (!isOpen)
                return SM_RC_NOT_OPEN;
            if (!connection || !connection->recognize || !backend)
                return SM_RC_NOT_CONNECTED;
            target = backend.get();
        }
        const int rc = call(*target);
        std::lock_guard lock(mutex);
        return GiveCallReply(Reply(), rc, replyOut);
    }

    int Set(int option, long value, SmHandle* replyOut)
    {
        std::lock_guard lock(mutex);
        if (!connection)
            return SM_RC_NOT_CONNECTED;
        if (option != SM_NOTIFY_AUDIO_LEVEL)
            return GiveCallReply(Reply(), SM_RC_BAD_ARGUMENT, replyOut);
        audioLevelWanted = value != 0;
        return GiveCallReply(Reply(), SM_RC_OK, replyOut);
    }

    int QueryLanguages(SmHandle* replyOut)
    {
        std::lock_guard lock(mutex);
        if (!connection)
            return SM_RC_NOT_CONNECTED;
        return GiveCallReply(Reply(), SM_RC_OK, replyOut);
    }

    int Receive(SmHandle message, SmHandle* replyOut)
    {
        std::lock_guard lock(mutex);
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->first == message) {
                replies.erase(notificationReply);
                notificationReply = message;
                Reply& reply = replies[message] = std::move(it->second);
                reply.MakeViews();
                pending.erase(it);
                if (replyOut)
                    *replyOut = message;
                return SM_RC_OK;
            }
        return SM_RC_INVALID_HANDLE;
    }

    // Runs get on the reply of the handle under the lock.
    template <typename Get> int WithReply(SmHandle handle, Get&& get)
    {
        std::lock_guard lock(mutex);
        const auto found = replies.find(handle);
        if (found == replies.end())
            return SM_RC_INVALID_HANDLE;
        return get(found->second);
    }

private:
    struct Connection
    {
        long id = 0;
        bool recognize = false;
        SmWindow window{};
    };

    // Under the lock.
    int GiveCallReply(Reply reply, int rc, SmHandle* replyOut)
    {
        const SmHandle handle = nextHandle++;
        reply.data.rc = rc;
        reply.MakeViews();
        replies.erase(callReply);
        callReply = handle;
        replies.emplace(handle, std::move(reply));
        if (replyOut)
            *replyOut = handle;
        return rc;
    }

    mutable std::mutex mutex;
    const std::string folder = FolderOfThisLibrary();
    bool isOpen = false;
    bool audioLevelWanted = false;
    std::optional<Connection> connection;
    std::unique_ptr<EngineBackend> backend;
    std::deque<std::pair<SmHandle, Reply>> pending;
    std::map<SmHandle, Reply> replies;
    SmHandle callReply = 0;
    SmHandle notificationReply = 0;
    SmHandle nextHandle = 1;
    std::deque<std::string> calls;
    std::string logText;
};

Session& TheSession()
{
    static Session session;
    return session;
}

std::string Describe(int argc, const SmArg* args)
{
    std::ostringstream out;
    for (int i = 0; args != nullptr && i < argc; ++i) {
        out << ' ' << (args[i].name ? args[i].name : "?") << '=';
        switch (args[i].type) {
        case SM_ARG_INT:
            out << args[i].intValue;
            break;
        case SM_ARG_TEXT:
            out << '"' << (args[i].textValue ? args[i].textValue : "") << '"';
            break;
        case SM_ARG_WINDOW:
            out << "window";
            break;
        }
    }
    return out.str();
}

int Logged(const std::string& call, int rc)
{
    TheSession().Log(call + " -> " + std::to_string(rc));
    return rc;
}

} // namespace
} // namespace tessaly::speech::engine

using tessaly::speech::engine::Describe;
using tessaly::speech::engine::EngineBackend;
using tessaly::speech::engine::Logged;
using tessaly::speech::engine::Reply;
using tessaly::speech::engine::TheSession;

extern "C" {

int SmApiVersionCheck(const char* version)
{
    const std::string asked = version ? version : "";
    return Logged("SmApiVersionCheck " + asked,
                  asked == tessaly::speech::engine::SupportedVersion ? SM_RC_OK : SM_RC_WRONG_VERSION);
}
int SmOpen(int argc, const SmArg* args)
{
    return Logged("SmOpen" + Describe(argc, args), TheSession().Open());
}
int SmClose(void)
{
    return Logged("SmClose", TheSession().Close());
}
int SmConnect(int argc, const SmArg* args, SmHandle* reply)
{
    return Logged("SmConnect" + Describe(argc, args), TheSession().Connect(argc, args, reply));
}
int SmDisconnect(int argc, const SmArg* args)
{
    return Logged("SmDisconnect" + Describe(argc, args), TheSession().Disconnect());
}
int SmQueryLanguages(SmHandle* reply)
{
    return Logged("SmQueryLanguages", TheSession().QueryLanguages(reply));
}
int SmGetLanguages(SmHandle reply, unsigned long* count, const char* const** languages)
{
    return Logged("SmGetLanguages", TheSession().WithReply(reply, [&](Reply& r) {
        if (count)
            *count = r.languageViews.size();
        if (languages)
            *languages = r.languageViews.data();
        return SM_RC_OK;
    }));
}
static int GetText(const char* call, SmHandle reply, const char** out, std::string Reply::*field)
{
    return Logged(call, TheSession().WithReply(reply, [&](Reply& r) {
        if (out)
            *out = (r.*field).c_str();
        return SM_RC_OK;
    }));
}
int SmGetUserId(SmHandle reply, const char** userId)
{
    return GetText("SmGetUserId", reply, userId, &Reply::userId);
}
int SmGetEnrollId(SmHandle reply, const char** enrollId)
{
    return GetText("SmGetEnrollId", reply, enrollId, &Reply::enrollId);
}
int SmGetTask(SmHandle reply, const char** task)
{
    return GetText("SmGetTask", reply, task, &Reply::task);
}
int SmSet(int option, long value, SmHandle* reply)
{
    return Logged("SmSet " + std::to_string(option) + " " + std::to_string(value),
                  TheSession().Set(option, value, reply));
}
int SmMicOn(SmHandle* reply)
{
    return Logged("SmMicOn", TheSession().BackendCall(reply, [](EngineBackend& b) { return b.MicOn(); }));
}
int SmMicOff(SmHandle* reply)
{
    return Logged("SmMicOff", TheSession().BackendCall(reply, [](EngineBackend& b) { return b.MicOff(); }));
}
int SmDefineGrammar(const char* name, const char* fsgFile, int flags, SmHandle* reply)
{
    const std::string grammar = name ? name : "", file = fsgFile ? fsgFile : "";
    return Logged(
        "SmDefineGrammar " + grammar + " " + file + " " + std::to_string(flags),
        TheSession().BackendCall(reply, [&](EngineBackend& b) { return b.DefineGrammar(grammar, file); }));
}
int SmEnableVocab(const char* name, SmHandle* reply)
{
    const std::string grammar = name ? name : "";
    return Logged("SmEnableVocab " + grammar,
                  TheSession().BackendCall(reply, [&](EngineBackend& b) { return b.EnableVocab(grammar); }));
}
int SmRecognizeNextWord(SmHandle* reply)
{
    return Logged("SmRecognizeNextWord",
                  TheSession().BackendCall(reply, [](EngineBackend& b) { return b.RecognizeNextWord(); }));
}
int SmReceiveMsg(SmHandle message, SmHandle* reply)
{
    return Logged("SmReceiveMsg", TheSession().Receive(message, reply));
}
int SmGetMsgType(SmHandle reply, int* type)
{
    return Logged("SmGetMsgType", TheSession().WithReply(reply, [&](Reply& r) {
        if (type)
            *type = r.data.type;
        return SM_RC_OK;
    }));
}
int SmGetRc(SmHandle reply, int* rc)
{
    return Logged("SmGetRc", TheSession().WithReply(reply, [&](Reply& r) {
        if (rc)
            *rc = r.data.rc;
        return SM_RC_OK;
    }));
}
int SmGetAudioLevel(SmHandle reply, short* level)
{
    return Logged("SmGetAudioLevel", TheSession().WithReply(reply, [&](Reply& r) {
        if (r.data.type != SM_MSG_AUDIO_LEVEL)
            return static_cast<int>(SM_RC_NO_DATA);
        if (level)
            *level = r.data.audioLevel;
        return static_cast<int>(SM_RC_OK);
    }));
}
int SmGetFirmWords(SmHandle reply, unsigned long* count, const SmWord** words)
{
    return Logged("SmGetFirmWords", TheSession().WithReply(reply, [&](Reply& r) {
        if (r.data.type != SM_MSG_RECOGNIZED_PHRASE)
            return static_cast<int>(SM_RC_NO_DATA);
        if (count)
            *count = r.wordViews.size();
        if (words)
            *words = r.wordViews.data();
        return static_cast<int>(SM_RC_OK);
    }));
}
int SmGetPhraseState(SmHandle reply, unsigned long* state)
{
    return Logged("SmGetPhraseState", TheSession().WithReply(reply, [&](Reply& r) {
        if (r.data.type != SM_MSG_RECOGNIZED_PHRASE)
            return static_cast<int>(SM_RC_NO_DATA);
        if (state)
            *state = r.data.phraseState;
        return static_cast<int>(SM_RC_OK);
    }));
}
int SmGetAnnotations(SmHandle reply, unsigned long* count, const SmAnnotation** annotations)
{
    return Logged("SmGetAnnotations", TheSession().WithReply(reply, [&](Reply& r) {
        if (r.data.type != SM_MSG_RECOGNIZED_PHRASE)
            return static_cast<int>(SM_RC_NO_DATA);
        if (count)
            *count = r.annotationViews.size();
        if (annotations)
            *annotations = r.annotationViews.data();
        return static_cast<int>(SM_RC_OK);
    }));
}

const char* SmxCallLog(void)
{
    return TheSession().CallLog();
}
void SmxClearCallLog(void)
{
    TheSession().ClearCallLog();
}
}
