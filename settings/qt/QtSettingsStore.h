#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>

#include <memory>

namespace tessaly {

// The settings store on QSettings under the organisation "Quillon" and the application "Tessaly" (the
// user's config folder on Linux). A value that is missing or does not read as the asked type gives the
// default. Window thread, except that reads may come from the news thread (QSettings is reentrant, and
// the store locks around each call).
class QtSettingsStore final : public platform::SettingsStore
{
public:
    QtSettingsStore();
    // For tests: a store on one ini file.
    explicit QtSettingsStore(const QString& iniFile);
    ~QtSettingsStore() override;

    int GetInt(const std::string& section, const std::string& name, int defaultValue) const override;
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& defaultValue) const override;
    bool SetInt(const std::string& section, const std::string& name, int value) override;
    bool SetString(const std::string& section, const std::string& name, const std::string& value) override;

private:
    bool Store(const std::string& section, const std::string& name, const QVariant& value);

    std::unique_ptr<QSettings> settings;
};

} // namespace tessaly
