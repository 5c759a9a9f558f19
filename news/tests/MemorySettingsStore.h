#pragma once

#include "platform/SettingsStore.h"

#include <map>
#include <string>
#include <utility>

namespace tessaly::test {

// The settings store in memory, for tests that need no file. Test thread only.
class MemorySettingsStore final : public platform::SettingsStore
{
public:
    int GetInt(const std::string& section, const std::string& name, int defaultValue) const override
    {
        const auto found = ints.find({section, name});
        return found == ints.end() ? defaultValue : found->second;
    }
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& defaultValue) const override
    {
        const auto found = strings.find({section, name});
        return found == strings.end() ? defaultValue : found->second;
    }
    bool SetInt(const std::string& section, const std::string& name, int value) override
    {
        ints[{section, name}] = value;
        return true;
    }
    bool SetString(const std::string& section, const std::string& name, const std::string& value) override
    {
        strings[{section, name}] = value;
        return true;
    }
    bool HasInt(const std::string& section, const std::string& name) const
    {
        return ints.count({section, name}) != 0;
    }

private:
    std::map<std::pair<std::string, std::string>, int> ints;
    std::map<std::pair<std::string, std::string>, std::string> strings;
};

} // namespace tessaly::test
