#include "ProfileManager.h"

#include "AtomicFile.h"
#include "ProfileFormat.h"
#include "ProfileName.h"
#include "SettingsMessages.h"

#include <cerrno>

namespace tessaly {

ProfileManager::ProfileManager(Services services) : services(std::move(services)) {}

void ProfileManager::ApplyAllSettings()
{
    if (services.applyAllSettings)
        services.applyAllSettings();
}

std::string ProfileManager::FillProfileCombo()
{
    int count = 0;
    for (const std::string& name : ListProfiles()) {
        combo.Add(name);
        ++count;
    }
    // A blank or refused name (an init file never written, as after a kill before the first quit) counts
    // as none: the list's first profile is current, never a profile without a name.
    if (!IsValidProfileName(CurrentName()) && count > 0) {
        SetCurrentName(combo.Text(0));
        combo.Select(0);
        return CurrentName();
    }
    const int found = combo.FindPrefix(CurrentName());
    if (found >= 0) {
        combo.Select(found);
        return {};
    }
    SetCurrentName(services.defaultName);
    if (count > 0)
        return {};
    combo.Select(combo.Add(services.defaultName));
    // A missing profile folder was told where the program makes it (2028); here it is not told again.
    const FileResult saved = SaveProfile(services.defaultName, services.records, services.disk);
    if (!saved && saved.error != ENOENT)
        services.messages.TellFileProblem(MsgSaveProfileFailed, ProfilePath(services.defaultName),
                                          saved.error);
    return {};
}

void ProfileManager::LoadStartupProfile(const std::string& name)
{
    if (!name.empty())
        LoadProfile(name, services.records, services.messages);
}

void ProfileManager::SelectProfileFromCombo()
{
    const std::optional<std::string> name = combo.SelectedText();
    if (!name || name->empty())
        return;
    // Loading another profile would drop the unsaved changes without a word: the user is asked first, as
    // at quit. A save that fails, or a profile that cannot be read, keeps the current profile, its name and
    // its changes in place.
    if (profileModified && services.messages.Ask(MsgSaveChanges, {CurrentName()})) {
        if (!SaveCurrent(true)) {
            combo.Select(combo.FindPrefix(CurrentName()));
            return;
        }
        profileModified = false;
    }
    if (!LoadProfile(*name, services.records, services.messages)) {
        combo.Select(combo.FindPrefix(CurrentName()));
        return;
    }
    profileModified = false;
    ApplyAllSettings();
}

bool ProfileManager::SaveCurrent(bool tell)
{
    const std::string name = CurrentName();
    const FileResult saved = SaveProfile(name, services.records, services.disk);
    if (saved || !tell)
        return static_cast<bool>(saved);
    // Only a name no file could have is the name's fault; otherwise the reason is told.
    if (!IsValidProfileName(name))
        services.messages.Tell(MsgCreateProfileFailed, {ProfilePath(name).string()});
    else
        services.messages.TellFileProblem(MsgSaveProfileFailed, ProfilePath(name), saved.error);
    return false;
}

void ProfileManager::SaveIfDirty(bool ask)
{
    if (services.bringToForeground)
        services.bringToForeground();
    if (!profileModified)
        return;
    if (ask && !services.messages.Ask(MsgSaveChanges, {CurrentName()}))
        return;
    SaveCurrent(ask);
}

} // namespace tessaly
