#pragma once

#include "system/file_result.h"
#include "tags/personal_words.h"
#include "tags/spelling_dictionary.h"
#include "tags/spelling_words.h"

#include <QHash>
#include <QSet>

#include <memory>

// The spelling of one run: the dictionary of the language chosen, the user's own words, the words
// ignored until the program ends, and what each word asked about was found to be.
class SpellingSession {
public:
    SpellingSession(QString personalWordsPath, QString dictionaryFolder = kDictionaryFolder);

    // Opens the dictionary of `language`; false, with no dictionary in use, when it is missing.
    bool use(SpellingLanguage language);
    void stop();
    bool isActive() const { return m_dictionary != nullptr; }

    bool isMisspelled(const QString &word);
    // The words of `bytes` (a stretch that starts in text) that the dictionary does not know.
    QVector<SpellingWord> misspelledIn(QByteArrayView bytes);
    QStringList suggestions(const QString &word) const;
    // "Aggiungi al dizionario": known in both languages, kept in the user's list.
    FileResult addToDictionary(const QString &word);
    // "Ignora": known until the program ends.
    void ignore(const QString &word);
    // Changes whenever a word once misspelled may be known now: the pages spell again.
    int knownWordsVersion() const { return m_version; }

private:
    void forget();

    QString m_dictionaryFolder;
    PersonalWords m_personal;
    std::unique_ptr<SpellingDictionary> m_dictionary;
    QSet<QString> m_ignored;
    QHash<QString, bool> m_misspelled; // answers so far, the same until the known words change
    int m_version = 0;
};

// The Italian notice of a missing dictionary.
QString missingDictionaryNotice(SpellingLanguage language);
