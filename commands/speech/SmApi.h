#pragma once

// The speech engine's C interface: a Speech Manager library ("smapi.so") and a grammar compiler library
// ("vtbnfc31.so") in one engine folder, loaded at run time. Calls return SM_RC_OK (0) or an error code.
// An engine keeps one open session per process; its notifications are posted from its own thread to the
// window given at connect time, as SM_COMMAND_MESSAGE with wParam = connection id and lParam = a message
// handle for SmReceiveMsg.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    SM_RC_OK = 0,
    SM_RC_FAILED = 1,
    SM_RC_NOT_OPEN = 2,
    SM_RC_BAD_ARGUMENT = 3,
    SM_RC_INVALID_HANDLE = 4,
    SM_RC_NOT_CONNECTED = 5,
    SM_RC_NO_DATA = 6,
    SM_RC_WRONG_VERSION = 7,
    SM_RC_UNKNOWN_GRAMMAR = 8,
    SM_RC_NO_AUDIO = 9,
};

// The window message that carries notifications (the command message of a window).
#define SM_COMMAND_MESSAGE 0x0111u

// Notification types (SmGetMsgType).
enum
{
    // An utterance ended without a phrase; the engine listens on after SmRecognizeNextWord.
    SM_MSG_UTTERANCE_DONE = 106,
    // The microphone's level (SmGetAudioLevel), while SM_NOTIFY_AUDIO_LEVEL is on.
    SM_MSG_AUDIO_LEVEL = 117,
    // A phrase was heard (firm words, phrase state, annotations); then as SM_MSG_UTTERANCE_DONE.
    SM_MSG_RECOGNIZED_PHRASE = 175,
};

// SmSet options.
enum
{
    SM_NOTIFY_AUDIO_LEVEL = 12,
};

// Phrase-state bits (SmGetPhraseState).
enum
{
    SM_PHRASE_ACCEPTED = 0x1,
    // The engine's confidence in the phrase is below its rejection threshold.
    SM_PHRASE_REJECTED = 0x2,
};

// fsgFlags of VtCompileGrammar.
enum
{
    // Keep the grammar's annotations in the compiled file (without them no phrase carries an annotation).
    VT_FSG_ANNOTATIONS = 0x020,
    // Replace an existing compiled file.
    VT_FSG_REPLACE = 0x100,
};

typedef intptr_t SmHandle;

// The window that receives notifications: post may be called from any thread until SmDisconnect returns.
typedef struct SmWindow
{
    void (*post)(void* context, uint32_t message, uintptr_t wParam, intptr_t lParam);
    void* context;
} SmWindow;

typedef enum SmArgType
{
    SM_ARG_INT,
    SM_ARG_TEXT,
    SM_ARG_WINDOW,
} SmArgType;

// One connection or compiler parameter (name, value).
typedef struct SmArg
{
    const char* name;
    SmArgType type;
    long intValue;
    const char* textValue;
    const SmWindow* window;
} SmArg;

typedef struct SmWord
{
    const char* spelling;
    // The engine's score of the word; higher is surer.
    long score;
} SmWord;

typedef struct SmAnnotation
{
    const char* text;
    // The words of the phrase the annotation covers.
    unsigned long firstWord;
    unsigned long wordCount;
} SmAnnotation;

// Replies stay valid until the next call that gives one (calls) or the next SmReceiveMsg (notifications),
// and at most until SmDisconnect.
int SmApiVersionCheck(const char* version);
int SmOpen(int argc, const SmArg* args);
int SmClose(void);
int SmConnect(int argc, const SmArg* args, SmHandle* reply);
int SmDisconnect(int argc, const SmArg* args);
int SmQueryLanguages(SmHandle* reply);
int SmGetLanguages(SmHandle reply, unsigned long* count, const char* const** languages);
int SmGetUserId(SmHandle reply, const char** userId);
int SmGetEnrollId(SmHandle reply, const char** enrollId);
int SmGetTask(SmHandle reply, const char** task);
int SmSet(int option, long value, SmHandle* reply);
int SmMicOn(SmHandle* reply);
int SmMicOff(SmHandle* reply);
int SmDefineGrammar(const char* name, const char* fsgFile, int flags, SmHandle* reply);
int SmEnableVocab(const char* name, SmHandle* reply);
int SmRecognizeNextWord(SmHandle* reply);
int SmReceiveMsg(SmHandle message, SmHandle* reply);
int SmGetMsgType(SmHandle reply, int* type);
int SmGetRc(SmHandle reply, int* rc);
int SmGetAudioLevel(SmHandle reply, short* level);
int SmGetFirmWords(SmHandle reply, unsigned long* count, const SmWord** words);
int SmGetPhraseState(SmHandle reply, unsigned long* state);
int SmGetAnnotations(SmHandle reply, unsigned long* count, const SmAnnotation** annotations);

// The grammar compiler: "bnfFile" (text) is compiled beside itself into a file of the same name ending in
// ".fsg"; "fsgFlags" (int) are VT_FSG_ flags. Non-zero on failure; VtGetMessage then says why.
int VtCompileGrammar(int argc, const SmArg* args);
const char* VtGetMessage(void);

#ifdef __cplusplus
}
#endif
