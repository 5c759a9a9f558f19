#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace tessaly {

// The hot key of one command slot: its code (virtual key and modifier flags, 0 = no key) and the display
// text, which is rebuilt from the code whenever the code is set.
class HotKeySlot
{
public:
    HotKeySlot() { SetCode(0); }
    void SetCode(std::uint32_t newCode);
    std::uint32_t GetCode() const { return code; }
    const std::string& GetText() const { return text; }

private:
    std::uint32_t code = 0;
    std::string text;
};

// What the camera's two ability switches do: a command slot each (-1 none) and their own sticky flags.
// lastState is the switch bits last seen (bit 4 switch one, bit 8 switch two; a set bit is released).
struct SwitchSettings
{
    void SetDefaults() { *this = SwitchSettings{}; }

    int lastState = 12;
    int actionOne = 1;
    int actionTwo = 0;
    bool stickyOne = false;
    bool stickyTwo = false;
};

// The command slots of the hot-key table.
enum CommandSlot : int
{
    SlotLeftClick = 0,
    SlotRightClick = 1,
    SlotMiddleClick = 2,
    SlotCenter = 3,
    SlotScroll = 4,
    SlotPause = 5,
    SlotPrecision = 6,
};

// The hot-key table with its switches and click options. The record is built with every slot empty and
// sticky; SetDefaults then gives the seven commands their keys. Window thread, except that the frame
// thread reads it while dispatching switch events (the dispatcher serializes that).
struct ClickSettings
{
    static constexpr int SlotCount = 13;
    static constexpr int CommandCount = 7;

    ClickSettings();
    void SetDefaults();

    std::array<HotKeySlot, SlotCount> slots;
    std::array<bool, SlotCount> enabled{};
    std::array<bool, SlotCount> sticky{};
    SwitchSettings switches;
    bool showDwellClickingToolbar = false;
    bool doublClickAssist = true;
    bool speechReco = false;
};

// Splits a hot-key code into its virtual key (low 16 bits) and modifier flags (1 Alt, 2 Ctrl, 4 Shift).
inline void SplitHotKeyAndModifiers(std::uint32_t code, unsigned* virtualKey, unsigned* modifiers)
{
    if (virtualKey != nullptr)
        *virtualKey = code & 0xFFFFu;
    if (modifiers != nullptr)
        *modifiers = (code >> 16) & 0x7u;
}

inline constexpr unsigned ModifierAlt = 1;
inline constexpr unsigned ModifierCtrl = 2;
inline constexpr unsigned ModifierShift = 4;

inline constexpr std::uint32_t MakeHotKeyCode(unsigned virtualKey, unsigned modifiers)
{
    return (virtualKey & 0xFFFFu) | ((modifiers & 0x7u) << 16);
}

// The first slot holding this code (whole codes, or virtual keys only), or -1.
int FindSlot(const ClickSettings& settings, std::uint32_t code, bool byKeyOnly);
// The command's name in messages and lists.
std::string CommandName(int slot);

} // namespace tessaly
