/*
 * Checks the format of a single recovery file in memory, with no file written. Records are built
 * with buildRecoveryFile() and read back with parseRecoveryFile(), which must return the same
 * path, time, format and bytes. One test fixes the exact header text, and the last takes a good
 * file, damages it in one way per row and expects the parser to refuse it whole.
 */
#include "recovery/recovery_file.h"

#include <QtTest>

// Lets the format be a column of the test data and be fetched from it.
Q_DECLARE_METATYPE(PageFormat)

namespace {

PageFormat formatOf(bool utf8, bool byteOrderMark, LineBreak lineBreak) { return {utf8, byteOrderMark, lineBreak}; }

// Includes the zero byte and values that are not valid UTF-8, so any treatment of the page as text
// would change it.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// The odd milliseconds are deliberate: a header that kept whole seconds would fail the comparison.
const QDateTime kSavedAt = QDateTime(QDate(2026, 12, 14), QTime(1, 2, 3, 456), Qt::UTC);

} // namespace

class TestRecoveryFile : public QObject {
    Q_OBJECT
private slots:
    void recordsComeBackWhole_data()
    {
        QTest::addColumn<QString>("pagePath");
        QTest::addColumn<PageFormat>("format");
        QTest::addColumn<QByteArray>("fileBytes");

        QTest::newRow("untitled UTF-8 page") << QString() << formatOf(true, false, LineBreak::CrLf)
                                             << QByteArray("<P>città\r\n</P>");
        QTest::newRow("UTF-8 page with its mark, LF") << QStringLiteral("/home/u/pagina.html") << formatOf(true, true, LineBreak::Lf)
                                                      << QByteArray("\xEF\xBB\xBF<P>\n");
        QTest::newRow("8-bit page, every byte value") << QStringLiteral("/srv/www/vecchia.htm")
                                                      << formatOf(false, false, LineBreak::CrLf) << everyByte();
        // These bytes are the same in both encodings, so the format can come back right only from
        // the header.
        QTest::newRow("8-bit page that reads as ASCII") << QStringLiteral("/a.html") << formatOf(false, false, LineBreak::Lf)
                                                        << QByteArray("plain\n");
        QTest::newRow("empty page") << QStringLiteral("/e.html") << formatOf(true, false, LineBreak::CrLf) << QByteArray();
        // Blank lines and header words inside the page must not confuse the reader: the header
        // ends at its first blank line, and the count covers the rest.
        QTest::newRow("page bytes that look like a header")
            << QString() << formatOf(true, false, LineBreak::Lf) << QByteArray("\n\nbytes 3\n\nZELTO-RECOVERY 1\n");
        // The line break must not split the header's line, and the %20 typed in the name must come
        // back as those three characters, not as a space.
        QTest::newRow("name with a line break, spaces, % and accents")
            << QStringLiteral("/tmp/a b%20\nc/è.html") << formatOf(true, false, LineBreak::CrLf) << QByteArray("x");
        QTest::newRow("file named untitled") << QStringLiteral("/srv/untitled") << formatOf(true, false, LineBreak::CrLf)
                                             << QByteArray("y");
    }
    void recordsComeBackWhole()
    {
        QFETCH(QString, pagePath);
        QFETCH(PageFormat, format);
        QFETCH(QByteArray, fileBytes);
        const RecoveryRecord record{pagePath, kSavedAt, format, fileBytes};
        const QByteArray file = buildRecoveryFile(record);
        // The page's bytes stand last and unchanged, whatever the header holds.
        QVERIFY(file.endsWith(fileBytes));
        const std::optional<RecoveryRecord> parsed = parseRecoveryFile(file);
        QVERIFY(parsed);
        QCOMPARE(parsed->pagePath, pagePath);
        QCOMPARE(parsed->savedAt, kSavedAt);
        QCOMPARE(parsed->format, format);
        QCOMPARE(parsed->fileBytes, fileBytes);
    }

    void headerIsReadableText()
    {
        const QByteArray file = buildRecoveryFile({QStringLiteral("/w/p.html"), kSavedAt, formatOf(false, false, LineBreak::Lf), "ab"});
        // The count is of the page's bytes alone: 2 for ab, without the blank line before them.
        QCOMPARE(file, QByteArray("ZELTO-RECOVERY 1\npage file /w/p.html\nsaved 2026-12-14T01:02:03.456Z\n"
                                  "encoding 8-bit\nbreaks lf\nbytes 2\n\nab"));
    }

    void timeIsKeptInUtc()
    {
        // Noon at two hours ahead of UTC is 10:00 UTC.
        const QDateTime local(QDate(2026, 7, 1), QTime(12, 0), Qt::OffsetFromUTC, 3600 * 2);
        const auto parsed = parseRecoveryFile(buildRecoveryFile({QString(), local, PageFormat{}, "a"}));
        QVERIFY(parsed);
        QCOMPARE(parsed->savedAt, local);
        // Checked apart, because two QDateTime values are equal when they name the same moment,
        // whatever their time zones.
        QCOMPARE(parsed->savedAt.timeSpec(), Qt::UTC);
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The replacements below must match this header: UTF-8, crlf and a count of 5. One that
        // found nothing would leave a good file, which the parser accepts, and its row would fail.
        const QByteArray good = buildRecoveryFile({QStringLiteral("/p.html"), kSavedAt, PageFormat{}, "hello"});
        // Four bytes are left where the header counts 5; the row with an added byte has 6.
        QTest::newRow("cut short in the page") << good.left(good.size() - 1);
        // 20 bytes reach just past the first line, which takes 17 with its line break.
        QTest::newRow("cut short in the header") << good.left(20);
        QTest::newRow("bytes after the page") << good + "!";
        QTest::newRow("another format") << QByteArray(good).replace("ZELTO-RECOVERY 1", "ZELTO-RECOVERY 2");
        QTest::newRow("unknown encoding") << QByteArray(good).replace("encoding utf-8", "encoding utf-16");
        QTest::newRow("unknown line breaks") << QByteArray(good).replace("breaks crlf", "breaks cr");
        QTest::newRow("bad time") << QByteArray(good).replace("2026-12-14", "2026-13-14");
        QTest::newRow("no count") << QByteArray(good).replace("bytes 5", "bytes five");
        QTest::newRow("negative count") << QByteArray(good).replace("bytes 5", "bytes -5");
        // Both fields are present and valid; their order alone makes the file unacceptable.
        QTest::newRow("fields out of order")
            << QByteArray(good).replace("encoding utf-8\nbreaks crlf", "breaks crlf\nencoding utf-8");
        QTest::newRow("page without its kind") << QByteArray(good).replace("page file /p.html", "page /p.html");
        QTest::newRow("file without a name") << QByteArray(good).replace("page file /p.html", "page file ");
        QTest::newRow("empty") << QByteArray();
        // Has a blank line where a header could end, but not the first line a recovery file must
        // have.
        QTest::newRow("a page file, not a recovery file") << QByteArray("<HTML>\n\n</HTML>");
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!parseRecoveryFile(file));
    }
};

// No application object is needed, since only values in memory are built and parsed.
QTEST_APPLESS_MAIN(TestRecoveryFile)
#include "tst_recovery_file.moc"
