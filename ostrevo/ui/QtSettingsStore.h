#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>

namespace ostrevo {

// The settings store on QSettings: an ini file in the user's configuration folder, sections as groups.
// Window thread.
class QtSettingsStore final : public platform::SettingsStore
{
public:
    // Kept as "<config folder>/<organization>/<application>.conf".
    QtSettingsStore(const QString& organization, const QString& application);

    int GetInt(const std::string& section, const std::string& name, int defaultValue) const override;
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& defaultValue) const override;
    bool SetInt(const std::string& section, const std::string& name, int value) override;
    bool SetString(const std::string& section, const std::string& name, const std::string& value) override;

private:
    static QString Key(const std::string& section, const std::string& name);
    mutable QSettings settings;
};

} // namespace ostrevo
