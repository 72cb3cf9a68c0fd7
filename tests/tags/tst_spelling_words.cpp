/*
 * Checks which words of a page are handed to the spelling check, and where they lie in its bytes.
 * The rows give a page and the words expected in page order, compared through the text shown for
 * each word. A second table covers a page cut at an arbitrary byte: spellingStartOfCut looks at
 * what precedes the cut and at the cut itself, and wordsToSpell then reads on from the offset it
 * returns.
 */
#include "tags/spelling_words.h"

#include <QtTest>

namespace {

QStringList shownWords(const QByteArray &page)
{
    QStringList words;
    for (const SpellingWord &word : wordsToSpell(page))
        words.append(word.shown);
    return words;
}

} // namespace

class TestSpellingWords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the test of the same name by its _data ending and runs that
    // test once per row.
    void spellsWhatAReaderReads_data();
    void spellsWhatAReaderReads();
    void wordsLieWhereTheyAreWritten();
    void cutsReadFromWhereTextStarts_data();
    void cutsReadFromWhereTextStarts();
};

void TestSpellingWords::spellsWhatAReaderReads_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("markup") << QByteArray("<p class=\"intro\">Ciao <B>mondo</B></p>") << QStringList{"Ciao", "mondo"};
    QTest::newRow("a tag over lines") << QByteArray("<td\r\n align=\"center\">cella</td>") << QStringList{"cella"};
    QTest::newRow("references inside words")
        << QByteArray("perch&eacute; caff&#232; citt&#xE0;") << QStringList{"perché", "caffè", "città"};
    // A reference that gives no letter separates words, as &nbsp; does between pane and vino. An
    // unknown one is read as plain text, so bogus counts as a word.
    QTest::newRow("references that are no letter part words")
        << QByteArray("pane&nbsp;vino &amp; &copy;acqua &bogus;") << QStringList{"pane", "vino", "acqua", "bogus"};
    QTest::newRow("characters beyond ASCII") << QByteArray("Città è così") << QStringList{"Città", "è", "così"};
    // Attribute names match in either case, and values are read in double quotes, single quotes or
    // none.
    QTest::newRow("alt, title and summary")
        << QByteArray("<img src=\"foto.jpg\" ALT=\"Una fotto\" title='Titolo'><table summary=Orari>")
        << QStringList{"Una", "fotto", "Titolo", "Orari"};
    QTest::newRow("a reference in a value") << QByteArray("<img alt=\"perch&eacute;\">") << QStringList{"perché"};
    // A value is read only where it labels a button: submit and reset inputs, in either case, and
    // button elements. What a text field holds is left out.
    QTest::newRow("values of buttons")
        << QByteArray("<input type=\"submit\" value=\"Invia\"><input type=RESET value=\"Annulla\">"
                      "<input type=\"text\" value=\"nome\"><button value=\"Premi\">Vai</button>")
        << QStringList{"Invia", "Annulla", "Premi", "Vai"};
    QTest::newRow("other values and names never")
        << QByteArray("<a href=\"pagina.html\" class=\"vocce\" onclick=\"aprri()\">collegamento</a>")
        << QStringList{"collegamento"};
    QTest::newRow("script, style, comments and SSI")
        << QByteArray("<script>var parolla;</script><style>p{colr:red}</style><!-- comentto -->"
                      "<!--#include virtual=\"testa.html\" --><!DOCTYPE html>testo")
        << QStringList{"testo"};
    QTest::newRow("the text of a title") << QByteArray("<title>Titollo</title>") << QStringList{"Titollo"};
    // One digit anywhere drops the whole word, so h1 does not leave an h behind.
    QTest::newRow("words with digits") << QByteArray("pagina2 3D 2024 h1 bello") << QStringList{"bello"};
    QTest::newRow("URLs and mail addresses")
        << QByteArray("vedi http://esempio.it/pagina o www.sito.it, scrivi a mario@esempio.it fine")
        << QStringList{"vedi", "o", "scrivi", "a", "fine"};
    // An apostrophe parts words: l'albero gives l and albero, each looked up alone.
    QTest::newRow("punctuation and apostrophes")
        << QByteArray("l'albero, (prima) \"dopo\"!") << QStringList{"l", "albero", "prima", "dopo"};
    QTest::newRow("a tag the stretch ends inside") << QByteArray("fine <img alt=\"mezz") << QStringList{"fine"};
}

void TestSpellingWords::spellsWhatAReaderReads()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, words);
    QCOMPARE(shownWords(page), words);
}

void TestSpellingWords::wordsLieWhereTheyAreWritten()
{
    // Positions count bytes of the source, not shown characters: perché is 6 characters, but its
    // span runs from 15 to 28, the 13 bytes of perch&eacute;.
    const QByteArray page("<b title=\"s\xc3\xac\">perch&eacute;</b> citt\xc3\xa0");
    const QVector<SpellingWord> words = wordsToSpell(page);
    QCOMPARE(words.size(), 3);
    // The end is exclusive, so the last word may end at page.size(). mid() would quietly shorten a
    // range that runs past it, hence this check first.
    for (const SpellingWord &word : words)
        QVERIFY2(word.start >= 0 && word.end <= page.size(), qPrintable(word.shown));
    QCOMPARE(page.mid(words.at(0).start, words.at(0).end - words.at(0).start), QByteArray("s\xc3\xac"));
    QCOMPARE(page.mid(words.at(1).start, words.at(1).end - words.at(1).start), QByteArray("perch&eacute;"));
    QCOMPARE(page.mid(words.at(2).start, words.at(2).end - words.at(2).start), QByteArray("citt\xc3\xa0"));
}

void TestSpellingWords::cutsReadFromWhereTextStarts_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("cut");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("in text") << QByteArray("<p>") << QByteArray("uno <b>due</b>") << QStringList{"uno", "due"};
    // Nothing before the cut tells that it starts in a tag; the > met before any < does. Reading
    // from byte 21, just after it, leaves uno.
    QTest::newRow("inside a tag") << QByteArray() << QByteArray("center\" class=\"riga\">uno") << QStringList{"uno"};
    QTest::newRow("inside a comment that ends in the cut") << QByteArray() << QByteArray("commento lungo -->uno")
                                                           << QStringList{"uno"};
    QTest::newRow("inside a script that ends in the cut") << QByteArray() << QByteArray("var a = b;\n</script>uno")
                                                          << QStringList{"uno"};
    // The cut alone looks like plain text; only the <!-- before it shows that it is all comment.
    // No words can come out unless the start lies at the end of the cut.
    QTest::newRow("a comment left open before the cut") << QByteArray("<p>a</p><!-- b") << QByteArray("commento senza fine")
                                                        << QStringList{};
    QTest::newRow("a comment closed before the cut") << QByteArray("<!-- b -->") << QByteArray("uno <!-- due -->")
                                                     << QStringList{"uno"};
    // Opening and closing tags match in any case, and the closing one may have a space before its
    // >.
    QTest::newRow("a script left open before the cut")
        << QByteArray("<SCRIPT type=\"x\">") << QByteArray("var parolla;</Script >uno") << QStringList{"uno"};
    QTest::newRow("a style left open before the cut") << QByteArray("<style>") << QByteArray("p { colr: red }")
                                                      << QStringList{};
}

void TestSpellingWords::cutsReadFromWhereTextStarts()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, cut);
    QFETCH(QStringList, words);
    // The offset counts from the start of the cut, not from the start of before.
    QCOMPARE(shownWords(cut.mid(spellingStartOfCut(before, cut))), words);
}

QTEST_GUILESS_MAIN(TestSpellingWords)
#include "tst_spelling_words.moc"
