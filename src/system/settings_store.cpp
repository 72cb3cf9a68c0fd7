/*
 * Keeps the settings in memory and rewrites the whole file at each write. The text loaded at
 * construction answers reads; a write records its value, loads the file again, lays this run's
 * values over it and saves the result through the safe writer. Problems of reading and of saving
 * both end in one report, given once per store.
 */
#include "system/settings_store.h"

#include "system/regular_file_reader.h"
#include "system/safe_file_writer.h"

#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

// The path must be declared before the text in the class, because readFile() uses it here. A read
// problem is not reported yet; the next write meets it again.
IniSettingsStore::IniSettingsStore(const QString &filePath) : m_path(filePath), m_text(readFile().text) {}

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

IniSettingsStore::FileRead IniSettingsStore::readFile() const
{
    QByteArray bytes;
    const FileResult read = readRegularFile(m_path, bytes, kReadLimit, OverLimit::ReadFirstPart);
    if (!read.ok) {
        // An absent file is no problem, so the first write may create it.
        if (read.failure == FileFailure::CannotOpen && read.error == ENOENT)
            return {};
        return {IniText(), QStringLiteral("Il file non si può leggere per intero, perciò non viene riscritto: %1")
                               .arg(read.reason)};
    }
    // Exactly kReadLimit bytes (262144) already counts as too big, since nothing tells whether
    // more followed. Without any newline the cut below leaves nothing.
    if (bytes.size() < kReadLimit)
        return {IniText::parse(bytes), QString()};
    // A cut line at the end of a first part is not read.
    bytes.truncate(bytes.lastIndexOf('\n') + 1);
    return {IniText::parse(bytes),
            QStringLiteral("Il file è più grande di %1 KB: ne è stata letta solo la prima parte, perciò non viene "
                           "riscritto, per non perdere il resto.")
                .arg(kReadLimit / 1024)};
}

QString IniSettingsStore::read(const QString &section, const QString &key) const
{
    return m_text.value(section, key).value_or(QString());
}

void IniSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    // Recorded before anything can fail, so a later write tries this value again.
    m_written.insert({section, key}, value);
    // What another run of the program wrote meanwhile is kept; this run's values win.
    const FileRead current = readFile();
    IniText text = current.problem.isEmpty() ? current.text : m_text;
    for (auto it = m_written.cbegin(); it != m_written.cend(); ++it)
        text.setValue(it.key().first, it.key().second, it.value());
    // Set before the early return, so read() gives the new value even when the file stays as it
    // was.
    m_text = text;
    if (!current.problem.isEmpty())
        return reportFailure(current.problem);
    const FileResult result = writeFileSafely(
        m_path, text.serialize(),
        {ReplaceMode::KeepFile, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                    + QStringLiteral("/zelto/saving"),
         true});
    if (!result.ok)
        reportFailure(result.reason);
}

void IniSettingsStore::reportFailure(const QString &reason)
{
    // Never reset: later failures stay silent, even after a write that worked.
    if (m_failed)
        return;
    m_failed = true;
    if (m_notice)
        m_notice(reason);
    else
        m_untoldFailure = reason;
}

void IniSettingsStore::setWriteFailureNotice(std::function<void(const QString &reason)> notice)
{
    m_notice = std::move(notice);
    if (m_notice && !m_untoldFailure.isEmpty()) {
        m_notice(m_untoldFailure);
        m_untoldFailure.clear();
    }
}
