#pragma once

#include "platform/SettingsStore.h"

namespace ostrevo {

// What an ordinary dwell does; also the action of each click button. The stored DefaultAction holds these.
enum class DwellAction
{
    Single = 1,
    Right = 2,
    Double = 3,
    Drag = 4
};

// The section of the settings store that holds the toolbar's values.
inline constexpr const char* SettingsSection = "Ostrevo V2";

// The toolbar's stored settings; all integers as stored. Times in ticks of 100 ms, distances in pixels.
struct OstrevoSettings
{
    int appSize = 1;          // 1 small, 2 medium, 3 large
    int doSound = 1;          // play the sounds
    int clickTime = 10;       // dwell time in ticks
    int moveLimit = 5;        // movement threshold in pixels per tick
    int saveX = 355;          // toolbar's left edge on screen
    int saveY = 0;            // toolbar's top edge
    int floatMode = 0;        // 0 on top, 1 not on top, 2 on top and raised again every 2 s
    int clickingType2KXP = 0; // use the synthesized click path with its waits
    int defaultAction = 1;    // a DwellAction value
    int largeTargets = 0;     // every button and control at least 44 pixels square
    int dwellRing = 1;        // a ring beside the pointer fills while a dwell counts down

    friend bool operator==(const OstrevoSettings&, const OstrevoSettings&) = default;
};

// The ranges the options offer; values read from the store are brought into them.
inline constexpr int MinClickTime = 1;
inline constexpr int MaxClickTime = 50;
inline constexpr int MinMoveLimit = 2;
inline constexpr int MaxMoveLimit = 20;

// Brings every value into its range, so that a damaged store cannot give a toolbar of no size or a dwell
// that never fires. An unknown DefaultAction becomes the single click: the nearest value could be a drag,
// which would hold the button down.
OstrevoSettings Clamped(OstrevoSettings settings);

// Reads the values (defaults for missing ones), clamps them, and turns the synthesized click path off
// where the platform has none.
OstrevoSettings ReadSettings(const platform::SettingsStore& store, bool canUseSendInput);
// Writes the values; false when one could not be stored.
bool WriteSettings(platform::SettingsStore& store, const OstrevoSettings& settings);

} // namespace ostrevo
