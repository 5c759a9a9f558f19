#pragma once

#include "ProfileList.h"
#include "ProfileRecords.h"

#include <functional>
#include <string>

namespace tessaly {

class DiskWriter;
class SettingsMessages;

// The main window's side of profile management: the profile combo box, the start-up load, switching
// profiles from the combo box, the unsaved-changes flag and the save that guards it. The Setup page works
// through it too. Window thread only.
class ProfileManager
{
public:
    struct Services
    {
        ProfileRecords records;
        SettingsMessages& messages;
        DiskWriter& disk;
        // Re-applies every settings record to the running parts and windows.
        std::function<void()> applyAllSettings = {};
        // Brings the main window to the foreground before a prompt.
        std::function<void()> bringToForeground = {};
        // The default profile's name in the active language.
        std::string defaultName = "Default";
    };

    explicit ProfileManager(Services services);

    // Fills the combo box from the profile folder and selects the current name (a prefix search); a blank or
    // refused current name takes the list's first profile; on an empty folder the default profile is
    // created from the current settings (a failure is told). Returns the profile taken for a blank name,
    // which the start-up loads; else empty.
    std::string FillProfileCombo();
    // Loads the init file's profile over the defaults (nothing for an empty name); the result is not used.
    void LoadStartupProfile(const std::string& name);
    // The user picked the combo box's selected entry: it becomes current and is loaded. Unsaved changes of
    // the current profile are asked about first (2001); when their save fails, the current profile stays
    // and is selected again.
    void SelectProfileFromCombo();
    // Saves the current profile when it was modified, asking first (2001) when ask; a failed save tells
    // why when ask (2002 for a name no file can have). The flag is not cleared.
    void SaveIfDirty(bool ask);

    bool IsModified() const { return profileModified; }
    void SetModified(bool modified) { profileModified = modified; }
    const std::string& CurrentName() const { return services.records.setup.profile; }
    void SetCurrentName(const std::string& name) { services.records.setup.profile = name; }
    const std::string& DefaultName() const { return services.defaultName; }

    ProfileList& Combo() { return combo; }
    ProfileRecords& Records() { return services.records; }
    SettingsMessages& Messages() { return services.messages; }
    DiskWriter& Disk() { return services.disk; }
    void ApplyAllSettings();

private:
    // Writes the current profile; a failure is told when tell (2002 for a name no file can have).
    bool SaveCurrent(bool tell);

    Services services;
    ProfileList combo;
    bool profileModified = false;
};

} // namespace tessaly
