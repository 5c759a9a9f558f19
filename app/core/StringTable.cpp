#include "StringTable.h"

#include "FileProblem.h"

#include "platform/Translatable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <utility>

namespace tessaly {

namespace {
struct Entry
{
    int id;
    std::string_view text;
};

// Sorted by id.
constexpr std::array texts{
    Entry{IDS_ABOUTBOX, TESSALY_TRANSLATABLE("StringTable", "&About Tessaly...")},
    Entry{IDS_SETTINGS_CAPTION, TESSALY_TRANSLATABLE("StringTable", "Tessaly Settings")},
    Entry{IDS_TRACKING, TESSALY_TRANSLATABLE("StringTable", "Tracking")},
    Entry{IDS_PAUSED, TESSALY_TRANSLATABLE("StringTable", "Paused")},
    Entry{IDS_NO_DATA, TESSALY_TRANSLATABLE("StringTable", "No data")},
    Entry{IDS_CENTER, TESSALY_TRANSLATABLE("StringTable", "Center")},
    Entry{IDS_MOVE, TESSALY_TRANSLATABLE("StringTable", "Move")},
    Entry{IDS_VERSION, TESSALY_TRANSLATABLE("StringTable", "Version")},
    Entry{IDS_DEFAULT_PROFILE, TESSALY_TRANSLATABLE("StringTable", "Default")},
    Entry{IDS_CLOSE, TESSALY_TRANSLATABLE("StringTable", "&Close")},
    Entry{IDS_BUILD, TESSALY_TRANSLATABLE("StringTable", "Build")},
    Entry{IDS_CONFIRM_QUIT, TESSALY_TRANSLATABLE("StringTable", "Are you sure you want to quit?")},
    Entry{IDS_SAVE_CHANGES,
          TESSALY_TRANSLATABLE(
              "StringTable", "You have made changes to the profile %s.\nDo you wish to save these changes?")},
    Entry{IDS_CREATE_PROFILE_FAILED,
          TESSALY_TRANSLATABLE("StringTable",
                               "Could not create file %s to store profile settings.\nRe-enter a profile "
                               "name that contains letters and numbers.")},
    Entry{IDS_RESTORE_DEFAULTS, TESSALY_TRANSLATABLE("StringTable", "Restore profile %s to default values?")},
    Entry{IDS_NO_CAMERA,
          TESSALY_TRANSLATABLE("StringTable", "No camera could be started, so the mouse is not moved until "
                                              "one is. Any webcam will do: plug one in "
                                              "and Tessaly starts it at once, or choose a camera (or the "
                                              "demo camera, to try Tessaly out) in the "
                                              "list \"Camera\" on the Tracking page of the Control Panel.")},
    Entry{IDS_LEDS_OFF,
          TESSALY_TRANSLATABLE(
              "StringTable",
              "Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if "
              "you are using reflective dots.\n\nAre you sure that you want to turn the LEDs off?")},
    Entry{IDS_INCOMPATIBLE_CAMERA,
          TESSALY_TRANSLATABLE("StringTable",
                               "Your Tessaly camera model is not compatible with this version of software.  "
                               "Please connect a compatible camera.")},
    Entry{
        IDS_VELTRANE_RUNNING,
        TESSALY_TRANSLATABLE(
            "StringTable",
            "Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.")},
    Entry{
        IDS_SPEECH_FAILED,
        TESSALY_TRANSLATABLE(
            "StringTable",
            "The speech recognition engine could not be started.  Voice activated commands have been turned "
            "off.\n\nSpeech commands need the pocketsphinx speech engine that comes with Tessaly, with its "
            "English model (the package pocketsphinx-en-us), and a working microphone: check that one is "
            "plugged "
            "in and not muted in the sound settings, then tick \"Use speech recognition for clicking and "
            "hotkeys\" again on the "
            "Clicking page.")},
    Entry{IDS_NEWS_AVAILABLE,
          TESSALY_TRANSLATABLE("StringTable", "Updated news is available.  View news now?")},
    Entry{IDS_DISABLE_NEWS,
          TESSALY_TRANSLATABLE(
              "StringTable",
              "If you disable periodic news checks you will not receive notifications for important "
              "product information updates or other specials.\n\nAre you sure you want to disable "
              "periodic news checking?")},
    Entry{IDS_LANGUAGE_CHANGED,
          TESSALY_TRANSLATABLE("StringTable",
                               "Changing the language will take effect when the application is restarted.")},
    Entry{IDS_PRESS_HOTKEY, TESSALY_TRANSLATABLE("StringTable", "Press desired hotkey for")},
    Entry{IDS_HOOK_FAILED, TESSALY_TRANSLATABLE("StringTable", "Failed to set Keyboard Hook.")},
    Entry{IDS_KEY_ASSIGNED, TESSALY_TRANSLATABLE("StringTable", "The key %s is already assigned to %s.")},
    Entry{IDS_OPEN_PROFILE_FAILED, TESSALY_TRANSLATABLE("StringTable", "Could not open profile file %s.")},
    Entry{IDS_STORE_PROFILE_FAILED,
          TESSALY_TRANSLATABLE("StringTable",
                               "Could not create file %s to store profile settings.\nRe-enter a profile "
                               "name that contains letters and numbers.")},
    Entry{IDS_DELETE_PROFILE, TESSALY_TRANSLATABLE("StringTable", "Delete profile %s. Are you sure?")},
    Entry{IDS_REMOVE_PROFILE_FAILED,
          TESSALY_TRANSLATABLE("StringTable", "Profile file %s cannot be removed.")},
    Entry{IDS_READ_PROFILE_FAILED, TESSALY_TRANSLATABLE("StringTable", "Could not read profile %s. %s")},
    Entry{IDS_MODIFIER_CLICK_KEY,
          TESSALY_TRANSLATABLE("StringTable", "Modifier keys should not be used with clicking hotkeys.  "
                                              "Modifiers may prevent operations such as "
                                              "shift-click and ctrl-click from working normally. \n\nDo you "
                                              "wish to use this hotkey combination "
                                              "anyway?")},
    Entry{IDS_REGISTRY_KEY_ERROR, TESSALY_TRANSLATABLE("StringTable", "Registry Key Error")},
    Entry{IDS_CAMERA_SOURCE_FAILED,
          TESSALY_TRANSLATABLE(
              "StringTable",
              "The camera \"%s\" could not be started. Tessaly starts it as soon as it is plugged in, or "
              "choose "
              "another camera in the list \"Camera\" on the Tracking page of the Control Panel.")},
    Entry{IDS_SAVE_PROFILE_FAILED,
          TESSALY_TRANSLATABLE("StringTable", "Could not save the profile settings in the file %s.")},
    Entry{IDS_CREATE_DATA_FOLDER_FAILED,
          TESSALY_TRANSLATABLE("StringTable", "Could not make the folder %s for your profiles. Profiles "
                                              "cannot be saved until it can be made.")},
    Entry{IDS_SAVE_INIT_FILE_FAILED,
          TESSALY_TRANSLATABLE(
              "StringTable",
              "Could not save the file %s, which tells Tessaly the profile to start with next time.")},
    Entry{IDS_NO_TRAY,
          TESSALY_TRANSLATABLE("StringTable", "This desktop has no notification area (system tray) to hide "
                                              "Tessaly in, so its window stays open. "
                                              "Esc quits Tessaly; to make the close box quit too, untick "
                                              "\"Close to Tray\" on the Setup page of "
                                              "the "
                                              "Control Panel.")},
    Entry{IDS_READ_INIT_FILE_FAILED,
          TESSALY_TRANSLATABLE("StringTable", "Could not read the file %s, which tells Tessaly the profile "
                                              "to start with, so it starts with the "
                                              "first profile of the list.")},
    Entry{IDS_OFFER_PROFILE_FAILED,
          TESSALY_TRANSLATABLE("StringTable", "Could not copy the file %s, which came with Tessaly, into "
                                              "your own folder for profiles, so it is "
                                              "not in your profile list.")},
    Entry{IDS_COPY_GRAMMAR_FAILED,
          "Could not copy the phrases of the speech commands to %s, where they are prepared for the speech "
          "engine, so speech commands cannot start."},
    Entry{
        IDS_SPEECH_ENGINE_NOT_OWNED,
        TESSALY_TRANSLATABLE(
            "StringTable",
            "The speech engine was not loaded, because %s belongs to another user, who could make its code "
            "run as you. Voice activated commands have been turned off.\n\nTessaly loads a speech engine "
            "only from files and folders that are yours or the system's and that no other user may change.")},
    Entry{IDS_SPEECH_ENGINE_WRITABLE,
          TESSALY_TRANSLATABLE(
              "StringTable",
              "The speech engine was not loaded, because other users may change %s and so make its code run "
              "as you. Voice activated commands have been turned off.\n\nTessaly loads a speech engine only "
              "from files and folders that are yours or the system's and that no other user may change.")},
    Entry{
        IDS_RUNTIME_FOLDER_REFUSED,
        TESSALY_TRANSLATABLE(
            "StringTable",
            "Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, "
            "and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a "
            "folder of your own that only you may open, and start Tessaly again.")},
    Entry{
        IDS_REASON_PERMISSION,
        TESSALY_TRANSLATABLE(
            "StringTable", "Your user account may not change this file or its folder (permission denied).")},
    Entry{IDS_REASON_DISK_FULL,
          TESSALY_TRANSLATABLE("StringTable", "The disk is full, or your share of it is used up.")},
    Entry{IDS_REASON_READ_ONLY, TESSALY_TRANSLATABLE("StringTable", "The disk or folder is read-only.")},
    Entry{IDS_REASON_MISSING, TESSALY_TRANSLATABLE("StringTable", "The file or its folder does not exist.")},
    Entry{IDS_REASON_OTHER, TESSALY_TRANSLATABLE("StringTable", "The system reported: %s.")},
    Entry{
        IDS_REASON_NOT_A_FILE,
        TESSALY_TRANSLATABLE("StringTable", "It is not an ordinary file but a folder, a pipe or a device.")},
    Entry{IDS_REASON_TOO_LARGE,
          TESSALY_TRANSLATABLE("StringTable", "It is larger than any profile can be (over 1 MB).")},
    Entry{
        IDS_SAVE_POINTING_HISTORY_FAILED,
        TESSALY_TRANSLATABLE(
            "StringTable",
            "Could not save the pointing test's results in the file %s, so this run is not in the history.")},
    Entry{IDS_FOLDER_IS_LINK,
          TESSALY_TRANSLATABLE("StringTable", "it is a symbolic link, which could lead anywhere.")},
    Entry{IDS_FOLDER_OTHER_OWNER, TESSALY_TRANSLATABLE("StringTable", "it belongs to another user.")},
    Entry{IDS_FOLDER_OPEN_TO_OTHERS, TESSALY_TRANSLATABLE("StringTable", "other users may open it.")},
    Entry{IDS_FOLDER_NOT_A_FOLDER, TESSALY_TRANSLATABLE("StringTable", "it is not a folder.")},
    Entry{IDS_FOLDER_CANNOT_MAKE, TESSALY_TRANSLATABLE("StringTable", "it could not be made: %s")},
    Entry{IDS_INPUT_BACKEND,
          TESSALY_TRANSLATABLE("StringTable", "Tessaly moves the pointer and types through %s.")},
    Entry{IDS_BACKEND_X11, TESSALY_TRANSLATABLE("StringTable", "the X server (XTest)")},
    Entry{IDS_BACKEND_WLROOTS,
          TESSALY_TRANSLATABLE("StringTable", "the compositor's virtual pointer and keyboard (Wayland)")},
    Entry{IDS_BACKEND_UINPUT,
          TESSALY_TRANSLATABLE("StringTable", "virtual input devices of its own (/dev/uinput)")},
    Entry{IDS_BACKEND_PORTAL,
          TESSALY_TRANSLATABLE("StringTable", "the desktop's remote control (desktop portal)")},
    Entry{IDS_GRAVITY_WAYLAND,
          TESSALY_TRANSLATABLE(
              "StringTable",
              "Gravity is off on Wayland: there programs tell where their buttons and menus are only within "
              "their "
              "own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 "
              "session.")},
    Entry{
        IDS_NO_KEYBOARDS,
        TESSALY_TRANSLATABLE(
            "StringTable",
            "Hot keys and the typing pause do not work: your user account may not read the keyboards on this "
            "desktop. Click with the camera's switches, spoken commands or Ostrevo's dwell clicks instead, "
            "which need no keyboard. To use hot keys, join the group \"input\" (sudo usermod -aG input "
            "$USER, then log out and in again); every program you run may then read every key you type, "
            "passwords too (\"On Wayland\" in the help says more).")},
    Entry{
        IDS_PORTAL_REFUSED,
        TESSALY_TRANSLATABLE(
            "StringTable",
            "The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not "
            "move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let "
            "Tessaly use /dev/uinput (\"On Wayland\" in the help says how).")},
    Entry{IDS_NO_POINTER,
          TESSALY_TRANSLATABLE(
              "StringTable",
              "Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; \"On Wayland\" "
              "in the help says what each desktop needs.")},
    Entry{IDS_LANGUAGE_NAME, TESSALY_TRANSLATABLE("StringTable", "English")},
    Entry{AFX_IDS_APP_TITLE, TESSALY_TRANSLATABLE("StringTable", "Tessaly")},
};

static_assert(std::ranges::is_sorted(texts, {}, &Entry::id));

// The chosen language's texts, set once at start-up before any window or thread exists, read-only after.
std::map<int, std::string>& LanguageTexts()
{
    static std::map<int, std::string> language;
    return language;
}
} // namespace

std::string_view StringTable::BuiltInText(int id)
{
    const auto found = std::ranges::lower_bound(texts, id, {}, &Entry::id);
    return found != texts.end() && found->id == id ? found->text : std::string_view{};
}

std::string_view StringTable::Text(int id)
{
    const std::map<int, std::string>& language = LanguageTexts();
    if (const auto translated = language.find(id); translated != language.end())
        return translated->second;
    return BuiltInText(id);
}

std::vector<int> StringTable::Ids()
{
    std::vector<int> ids;
    ids.reserve(texts.size());
    for (const Entry& entry : texts)
        ids.push_back(entry.id);
    return ids;
}

void StringTable::InstallLanguage(std::map<int, std::string> translated)
{
    LanguageTexts() = std::move(translated);
}

std::string StringTable::Format(int id, std::initializer_list<std::string_view> arguments)
{
    const std::string_view pattern = Text(id);
    std::string result;
    result.reserve(pattern.size());
    auto next = arguments.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            if (next != arguments.end())
                result += *next++;
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

namespace {
// The reason a read, write or folder creation failed with errno value errorNumber.
std::string ReasonText(int errorNumber)
{
    const int reason = FileReasonId(errorNumber);
    return reason == IDS_REASON_OTHER ? StringTable::Format(reason, {std::strerror(errorNumber)})
                                      : StringTable::Format(reason);
}
} // namespace

std::string StringTable::FileProblem(int id, std::string_view file, int errorNumber)
{
    // A message with room for a detail after the file (2022) gets none here: the reason follows instead.
    std::string message = Format(id, {file});
    while (!message.empty() && message.back() == ' ')
        message.pop_back();
    return message + "\n\n" + ReasonText(errorNumber);
}

std::string StringTable::RuntimeFolderRefused(const platform::PrivateFolderRefusal& refusal)
{
    using Fault = platform::PrivateFolderRefusal::Fault;
    // In the order of the faults.
    static constexpr int FaultTexts[] = {IDS_FOLDER_IS_LINK, IDS_FOLDER_OTHER_OWNER,
                                         IDS_FOLDER_OPEN_TO_OTHERS, IDS_FOLDER_NOT_A_FOLDER};
    const std::string why = refusal.fault == Fault::CannotMake
                                ? Format(IDS_FOLDER_CANNOT_MAKE, {ReasonText(refusal.errorNumber)})
                                : Format(FaultTexts[static_cast<int>(refusal.fault)]);
    return Format(IDS_RUNTIME_FOLDER_REFUSED, {refusal.folder, why});
}

static_assert(int{MsgReasonPermission} == int{IDS_REASON_PERMISSION} &&
              int{MsgReasonDiskFull} == int{IDS_REASON_DISK_FULL} &&
              int{MsgReasonReadOnly} == int{IDS_REASON_READ_ONLY} &&
              int{MsgReasonMissing} == int{IDS_REASON_MISSING} &&
              int{MsgReasonOther} == int{IDS_REASON_OTHER} &&
              int{MsgReasonNotAFile} == int{IDS_REASON_NOT_A_FILE} &&
              int{MsgReasonTooLarge} == int{IDS_REASON_TOO_LARGE});

} // namespace tessaly
