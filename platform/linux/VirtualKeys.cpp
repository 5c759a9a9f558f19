#include "VirtualKeys.h"

#include <X11/keysym.h>

#include <utility>

namespace platform::linux_desktop {

namespace {

// Keys that are not in a run; the first entry of a virtual key is the keysym synthesized for it.
constexpr std::pair<int, KeySym> fixedKeys[] = {
    {8, XK_BackSpace},      {9, XK_Tab},
    {9, XK_ISO_Left_Tab},   {12, XK_Clear},
    {12, XK_KP_Begin},      {13, XK_Return},
    {13, XK_KP_Enter},      {16, XK_Shift_L},
    {16, XK_Shift_R},       {17, XK_Control_L},
    {17, XK_Control_R},     {18, XK_Alt_L},
    {18, XK_Alt_R},         {18, XK_Meta_L},
    {18, XK_Meta_R},        {19, XK_Pause},
    {20, XK_Caps_Lock},     {27, XK_Escape},
    {32, XK_space},         {33, XK_Prior},
    {33, XK_KP_Prior},      {34, XK_Next},
    {34, XK_KP_Next},       {35, XK_End},
    {35, XK_KP_End},        {36, XK_Home},
    {36, XK_KP_Home},       {37, XK_Left},
    {37, XK_KP_Left},       {38, XK_Up},
    {38, XK_KP_Up},         {39, XK_Right},
    {39, XK_KP_Right},      {40, XK_Down},
    {40, XK_KP_Down},       {41, XK_Select},
    {43, XK_Execute},       {44, XK_Print},
    {44, XK_Sys_Req},       {45, XK_Insert},
    {45, XK_KP_Insert},     {46, XK_Delete},
    {46, XK_KP_Delete},     {47, XK_Help},
    {91, XK_Super_L},       {92, XK_Super_R},
    {93, XK_Menu},          {106, XK_KP_Multiply},
    {107, XK_KP_Add},       {108, XK_KP_Separator},
    {109, XK_KP_Subtract},  {110, XK_KP_Decimal},
    {111, XK_KP_Divide},    {144, XK_Num_Lock},
    {145, XK_Scroll_Lock},  {186, XK_semicolon},
    {187, XK_equal},        {188, XK_comma},
    {189, XK_minus},        {190, XK_period},
    {191, XK_slash},        {192, XK_grave},
    {219, XK_bracketleft},  {220, XK_backslash},
    {221, XK_bracketright}, {222, XK_apostrophe},
};

template <class Table> int FindVirtualKey(const Table& table, KeySym keysym)
{
    for (const auto& [virtualKey, sym] : table)
        if (sym == keysym)
            return virtualKey;
    return 0;
}

template <class Table> KeySym FindKeysym(const Table& table, int virtualKey)
{
    for (const auto& [key, sym] : table)
        if (key == virtualKey)
            return sym;
    return NoSymbol;
}

} // namespace

int VirtualKeyFromKeysym(KeySym keysym)
{
    if (keysym >= XK_a && keysym <= XK_z)
        return static_cast<int>(keysym - XK_a) + 65;
    if (keysym >= XK_A && keysym <= XK_Z)
        return static_cast<int>(keysym - XK_A) + 65;
    if (keysym >= XK_0 && keysym <= XK_9)
        return static_cast<int>(keysym - XK_0) + 48;
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return static_cast<int>(keysym - XK_KP_0) + 96;
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return static_cast<int>(keysym - XK_F1) + 112;
    return FindVirtualKey(fixedKeys, keysym);
}

KeySym KeysymFromVirtualKey(int virtualKey)
{
    if (virtualKey >= 65 && virtualKey <= 90)
        return XK_a + static_cast<KeySym>(virtualKey - 65);
    if (virtualKey >= 48 && virtualKey <= 57)
        return XK_0 + static_cast<KeySym>(virtualKey - 48);
    if (virtualKey >= 96 && virtualKey <= 105)
        return XK_KP_0 + static_cast<KeySym>(virtualKey - 96);
    if (virtualKey >= 112 && virtualKey <= 135)
        return XK_F1 + static_cast<KeySym>(virtualKey - 112);
    return FindKeysym(fixedKeys, virtualKey);
}

unsigned ModifierFlagOf(int virtualKey)
{
    switch (virtualKey) {
    case 18:
        return 1;
    case 17:
        return 2;
    case 16:
        return 4;
    default:
        return 0;
    }
}

} // namespace platform::linux_desktop
