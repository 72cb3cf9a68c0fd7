#include "platform/settings_store.h"

#include <QFileInfo>
#include <QStandardPaths>

IniSettingsStore::IniSettingsStore(const QString &filePath)
    : m_settings(filePath, QSettings::IniFormat)
{
}

std::unique_ptr<IniSettingsStore> IniSettingsStore::forUser(const QString &applicationName)
{
    // The same file QSettings(IniFormat, UserScope, applicationName) uses.
    QSettings probe(QSettings::IniFormat, QSettings::UserScope, applicationName);
    return std::make_unique<IniSettingsStore>(probe.fileName());
}

QString IniSettingsStore::read(const QString &section, const QString &key) const
{
    const QVariant value = m_settings.value(section + QLatin1Char('/') + key);
    return value.isValid() ? value.toString() : QString();
}

void IniSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    m_settings.setValue(section + QLatin1Char('/') + key, value);
    m_settings.sync();
}
