/*
 * Exercises InsertAtCaret(), WrapSelection() and WrapHeading() on an EditControl. Most tests load
 * a page with a selection through load(), make one insertion and compare the text and where the
 * selection ends up. Inserted text leaves a bare caret behind it, while wrapped text stays
 * selected between its tags. Line breaks in the inserted text follow the page's format, and undo
 * is tested with real key presses.
 */
#include "editor/edit_control.h"
#include "tags/insertion.h"

#include <QAbstractScrollArea>
#include <QtTest>

namespace {

// The first argument chooses UTF-8 and the second LF line ends. At namespace scope the object
// outlives the pages that load() points at it.
const FixedEditFormat kLineFeeds(true, true);

// A page holding `text` (UTF-8) with the selection set; `lfOnly` makes it an LF page.
void load(EditControl &page, const QString &text, int start, int length, bool lfOnly = false)
{
    page.setEditFormat(lfOnly ? &kLineFeeds : nullptr);
    page.setPageBytes(text.toUtf8());
    page.setSelection(start, length);
    // Confirms that the control took the selection as given, since the expected offsets build on
    // it. A failing QCOMPARE returns from load() only, so the calling test still runs on.
    QCOMPARE(page.selStart(), start);
    QCOMPARE(page.selLength(), length);
}

} // namespace

class TestInsertion : public QObject {
    Q_OBJECT
private slots:
    void insertAtCaret_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("lfOnly");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");

