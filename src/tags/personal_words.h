#pragma once

#include "system/file_result.h"

#include <QString>
#include <QStringList>

// The user's own words, known in every language: a plain UTF-8 file, one word a line. A file
// that is missing, too large or damaged reads as the words that can be read of it (a line that
// is not UTF-8, or holds a blank, is no word); adding a word writes the whole list anew with the
// safe writer, so a failed write leaves the old list whole.
class PersonalWords {
public:
    explicit PersonalWords(QString path) : m_path(std::move(path)) {}

    const QStringList &words() const { return m_words; }
    void load();
    FileResult add(const QString &word);
    const QString &path() const { return m_path; }

private:
    QString m_path;
    QStringList m_words;
};

// The list's file in the program's data folder.
QString personalWordsFile();
