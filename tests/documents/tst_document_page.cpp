/*
 * Compares two ways of filling a page: loadPageFile, which reads a file part by part into the edit
 * control, and loadPageBytes, which takes all the bytes at once. Both must end with the same
 * format, text and bytes to save, also where a part boundary cuts a character. Further tests give
 * a loaded page another format and check that typing and saving both follow it, and that a failed
 * read leaves no old text behind.
 */
#include "documents/document_page.h"
#include "documents/page.h"
#include "editor/edit_control.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// 4194304 bytes. It has to match the reader's own size, or the long rows below would no longer
// meet the boundary.
constexpr qsizetype kPart = 4 * 1024 * 1024; // the reader's part size

// Lines of ordinary length, `size` bytes in all.
QByteArray linesOf(qsizetype size)
{
    const QByteArray line = "<p>" + QByteArray(93, 'a') + "</p>\r\n";
    // A line is 3 + 93 + 6 = 102 bytes. The division rounds down, so one more copy always gives
    // enough, and left() cuts the excess, perhaps within a line. For kPart - 1 that is 41121
    // lines, 4194342 bytes, cut to 4194303.
    return line.repeated(size / line.size() + 1).left(size);
}

// A page longer than one part whose character at the part boundary is cut in two.
QByteArray twoPartsWithSplitCharacter()
{
    // One byte short of a part, so that 0xC3 is the last byte of the first part.
    QByteArray bytes = linesOf(kPart - 1);
    bytes += "\xC3\xA8"; // è, its second byte the first of the next part
    bytes += QByteArray(1000, 'b');
    return bytes;
}

} // namespace

// Reading a page file straight into the window shows what reading its bytes whole shows.
class TestDocumentPage : public QObject {
    Q_OBJECT
private slots:
    void readingInPartsMatchesLoadingTheBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ascii, CR LF") << QByteArray("<p>a</p>\r\n<p>b</p>\r\n");
        QTest::newRow("LF only") << QByteArray("<p>a</p>\n");
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF<p>\xC3\xA8</p>");
        QTest::newRow("just the mark") << QByteArray("\xEF\xBB\xBF");
        // 0xE8 followed by "<" is not valid UTF-8, so the mark promises something the bytes do not
        // keep.
        QTest::newRow("mark, then 8-bit") << QByteArray("\xEF\xBB\xBF<p>\xE8</p>");
        QTest::newRow("8-bit") << QByteArray("<p>caff\xE8 \x80</p>\r\n");
        QTest::newRow("ascii declaring windows-1252")
            << QByteArray("<meta charset=\"windows-1252\"><p>a</p>");
        QTest::newRow("character split between parts") << twoPartsWithSplitCharacter();
        // The whole first part is ASCII; the byte that settles the encoding comes only after that
        // part has been read.
        QTest::newRow("8-bit past the first part") << linesOf(kPart + 10) + "\xE8";
    }
    void readingInPartsMatchesLoadingTheBytes()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), file.size());
        out.close();

        Page whole(0);
        loadPageBytes(whole, file);
        Page read(1);
        // Old text must be replaced and not added to; the empty file shows this best.
        read.editor().setPageBytes("left over");
        QVERIFY(loadPageFile(read, path).ok);

        QCOMPARE(read.format(), whole.format());
        QCOMPARE(read.editor().isUtf8(), whole.editor().isUtf8());
        QCOMPARE(read.editor().isLineFeedOnly(), whole.editor().isLineFeedOnly());
        QCOMPARE(read.editor().textLength(), whole.editor().textLength());
        QVERIFY(read.editor().text() == whole.editor().text());
        QVERIFY(pageFileBytes(read) == file);
        // Loading is no editing step: undo must not bring "left over" back.
        QVERIFY(!read.editor().canUndo());
    }

    // The page's format is the one its edit control types in and its save writes: given to the
    // page once, both follow it.
    void aFormatGivenToThePageIsTypedAndSavedAlike_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("lineFeeds");
        QTest::addColumn<QByteArray>("saved");  // after "èΩ" and Enter at the end
        // The code page has è as the single byte 0xE8 but no Ω, which is written as a reference to
        // its number: U+03A9 is 937.
        QTest::newRow("UTF-8 made 8-bit") << QByteArray("<P>a</P>") << false << false
                                          << QByteArray("<P>a</P>\xE8&#937;\r\n");
        // The CR LF already in the text stays; only the break typed afterwards is a lone LF.
        QTest::newRow("CR LF made LF") << QByteArray("<P>a</P>\r\n") << true << true
                                       << QByteArray("<P>a</P>\r\n\xC3\xA8\xCE\xA9\n");
        // The è read as 0xE8 is written as two bytes as well, since the format applies to the
        // whole text and not just to what is typed later.
        QTest::newRow("8-bit made UTF-8") << QByteArray("<P>\xE8</P>") << true << false
                                          << QByteArray("<P>\xC3\xA8</P>\xC3\xA8\xCE\xA9\r\n");
    }
    void aFormatGivenToThePageIsTypedAndSavedAlike()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, utf8);
        QFETCH(bool, lineFeeds);
        QFETCH(QByteArray, saved);
        Page page(1);
        loadPageBytes(page, file);
        PageFormat format = page.format();
        format.utf8 = utf8;
        format.lineBreak = lineFeeds ? LineBreak::Lf : LineBreak::CrLf;
        page.setFormat(format);

        EditControl &editor = page.editor();
        editor.setSelection(editor.textLength(), 0);
        editor.replaceSelection(QString::fromUtf8("\xC3\xA8\xCE\xA9"));
        QTest::keyClick(editor.focusProxy(), Qt::Key_Return);
        QCOMPARE(editor.isUtf8(), utf8);
        QCOMPARE(pageFileBytes(page), saved);
        QCOMPARE(pageBytesToWrite(page).bytes, saved);
    }

    void aFileThatCannotBeReadLeavesTheWindowEmpty()
    {
        QTemporaryDir dir;
        Page window(0);
        window.editor().setPageBytes("old text");
        QVERIFY(!loadPageFile(window, dir.filePath(QStringLiteral("missing.html"))).ok);
        QCOMPARE(window.editor().textLength(), 0);
        // A folder exists but cannot be read as a file, so it fails like a missing one.
        QVERIFY(!loadPageFile(window, dir.path()).ok);
        QCOMPARE(window.editor().textLength(), 0);
    }
};

QTEST_MAIN(TestDocumentPage)
#include "tst_document_page.moc"
