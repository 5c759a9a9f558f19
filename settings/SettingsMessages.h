#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace tessaly {

// The string-table ids of the messages the settings code shows (the main window checks they match its
// string table).
enum SettingsMessage : int
{
    MsgSaveChanges = 2001,
    MsgCreateProfileFailed = 2002,
    MsgRestoreDefaults = 2003,
    MsgDisableNews = 2013,
    MsgLanguageChanged = 2014,
    MsgOpenProfileFailed = 2018,
    MsgStoreProfileFailed = 2019,
    MsgDeleteProfile = 2020,
    MsgRemoveProfileFailed = 2021,
    MsgReadProfileFailed = 2022,
    MsgRegistryKeyError = 2025,
    MsgSaveProfileFailed = 2027,
    MsgCreateDataFolderFailed = 2028,
    MsgSaveInitFileFailed = 2029,
    MsgReadInitFileFailed = 2031,
};

// How the settings code reaches the user: message boxes of the string table with "%s" filled in order.
// Window thread only.
class SettingsMessages
{
public:
    virtual ~SettingsMessages() = default;
    // A box with an OK button.
    virtual void Tell(int stringId, std::initializer_list<std::string_view> arguments = {}) = 0;
    // A Yes/No question, Yes the default button unless defaultNo; true for Yes.
    virtual bool Ask(int stringId, std::initializer_list<std::string_view> arguments = {},
                     bool defaultNo = false) = 0;
    // A box with an OK button for a file that could not be read or written: the message names the file (its
    // one "%s"), and the reason for the errno value (FileReasonId) follows it.
    virtual void TellFileProblem(int stringId, const std::filesystem::path& file, int errorNumber) = 0;
};

} // namespace tessaly
