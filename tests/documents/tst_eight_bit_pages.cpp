/*
 * Opens 8-bit and pure-ASCII pages in the real main window and checks that their characters are
 * shown, found and saved in the right encoding. Pages are written to disk, opened through the
 * dialog, and then searched or edited and saved through menu entries; the tests compare the
 * editor's text or the file's bytes. Offsets in the text can be counted in bytes here, since in
 * these pages one byte is one character.
 */
#include "main_window_fixture.h"
#include "documents/page.h"

#include <QtTest>

namespace {

// Types `text` into the page as key presses.
void type(DocumentWindow &window, const QString &text)
{
    // Characters such as € have no key code to rely on, so each event carries its character as
    // text under an unknown key.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window.editor().focusProxy(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

} // namespace

// 8-bit pages in the real main window: shown in the Windows 8-bit code page, written back byte
// for byte, and a pure-ASCII page that declares that code page is one of them.
class TestEightBitPages : public QObject {
    Q_OBJECT
private slots:
    void everyByteValueShowsAndComesBack()
    {
        const QByteArray original = MainWindowFixture::fixture("all-bytes.html");
        // The fixture must hold the 256 values in order, because below a position in the text is
        // taken as the byte's value.
        QCOMPARE(original, allBytes());

        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("all.html", original));
        DocumentWindow *window = fx.openThroughDialog(fx.path("all.html"));
        QVERIFY(window);
        QVERIFY(!window->page().format().utf8);

        const QString text = window->editor().text();
        QCOMPARE(text.size(), 256);
        // The code page leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D without a character. They show as
        // the control characters of the same number, so they stay distinct and can be written
        // back.
        QCOMPARE(text.mid(0x80, 32),
                 QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"));
        // From 0xA0 on, the code page agrees with Latin-1.
        QCOMPARE(text.mid(0xA0), QString::fromLatin1(original.mid(0xA0)));

        // The file gets other bytes first, so finding the original there afterwards proves that
        // the save wrote it. This also makes the save ask, hence the answer queued next.
        QVERIFY(fx.writeFile("all.html", "overwritten"));
        fx.messages.enqueue(MessageAnswer::Yes);  // overwrite what was written meanwhile
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("all.html"), original);
        QCOMPARE(fx.messages.calls().size(), 1);
    }

    // Find compares text: the characters of bytes 0x80-0x9F are found as typed.
    void findFindsTheCharactersOfTheCodePage_data()
    {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<int>("offset");
        // In the page below, "<P>" takes 0 to 2, the opening quote 3, "5" and the space 4 and 5,
        // so € is at 6. CR and LF count as one each, at 8 and 9, which puts the dash at 10.
        QTest::newRow("euro") << QString::fromUtf8("€") << 6;
        QTest::newRow("closing quote") << QString::fromUtf8("”") << 7;
        QTest::newRow("em dash and word") << QString::fromUtf8("— fine") << 10;
        // The page holds the small š; the search ignores case, also for letters in this range.
        QTest::newRow("capital of a letter held at 0x9A") << QString::fromUtf8("Š") << 18;
    }
    void findFindsTheCharactersOfTheCodePage()
    {
        QFETCH(QString, searched);
        QFETCH(int, offset);

        MainWindowFixture fx;
        fx.start();
        // “5 €” — fine, š
        QVERIFY(fx.writeFile("p.html", "<P>\x93" "5 \x80\x94\r\n\x97 fine, \x9A</P>"));
        DocumentWindow *window = fx.openThroughDialog(fx.path("p.html"));
        QVERIFY(window);
        QVERIFY(!window->page().format().utf8);
        fx.window->state().SearchText = searched;
        fx.trigger(QStringLiteral("mnuTrova(2)"));
        QCOMPARE(window->editor().selStart(), offset);
        QCOMPARE(window->editor().selectedText().compare(searched, Qt::CaseInsensitive), 0);
    }

    // What a page declares decides how a pure-ASCII page takes typed text.
    void typingIntoAnAsciiPageFollowsItsDeclaration_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("typedBytes");

        // The bytes for è, € and Ā. The last is not in the code page, so it is written as a
        // reference: U+0100 is 256.
        const QByteArray eightBit = "\xE8\x80&#256;";
        const QByteArray utf8 = "\xC3\xA8\xE2\x82\xAC\xC4\x80";
        // A page declaring iso-8859-1 is also treated as windows-1252: € becomes 0x80, a byte that
        // is no printable character in iso-8859-1.
        QTest::newRow("content type iso-8859-1")
            << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">") << eightBit;
        QTest::newRow("meta charset windows-1252") << QByteArray("<meta charset=\"windows-1252\">") << eightBit;
        QTest::newRow("meta charset us-ascii") << QByteArray("<meta charset=us-ascii>") << eightBit;
        QTest::newRow("meta charset utf-8") << QByteArray("<meta charset=\"utf-8\">") << utf8;
        QTest::newRow("no declaration") << QByteArray("<TITLE>t</TITLE>") << utf8;
    }
    void typingIntoAnAsciiPageFollowsItsDeclaration()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, typedBytes);

        MainWindowFixture fx;
        fx.start();
        const QByteArray before = "<HTML><HEAD>" + head + "</HEAD>\r\n<BODY><P>";
        const QByteArray after = "</P></BODY></HTML>\r\n";
        QVERIFY(fx.writeFile("ascii.html", before + after));
        DocumentWindow *window = fx.openThroughDialog(fx.path("ascii.html"));
        QVERIFY(window);
        // The text before the caret is ASCII, so its length in bytes is also the offset between
        // "<P>" and "</P>".
        window->editor().setSelection(int(before.size()), 0);
        type(*window, QString::fromUtf8("è€Ā"));
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("ascii.html"), before + typedBytes + after);
    }
};

QTEST_MAIN(TestEightBitPages)
#include "tst_eight_bit_pages.moc"
