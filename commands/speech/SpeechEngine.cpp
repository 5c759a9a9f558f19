#include "SpeechEngine.h"

#include <dlfcn.h>

namespace tessaly::speech {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary()
{
    dlclose(handle);
}

void* SharedLibrary::Symbol(const char* name) const
{
    return dlsym(handle, name);
}

namespace {

template <typename Function> bool Resolve(const SharedLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.Symbol(name));
    return function != nullptr;
}

} // namespace

std::unique_ptr<SharedLibrary> SharedLibrary::OpenTrusted(const std::string& folder, const std::string& path,
                                                          std::optional<EngineRefusal>& refusal)
{
    const TrustedLibraryFile file = OpenTrustedLibrary(folder, path, refusal);
    if (!file.IsOpen())
        return nullptr;
    // Only the user or root could change trusted folders in between; that the path still names the
    // checked file is made sure of all the same.
    std::unique_ptr<SharedLibrary> library = Open(file.Path());
    if (library && !file.StillAtItsPath())
        library.reset();
    return library;
}

std::unique_ptr<SpeechEngine> SpeechEngine::Load(const std::string& folder,
                                                 std::optional<EngineRefusal>& refusal)
{
    refusal.reset();
    if (folder.empty())
        return nullptr;
    std::unique_ptr<SpeechEngine> engine(new SpeechEngine);
    engine->smapi = SharedLibrary::OpenTrusted(folder, folder + "/" + SmapiFileName, refusal);
    if (!engine->smapi)
        return nullptr;
    engine->compiler = SharedLibrary::OpenTrusted(folder, folder + "/" + CompilerFileName, refusal);
    if (!engine->compiler)
        return nullptr;
    const SharedLibrary& s = *engine->smapi;
    SpeechEngine& e = *engine;
    const bool resolved =
        Resolve(s, "SmApiVersionCheck", e.SmApiVersionCheck) && Resolve(s, "SmOpen", e.SmOpen) &&
        Resolve(s, "SmClose", e.SmClose) && Resolve(s, "SmConnect", e.SmConnect) &&
        Resolve(s, "SmDisconnect", e.SmDisconnect) && Resolve(s, "SmQueryLanguages", e.SmQueryLanguages) &&
        Resolve(s, "SmGetLanguages", e.SmGetLanguages) && Resolve(s, "SmGetUserId", e.SmGetUserId) &&
        Resolve(s, "SmGetEnrollId", e.SmGetEnrollId) && Resolve(s, "SmGetTask", e.SmGetTask) &&
        Resolve(s, "SmSet", e.SmSet) && Resolve(s, "SmMicOn", e.SmMicOn) &&
        Resolve(s, "SmMicOff", e.SmMicOff) && Resolve(s, "SmDefineGrammar", e.SmDefineGrammar) &&
        Resolve(s, "SmEnableVocab", e.SmEnableVocab) &&
        Resolve(s, "SmRecognizeNextWord", e.SmRecognizeNextWord) &&
        Resolve(s, "SmReceiveMsg", e.SmReceiveMsg) && Resolve(s, "SmGetMsgType", e.SmGetMsgType) &&
        Resolve(s, "SmGetRc", e.SmGetRc) && Resolve(s, "SmGetAudioLevel", e.SmGetAudioLevel) &&
        Resolve(s, "SmGetFirmWords", e.SmGetFirmWords) &&
        Resolve(s, "SmGetPhraseState", e.SmGetPhraseState) &&
        Resolve(s, "SmGetAnnotations", e.SmGetAnnotations) &&
        Resolve(*e.compiler, "VtCompileGrammar", e.VtCompileGrammar) &&
        Resolve(*e.compiler, "VtGetMessage", e.VtGetMessage);
    if (!resolved)
        return nullptr;
    return engine;
}

} // namespace tessaly::speech
