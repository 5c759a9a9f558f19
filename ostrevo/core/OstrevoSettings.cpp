#include "OstrevoSettings.h"

#include <algorithm>

namespace ostrevo {

OstrevoSettings Clamped(OstrevoSettings settings)
{
    settings.appSize = std::clamp(settings.appSize, 1, 3);
    settings.doSound = settings.doSound != 0 ? 1 : 0;
    settings.clickTime = std::clamp(settings.clickTime, MinClickTime, MaxClickTime);
    settings.moveLimit = std::clamp(settings.moveLimit, MinMoveLimit, MaxMoveLimit);
    settings.floatMode = std::clamp(settings.floatMode, 0, 2);
    settings.clickingType2KXP = settings.clickingType2KXP != 0 ? 1 : 0;
    settings.largeTargets = settings.largeTargets != 0 ? 1 : 0;
    settings.dwellRing = settings.dwellRing != 0 ? 1 : 0;
    if (settings.defaultAction < static_cast<int>(DwellAction::Single) ||
        settings.defaultAction > static_cast<int>(DwellAction::Drag))
        settings.defaultAction = static_cast<int>(DwellAction::Single);
    return settings;
}

OstrevoSettings ReadSettings(const platform::SettingsStore& store, bool canUseSendInput)
{
    const OstrevoSettings defaults;
    OstrevoSettings read;
    const auto get = [&](const char* name, int defaultValue) {
        return store.GetInt(SettingsSection, name, defaultValue);
    };
    read.appSize = get("AppSize", defaults.appSize);
    read.doSound = get("DoSound", defaults.doSound);
    read.clickTime = get("ClickTime", defaults.clickTime);
    read.moveLimit = get("MoveLimit", defaults.moveLimit);
    read.saveX = get("SaveX", defaults.saveX);
    read.saveY = get("SaveY", defaults.saveY);
    read.floatMode = get("FloatMode", defaults.floatMode);
    read.clickingType2KXP = get("ClickingType2KXP", defaults.clickingType2KXP);
    read.defaultAction = get("DefaultAction", defaults.defaultAction);
    read.largeTargets = get("LargeTargets", defaults.largeTargets);
    read.dwellRing = get("DwellRing", defaults.dwellRing);
    if (!canUseSendInput)
        read.clickingType2KXP = 0;
    return Clamped(read);
}

bool WriteSettings(platform::SettingsStore& store, const OstrevoSettings& settings)
{
    bool ok = true;
    const auto set = [&](const char* name, int value) {
        ok = store.SetInt(SettingsSection, name, value) && ok;
    };
    set("DoSound", settings.doSound);
    set("ClickTime", settings.clickTime);
    set("MoveLimit", settings.moveLimit);
    set("SaveX", settings.saveX);
    set("SaveY", settings.saveY);
    set("DefaultAction", settings.defaultAction);
    set("AppSize", settings.appSize);
    set("FloatMode", settings.floatMode);
    set("ClickingType2KXP", settings.clickingType2KXP);
    set("LargeTargets", settings.largeTargets);
    set("DwellRing", settings.dwellRing);
    return ok;
}

} // namespace ostrevo
