#pragma once

#include "EngineTrust.h"
#include "SmApi.h"

#include <memory>
#include <optional>
#include <string>

namespace tessaly::speech {

// A shared library opened with dlopen and closed when the object goes.
class SharedLibrary
{
public:
    // None when the file cannot be loaded.
    static std::unique_ptr<SharedLibrary> Open(const std::string& path);
    // Loaded only when no other user could have changed the file or its folders (OpenTrustedLibrary).
    static std::unique_ptr<SharedLibrary> OpenTrusted(const std::string& folder, const std::string& path,
                                                      std::optional<EngineRefusal>& refusal);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    void* Symbol(const char* name) const;
    void* Handle() const { return handle; }

private:
    explicit SharedLibrary(void* handle) : handle(handle) {}
    void* handle;
};

// The engine of one engine folder: its Speech Manager library and its grammar compiler, loaded at run time,
// with every entry point the recognizer uses. Unloaded when the object goes.
class SpeechEngine
{
public:
    static constexpr const char* SmapiFileName = "smapi.so";
    static constexpr const char* CompilerFileName = "vtbnfc31.so";

    // None when a library cannot be loaded or an entry point is missing; refusal says why when a library
    // is there but others could have changed it.
    static std::unique_ptr<SpeechEngine> Load(const std::string& folder,
                                              std::optional<EngineRefusal>& refusal);
    bool SameLibraryAs(const SpeechEngine& other) const { return smapi->Handle() == other.smapi->Handle(); }

    decltype(&::SmApiVersionCheck) SmApiVersionCheck = nullptr;
    decltype(&::SmOpen) SmOpen = nullptr;
    decltype(&::SmClose) SmClose = nullptr;
    decltype(&::SmConnect) SmConnect = nullptr;
    decltype(&::SmDisconnect) SmDisconnect = nullptr;
    decltype(&::SmQueryLanguages) SmQueryLanguages = nullptr;
    decltype(&::SmGetLanguages) SmGetLanguages = nullptr;
    decltype(&::SmGetUserId) SmGetUserId = nullptr;
    decltype(&::SmGetEnrollId) SmGetEnrollId = nullptr;
    decltype(&::SmGetTask) SmGetTask = nullptr;
    decltype(&::SmSet) SmSet = nullptr;
    decltype(&::SmMicOn) SmMicOn = nullptr;
    decltype(&::SmMicOff) SmMicOff = nullptr;
    decltype(&::SmDefineGrammar) SmDefineGrammar = nullptr;
    decltype(&::SmEnableVocab) SmEnableVocab = nullptr;
    decltype(&::SmRecognizeNextWord) SmRecognizeNextWord = nullptr;
    decltype(&::SmReceiveMsg) SmReceiveMsg = nullptr;
    decltype(&::SmGetMsgType) SmGetMsgType = nullptr;
    decltype(&::SmGetRc) SmGetRc = nullptr;
    decltype(&::SmGetAudioLevel) SmGetAudioLevel = nullptr;
    decltype(&::SmGetFirmWords) SmGetFirmWords = nullptr;
    decltype(&::SmGetPhraseState) SmGetPhraseState = nullptr;
    decltype(&::SmGetAnnotations) SmGetAnnotations = nullptr;
    decltype(&::VtCompileGrammar) VtCompileGrammar = nullptr;
    decltype(&::VtGetMessage) VtGetMessage = nullptr;

private:
    SpeechEngine() = default;
    // Unloaded in reverse order: the compiler, then the Speech Manager.
    std::unique_ptr<SharedLibrary> smapi;
    std::unique_ptr<SharedLibrary> compiler;
};

} // namespace tessaly::speech
