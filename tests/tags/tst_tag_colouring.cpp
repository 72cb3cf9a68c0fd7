/*
 * Runs ColorTags and UncolorTags on a real EditControl and compares the result character by
 * character. A page is first painted in a third colour, so characters the call left alone can be
 * told from those it painted; the colours are then read back as a string of letters and compared
 * with the expected one. The remaining checks cover what the calls do to the user's state: the
 * selection collapses to a caret at its former start, and typing continues in the text colour.
 */
#include "editor/edit_control.h"
#include "tags/tag_colouring.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr quint32 kTags = 0x0000FF;
constexpr quint32 kText = 0x332211;
constexpr quint32 kFormer = 0x00AA00;

// One letter per character of the page: T tag colour, x text colour, . the colour it had before.
// The second half of a surrogate pair carries no letter of its own.
QString colourPattern(const EditControl &editor, const QString &text)
{
    QString pattern;
    for (int i = 0; i < text.size(); ++i) {
        // Offsets count UTF-16 units, so a pair takes two positions but adds one letter. A pattern
        // can therefore be shorter than its text: the emoji row has two pairs and is two letters
        // short.
        if (text.at(i).isLowSurrogate())
            continue;
        const quint32 colour = editor.colourAt(i);
        // The '?' makes a colour outside the three known ones show up as a mismatch in the
        // compared string.
        pattern += colour == kTags ? QLatin1Char('T') : colour == kText ? QLatin1Char('x')
                 : colour == kFormer ? QLatin1Char('.') : QLatin1Char('?');
    }
    return pattern;
}

// Editors are given its address, so it lives at namespace scope and outlasts the ones local to a
// test.
const FixedEditFormat kEightBit(false);

void loadPage(EditControl &editor, const QString &text, bool utf8)
{
    // The format and the encoding of the bytes must agree: no fixed format goes with UTF-8,
    // kEightBit with Latin-1.
    editor.setEditFormat(utf8 ? nullptr : &kEightBit);
    editor.setPageBytes(utf8 ? text.toUtf8() : text.toLatin1());
    // Has to follow the loading, since the range is taken from the length of the loaded text.
    editor.setRangeColour(0, editor.textLength(), kFormer);
}

} // namespace

class TestTagColouring : public QObject {
    Q_OBJECT
private slots:
    void colorTagsPaintsTheScannedRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("pattern");

        QTest::newRow("empty page") << "" << false << "";
        QTest::newRow("no tag at all: the whole text in the text colour") << "ciao a tutti" << false
                                                                         << "xxxxxxxxxxxx";
        // Text before the first tag keeps its colour, while everything after the last > gets the
        // text colour.
        QTest::newRow("a, a three-character tag, b") << "a<P>b" << false << ".TTTx";
        QTest::newRow("text between tags keeps its colour")
            << "<P>\r\nciao<B>x</B>" << false << "TTT......TTT.TTTT";
        QTest::newRow("a tag across a line break is painted whole")
            << "a<A\r\nHREF=x>b" << false << ".TTTTTTTTTTTx";
        // A painted range ends at each > and, with no < in between, starts right after the
        // previous one: "<P>" gives three T, "ab>" three more, and "cd" is the remainder.
        QTest::newRow("a stray > paints the text before it as a tag")
            << "<P>ab>cd" << false << "TTTTTTxx";
        QTest::newRow("two stray > after the last tag") << "<I>a>b>c" << false << "TTTTTTTx";
        QTest::newRow("an unterminated < at the end goes back to the text colour")
            << "<P>ab<cd" << false << "TTTxxxxx";
        // The range runs from the first < to the next >, so "<a<b>" is five T; "c>" then counts as
        // a stray > and adds two.
        QTest::newRow("a < inside a tag starts no new tag") << "<a<b>c>d" << false << "TTTTTTTx";
        QTest::newRow("only a stray >") << "ab>cd" << false << "TTTxx";
        QTest::newRow("a single <") << "<" << false << "x";
        QTest::newRow("8-bit page with accented letters")
            << QString::fromUtf8("è<B>città</B>\r\nperché") << false
            << ".TTT.....TTTTxxxxxxxx";
        QTest::newRow("UTF-8 page with accented letters and CR LF")
            << QString::fromUtf8("è<B>città</B>\r\nperché") << true
            << ".TTT.....TTTTxxxxxxxx";
        QTest::newRow("UTF-8 page with characters beyond 16 bits")
            << QString::fromUtf8("😀<I>é</I>😀\r\n<P>日本</P>z") << true
            << ".TTT.TTTT...TTT..TTTTx";

