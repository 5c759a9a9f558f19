#include "SetupPageCore.h"

#include "ProfileFormat.h"
#include "ProfileManager.h"
#include "ProfileName.h"
#include "RunAtStartup.h"
#include "SettingsMessages.h"

#include <cstdio>

namespace tessaly {

SetupPageCore::SetupPageCore(Services services) : services(std::move(services)) {}

void SetupPageCore::OnInitDialog()
{
    languages =
        BuildLanguageList(services.readLanguageName, services.programFileName, services.languageFolder);
    languageBox = FillLanguageBox(languages, services.store, services.programFileName);
    list.Clear();
    for (const std::string& name : ListProfiles())
        list.Add(name);
    list.Select(list.FindExact(services.profiles.CurrentName()));
    RefreshBoxes();
    UpdateDeleteButton();
    currentLabel = services.profiles.CurrentName();
    changesCount = true;
}

void SetupPageCore::RefreshBoxes()
{
    const SetupSettings& setup = services.profiles.Records().setup;
    boxes = {setup.runAtStartup, setup.runMinimized, setup.minimizeToTray, setup.showMini,
             setup.periodicNews};
}

void SetupPageCore::MarkModified()
{
    services.profiles.SetModified(true);
}

void SetupPageCore::UpdateDeleteButton()
{
    deleteEnabled = list.Count() >= 2;
}

bool SetupPageCore::SaveProfileAs(const std::string& name)
{
    // The name is refused before any file is touched, and a failed write leaves the old file whole.
    ProfileRecords& records = services.profiles.Records();
    const std::string previous = records.setup.profile;
    records.setup.profile = name;
    if (!IsValidProfileName(name)) {
        records.setup.profile = previous;
        services.profiles.Messages().Tell(MsgStoreProfileFailed, {ProfilePath(name).string()});
        return false;
    }
    if (const FileResult saved = SaveProfile(name, records, services.profiles.Disk()); !saved) {
        // A good name is not blamed for a folder that cannot be written: the reason is told instead.
        records.setup.profile = previous;
        services.profiles.Messages().TellFileProblem(MsgSaveProfileFailed, ProfilePath(name), saved.error);
        return false;
    }
    if (list.FindExact(name) < 0) {
        list.Select(list.Add(name));
        ProfileList& combo = services.profiles.Combo();
        combo.Select(combo.Add(name));
    }
    return true;
}

bool SetupPageCore::LoadSelectedProfile()
{
    const std::optional<std::string> name = list.SelectedText();
    if (!name)
        return false;
    if (!LoadProfile(*name, services.profiles.Records(), services.profiles.Messages()))
        return false;
    ProfileList& combo = services.profiles.Combo();
    const int found = combo.FindPrefix(*name);
    if (found >= 0)
        combo.Select(found);
    RefreshBoxes();
    if (services.refreshSiblings)
        services.refreshSiblings();
    services.profiles.ApplyAllSettings();
    currentLabel = services.profiles.CurrentName();
    return true;
}

void SetupPageCore::OnNew(const std::string& name)
{
    // A failed save keeps the changes marked, so quitting still asks about them.
    if (SaveProfileAs(name))
        services.profiles.SetModified(false);
    UpdateDeleteButton();
}

void SetupPageCore::OnLoad()
{
    LoadSelectedProfile();
    if (services.refreshSiblings)
        services.refreshSiblings();
}

void SetupPageCore::OnSave()
{
    const std::optional<std::string> name = list.SelectedText();
    if (!name)
        return;
    if (SaveProfileAs(*name))
        services.profiles.SetModified(false);
}

void SetupPageCore::OnDelete()
{
    const std::optional<int> index = list.Selected();
    if (!index)
        return;
    const std::string name = list.Text(*index);
    SettingsMessages& messages = services.profiles.Messages();
    if (!messages.Ask(MsgDeleteProfile, {name}))
        return;
    const std::filesystem::path path = ProfilePath(name);
    if (!IsValidProfileName(name) || std::remove(path.c_str()) != 0) {
        messages.Tell(MsgRemoveProfileFailed, {path.string()});
        return;
    }
    list.Remove(*index);
    UpdateDeleteButton();
    ProfileList& combo = services.profiles.Combo();
    combo.Remove(combo.FindPrefix(name));
    list.Select(*index > 0 ? *index - 1 : 0);
    LoadSelectedProfile();
}

void SetupPageCore::OnDefaults()
{
    if (services.profiles.Messages().Ask(MsgRestoreDefaults, {services.profiles.CurrentName()}))
        services.profiles.Records().ResetDefaults();
    if (services.refreshSiblings)
        services.refreshSiblings();
}

void SetupPageCore::OnSelectionChanged(int index)
{
    list.Select(index);
    UpdateDeleteButton();
}

void SetupPageCore::OnRunAtStartup(bool checked)
{
    boxes.runAtStartup = checked;
    SetRunAtStartup(checked, services.profiles.Records().setup, services.autostart,
                    services.profiles.Messages());
    if (changesCount)
        MarkModified();
}

void SetupPageCore::OnRunMinimized(bool checked)
{
    boxes.runMinimized = checked;
    services.profiles.Records().setup.runMinimized = checked;
    MarkModified();
}

void SetupPageCore::OnCloseToTray(bool checked)
{
    boxes.closeToTray = checked;
    services.profiles.Records().setup.minimizeToTray = checked;
    MarkModified();
}

void SetupPageCore::OnUseMiniPanel(bool checked)
{
    boxes.useMiniPanel = checked;
    services.profiles.Records().setup.showMini = checked;
    MarkModified();
}

void SetupPageCore::OnPeriodicNews(bool checked)
{
    SetupSettings& setup = services.profiles.Records().setup;
    if (!checked && !services.profiles.Messages().Ask(MsgDisableNews, {}, true)) {
        boxes.periodicNews = true;
        return;
    }
    boxes.periodicNews = checked;
    const bool changed = setup.periodicNews != checked;
    setup.periodicNews = checked;
    if (changed && changesCount) {
        MarkModified();
        if (services.setNewsTimer)
            services.setNewsTimer(checked);
    }
}

void SetupPageCore::OnLanguageChanged(int item)
{
    if (!changesCount || item < 0 || item >= static_cast<int>(languageBox.items.size()))
        return;
    languageBox.selected = item;
    tessaly::OnLanguageChanged(languages, languageBox.items[item].entry, services.store,
                               services.programFileName, services.profiles.Messages());
}

void SetupPageCore::OnSiblingRefresh()
{
    // The page's own refresh must not count as the user's change, but the autostart entry follows the record.
    // It is touched only where it differs: a profile that never asked to start with the session writes no
    // entry at all.
    changesCount = false;
    RefreshBoxes();
    if (services.autostart.Current().value_or(false) != boxes.runAtStartup)
        OnRunAtStartup(boxes.runAtStartup);
    changesCount = true;
}

} // namespace tessaly
