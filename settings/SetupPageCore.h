#pragma once

#include "LanguageList.h"
#include "ProfileList.h"

#include "platform/AutostartEntry.h"
#include "platform/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class ProfileManager;

// The Setup page's behaviour without its widgets: the profile list box and its buttons, the five option
// boxes, the language box, the changes-count flag. The Qt page shows this state and forwards its controls'
// events here. Lives while the settings sheet is open; window thread only.
class SetupPageCore
{
public:
    struct Services
    {
        ProfileManager& profiles;
        platform::SettingsStore& store;
        platform::AutostartEntry& autostart;
        LanguageNameReader readLanguageName = {};
        // The program's own file name, the built-in language's "file".
        std::string programFileName = "tessaly";
        // Asks every page of the sheet, this one included, to reload its controls (OnSiblingRefresh).
        std::function<void()> refreshSiblings = {};
        // Restarts (true) or stops the periodic news timer.
        std::function<void(bool)> setNewsTimer = {};
        // Where the language files are (they come with the program).
        std::filesystem::path languageFolder = LanguageFolder;
    };

    // The five option boxes as the page shows them.
    struct OptionBoxes
    {
        bool runAtStartup = false;
        bool runMinimized = false;
        bool closeToTray = false;
        bool useMiniPanel = false;
        bool periodicNews = false;
    };

    explicit SetupPageCore(Services services);

    void OnInitDialog();
    // Writes the current settings as profile name, which becomes current; 2019 when it cannot be saved.
    bool SaveProfileAs(const std::string& name);
    // Loads the list box's selected profile and makes it current.
    bool LoadSelectedProfile();
    // "Delete" is enabled only while the list holds two or more entries.
    void UpdateDeleteButton();

    void OnNew(const std::string& name);
    void OnLoad();
    void OnSave();
    void OnDelete();
    void OnDefaults();
    void OnSelectionChanged(int index);
    void OnRunAtStartup(bool checked);
    void OnRunMinimized(bool checked);
    void OnCloseToTray(bool checked);
    void OnUseMiniPanel(bool checked);
    void OnPeriodicNews(bool checked);
    void OnLanguageChanged(int item);
    // The sheet's sibling refresh.
    void OnSiblingRefresh();

    ProfileList& List() { return list; }
    bool IsDeleteEnabled() const { return deleteEnabled; }
    const std::string& CurrentProfileLabel() const { return currentLabel; }
    const OptionBoxes& Boxes() const { return boxes; }
    const LanguageBox& Languages() const { return languageBox; }
    bool CountsChanges() const { return changesCount; }

private:
    void RefreshBoxes();
    void MarkModified();

    Services services;
    ProfileList list;
    OptionBoxes boxes;
    std::vector<CLanguageInfo> languages;
    LanguageBox languageBox;
    std::string currentLabel;
    bool deleteEnabled = false;
    bool changesCount = false;
};

} // namespace tessaly
