#pragma once

#include "platform/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class SettingsMessages;

inline constexpr const char LanguageFolder[] = "Language";
// Language files are Qt translation files carrying the language's own name.
inline constexpr const char LanguageExtension[] = ".qm";
inline constexpr const char LanguageSection[] = "Settings";
inline constexpr const char LanguageValue[] = "LanguageDll";

// One language the user can choose: its own display name and its file name in the language folder.
struct CLanguageInfo
{
    std::string displayName;
    std::string fileName;
    friend bool operator==(const CLanguageInfo&, const CLanguageInfo&) = default;
};

// Reads a language file's own display name; none when it is no language file or carries no name.
using LanguageNameReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

// The languages in discovery order, the built-in one ("English", the program's own file name) first. The
// language folder is created when missing (errors ignored). Window thread.
std::vector<CLanguageInfo> BuildLanguageList(const LanguageNameReader& readName,
                                             const std::string& programFileName,
                                             const std::filesystem::path& folder = LanguageFolder);

// The language box: display names sorted ignoring case, each with its entry's index in the list, and the
// item whose file name equals the stored choice exactly (letter case counts), if any.
struct LanguageBox
{
    struct Item
    {
        std::string text;
        int entry = 0;
    };
    std::vector<Item> items;
    std::optional<int> selected;
};

LanguageBox FillLanguageBox(const std::vector<CLanguageInfo>& languages, const platform::SettingsStore& store,
                            const std::string& programFileName);
// Stores the chosen entry's file name and, when that changed the stored choice, tells message 2014.
void OnLanguageChanged(const std::vector<CLanguageInfo>& languages, int entry, platform::SettingsStore& store,
                       const std::string& programFileName, SettingsMessages& messages);

} // namespace tessaly
