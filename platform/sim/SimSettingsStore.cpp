#include "SimSettingsStore.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace platform::sim {

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool Storable(const std::string& section, const std::string& name, const std::string& value)
{
    const auto hasLineBreak = [](const std::string& text) {
        return text.find_first_of("\r\n") != std::string::npos;
    };
    if (section.empty() || name.empty() || hasLineBreak(section) || hasLineBreak(name) || hasLineBreak(value))
        return false;
    // A name with '=' or outer blanks, or a section with ']', would read back as something else.
    return section.find(']') == std::string::npos && name.find('=') == std::string::npos &&
           Trimmed(name) == name && Trimmed(section) == section && name.front() != '[' && name.front() != ';';
}

} // namespace

SimSettingsStore::SimSettingsStore(std::filesystem::path file) : file(std::move(file))
{
    Read();
}

void SimSettingsStore::Read()
{
    std::ifstream in(file);
    std::string line;
    Section* current = nullptr;
    while (std::getline(in, line)) {
        const std::string text = Trimmed(line);
        if (text.empty() || text.front() == ';' || text.front() == '#')
            continue;
        if (text.front() == '[' && text.back() == ']') {
            const std::string name = text.substr(1, text.size() - 2);
            auto found = std::find_if(sections.begin(), sections.end(),
                                      [&](const Section& section) { return section.name == name; });
            current = found != sections.end() ? &*found : &sections.emplace_back(Section{name, {}});
            continue;
        }
        const auto equals = text.find('=');
        if (current == nullptr || equals == std::string::npos)
            continue;
        const std::string name = Trimmed(text.substr(0, equals));
        const std::string value = Trimmed(text.substr(equals + 1));
        auto found = std::find_if(current->values.begin(), current->values.end(),
                                  [&](const auto& entry) { return entry.first == name; });
        if (found != current->values.end())
            found->second = value;
        else
            current->values.emplace_back(name, value);
    }
}

bool SimSettingsStore::Write() const
{
    std::ofstream out(file, std::ios::trunc);
    for (const Section& section : sections) {
        out << '[' << section.name << "]\n";
        for (const auto& [name, value] : section.values)
            out << name << '=' << value << '\n';
        out << '\n';
    }
    out.flush();
    return static_cast<bool>(out);
}

const std::string* SimSettingsStore::Find(const std::string& section, const std::string& name) const
{
    for (const Section& candidate : sections) {
        if (candidate.name != section)
            continue;
        for (const auto& [valueName, value] : candidate.values) {
            if (valueName == name)
                return &value;
        }
    }
    return nullptr;
}

int SimSettingsStore::GetInt(const std::string& section, const std::string& name, int defaultValue) const
{
    std::lock_guard lock(mutex);
    const std::string* text = Find(section, name);
    if (text == nullptr)
        return defaultValue;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, value);
    return error == std::errc{} && last == end ? value : defaultValue;
}

std::string SimSettingsStore::GetString(const std::string& section, const std::string& name,
                                        const std::string& defaultValue) const
{
    std::lock_guard lock(mutex);
    const std::string* text = Find(section, name);
    return text != nullptr ? *text : defaultValue;
}

bool SimSettingsStore::SetInt(const std::string& section, const std::string& name, int value)
{
    return SetString(section, name, std::to_string(value));
}

bool SimSettingsStore::SetString(const std::string& section, const std::string& name,
                                 const std::string& value)
{
    // Outer blanks of a value would be lost on reading.
    if (!Storable(section, name, value) || Trimmed(value) != value)
        return false;
    std::lock_guard lock(mutex);
    auto found = std::find_if(sections.begin(), sections.end(),
                              [&](const Section& candidate) { return candidate.name == section; });
    Section& target = found != sections.end() ? *found : sections.emplace_back(Section{section, {}});
    auto entry = std::find_if(target.values.begin(), target.values.end(),
                              [&](const auto& pair) { return pair.first == name; });
    if (entry != target.values.end())
        entry->second = value;
    else
        target.values.emplace_back(name, value);
    return Write();
}

} // namespace platform::sim
