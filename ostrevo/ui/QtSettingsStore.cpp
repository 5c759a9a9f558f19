#include "QtSettingsStore.h"

namespace ostrevo {

QtSettingsStore::QtSettingsStore(const QString& organization, const QString& application)
    : settings(QSettings::IniFormat, QSettings::UserScope, organization, application)
{}

QString QtSettingsStore::Key(const std::string& section, const std::string& name)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

int QtSettingsStore::GetInt(const std::string& section, const std::string& name, int defaultValue) const
{
    bool ok = false;
    const int value = settings.value(Key(section, name)).toString().toInt(&ok);
    return ok ? value : defaultValue;
}

std::string QtSettingsStore::GetString(const std::string& section, const std::string& name,
                                       const std::string& defaultValue) const
{
    const QVariant value = settings.value(Key(section, name));
    return value.isValid() ? value.toString().toStdString() : defaultValue;
}

bool QtSettingsStore::SetInt(const std::string& section, const std::string& name, int value)
{
    settings.setValue(Key(section, name), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtSettingsStore::SetString(const std::string& section, const std::string& name, const std::string& value)
{
    settings.setValue(Key(section, name), QString::fromStdString(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace ostrevo
