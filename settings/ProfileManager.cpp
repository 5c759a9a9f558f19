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
    // A missing profile folder was told where the program makes it (2028); here it is not told again.
    const FileResult saved = SaveProfile(services.defaultName, services.records, services.disk);
    if (!saved && saved.error != ENOENT)
        services.messages.TellFileProblem(MsgSaveProfileFailed, ProfilePath(services.defaultName),
                                          saved.error);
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
    const FileResult saved = SaveProfile(name, services.records, services.disk);
    if (saved || !ask)
        return;
    // Only a name no file could have is the name's fault; otherwise the reason is told.
    if (!IsValidProfileName(name))
        services.messages.Tell(MsgCreateProfileFailed, {ProfilePath(name).string()});
    else
        services.messages.TellFileProblem(MsgSaveProfileFailed, ProfilePath(name), saved.error);
}

} // namespace tessaly
