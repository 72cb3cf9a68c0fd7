/*
 * Answers spelling questions through Hunspell, converting between QString and the encoding the
 * dictionary declares. open makes the object, the constructor reads that encoding once, and knows
 * and suggestions then rely on it.
 */
#include "tags/spelling_dictionary.h"

#include <QFileInfo>

#include <hunspell.hxx>

QString dictionaryName(SpellingLanguage language)
{
    return language == SpellingLanguage::English ? QStringLiteral("en_US") : QStringLiteral("it_IT");
}

std::unique_ptr<SpellingDictionary> SpellingDictionary::open(SpellingLanguage language, const QString &folder)
{
    const QString base = folder + QLatin1Char('/') + dictionaryName(language);
    const QFileInfo aff(base + QStringLiteral(".aff"));
    const QFileInfo dic(base + QStringLiteral(".dic"));
    // Checked beforehand, since Hunspell's constructor returns nothing that would tell of a
    // missing file.
    if (!aff.isFile() || !aff.isReadable() || !dic.isFile() || !dic.isReadable())
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff.filePath()).constData(),
                                               QFile::encodeName(dic.filePath()).constData());
    return std::unique_ptr<SpellingDictionary>(new SpellingDictionary(std::move(hunspell)));
}

SpellingDictionary::SpellingDictionary(std::unique_ptr<Hunspell> hunspell) : m_hunspell(std::move(hunspell))
{
    m_utf8 = QString::fromStdString(m_hunspell->get_dict_encoding()).compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
}

// Defined here, where Hunspell is a complete type: the header only declares it, and unique_ptr
// needs the whole class to delete it.
SpellingDictionary::~SpellingDictionary() = default;

std::string SpellingDictionary::encoded(const QString &word) const
{
    // The dictionaries Debian ships are UTF-8; an older one in ISO 8859-1 takes Latin-1.
    return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
}

bool SpellingDictionary::knows(const QString &word) const
{
    // Accepted words are matched exactly, capitals included, and before the encoding matters.
    if (m_accepted.contains(word))
        return true;
    // A word with characters outside Latin-1 does not survive the round trip; it is unknown,
    // rather than looked up in altered form.
    if (!m_utf8 && word != QString::fromLatin1(word.toLatin1()))
        return false;
    return m_hunspell->spell(encoded(word));
}

QStringList SpellingDictionary::suggestions(const QString &word, int limit) const
{
    QStringList found;
    for (const std::string &suggestion : m_hunspell->suggest(encoded(word))) {
        // Tested before appending, so a limit of 0 gives an empty list.
        if (found.size() >= limit)
            break;
        found.append(m_utf8 ? QString::fromStdString(suggestion) : QString::fromLatin1(suggestion.c_str()));
    }
    return found;
}

void SpellingDictionary::accept(const QString &word) { m_accepted.insert(word); }
