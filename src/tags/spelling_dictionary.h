#pragma once

#include "workspace/view_options.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

// Where Debian puts the dictionaries of Hunspell.
inline const QString kDictionaryFolder = QStringLiteral("/usr/share/hunspell");

// A language's dictionary, with the words the user added and those ignored for this run, which
// it knows as well.
class SpellingDictionary {
public:
    // The dictionary of `language` in `folder`, or null when its files are not there or unreadable.
    static std::unique_ptr<SpellingDictionary> open(SpellingLanguage language, const QString &folder = kDictionaryFolder);
    ~SpellingDictionary();

    bool knows(const QString &word) const;
    // At most `limit` spellings the dictionary offers for `word`, the likeliest first.
    QStringList suggestions(const QString &word, int limit = 8) const;
    // Known from now on, as long as this dictionary is used.
    void accept(const QString &word);

private:
    explicit SpellingDictionary(std::unique_ptr<Hunspell> hunspell);
    std::string encoded(const QString &word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    QSet<QString> m_accepted;
};

// The file names of a language's dictionary, without ".aff"/".dic".
QString dictionaryName(SpellingLanguage language);
