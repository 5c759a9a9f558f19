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

// Section readers: each stores every value into the live record as it reads it and returns false at the
// first element that is missing or unreadable (earlier values stay).
bool ReadCursorSettings(const xercesc::DOMElement* section, CursorEngine& cursor);
bool ReadClickSettings(const xercesc::DOMElement* section, ClickSettings& clicks);
bool ReadHotKeys(const xercesc::DOMElement* section, ClickSettings& clicks);
void ReadSwitchs(const xercesc::DOMElement* section, SwitchSettings& switches);
bool ReadCursorBehavior(const xercesc::DOMElement* section, CursorBehavior& behavior);
bool ReadCursorGravity(const xercesc::DOMElement* section, CursorGravity& gravity);
bool ReadTrackingSettings(const xercesc::DOMElement* section, TrackingSettings& tracking);
bool ReadSetup(const xercesc::DOMElement* section, SetupSettings& setup);

// Parses path and reads the five sections in order; a file that cannot be parsed shows message 2022.
bool ReadProfile(const std::filesystem::path& path, ProfileRecords& records, SettingsMessages& messages);
// ReadProfile of ProfilePath(name); a name that is not valid, or a file that cannot be opened, shows 2018
// (the latter with the reason).
bool LoadProfile(const std::string& name, ProfileRecords& records, SettingsMessages& messages);
// Writes the current settings to ProfilePath(name) through a temporary file; failed (old file untouched)
// for a name that is not valid (EINVAL) or any failed write (its errno value).
FileResult SaveProfile(const std::string& name, const ProfileRecords& records, DiskWriter& disk);

// The profile name the init file in folder gives; empty when the file is missing, unreadable, has no or
// several Profile elements, or names no valid profile.
std::string ReadInitFile(const std::filesystem::path& folder = ".");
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
