/*
 * Checks the editing control by its public calls: page bytes against text, offsets, undo, colours,
 * selection by scanning, and line endings. Offsets count the UTF-16 units of text(), so CR LF is
 * two and a character outside the basic plane is two as well. The tests build their own control
 * and share no state. Those that send keys address the focus proxy, without showing a window.
 */
#include "platform/edit_control.h"

#include <QSignalSpy>
#include <QtTest>

class TestEditControl : public QObject {
    Q_OBJECT
private slots:
    void offsetsCountQStringUnitsWithCrLfAsTwo_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Here bytes and units differ: é is two bytes and one unit, the emoji four bytes and two
        // units, so 18 bytes give a text of length 15.
        QTest::newRow("utf-8") << true << QByteArray("caf\xc3\xa9\r\n<b>\xf0\x9f\x98\x80</b>") << QString::fromUtf8("café\r\n<b>😀</b>");
        // The length 15 is given because the bytes hold a NUL, at which a plain C string would
        // end.
        QTest::newRow("8-bit") << false << QByteArray("caf\xe9\r\n<b>\x00\xff</b>", 15) << QString::fromLatin1("caf\xe9\r\n<b>\x00\xff</b>", 15);
        // The literal is split after \x93 because "caf" would otherwise be read as more hex
        // digits. Byte 0x81 has no character in the code page and comes back as U+0081.
        QTest::newRow("8-bit, Windows code page") << false << QByteArray("\x93" "caf\xe9\x94\r\n<b>\x80\x81\x9f</b>")
                                                  << QString::fromUtf8("“café”\r\n<b>€\u0081Ÿ</b>");
    }
    void offsetsCountQStringUnitsWithCrLfAsTwo()
    {
        QFETCH(bool, utf8);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        EditControl editor;
        editor.setPageBytes(bytes, utf8);
        // Loading and reading back must give the same bytes, whichever way they were decoded.
        QCOMPARE(editor.pageBytes(), bytes);
        QCOMPARE(editor.text(), text);
        QCOMPARE(editor.textLength(), int(text.size()));
        // The offset is 6 in the first two rows and 8 in the third, whose quotation marks add two
        // units.
        const int tag = int(text.indexOf("<b>"));
        editor.setSelection(tag, 3);
        QCOMPARE(editor.selStart(), tag);
        QCOMPARE(editor.selectedText(), QString("<b>"));
        QCOMPARE(editor.lineFromOffset(tag), 1);
        QCOMPARE(editor.lineFromOffset(tag - 1), 0);  // the LF of CR LF is still line 0
        editor.setSelection(int(text.size()) - 4, 100);  // clamped to the end
        QCOMPARE(editor.selectedText(), QString("</b>"));
        editor.setSelection(0, 0);
        // The page holds "</b>" in small letters, so this hit also shows that case is ignored.
        QVERIFY(editor.findText("</B>", 1));
        QCOMPARE(editor.selStart(), int(text.indexOf("</b>")));
        QCOMPARE(editor.selLength(), 4);
        // The tag starts one unit before the starting point, so a miss shows that the search does
        // not wrap round to the beginning.
        QVERIFY(!editor.findText("<b>", tag + 1));
        QCOMPARE(editor.selStart(), int(text.indexOf("</b>")));  // a miss leaves the selection
    }

    void replacingIsOneUndoStepAndCharactersAnEightBitPageCannotHoldBecomeReferences()
    {
        EditControl editor;
        editor.setPageBytes("ab", false);
        QSignalSpy changed(&editor, &EditControl::textChanged);
        editor.setSelection(1, 0);
        editor.replaceSelection(QString::fromUtf8("Ωé😀€"));
        // Ω and the emoji have no byte in the page's code page and become decimal references, the
        // emoji one reference for its whole code point. é and € do have bytes, 0xE9 and 0x80. The
        // literal is split because "b" is a hex digit.
        QCOMPARE(editor.pageBytes(), QByteArray("a&#937;\xe9&#128512;\x80" "b"));
        QCOMPARE(editor.text(), QString::fromUtf8("a&#937;é&#128512;€b"));
        // The caret ends behind the insertion: from offset 1, past "&#937;" (6), é (1),
        // "&#128512;" (9) and € (1), which is 18.
        QCOMPARE(editor.selStart(), 1 + 6 + 1 + 9 + 1);
        QVERIFY(changed.count() > 0);
        QVERIFY(editor.canUndo());
        // One undo has to bring back "ab" whole, references included.
        QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.pageBytes(), QByteArray("ab"));
    }

    void coloursArePerRangeAndTypedTextTakesTheTypingColour()
    {
        EditControl editor;
        editor.setTypingColor(0x0000FF);
        editor.replaceSelection(QString::fromUtf8("é<P>b"));
        // The units are é 0, "<P>" 1 to 3 and b 4, so start 1 and length 3 colour the tag and
        // leave both neighbours in the typing colour.
        editor.setRangeColor(1, 3, 0x00FF00);
        const quint32 expected[] = {0x0000FF, 0x00FF00, 0x00FF00, 0x00FF00, 0x0000FF};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(editor.colorAt(i), expected[i]);
        editor.setSelection(0, 5);
        editor.setSelectionColor(0x123456);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(editor.colorAt(i), 0x123456u);
        // A new typing colour leaves what was typed before as it was.
        editor.setSelection(5, 0);
        editor.setTypingColor(0x00AA00);
        editor.replaceSelection("c");
        editor.setSelection(0, 0);
        // Inserting "d" at the front moves the earlier characters up by one, and their colours
        // must move with them: 0x123456 then covers 1 to 5, and "c" keeps 0x00AA00 at 6.
        editor.setTypingColor(0xAA0000);
        editor.replaceSelection("d");
        QCOMPARE(editor.text(), QString::fromUtf8("dé<P>bc"));
        const quint32 afterwards[] = {0xAA0000, 0x123456, 0x123456, 0x123456, 0x123456, 0x123456, 0x00AA00};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(editor.colorAt(i), afterwards[i]);
        editor.setBackgroundColor(0xABCDEF);
        QCOMPARE(editor.backgroundColor(), 0xABCDEFu);
        editor.setFontSize(1);
        QCOMPARE(editor.fontSize(), 2);  // the smallest size that still shows text
    }

    void extendingTheSelectionOverCharactersNotInASet()
    {
        EditControl editor;
        editor.replaceSelection(QString::fromUtf8("x<a\r\nè>y>z"));
        editor.setSelection(1, 0);
        // With true the selection grows forwards from 1 and stops before the ">" at 6. The stop
        // character stays out, and line breaks do not end the scan.
        editor.extendSelectionOverCharsNotIn(">", true);
        QCOMPARE(editor.selectedText(), QString::fromUtf8("<a\r\nè"));
        editor.setSelection(10, 0);
        // With false it grows backwards from the end, 10, down to just after the ">" at 8.
        editor.extendSelectionOverCharsNotIn(">", false);
        QCOMPARE(editor.selectedText(), QString("z"));
        editor.setSelection(8, 0);
        editor.extendSelectionOverCharsNotIn("#", true);
        QCOMPARE(editor.selectedText(), QString(">z"));  // to the end when no stop follows
    }

    void lineFeedOnlyPagesBreakLinesWithLf()
    {
        EditControl editor;
        editor.setPageBytes("a\nb", true);
        editor.setLineFeedOnly(true);
        // The lone LF counts one unit, so 3 is the end of "a\nb", and Return must add a single LF
        // there.
        editor.setSelection(3, 0);
        QTest::keyClick(editor.focusProxy(), Qt::Key_Return);
        QCOMPARE(editor.pageBytes(), QByteArray("a\nb\n"));
    }
};

QTEST_MAIN(TestEditControl)
#include "tst_edit_control.moc"