        // Tags far beyond the first 32,767 characters are coloured like the first ones.
        QString longText;
        QString longPattern;
        // Text and pattern must grow in step: both pieces are 14 characters, so 5,000 rounds give
        // exactly 70,000 before the unclosed ending is added.
        while (longText.size() < 70000) {
            longText += QStringLiteral("<B>testo</B>\r\n");
            longPattern += QStringLiteral("TTT.....TTTT..");
        }
        longText += QStringLiteral("<P>fine");
        longPattern += QStringLiteral("TTTxxxx");
        QTest::newRow("a page of 70,000 characters") << longText << true << longPattern;
    }

    void colorTagsPaintsTheScannedRanges()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QString, pattern);

        EditControl editor;
        loadPage(editor, text, utf8);
        ColorTags(editor, kTags, kText);
        QCOMPARE(colourPattern(editor, text), pattern);
        QCOMPARE(editor.text(), text);  // colouring changes no character
    }

    void colorTagsLeavesABareCaretAtTheFormerStartWithoutWalkingTheSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selectionSignals");

        QString page;
        while (page.size() < 200)
            page += QStringLiteral("<P>Una riga di testo</P>\r\n");
        QTest::newRow("ten characters selected at 50") << page << 50 << 10 << 1;
        QTest::newRow("a bare caret at 50") << page << 50 << 0 << 0;
        // The cast matches the int column, because QTest checks the type of each value streamed
        // into a row.
        QTest::newRow("a bare caret at the end") << page << int(page.size()) << 0 << 0;
        QTest::newRow("empty page") << QString() << 0 << 0 << 0;
    }

    void colorTagsLeavesABareCaretAtTheFormerStartWithoutWalkingTheSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, selectionSignals);

        EditControl editor;
        loadPage(editor, text, true);
        // The typing colour starts out different from kText, so the last check can pass only if
        // ColorTags changed it.
        editor.setTypingColour(kFormer);
        editor.setSelection(start, length);
        // Created after setSelection, so the test's own selection change isn't counted. Collapsing
        // ten characters to a caret is one signal; a bare caret must cause none.
        QSignalSpy moves(&editor, &EditControl::selectionChanged);
        ColorTags(editor, kTags, kText);
        QCOMPARE(editor.selStart(), start);
        QCOMPARE(editor.selLength(), 0);
        QCOMPARE(moves.count(), selectionSignals);

        // Typing goes on in the text colour.
        editor.replaceSelection(QStringLiteral("z"));
        QCOMPARE(editor.colourAt(start), kText);
    }

    void uncolorTagsPaintsEverythingInTheTextColour()
    {
        const QString text = QString::fromUtf8("<HTML>\r\n<B>perché</B> e <I>poi</I>\r\n</HTML>\r\n");
        EditControl editor;
        loadPage(editor, text, true);
        ColorTags(editor, kTags, kText);
        // Makes sure there is tag colour to remove; otherwise the check after UncolorTags would
        // prove less.
        QVERIFY(colourPattern(editor, text).contains(QLatin1Char('T')));
        editor.setTypingColour(kFormer);
        editor.setSelection(12, 5);

        UncolorTags(editor, kText);
        // One x per UTF-16 unit is right here because this text has no surrogate pairs.
        QCOMPARE(colourPattern(editor, text), QString(text.size(), QLatin1Char('x')));
        QCOMPARE(editor.selStart(), 12);
        QCOMPARE(editor.selLength(), 0);
        editor.replaceSelection(QStringLiteral("z"));
        QCOMPARE(editor.colourAt(12), kText);
    }
};

QTEST_MAIN(TestTagColouring)
#include "tst_tag_colouring.moc"
