#pragma once

#include "FileProblem.h"
#include "ProfileRecords.h"

#include <xercesc/dom/DOMElement.hpp>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class DiskWriter;
class SettingsMessages;

// Paths relative to the program folder, which is the working directory.
inline constexpr const char ProfileFolder[] = "Profiles";
inline constexpr const char ProfileExtension[] = ".xml";
inline constexpr const char InitFileName[] = "TessalyInit.xml";

// "Profiles/<name>.xml".
std::filesystem::path ProfilePath(const std::string& name);
// The names (file titles) of the profile files in folder, skipping folders and names a profile could
// never be saved under; empty when the folder is missing.
std::vector<std::string> ListProfiles(const std::filesystem::path& folder = ProfileFolder);

// The whole profile, every line ending in CR LF; called with an empty indent.
void WriteProfile(std::ostream& out, const std::string& indent, const ProfileRecords& records);
void WriteCursorSettings(std::ostream& out, const std::string& indent, const CursorEngine& cursor);
void WriteClickSettings(std::ostream& out, const std::string& indent, const ClickSettings& clicks);
void WriteCursorBehavior(std::ostream& out, const std::string& indent, const CursorBehavior& behavior);
void WriteTrackingSettings(std::ostream& out, const std::string& indent, const TrackingSettings& tracking);
void WriteSetup(std::ostream& out, const std::string& indent, const SetupSettings& setup);
// The profile file's bytes.
std::string ProfileText(const ProfileRecords& records);

// Section readers: each stores every value into the record as it reads it and returns false at the first
// element that is missing or unreadable (earlier values stay); ReadProfile gives them a staged copy.
bool ReadCursorSettings(const xercesc::DOMElement* section, CursorEngine& cursor);
bool ReadClickSettings(const xercesc::DOMElement* section, ClickSettings& clicks);
bool ReadHotKeys(const xercesc::DOMElement* section, ClickSettings& clicks);
void ReadSwitchs(const xercesc::DOMElement* section, SwitchSettings& switches);
bool ReadCursorBehavior(const xercesc::DOMElement* section, CursorBehavior& behavior);
bool ReadCursorGravity(const xercesc::DOMElement* section, CursorGravity& gravity);
bool ReadTrackingSettings(const xercesc::DOMElement* section, TrackingSettings& tracking);
bool ReadSetup(const xercesc::DOMElement* section, SetupSettings& setup);

// Reads path (a regular file of at most MaxSettingsFileBytes, opened without blocking), parses it and
// reads the five sections in order into a copy; only a whole profile reaches records, and the current
// profile name stays. A file that cannot be opened shows 2018 with the reason; one that is refused, cannot
// be parsed or lacks a readable section shows 2022.
bool ReadProfile(const std::filesystem::path& path, ProfileRecords& records, SettingsMessages& messages);
// ReadProfile of ProfilePath(name), which then becomes the current profile name; a name that is not valid
// shows 2018.
bool LoadProfile(const std::string& name, ProfileRecords& records, SettingsMessages& messages);
// Writes the current settings to ProfilePath(name) through a temporary file; failed (old file untouched)
// for a name that is not valid (EINVAL) or any failed write (its errno value).
FileResult SaveProfile(const std::string& name, const ProfileRecords& records, DiskWriter& disk);

// The profile name the init file in folder gives; empty when the file is missing, unreadable, has no or
// several Profile elements, or names no valid profile. error (when given) receives why a file that is
// there could not be read (refused as ReadProfile refuses), else 0.
std::string ReadInitFile(const std::filesystem::path& folder = ".", int* error = nullptr);
// The init file's bytes, and writing it.
std::string InitFileText(const std::string& name);
FileResult WriteInitFile(const std::string& name, DiskWriter& disk,
                         const std::filesystem::path& folder = ".");

// C's atof and atoi without the locale (the Qt program runs under the user's locale), and without the
// undefined results of out-of-range conversions: not a number, or not finite, gives 0.
double TextToDouble(std::string_view text);
int TextToInt(std::string_view text);
// Toward zero, saturated into int.
int TruncateToInt(double value);
// A hot-key code from its text's number: toward zero, then the low 32 bits.
std::uint32_t TruncateToCode(double value);

} // namespace tessaly
