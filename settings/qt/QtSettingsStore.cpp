#include "QtSettingsStore.h"

#include <mutex>

namespace tessaly {

namespace {

std::mutex& StoreMutex()
{
    static std::mutex mutex;
    return mutex;
}

// A section's backslashes name nested groups, as a registry path's do (SpeechEngine\Directories).
QString Key(const std::string& section, const std::string& name)
{
    return QString::fromStdString(section).replace('\\', '/') + '/' + QString::fromStdString(name);
}

// A name with a key separator, or a section with an empty group, would land in another section.
bool Storable(const std::string& section, const std::string& name)
{
    const auto plain = [](const std::string& text) {
        return !text.empty() && text.find_first_of("/\\") == std::string::npos;
    };
    const auto groups = [](const std::string& text) {
        return !text.empty() && text.find('/') == std::string::npos && text.front() != '\\' &&
               text.back() != '\\' && text.find("\\\\") == std::string::npos;
    };
    return groups(section) && plain(name);
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Quillon", "Tessaly"))
{}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{}

QtSettingsStore::~QtSettingsStore() = default;

int QtSettingsStore::GetInt(const std::string& section, const std::string& name, int defaultValue) const
{
    std::lock_guard lock(StoreMutex());
    if (!Storable(section, name))
        return defaultValue;
    const QVariant value = settings->value(Key(section, name));
    bool ok = false;
    const int number = value.toInt(&ok);
    return value.isValid() && ok ? number : defaultValue;
}

std::string QtSettingsStore::GetString(const std::string& section, const std::string& name,
                                       const std::string& defaultValue) const
{
    std::lock_guard lock(StoreMutex());
    if (!Storable(section, name))
        return defaultValue;
    const QVariant value = settings->value(Key(section, name));
    // A list (a value with a comma in the ini file) is of another type.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return defaultValue;
    return value.toString().toStdString();
}

bool QtSettingsStore::Store(const std::string& section, const std::string& name, const QVariant& value)
{
    std::lock_guard lock(StoreMutex());
    if (!Storable(section, name))
        return false;
    settings->setValue(Key(section, name), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool QtSettingsStore::SetInt(const std::string& section, const std::string& name, int value)
{
    return Store(section, name, value);
}

bool QtSettingsStore::SetString(const std::string& section, const std::string& name, const std::string& value)
{
    return Store(section, name, QString::fromStdString(value));
}

} // namespace tessaly
