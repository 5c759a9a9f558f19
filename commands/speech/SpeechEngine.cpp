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

std::unique_ptr<SpeechEngine> SpeechEngine::Load(const std::string& folder)
{
    if (folder.empty())
        return nullptr;
    std::unique_ptr<SpeechEngine> engine(new SpeechEngine);
    engine->smapi = SharedLibrary::Open(folder + "/" + SmapiFileName);
    if (!engine->smapi)
        return nullptr;
    engine->compiler = SharedLibrary::Open(folder + "/" + CompilerFileName);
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
