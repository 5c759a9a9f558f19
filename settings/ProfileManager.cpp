#include "ProfileManager.h"

#include "AtomicFile.h"
#include "ProfileFormat.h"
#include "ProfileName.h"
#include "SettingsMessages.h"

namespace tessaly {

ProfileManager::ProfileManager(Services services) : services(std::move(services)) {}

void ProfileManager::ApplyAllSettings()
{
    if (services.applyAllSettings)
        services.applyAllSettings();
}

void ProfileManager::FillProfileCombo()
{
    int count = 0;
    for (const std::string& name : ListProfiles()) {
        combo.Add(name);
        ++count;
    }
    const int found = combo.FindPrefix(CurrentName());
    if (found >= 0) {
        combo.Select(found);
        return;
    }
    SetCurrentName(services.defaultName);
    if (count > 0)
        return;
    combo.Select(combo.Add(services.defaultName));
    // Without a profile folder this fails, unreported: the program never makes the folder.
    SaveProfile(services.defaultName, services.records, services.disk);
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
    SetCurrentName(*name);
    if (LoadProfile(*name, services.records, services.messages))
        ApplyAllSettings();
}

void ProfileManager::SaveIfDirty(bool ask)
{
    if (services.bringToForeground)
        services.bringToForeground();
    if (!profileModified)
        return;
    const std::string name = CurrentName();
    if (ask && !services.messages.Ask(MsgSaveChanges, {name}))
        return;
    if (!SaveProfile(name, services.records, services.disk) && ask)
        services.messages.Tell(MsgCreateProfileFailed, {ProfilePath(name).string()});
}

} // namespace tessaly
