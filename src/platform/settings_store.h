#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The per-user settings store: texts by section and key, an absent key reading as empty.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &section, const QString &key) const = 0;
    virtual void write(const QString &section, const QString &key, const QString &value) = 0;
};

// The store kept in an INI file, written through at once so that nothing waits for exit.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(const QString &filePath);
    // The user's own store of the named application.
    static std::unique_ptr<IniSettingsStore> forUser(const QString &applicationName);

    QString read(const QString &section, const QString &key) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    QString filePath() const { return m_settings.fileName(); }

private:
    mutable QSettings m_settings;
};
