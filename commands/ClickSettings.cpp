#include "ClickSettings.h"

#include "KeyNames.h"

#include "platform/Translatable.h"

namespace tessaly {

namespace {
struct DefaultKey
{
    std::uint32_t code;
    bool sticky;
};
// LWin, RWin, F7, F12, F11, F9 (sticky), F8.
constexpr std::array<DefaultKey, ClickSettings::CommandCount> defaultKeys{
    {{91, false}, {92, false}, {118, false}, {123, false}, {122, false}, {120, true}, {119, false}}};
} // namespace

void HotKeySlot::SetCode(std::uint32_t newCode)
{
    code = newCode;
    text = KeyText(newCode);
}

ClickSettings::ClickSettings()
{
    enabled.fill(false);
    sticky.fill(true);
}

void ClickSettings::SetDefaults()
{
    for (int slot = 0; slot < CommandCount; ++slot) {
        slots[slot].SetCode(defaultKeys[slot].code);
        enabled[slot] = true;
        sticky[slot] = defaultKeys[slot].sticky;
    }
    switches.SetDefaults();
    showDwellClickingToolbar = false;
    doublClickAssist = true;
    speechReco = false;
}

int FindSlot(const ClickSettings& settings, std::uint32_t code, bool byKeyOnly)
{
    unsigned wantedKey = 0;
    SplitHotKeyAndModifiers(code, &wantedKey, nullptr);
    for (int slot = 0; slot < ClickSettings::SlotCount; ++slot) {
        const std::uint32_t slotCode = settings.slots[slot].GetCode();
        if (!byKeyOnly) {
            if (slotCode == code)
                return slot;
            continue;
        }
        unsigned slotKey = 0;
        SplitHotKeyAndModifiers(slotCode, &slotKey, nullptr);
        if (slotKey == wantedKey)
            return slot;
    }
    return -1;
}

std::string CommandName(int slot)
{
    switch (slot) {
    case SlotLeftClick:
        return TESSALY_TRANSLATABLE("Commands", "left click");
    case SlotRightClick:
        return TESSALY_TRANSLATABLE("Commands", "right click");
    case SlotMiddleClick:
        return TESSALY_TRANSLATABLE("Commands", "center click");
    case SlotCenter:
        return TESSALY_TRANSLATABLE("Commands", "center");
    case SlotScroll:
        return TESSALY_TRANSLATABLE("Commands", "scroll");
    case SlotPause:
        return TESSALY_TRANSLATABLE("Commands", "pause");
    case SlotPrecision:
        return TESSALY_TRANSLATABLE("Commands", "precision");
    default:
        return TESSALY_TRANSLATABLE("Commands", "Unknown hot key");
    }
}

} // namespace tessaly
