/*
 * Checks that decodePage recognises a page's encoding, byte order mark and line breaks, and that
 * encodePage turns the decoded text and that format back into the same bytes. Fixture files make
 * this trip in memory and again through readPageFile and savePageFile, while short byte strings
 * probe the borders of valid UTF-8. A declared charset is tested as the tie-breaker for plain
 * ASCII. The last tests cover text the program adds itself, which must take on the page's encoding
 * and line breaks.
 */
#include "documents/page_file.h"
#include "documents/page_format.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets LineBreak be used as a test data column.
Q_DECLARE_METATYPE(LineBreak)

namespace {

// A missing fixture ends the whole run through qFatal, so no test can go on with empty bytes and
// pass by mistake.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/documents/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// Comparing formats as text makes a failed QCOMPARE print both sides, for example "utf8=1 bom=0
// CRLF".
QString pageFormatText(const PageFormat &f)
{
    return QStringLiteral("utf8=%1 bom=%2 %3")
        .arg(f.utf8)
        .arg(f.byteOrderMark)
        .arg(f.lineBreak == LineBreak::Lf ? "LF" : "CRLF");
}

} // namespace

class TestPageFormat : public QObject {
    Q_OBJECT
private slots:
    void fixturesRoundTripByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<LineBreak>("lineBreak");

