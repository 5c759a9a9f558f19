#include "KeyNames.h"
#include "ClickSettings.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

struct NamedKey
{
    unsigned virtualKey;
    const char* name;
};

// Every fixed name (the function keys are checked below), and samples of the character ranges around them.
constexpr NamedKey namedKeys[] = {
    {12, "CLEAR"},
    {13, "Enter"},
    {16, "Shift"},
    {17, "Ctrl"},
    {18, "Alt"},
    {19, "Pause"},
    {20, "Caps"},
    {27, "Esc"},
    {32, "Space"},
    {33, "PgUp"},
    {34, "PgDn"},
    {35, "End"},
    {36, "Home"},
    {37, "Left"},
    {38, "Up"},
    {39, "Right"},
    {40, "Down"},
    {41, "SELECT"},
    {42, "PRINT"},
    {43, "EXECUTE"},
    {44, "PrintScrn"},
    {45, "Insert"},
    {46, "Delete"},
    {47, "Help"},
    {91, "LWin"},
    {92, "RWin"},
    {93, "Apps"},
    {96, "Pad 0"},
    {97, "Pad 1"},
    {101, "Pad 5"},
    {105, "Pad 9"},
    {106, "Pad *"},
    {107, "Pad +"},
    {108, "Pad 0"},
    {109, "Pad -"},
    {110, "Pad ."},
    {111, "Pad /"},
    {144, "Num Lock"},
    {145, "Scroll Lock"},
    {187, "="},
    {188, ","},
    {189, "-"},
    {190, "."},
    {191, "/"},
    {192, "~"},
    {219, "["},
    {221, "]"},
    {48, "0"},
    {57, "9"},
    {58, ":"},
    {63, "?"},
    {65, "A"},
    {81, "Q"},
    {90, "Z"},
    // Keys without a name are their number, also just outside the character ranges.
    {0, "0"},
    {8, "8"},
    {64, "64"},
    {94, "94"},
    {124, "124"},
    {220, "220"},
    {255, "255"},
    {65535, "65535"},
};

TEST(KeyNameTest, NamesEveryKeyOfTheTable)
{
    for (const NamedKey& key : namedKeys)
        EXPECT_EQ(KeyName(key.virtualKey), key.name) << "virtual key " << key.virtualKey;
    for (unsigned number = 1; number <= 12; ++number)
        EXPECT_EQ(KeyName(111 + number), "F" + std::to_string(number));
}

struct CodeText
{
    std::uint32_t code;
    const char* text;
};

TEST(KeyTextTest, PutsModifiersAltCtrlShiftBeforeTheKey)
{
    const CodeText cases[] = {
        {0, "0"},
        {187, "="},
        {118, "F7"},
        {91, "LWin"},
        {MakeHotKeyCode(116, ModifierCtrl | ModifierShift), "Ctrl+Shift+F5"},
        {MakeHotKeyCode('Q', ModifierAlt | ModifierCtrl), "Alt+Ctrl+Q"},
        {MakeHotKeyCode(118, ModifierShift), "Shift+F7"},
        {MakeHotKeyCode(120, ModifierAlt | ModifierCtrl | ModifierShift), "Alt+Ctrl+Shift+F9"},
        {MakeHotKeyCode(0, ModifierCtrl), "Ctrl+0"},
        {MakeHotKeyCode(300, ModifierAlt), "Alt+300"},
    };
    for (const CodeText& c : cases)
        EXPECT_EQ(KeyText(c.code), c.text) << "code " << c.code;
}

} // namespace
} // namespace tessaly