        QTest::newRow("caret at 10") << "0123456789abcdef" << 10 << 0 << false << "<BR>"
                                     << "0123456789<BR>abcdef" << 14;
        QTest::newRow("replaces the selection") << "alpha word omega" << 6 << 4 << false << "<HR>"
                                                << "alpha <HR> omega" << 10;
        // The spaces on both sides of the deleted word remain, hence the two in a row, and the
        // caret stays at 6.
        QTest::newRow("empty text deletes the selection") << "alpha word omega" << 6 << 4 << false << ""
                                                          << "alpha  omega" << 6;
        QTest::newRow("CR LF kept") << "ab" << 1 << 0 << false << "<UL>\r\n</UL>" << "a<UL>\r\n</UL>b" << 12;
        // Both CR LF pairs shrink to LF, so 11 characters go in and the caret lands at 1 + 11 =
        // 12. Counting the text as it was passed would give 14.
        QTest::newRow("LF page gets LF") << "ab" << 1 << 0 << true << "<UL>\r\n\r\n</UL>"
                                         << "a<UL>\n\n</UL>b" << 12;
        QTest::newRow("at the end") << "ab" << 2 << 0 << false << "<P>" << "ab<P>" << 5;
        // The seven characters take nine bytes in UTF-8. The caret at 7 + 4 = 11 shows that
        // offsets count characters, not bytes.
        QTest::newRow("after accented letters") << "città è" << 7 << 0 << false << "<BR>" << "città è<BR>" << 11;
    }

    void insertAtCaret()
    {
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, lfOnly);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(int, caret);

        EditControl page;
        load(page, before, start, length, lfOnly);
        InsertAtCaret(page, inserted);
        QCOMPARE(page.text(), after);
        QCOMPARE(page.selStart(), caret);
        QCOMPARE(page.selLength(), 0);
    }

    void wrapSelection_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("lfOnly");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("newStart");

        QTest::newRow("three characters at 5") << "01234abcde" << 5 << 3 << false << "<B>" << "</B>"
                                               << "01234<B>abc</B>de" << 8;
        // The caret lands at 6, after the opening tag and its CR LF, on the empty line between the
        // tags.
        QTest::newRow("nothing selected: caret between the tags")
            << "" << 0 << 0 << false << "<UL>\r\n" << "\r\n</UL>" << "<UL>\r\n\r\n</UL>" << 6;
        QTest::newRow("selection over lines is kept as it is")
            << "x\r\none\r\ntwo\r\ny" << 3 << 8 << false << "<PRE>" << "</PRE>"
            << "x\r\n<PRE>one\r\ntwo</PRE>\r\ny" << 8;
        // The code goes in before the selection and replaces nothing: "abc" is still selected, 7
        // characters further on at 27.
        QTest::newRow("colour code with empty closing text")
            << "01234567890123456789abcdef" << 20 << 3 << false << "#00FF00" << ""
            << "01234567890123456789#00FF00abcdef" << 27;
        QTest::newRow("empty opening text") << "abcdef" << 2 << 2 << false << "" << "\"" << "abcd\"ef" << 2;
        // The opening text is 6 characters as passed but 5 once its break is LF, so the caret
        // stands at 1 + 5 = 6.
        QTest::newRow("LF page: generated breaks become LF")
            << "ab" << 1 << 0 << true << "<UL>\r\n" << "\r\n</UL>" << "a<UL>\n\n</UL>b" << 6;
        // Only the breaks in the two tags are converted. The selected text keeps its CR, so its
        // length is still 4, and it starts at 5 after "<OL>" and one LF.
        QTest::newRow("LF page: the selection's own CR LF stays")
            << "a\r\nb" << 0 << 4 << true << "<OL>\r\n" << "\r\n</OL>" << "<OL>\na\r\nb\n</OL>" << 5;
        // The emoji takes two UTF-16 units, so it is selected with length 2; offsets count these
        // units.
        QTest::newRow("accented and astral characters")
            << QString::fromUtf8("è 😀 é") << 2 << 2 << false << "<I>" << "</I>"
            << QString::fromUtf8("è <I>😀</I> é") << 5;
    }

    void wrapSelection()
    {
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, lfOnly);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QFETCH(QString, after);
        QFETCH(int, newStart);

        EditControl page;
        load(page, before, start, length, lfOnly);
        // Read before the wrap, so that the final comparison shows that the very same text is
        // selected and not just as many characters.
        const QString selected = page.selectedText();
        WrapSelection(page, opening, closing);
        QCOMPARE(page.text(), after);
        QCOMPARE(page.selStart(), newStart);
        QCOMPARE(page.selLength(), length);
        QCOMPARE(page.selectedText(), selected);
    }

    // An 8-bit page stores what it cannot hold as references, which are longer than the
    // characters typed: the wrapped word is still the one selected afterwards.
    void wrapsInAnEightBitPageWithReferencesInTheOpening()
    {
        const FixedEditFormat eightBit(false);
        EditControl page;
        page.setEditFormat(&eightBit);
        page.setPageBytes("a word b");
        page.setSelection(2, 4);
        // The opening is 22 characters as typed but 27 in the page, where the omega becomes the
        // six characters of &#937;. The word therefore starts at 2 + 27 = 29; a start worked out
        // from the typed length, 24, would fall inside the tag.
        WrapSelection(page, QString::fromUtf8("<A HREF=\"café€Ω.html\">"), "</A>");
        QCOMPARE(page.pageBytes(), QByteArray("a <A HREF=\"caf\xe9\x80&#937;.html\">word</A> b"));
        QCOMPARE(page.selectedText(), QString("word"));
    }

    // Selecting with Shift+Left leaves the caret at the selection's start.
    void wrapsABackwardSelection()
    {
        EditControl page;
        load(page, "abcdef", 4, 0);
        // Key presses are sent to the scroll area inside the control, which is the widget that
        // handles them.
        auto *view = page.findChild<QAbstractScrollArea *>();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(page.selStart(), 2);
        QCOMPARE(page.selLength(), 2);
        WrapSelection(page, "<B>", "</B>");
        QCOMPARE(page.text(), QString("ab<B>cd</B>ef"));
        // The start counts from the selection's lower end, 2 + 3 = 5, although the caret was at
        // that end and not at the upper one.
        QCOMPARE(page.selStart(), 5);
        QCOMPARE(page.selectedText(), QString("cd"));
    }

    // Far beyond what a 16-bit length could hold.
    void wrapsAHugeSelection()
    {
        // The body is 40000 + 2 + 30000 = 70002 characters, above the 65535 that 16 bits can
        // count.
        const QString body = QString(40000, u'x') + "\r\n" + QString(30000, u'y');
        EditControl page;
        load(page, "<" + body + ">", 1, int(body.size()));
        WrapSelection(page, "<CENTER>", "</CENTER>");
        QCOMPARE(page.text(), "<<CENTER>" + body + "</CENTER>>");
        QCOMPARE(page.selStart(), 9);
        QCOMPARE(page.selLength(), body.size());
    }

    void wrapHeading_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("after");
        QTest::newRow("1") << 1 << "a<H1>word</H1>b";
        QTest::newRow("3") << 3 << "a<H3>word</H3>b";
        QTest::newRow("5") << 5 << "a<H5>word</H5>b";
    }

    void wrapHeading()
    {
        QFETCH(int, level);
        QFETCH(QString, after);
        EditControl page;
        load(page, "awordb", 1, 4);
        WrapHeading(page, level);
        QCOMPARE(page.text(), after);
        // The level is a single digit, so the opening tag has four characters in each row and the
        // word starts at 1 + 4 = 5.
        QCOMPARE(page.selStart(), 5);
        QCOMPARE(page.selectedText(), QString("word"));
    }

    // One Ctrl+Z takes back a whole insertion, both tags and all.
    void eachInsertionIsOneUndoStep_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("WrapSelection") << true;
        QTest::newRow("InsertAtCaret") << false;
    }

    void eachInsertionIsOneUndoStep()
    {
        QFETCH(bool, wrap);
        EditControl page;
        load(page, "alpha word omega", 6, 4);
        InsertAtCaret(page, "<P>");  // an earlier step that must survive the undo
        // Selects "alpha", away from the <P> just inserted, so the two steps touch different parts
        // of the page.
        page.setSelection(0, 5);
        if (wrap)
            WrapSelection(page, "<UL>\r\n", "\r\n</UL>");
        else
            InsertAtCaret(page, "<TABLE>\r\n</TABLE>");
        auto *view = page.findChild<QAbstractScrollArea *>();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        // If the tags were undone one by one, part of the wrapping would still be here. If the
        // undo reached too far, "word" would be back in place of <P>.
        QCOMPARE(page.text(), QString("alpha <P> omega"));
    }
};

// The tests create widgets and send them keys, which needs the full application object that
// QTEST_MAIN sets up.
QTEST_MAIN(TestInsertion)
#include "tst_insertion.moc"