        QTest::newRow("CR LF") << "crlf.html" << true << false << LineBreak::CrLf;
        QTest::newRow("LF only") << "lf.html" << true << false << LineBreak::Lf;
        // LineBreak has no value of its own for CR. Lf is expected just where LF is the sole kind
        // of break; CR alone and mixtures count as CrLf.
        QTest::newRow("CR only") << "cr.html" << true << false << LineBreak::CrLf;
        QTest::newRow("mixed line breaks") << "mixed.html" << true << false << LineBreak::CrLf;
        QTest::newRow("bytes 0x80 to 0xFF, LF") << "high-bytes.html" << false << false << LineBreak::Lf;
        QTest::newRow("NUL bytes") << "nul.html" << true << false << LineBreak::CrLf;
        QTest::newRow("invalid UTF-8") << "invalid-utf8.html" << false << false << LineBreak::CrLf;
        QTest::newRow("BOM + UTF-8") << "bom-utf8.html" << true << true << LineBreak::CrLf;
        // One byte that is not UTF-8 makes the whole page 8-bit. The mark is then no mark but
        // three ordinary characters, which stay in the text.
        QTest::newRow("BOM + 8-bit bytes") << "bom-high-bytes.html" << false << false << LineBreak::CrLf;
        QTest::newRow("page with non-ASCII text") << "page-it.html" << true << false << LineBreak::CrLf;
        // Nothing to judge by gives the same format as a new page.
        QTest::newRow("empty file") << "empty.html" << true << false << LineBreak::CrLf;
        QTest::newRow("all 256 byte values") << "all-bytes.html" << false << false << LineBreak::CrLf;
    }

    void fixturesRoundTripByteForByte()
    {
        QFETCH(QString, name);
        QFETCH(bool, utf8);
        QFETCH(bool, byteOrderMark);
        QFETCH(LineBreak, lineBreak);

        const QByteArray original = fixture(name.toLatin1().constData());
        const DecodedPage page = decodePage(original);
        const PageFormat expected{utf8, byteOrderMark, lineBreak};
        QCOMPARE(pageFormatText(page.format), pageFormatText(expected));

        // The control gets the file's bytes; only a UTF-8 mark is held apart.
        QCOMPARE(page.text, byteOrderMark ? original.mid(3) : original);
        // Holds for mixed breaks and invalid bytes too, so opening and saving an untouched page
        // changes nothing.
        QCOMPARE(encodePage(page.text, page.format), original);

        // The same through the disk: read, decode, encode, write atomically, read again.
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Works on a copy, because the save below overwrites the file it has read.
        QVERIFY(QFile::copy(QStringLiteral(ZELTO_TEST_DATA "/documents/") + name, path));
        QByteArray read;
        QVERIFY(readPageFile(path, read).ok);
        const DecodedPage reread = decodePage(read);
        QVERIFY(savePageFile(path, encodePage(reread.text, reread.format)).ok);
        QByteArray written;
        QVERIFY(readPageFile(path, written).ok);
        QCOMPARE(written, original);
    }

    void detectsFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<LineBreak>("lineBreak");

        QTest::newRow("no line break") << QByteArray("<P>") << true << false << LineBreak::CrLf;
        QTest::newRow("one LF") << QByteArray("\n") << true << false << LineBreak::Lf;
        QTest::newRow("one CR") << QByteArray("\r") << true << false << LineBreak::CrLf;
        // A single CR LF is enough to turn a page of LF breaks into CrLf, and so is a lone CR in
        // the next row.
        QTest::newRow("LF then one CR LF") << QByteArray("a\nb\nc\r\n") << true << false << LineBreak::CrLf;
        QTest::newRow("LF then a lone CR") << QByteArray("a\nb\r") << true << false << LineBreak::CrLf;
        // C3 A8 decodes to U+00E8: the low bits 00011 and 101000 together give 11101000.
        QTest::newRow("two-byte character") << QByteArray("caff\xC3\xA8") << true << false << LineBreak::CrLf;
        QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x98\x80") << true << false << LineBreak::CrLf;
        // The highest code point there is; the row "above U+10FFFF" goes one step further and is
        // refused.
        QTest::newRow("U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << true << false << LineBreak::CrLf;
        // E8 would open a three-byte character, but nothing follows it.
        QTest::newRow("Latin-1 byte") << QByteArray("caff\xE8") << false << false << LineBreak::CrLf;
        QTest::newRow("stray continuation byte") << QByteArray("a\x80") << false << false << LineBreak::CrLf;
        // C0 AF would decode to U+002F, a plain slash that fits in one byte. UTF-8 allows the
        // shortest form alone, so this is 8-bit text.
        QTest::newRow("overlong two bytes") << QByteArray("\xC0\xAF") << false << false << LineBreak::CrLf;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false << false << LineBreak::CrLf;
        // This would be U+FFFF, which needs three bytes and not four.
        QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << false << false << LineBreak::CrLf;
        // ED A0 80 would be U+D800, half of a UTF-16 pair and no character on its own.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false << false << LineBreak::CrLf;
        // Works out to U+110000, the first value past the end of Unicode.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false << false << LineBreak::CrLf;
        QTest::newRow("lead byte F5") << QByteArray("\xF5\x80\x80\x80") << false << false << LineBreak::CrLf;
        // These are the first two bytes of the euro sign, E2 82 AC. The next row puts a letter
        // where the third should be.
        QTest::newRow("truncated at the end") << QByteArray("\xE2\x82") << false << false << LineBreak::CrLf;
        QTest::newRow("truncated before ASCII") << QByteArray("\xE2\x82z") << false << false << LineBreak::CrLf;
        // The text is empty here, so the mark survives saving through the format alone.
        QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << true << true << LineBreak::CrLf;
        QTest::newRow("mark and LF") << QByteArray("\xEF\xBB\xBF\n") << true << true << LineBreak::Lf;
        // The format can note one mark; the second has to travel in the text for all six bytes to
        // come back.
        QTest::newRow("mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << true << true << LineBreak::CrLf;
        QTest::newRow("half a mark") << QByteArray("\xEF\xBB") << false << false << LineBreak::CrLf;
        // The Latin-1 byte outweighs the mark, as with the fixture that has a mark and 8-bit
        // bytes.
        QTest::newRow("mark before a Latin-1 byte") << QByteArray("\xEF\xBB\xBF\xE8\n") << false << false << LineBreak::Lf;
    }

    void detectsFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(bool, byteOrderMark);
        QFETCH(LineBreak, lineBreak);

        const DecodedPage page = decodePage(bytes);
        QCOMPARE(pageFormatText(page.format), pageFormatText(PageFormat{utf8, byteOrderMark, lineBreak}));
        // The round trip must also hold for the malformed rows, which are carried as 8-bit text.
        QCOMPARE(encodePage(page.text, page.format), bytes);
    }

    // Bytes that read the same as UTF-8 and as 8-bit text are read as the page declares.
    void declaredCharsetDecidesOnlyForPureAscii_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("byteOrderMark");

        const QByteArray latin1 = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">";
        QTest::newRow("ASCII, nothing declared") << QByteArray("<HTML><P>a</P></HTML>") << true << false;
        QTest::newRow("ASCII, content type iso-8859-1") << latin1 + "\r\n<P>a" << false << false;
        QTest::newRow("ASCII, meta charset windows-1252") << QByteArray("<meta charset=\"windows-1252\"><p>a")
                                                         << false << false;
        // Declared us-ascii selects the 8-bit form, just as iso-8859-1 and windows-1252 do.
        QTest::newRow("ASCII, us-ascii") << QByteArray("<meta charset=us-ascii>") << false << false;
        QTest::newRow("ASCII, utf-8") << QByteArray("<meta charset=\"utf-8\"><p>a") << true << false;
        // A declared code page of another alphabet does not switch the page to 8-bit; it stays
        // UTF-8.
        QTest::newRow("ASCII, another 8-bit code page") << QByteArray("<meta charset=\"iso-8859-2\">") << true << false;
        // A declaration inside a comment does not count.
        QTest::newRow("ASCII, declared only in a comment")
            << QByteArray("<!-- <meta charset=\"iso-8859-1\"> -->") << true << false;
        // The mark wins over what the page declares.
        QTest::newRow("ASCII with a mark, iso-8859-1") << QByteArray("\xEF\xBB\xBF") + latin1 << true << true;
        // From here the bytes themselves decide: valid non-ASCII UTF-8 stays UTF-8, and an invalid
        // byte means 8-bit, whatever the page declares.
        QTest::newRow("UTF-8 text, iso-8859-1") << latin1 + "caff\xC3\xA8" << true << false;
        QTest::newRow("8-bit text, utf-8") << QByteArray("<meta charset=\"utf-8\">caff\xE8") << false << false;
        QTest::newRow("8-bit text, nothing declared") << QByteArray("caff\xE8") << false << false;
    }

    void declaredCharsetDecidesOnlyForPureAscii()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(bool, byteOrderMark);

        const DecodedPage page = decodePage(bytes);
        QCOMPARE(page.format.utf8, utf8);
        QCOMPARE(page.format.byteOrderMark, byteOrderMark);
        QCOMPARE(encodePage(page.text, page.format), bytes);
    }

    // The defaults of PageFormat are what a page gets before it has any bytes to examine.
    void newPageIsUtf8WithCrLf()
    {
        const PageFormat fresh;
        QVERIFY(fresh.utf8);
        QVERIFY(!fresh.byteOrderMark);
        QCOMPARE(fresh.lineBreak, LineBreak::CrLf);
    }

    void bytesForPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("bytes");

        // The character lies above U+FFFF, so the QString holds it as two UTF-16 units that must
        // become one four-byte sequence.
        const QString grinning = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("UTF-8, accents and euro") << QString::fromUtf8("caffè 5 €") << true
                                                 << QByteArray("caff\xC3\xA8 5 \xE2\x82\xAC");
        QTest::newRow("UTF-8, astral character") << grinning << true << QByteArray("\xF0\x9F\x98\x80");
        QTest::newRow("8-bit, Latin-1 text") << QString::fromUtf8("caffè ÿ\r\n") << false
                                             << QByteArray("caff\xE8 \xFF\r\n");
        // Omega has no 8-bit code here and becomes a numeric reference: U+03A9 is 937 in decimal.
        // The tag beside it must not be escaped.
        QTest::newRow("8-bit, reference") << QString::fromUtf8("Ω <B>") << false << QByteArray("&#937; <B>");
    }

    void bytesForPage()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, bytes);

        PageFormat format;
        format.utf8 = utf8;
        // The leading colons are needed because this test has the same name and would hide the
        // free function inside the class.
        QCOMPARE(::bytesForPage(text, format), bytes);
    }

    void generatedTextTakesThePageLineBreaks_data()
    {
        QTest::addColumn<LineBreak>("lineBreak");
        QTest::addColumn<QString>("generated");
        QTest::addColumn<QString>("expected");

        // The generated text arrives with CR LF, so a CR LF page takes it unchanged and an LF page
        // loses the CRs.
        const QString table = QStringLiteral("<TABLE>\r\n<TR>\r\n<TD></TD>\r\n</TR>\r\n</TABLE>\r\n");
        QTest::newRow("CR LF page") << LineBreak::CrLf << table << table;
        QTest::newRow("LF page") << LineBreak::Lf << table
                                 << QStringLiteral("<TABLE>\n<TR>\n<TD></TD>\n</TR>\n</TABLE>\n");
        // Each pair turns into one LF; two breaks in a row must not merge into one.
        QTest::newRow("LF page, doubled break") << LineBreak::Lf << QStringLiteral("<P>\r\n\r\n")
                                                << QStringLiteral("<P>\n\n");
        QTest::newRow("LF page, no break") << LineBreak::Lf << QStringLiteral("<B>") << QStringLiteral("<B>");
    }

    void generatedTextTakesThePageLineBreaks()
    {
        QFETCH(LineBreak, lineBreak);
        QFETCH(QString, generated);
        QFETCH(QString, expected);

        PageFormat format;
        format.lineBreak = lineBreak;
        QCOMPARE(withPageLineBreaks(generated, format), expected);
    }
};

QTEST_GUILESS_MAIN(TestPageFormat)
#include "tst_page_format.moc"
