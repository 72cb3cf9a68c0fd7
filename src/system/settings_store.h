#pragma once

#include "system/ini_text.h"

#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

// The per-user settings store: texts by section and key, an absent key reading as empty.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &section, const QString &key) const = 0;
    virtual void write(const QString &section, const QString &key, const QString &value) = 0;
};

// The store kept in an INI file in QSettings' form, written through at once so that nothing
// waits for exit. Only a regular file (or a link to one) is read or written: a pipe, a device or
// a folder in its place is never opened or replaced, and only the first part of a huge file is
// read. A file that could not be read whole is never written, so no key of it is lost. Values
// that cannot be written stay for this run.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(const QString &filePath);
    // The user's own store of the named application: where QSettings keeps the INI file of that
    // name in the user's scope.
    static std::unique_ptr<IniSettingsStore> forUser(const QString &applicationName);

    QString read(const QString &section, const QString &key) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    QString filePath() const { return m_path; }

    // Told once, the first time the file cannot be written (also for a failure before this is
    // set), with the reason in Italian.
    void setWriteFailureNotice(std::function<void(const QString &reason)> notice);

    // The most bytes read from the file.
    static constexpr qint64 kReadLimit = 256 * 1024;

private:
    struct FileRead {
        IniText text;
        QString problem;  // why the file was not read whole; empty when it was, or is absent
    };
    FileRead readFile() const;
    void reportFailure(const QString &reason);

    QString m_path;
    IniText m_text;
    QMap<QPair<QString, QString>, QString> m_written; // this run's values, laid over the file's
    std::function<void(const QString &)> m_notice;
    QString m_untoldFailure;
    bool m_failed = false;
};
