/*
 * Answers whether words are misspelled, by one dictionary opened in use() and dropped in stop(),
 * and remembers the answers. The user's words and the ignored ones are accepted into that
 * dictionary on top of its own. A change of dictionary or of known words goes through forget(),
 * which empties the answers and moves the version that the pages compare with theirs.
 */
#include "tags/spelling_session.h"

namespace {
// Far more than a screen of text holds: beyond it the answers are asked again.
constexpr qsizetype kRememberedAnswers = 50000;
}

SpellingSession::SpellingSession(QString personalWordsPath, QString dictionaryFolder)
    : m_dictionaryFolder(std::move(dictionaryFolder)), m_personal(std::move(personalWordsPath))
{
}

bool SpellingSession::use(SpellingLanguage language)
{
    m_dictionary = SpellingDictionary::open(language, m_dictionaryFolder);
    // Before the test, so that a missing dictionary also leaves no answers of the one used before.
    forget();
    if (!m_dictionary)
        return false;
    m_personal.load();
    // A dictionary just opened has none of the words accepted into an earlier one, so the user's
    // words and the ignored ones are given again at a change of language.
    for (const QString &word : m_personal.words())
        m_dictionary->accept(word);
    for (const QString &word : std::as_const(m_ignored))
        m_dictionary->accept(word);
    return true;
}

void SpellingSession::stop()
{
    m_dictionary.reset();
    forget();
}

void SpellingSession::forget()
{
    m_misspelled.clear();
    ++m_version;
}

bool SpellingSession::isMisspelled(const QString &word)
{
    if (!m_dictionary)
        return false;
    if (const auto known = m_misspelled.constFind(word); known != m_misspelled.cend())
        return *known;
    if (m_misspelled.size() > kRememberedAnswers)
        m_misspelled.clear();
    const bool misspelled = !m_dictionary->knows(word);
    m_misspelled.insert(word, misspelled);
    return misspelled;
}

QVector<SpellingWord> SpellingSession::misspelledIn(QByteArrayView bytes)
{
    QVector<SpellingWord> misspelled;
    if (!m_dictionary)
        return misspelled;
    for (const SpellingWord &word : wordsToSpell(bytes))
        if (isMisspelled(word.shown))
            misspelled.append(word);
    return misspelled;
}

QStringList SpellingSession::suggestions(const QString &word) const
{
    return m_dictionary ? m_dictionary->suggestions(word) : QStringList();
}

FileResult SpellingSession::addToDictionary(const QString &word)
{
    const FileResult written = m_personal.add(word);
    // Accepted even when the list was not written, so the word counts as known while this
    // dictionary is in use.
    if (m_dictionary)
        m_dictionary->accept(word);
    forget();
    return written;
}

void SpellingSession::ignore(const QString &word)
{
    m_ignored.insert(word);
    if (m_dictionary)
        m_dictionary->accept(word);
    forget();
}

QString missingDictionaryNotice(SpellingLanguage language)
{
    return language == SpellingLanguage::English
        ? QStringLiteral("Dizionario inglese non trovato in %1: controllo ortografico spento").arg(kDictionaryFolder)
        : QStringLiteral("Dizionario italiano non trovato in %1: controllo ortografico spento").arg(kDictionaryFolder);
}
