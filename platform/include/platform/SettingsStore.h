#pragma once

#include <string>

namespace platform {

// Per-user stored settings in named sections (the registry's place): typed reads that fall back to the given
// default when a value is missing or of another type, and writes that are kept at once.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual int GetInt(const std::string& section, const std::string& name, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& section, const std::string& name,
                                  const std::string& defaultValue) const = 0;
    // False when the value could not be stored.
    virtual bool SetInt(const std::string& section, const std::string& name, int value) = 0;
    virtual bool SetString(const std::string& section, const std::string& name, const std::string& value) = 0;
};

} // namespace platform
