#pragma once

#include "platform/SettingsStore.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::sim {

// The settings store as an ini file ("[Section]" lines, then "Name=Value" lines), the simulated registry of
// the harnesses. The file is read once when the store is made and written whole after every change, so a
// later run sees what an earlier one kept. Sections and names keep their first-written order. Thread-safe.
class SimSettingsStore final : public SettingsStore
{
public:
    // The harnesses use this file in their working directory.
    static constexpr const char* DefaultFileName = "sim-settings.ini";

    explicit SimSettingsStore(std::filesystem::path file = DefaultFileName);

    int GetInt(const std::string& section, const std::string& name, int defaultValue) const override;
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& defaultValue) const override;
    // False when the section, name or value cannot be written as one ini line, or the file cannot be written.
    bool SetInt(const std::string& section, const std::string& name, int value) override;
    bool SetString(const std::string& section, const std::string& name, const std::string& value) override;

private:
    using Values = std::vector<std::pair<std::string, std::string>>;
    struct Section
    {
        std::string name;
        Values values;
    };

    const std::string* Find(const std::string& section, const std::string& name) const;
    void Read();
    bool Write() const;

    std::filesystem::path file;
    mutable std::mutex mutex;
    std::vector<Section> sections;
};

} // namespace platform::sim
