#pragma once

#include "platform/PrivateFolder.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The program's texts by string id (captions, states and every message box), with "%s" filled in order.
// A language file chosen at start-up replaces texts by id; an unknown id gives an empty text.
class StringTable
{
public:
    static std::string_view Text(int id);
    // The program's own text, whatever language is installed.
    static std::string_view BuiltInText(int id);
    // Every id with a built-in text, in ascending order.
    static std::vector<int> Ids();
    // The chosen language's texts by id for the rest of the run. Only at start-up, before any window or
    // thread exists: the texts are read without a lock afterwards.
    static void InstallLanguage(std::map<int, std::string> translated);
    static std::string Format(int id, std::initializer_list<std::string_view> arguments = {});
    // The message id naming file (its one "%s"), then the reason a read or write failed with errno value
    // errorNumber (IDS_REASON_*).
    static std::string FileProblem(int id, std::string_view file, int errorNumber);
    // Message 2038: the private folder for the single-instance guard and the link is refused, and why.
    static std::string RuntimeFolderRefused(const platform::PrivateFolderRefusal& refusal);
};

// String ids used by the core.
enum StringId : int
{
    IDS_ABOUTBOX = 101,
    IDS_SETTINGS_CAPTION = 1000,
    IDS_TRACKING = 1001,
    IDS_PAUSED = 1002,
    IDS_NO_DATA = 1003,
    IDS_CENTER = 1004,
    IDS_MOVE = 1005,
    IDS_VERSION = 1006,
    IDS_DEFAULT_PROFILE = 1007,
    IDS_CLOSE = 1008,
    IDS_BUILD = 1009,
    IDS_CONFIRM_QUIT = 2000,
    IDS_SAVE_CHANGES = 2001,
    IDS_CREATE_PROFILE_FAILED = 2002,
    IDS_RESTORE_DEFAULTS = 2003,
    IDS_NO_CAMERA = 2004,
    IDS_LEDS_OFF = 2007,
    IDS_INCOMPATIBLE_CAMERA = 2008,
    IDS_VELTRANE_RUNNING = 2010,
    IDS_SPEECH_FAILED = 2011,
    IDS_NEWS_AVAILABLE = 2012,
    IDS_DISABLE_NEWS = 2013,
    IDS_LANGUAGE_CHANGED = 2014,
    IDS_PRESS_HOTKEY = 2015,
    IDS_HOOK_FAILED = 2016,
    IDS_KEY_ASSIGNED = 2017,
    IDS_OPEN_PROFILE_FAILED = 2018,
    IDS_STORE_PROFILE_FAILED = 2019,
    IDS_DELETE_PROFILE = 2020,
    IDS_REMOVE_PROFILE_FAILED = 2021,
    IDS_READ_PROFILE_FAILED = 2022,
    IDS_MODIFIER_CLICK_KEY = 2024,
    IDS_REGISTRY_KEY_ERROR = 2025,
    IDS_CAMERA_SOURCE_FAILED = 2026,
    IDS_SAVE_PROFILE_FAILED = 2027,
    IDS_CREATE_DATA_FOLDER_FAILED = 2028,
    IDS_SAVE_INIT_FILE_FAILED = 2029,
    IDS_NO_TRAY = 2030,
    IDS_READ_INIT_FILE_FAILED = 2031,
    IDS_OFFER_PROFILE_FAILED = 2032,
    IDS_COPY_GRAMMAR_FAILED = 2033,
    IDS_SPEECH_ENGINE_NOT_OWNED = 2036,
    IDS_SPEECH_ENGINE_WRITABLE = 2037,
    IDS_RUNTIME_FOLDER_REFUSED = 2038,
    IDS_REASON_PERMISSION = 2040,
    IDS_REASON_DISK_FULL = 2041,
    IDS_REASON_READ_ONLY = 2042,
    IDS_REASON_MISSING = 2043,
    IDS_REASON_OTHER = 2044,
    IDS_REASON_NOT_A_FILE = 2045,
    IDS_REASON_TOO_LARGE = 2046,
    IDS_SAVE_POINTING_HISTORY_FAILED = 2050,
    IDS_FOLDER_IS_LINK = 2060,
    IDS_FOLDER_OTHER_OWNER = 2061,
    IDS_FOLDER_OPEN_TO_OTHERS = 2062,
    IDS_FOLDER_NOT_A_FOLDER = 2063,
    IDS_FOLDER_CANNOT_MAKE = 2064,
    IDS_INPUT_BACKEND = 2070,
    IDS_BACKEND_X11 = 2071,
    IDS_BACKEND_WLROOTS = 2072,
    IDS_BACKEND_UINPUT = 2073,
    IDS_BACKEND_PORTAL = 2074,
    IDS_GRAVITY_WAYLAND = 2075,
    IDS_NO_KEYBOARDS = 2076,
    IDS_PORTAL_REFUSED = 2077,
    IDS_NO_POINTER = 2078,
    IDS_LANGUAGE_NAME = 40000,
    AFX_IDS_APP_TITLE = 57344,
};

} // namespace tessaly
