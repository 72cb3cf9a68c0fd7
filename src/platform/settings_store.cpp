#include "platform/settings_store.h"

#include "platform/regular_file_reader.h"
#include "platform/safe_file_writer.h"

#include <QSettings>
#include <QStandardPaths>

IniSettingsStore::IniSettingsStore(const QString &filePath) : m_path(filePath), m_text(readFile()) {}

std::unique_ptr<IniSettingsStore> IniSettingsStore::forUser(const QString &applicationName)
{
#ifdef Q_OS_UNIX
    // QSettings would read the file as soon as it is made, and waits forever on a pipe.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<IniSettingsStore>(folder + QLatin1Char('/') + applicationName + QStringLiteral(".ini"));
#else
    QSettings probe(QSettings::IniFormat, QSettings::UserScope, applicationName);
    return std::make_unique<IniSettingsStore>(probe.fileName());
#endif
}

IniText IniSettingsStore::readFile() const
{
    QByteArray bytes;
    if (!readRegularFile(m_path, bytes, kReadLimit, OverLimit::ReadFirstPart).ok)
        return IniText();
    // A cut line at the end of a first part is not read.
    if (bytes.size() == kReadLimit)
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    return IniText::parse(bytes);
}

QString IniSettingsStore::read(const QString &section, const QString &key) const
{
    return m_text.value(section, key).value_or(QString());
}

void IniSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    m_written.insert({section, key}, value);
    // What another run of the program wrote meanwhile is kept; this run's values win.
    IniText text = readFile();
    for (auto it = m_written.cbegin(); it != m_written.cend(); ++it)
        text.setValue(it.key().first, it.key().second, it.value());
    m_text = text;
    const FileResult result = writeFileSafely(
        m_path, text.serialize(),
        {ReplaceMode::KeepFile, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                    + QStringLiteral("/zelto/saving"),
         true});
    if (result.ok || m_failed)
        return;
    m_failed = true;
    if (m_notice)
        m_notice(result.reason);
    else
        m_untoldFailure = result.reason;
}

void IniSettingsStore::setWriteFailureNotice(std::function<void(const QString &reason)> notice)
{
    m_notice = std::move(notice);
    if (m_notice && !m_untoldFailure.isEmpty()) {
        m_notice(m_untoldFailure);
        m_untoldFailure.clear();
    }
}
