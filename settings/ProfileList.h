#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A sorted list of profile names with at most one selected entry: the model behind the main window's
// profile combo box and the Setup page's list box. Sorted ignoring letter case. Window thread only.
class ProfileList
{
public:
    // Inserts in sorted order and returns the new entry's index; the selection stays on its entry.
    int Add(const std::string& name);
    void Remove(int index);
    void Clear();
    // -1 selects nothing; other indexes out of range are ignored.
    void Select(int index);
    std::optional<int> Selected() const { return selected; }
    std::optional<std::string> SelectedText() const;
    // The first entry that begins with text, ignoring letter case (the combo box's search), or -1.
    int FindPrefix(std::string_view text) const;
    // The entry exactly equal to text (letter case counts), or -1.
    int FindExact(std::string_view text) const;
    int Count() const { return static_cast<int>(names.size()); }
    const std::string& Text(int index) const { return names.at(index); }
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
    std::optional<int> selected;
};

} // namespace tessaly
