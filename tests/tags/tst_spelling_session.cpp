/*
 * Checks the personal word list and the spelling session built on it against real files. Each test
 * makes its own temporary folder, so no state passes between them. Two list tests write through
 * one PersonalWords and read through a second on the same path, which proves what reached the
 * disk. A session needs use() to succeed before it flags anything, and a second session on the
 * same list plays the part of the next start.
 */
#include "tags/personal_words.h"
#include "tags/spelling_session.h"

#include <QtTest>

class TestSpellingSession : public QObject {
    Q_OBJECT
private slots:
    void addedWordsAreReadAtTheNextStart();
    void aDamagedListKeepsWhatCanBeRead();
    void aFailedWriteLeavesTheListAsItWas();
    void aMissingDictionaryLeavesSpellingOff();
    void theSessionFlagsWhatNoListKnows();
};

void TestSpellingSession::addedWordsAreReadAtTheNextStart()
{
    QTemporaryDir dir;
    // QTemporaryDir makes only its own folder, so add() has to create dati as well as the file.
    const QString path = dir.filePath(QStringLiteral("dati/parole.txt"));
    PersonalWords words(path);
    words.load();
    QVERIFY(words.words().isEmpty());
    QVERIFY(words.add(QStringLiteral("Zelto")).ok);
    QVERIFY(words.add(QStringLiteral("perché")).ok);
    // Adding a word twice succeeds, yet the list read below holds it once, in its first place.
    QVERIFY(words.add(QStringLiteral("Zelto")).ok);

    PersonalWords again(path);
    again.load();
    QCOMPARE(again.words(), (QStringList{"Zelto", "perché"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Zelto\nperch\xc3\xa9\n"));
}

void TestSpellingSession::aDamagedListKeepsWhatCanBeRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parole.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is explicit because the zero bytes would end a C string. Invalid UTF-8, a line of
    // two words, zero bytes and the cut-off last character are dropped; uno loses its CR.
    file.write(QByteArray("uno\r\n\xff\xfe\x80rotto\ndue parole\n\0\0\0\ncitt\xc3\xa0\n\xc3", 37));
    file.close();

    PersonalWords words(path);
    words.load();
    QCOMPARE(words.words(), (QStringList{"uno", "città"}));
    // The file ends in a stray byte without a newline, and tre must not be joined to it.
    QVERIFY(words.add(QStringLiteral("tre")).ok);
    PersonalWords again(path);
    again.load();
    QCOMPARE(again.words(), (QStringList{"uno", "città", "tre"}));
}

void TestSpellingSession::aFailedWriteLeavesTheListAsItWas()
{
    QTemporaryDir dir;
    // A folder where the list's file would be: nothing can replace it.
    const QString path = dir.filePath(QStringLiteral("parole.txt"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("parole.txt")));
    PersonalWords words(path);
    words.load();
    const FileResult written = words.add(QStringLiteral("uno"));
    QVERIFY(!written.ok);
    QVERIFY(!written.reason.isEmpty());
    // A word that could not be written must not stay in memory either.
    QVERIFY(words.words().isEmpty());
}

void TestSpellingSession::aMissingDictionaryLeavesSpellingOff()
{
    QTemporaryDir dir;
    // The second argument is an empty folder, so use() fails even where the Italian dictionary is
    // installed.
    SpellingSession session(dir.filePath(QStringLiteral("parole.txt")), dir.path());
    QVERIFY(!session.use(SpellingLanguage::Italian));
    QVERIFY(!session.isActive());
    QVERIFY(session.misspelledIn("parolla sbagliatta").isEmpty());
    QVERIFY(missingDictionaryNotice(SpellingLanguage::Italian).contains(QStringLiteral("italiano")));
}

void TestSpellingSession::theSessionFlagsWhatNoListKnows()
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("parole.txt"));
    SpellingSession session(list);
    if (!session.use(SpellingLanguage::Italian))
        QSKIP("the Italian dictionary of Hunspell is not installed (hunspell-it)");
    const auto flagged = [&session](const QByteArray &text) {
        QStringList words;
        for (const SpellingWord &word : session.misspelledIn(text))
            words.append(word.shown);
        return words;
    };
    const QByteArray page("<p title=\"Zeltoo\">Una parolla perch&eacute; <b>sbagliatta</b> Zeltoo</p>");
    QCOMPARE(flagged(page), (QStringList{"Zeltoo", "parolla", "sbagliatta", "Zeltoo"}));
    QVERIFY(session.suggestions(QStringLiteral("parolla")).contains(QStringLiteral("parola")));
    QVERIFY(session.suggestions(QStringLiteral("parolla")).size() <= 8);

    const int version = session.knownWordsVersion();
    session.ignore(QStringLiteral("sbagliatta"));
    QVERIFY(session.addToDictionary(QStringLiteral("Zeltoo")).ok);
    QVERIFY(session.knownWordsVersion() != version);
    QCOMPARE(flagged(page), QStringList{"parolla"});

    // The added word is known at the next start, and in the other language; the ignored one is not.
    SpellingSession next(list);
    QVERIFY(next.use(SpellingLanguage::Italian));
    const QVector<SpellingWord> again = next.misspelledIn(page);
    // A failed QCOMPARE leaves the test here, so at(0) and at(1) stay in range.
    QCOMPARE(again.size(), 2);
    QCOMPARE(again.at(0).shown, QStringLiteral("parolla"));
    QCOMPARE(again.at(1).shown, QStringLiteral("sbagliatta"));
    // Without an English dictionary these checks are passed over, and the Italian ones above still
    // count.
    if (next.use(SpellingLanguage::English)) {
        QVERIFY(!next.isMisspelled(QStringLiteral("Zeltoo")));
        QVERIFY(next.isMisspelled(QStringLiteral("parolla")));
        QVERIFY(!next.isMisspelled(QStringLiteral("word")));
    }
}

QTEST_GUILESS_MAIN(TestSpellingSession)
#include "tst_spelling_session.moc"
