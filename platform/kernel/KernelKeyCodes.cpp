#include "KernelKeyCodes.h"

#include <linux/input-event-codes.h>

#include <utility>

namespace platform::kernel {

namespace {

// Virtual key, kernel key; the first entry of a virtual key is the one synthesized for it.
constexpr std::pair<int, int> keys[] = {
    {65, KEY_A},           {66, KEY_B},           {67, KEY_C},           {68, KEY_D},
    {69, KEY_E},           {70, KEY_F},           {71, KEY_G},           {72, KEY_H},
    {73, KEY_I},           {74, KEY_J},           {75, KEY_K},           {76, KEY_L},
    {77, KEY_M},           {78, KEY_N},           {79, KEY_O},           {80, KEY_P},
    {81, KEY_Q},           {82, KEY_R},           {83, KEY_S},           {84, KEY_T},
    {85, KEY_U},           {86, KEY_V},           {87, KEY_W},           {88, KEY_X},
    {89, KEY_Y},           {90, KEY_Z},           {48, KEY_0},           {49, KEY_1},
    {50, KEY_2},           {51, KEY_3},           {52, KEY_4},           {53, KEY_5},
    {54, KEY_6},           {55, KEY_7},           {56, KEY_8},           {57, KEY_9},
    {112, KEY_F1},         {113, KEY_F2},         {114, KEY_F3},         {115, KEY_F4},
    {116, KEY_F5},         {117, KEY_F6},         {118, KEY_F7},         {119, KEY_F8},
    {120, KEY_F9},         {121, KEY_F10},        {122, KEY_F11},        {123, KEY_F12},
    {124, KEY_F13},        {125, KEY_F14},        {126, KEY_F15},        {127, KEY_F16},
    {128, KEY_F17},        {129, KEY_F18},        {130, KEY_F19},        {131, KEY_F20},
    {132, KEY_F21},        {133, KEY_F22},        {134, KEY_F23},        {135, KEY_F24},
    {96, KEY_KP0},         {97, KEY_KP1},         {98, KEY_KP2},         {99, KEY_KP3},
    {100, KEY_KP4},        {101, KEY_KP5},        {102, KEY_KP6},        {103, KEY_KP7},
    {104, KEY_KP8},        {105, KEY_KP9},        {106, KEY_KPASTERISK}, {107, KEY_KPPLUS},
    {108, KEY_KPCOMMA},    {109, KEY_KPMINUS},    {110, KEY_KPDOT},      {111, KEY_KPSLASH},
    {8, KEY_BACKSPACE},    {9, KEY_TAB},          {12, KEY_CLEAR},       {13, KEY_ENTER},
    {13, KEY_KPENTER},     {16, KEY_LEFTSHIFT},   {16, KEY_RIGHTSHIFT},  {17, KEY_LEFTCTRL},
    {17, KEY_RIGHTCTRL},   {18, KEY_LEFTALT},     {18, KEY_RIGHTALT},    {19, KEY_PAUSE},
    {20, KEY_CAPSLOCK},    {27, KEY_ESC},         {32, KEY_SPACE},       {33, KEY_PAGEUP},
    {34, KEY_PAGEDOWN},    {35, KEY_END},         {36, KEY_HOME},        {37, KEY_LEFT},
    {38, KEY_UP},          {39, KEY_RIGHT},       {40, KEY_DOWN},        {41, KEY_SELECT},
    {44, KEY_SYSRQ},       {44, KEY_PRINT},       {45, KEY_INSERT},      {46, KEY_DELETE},
    {47, KEY_HELP},        {91, KEY_LEFTMETA},    {92, KEY_RIGHTMETA},   {93, KEY_COMPOSE},
    {144, KEY_NUMLOCK},    {145, KEY_SCROLLLOCK}, {186, KEY_SEMICOLON},  {187, KEY_EQUAL},
    {188, KEY_COMMA},      {189, KEY_MINUS},      {190, KEY_DOT},        {191, KEY_SLASH},
    {192, KEY_GRAVE},      {219, KEY_LEFTBRACE},  {220, KEY_BACKSLASH},  {221, KEY_RIGHTBRACE},
    {222, KEY_APOSTROPHE}, {226, KEY_102ND},
};

// The keypad's keys with Num Lock off: the navigation keys printed below the digits.
constexpr std::pair<int, int> keypadNavigation[] = {
    {KEY_KP0, 45}, {KEY_KP1, 35}, {KEY_KP2, 40}, {KEY_KP3, 34}, {KEY_KP4, 37},   {KEY_KP5, 12},
    {KEY_KP6, 39}, {KEY_KP7, 36}, {KEY_KP8, 38}, {KEY_KP9, 33}, {KEY_KPDOT, 46},
};

} // namespace

int VirtualKeyFromKernelKey(int keyCode, bool numLock)
{
    if (!numLock)
        for (const auto& [code, virtualKey] : keypadNavigation)
            if (code == keyCode)
                return virtualKey;
    for (const auto& [virtualKey, code] : keys)
        if (code == keyCode)
            return virtualKey;
    return 0;
}

int KernelKeyFromVirtualKey(int virtualKey)
{
    for (const auto& [key, code] : keys)
        if (key == virtualKey)
            return code;
    return 0;
}

std::vector<int> SynthesizedKernelKeys()
{
    std::vector<int> codes;
    for (const auto& [virtualKey, code] : keys)
        if (KernelKeyFromVirtualKey(virtualKey) == code)
            codes.push_back(code);
    return codes;
}

} // namespace platform::kernel
