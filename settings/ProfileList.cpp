#include "ProfileList.h"

#include <algorithm>

namespace tessaly {

namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    const auto mismatch = std::ranges::mismatch(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
    if (mismatch.in1 == a.end() || mismatch.in2 == b.end())
        return a.size() < b.size() || (a.size() == b.size() && a < b);
    return static_cast<unsigned char>(Lower(*mismatch.in1)) <
           static_cast<unsigned char>(Lower(*mismatch.in2));
}

} // namespace

int ProfileList::Add(const std::string& name)
{
    const auto place =
        std::upper_bound(names.begin(), names.end(), name,
                         [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
    const int index = static_cast<int>(place - names.begin());
    names.insert(place, name);
    if (selected && *selected >= index)
        ++*selected;
    return index;
}

void ProfileList::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    names.erase(names.begin() + index);
    if (selected && *selected == index)
        selected.reset();
    else if (selected && *selected > index)
        --*selected;
}

void ProfileList::Clear()
{
    names.clear();
    selected.reset();
}

void ProfileList::Select(int index)
{
    if (index == -1)
        selected.reset();
    else if (index >= 0 && index < Count())
        selected = index;
}

std::optional<std::string> ProfileList::SelectedText() const
{
    if (!selected)
        return std::nullopt;
    return names[*selected];
}

int ProfileList::FindPrefix(std::string_view text) const
{
    for (int i = 0; i < Count(); ++i) {
        const std::string& name = names[i];
        if (name.size() >= text.size() && std::equal(text.begin(), text.end(), name.begin(),
                                                     [](char a, char b) { return Lower(a) == Lower(b); }))
            return i;
    }
    return -1;
}

int ProfileList::FindExact(std::string_view text) const
{
    const auto found = std::find(names.begin(), names.end(), text);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace tessaly
