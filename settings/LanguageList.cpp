#include "LanguageList.h"

#include "SettingsMessages.h"

#include <algorithm>

namespace tessaly {

namespace {

std::string Lowered(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

} // namespace

std::vector<CLanguageInfo> BuildLanguageList(const LanguageNameReader& readName,
                                             const std::string& programFileName,
                                             const std::filesystem::path& folder)
{
    std::vector<CLanguageInfo> languages;
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    languages.push_back({"English", programFileName});
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        std::error_code statusError;
        if (!entries->is_regular_file(statusError) || path.extension() != LanguageExtension)
            continue;
        if (const std::optional<std::string> name = readName ? readName(path) : std::nullopt)
            languages.push_back({*name, path.filename().string()});
    }
    return languages;
}

LanguageBox FillLanguageBox(const std::vector<CLanguageInfo>& languages, const platform::SettingsStore& store,
                            const std::string& programFileName)
{
    const std::string chosen = store.GetString(LanguageSection, LanguageValue, programFileName);
    LanguageBox box;
    for (int i = 0; i < static_cast<int>(languages.size()); ++i)
        box.items.push_back({languages[i].displayName, i});
    std::stable_sort(box.items.begin(), box.items.end(),
                     [](const auto& a, const auto& b) { return Lowered(a.text) < Lowered(b.text); });
    for (int i = 0; i < static_cast<int>(box.items.size()); ++i) {
        if (languages[box.items[i].entry].fileName == chosen)
            box.selected = i;
    }
    return box;
}

void OnLanguageChanged(const std::vector<CLanguageInfo>& languages, int entry, platform::SettingsStore& store,
                       const std::string& programFileName, SettingsMessages& messages)
{
    if (entry < 0 || entry >= static_cast<int>(languages.size()))
        return;
    const std::string& fileName = languages[entry].fileName;
    const bool changed = store.GetString(LanguageSection, LanguageValue, programFileName) != fileName;
    store.SetString(LanguageSection, LanguageValue, fileName);
    if (changed)
        messages.Tell(MsgLanguageChanged);
}

} // namespace tessaly
