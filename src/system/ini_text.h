#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text of an INI settings file, read and written in the form QSettings uses, so that files
// written by either are read alike: section names and keys with characters other than letters,
// digits, '-', '_' and '.' escaped as %XX or %UXXXX; values escaped with backslashes, quoted where
// a comma, semicolon, equals sign or a space at either end would otherwise be misread, and a
// leading '@' doubled. Entries that are not changed are written back exactly as they were read;
// comments and lines that are not entries are dropped, as QSettings drops them.
class IniText {
public:
    static IniText parse(const QByteArray &bytes);
    QByteArray serialize() const;

    // The value's text, or nothing when the key is absent. A list or a value of a type other
    // than text reads as the empty text.
    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Entry {
        QString key;
        QByteArray rawKey;
        QByteArray rawValue;
    };
    struct Section {
        QString name; // empty: the keys outside any section, written under [General]
        QList<Entry> entries;
    };
    QList<Section> m_sections;
};
