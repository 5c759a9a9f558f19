#include "KeyNames.h"

#include "ClickSettings.h"

#include <map>

namespace tessaly {

namespace {
const std::map<unsigned, std::string>& FixedNames()
{
    static const std::map<unsigned, std::string> names = [] {
        std::map<unsigned, std::string> table{
            {12, "CLEAR"},     {13, "Enter"},  {16, "Shift"},     {17, "Ctrl"},         {18, "Alt"},
            {19, "Pause"},     {20, "Caps"},   {27, "Esc"},       {32, "Space"},        {33, "PgUp"},
            {34, "PgDn"},      {35, "End"},    {36, "Home"},      {37, "Left"},         {38, "Up"},
            {39, "Right"},     {40, "Down"},   {41, "SELECT"},    {42, "PRINT"},        {43, "EXECUTE"},
            {44, "PrintScrn"}, {45, "Insert"}, {46, "Delete"},    {47, "Help"},         {91, "LWin"},
            {92, "RWin"},      {93, "Apps"},   {106, "Pad *"},    {107, "Pad +"},       {109, "Pad -"},
            {110, "Pad ."},    {111, "Pad /"}, {144, "Num Lock"}, {145, "Scroll Lock"}, {187, "="},
            {188, ","},        {189, "-"},     {190, "."},        {191, "/"},           {192, "~"},
            {219, "["},        {221, "]"},
        };
        for (unsigned digit = 0; digit <= 9; ++digit)
            table[96 + digit] = "Pad " + std::to_string(digit);
        // The separator key shares the text of the keypad's 0.
        table[108] = "Pad 0";
        for (unsigned number = 1; number <= 12; ++number)
            table[111 + number] = "F" + std::to_string(number);
        return table;
    }();
    return names;
}
} // namespace

std::string KeyName(unsigned virtualKey)
{
    const auto& names = FixedNames();
    if (const auto found = names.find(virtualKey); found != names.end())
        return found->second;
    // Letters, digits and the punctuation codes between them are their own character.
    if ((virtualKey >= 65 && virtualKey <= 90) || (virtualKey >= 42 && virtualKey <= 63))
        return std::string(1, static_cast<char>(virtualKey));
    return std::to_string(virtualKey);
}

std::string KeyText(std::uint32_t code)
{
    unsigned virtualKey = 0;
    unsigned modifiers = 0;
    SplitHotKeyAndModifiers(code, &virtualKey, &modifiers);
    std::string text;
    constexpr struct
    {
        unsigned flag;
        unsigned nameKey;
    } modifierOrder[] = {{ModifierAlt, 18}, {ModifierCtrl, 17}, {ModifierShift, 16}};
    for (const auto& modifier : modifierOrder) {
        if ((modifiers & modifier.flag) == 0)
            continue;
        if (!text.empty())
            text += '+';
        text += KeyName(modifier.nameKey);
    }
    if (text.empty())
        return KeyName(virtualKey);
    return text + '+' + KeyName(virtualKey);
}

} // namespace tessaly
