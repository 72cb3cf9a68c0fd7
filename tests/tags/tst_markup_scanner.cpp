/*
 * Checks which bytes of an HTML page MarkupScanner reports as text, whatever the sizes of the
 * slices the page arrives in. textShown plays the reader: it offers a slice, copies the reported
 * stretches onto a row of underscores, moves on by the bytes the scanner took and offers the rest
 * again with more behind it. One scanner serves a whole page, since it carries its state from
 * slice to slice. Each data row gives a page and the picture expected of it, equally long, so a
 * wrong byte shows at its own position.
 */
#include "tags/markup_scanner.h"

#include <QtTest>

namespace {

// The page with every byte that is not text shown as "_", read in slices of `sliceBytes`, each
// grown as far as the scanner needs, as a page is read from the edit control; `mostHeld` is the
// most bytes a slice left unread.
QByteArray textShown(const QByteArray &page, qsizetype sliceBytes, qsizetype &mostHeld)
{
    mostHeld = 0;
    QByteArray shown(page.size(), '_');
    MarkupScanner scanner;
    for (qsizetype pos = 0, end = 0; pos < page.size();) {
        // The end moves on even when the scanner took nothing. With slices of 1 byte a lone < may
        // be held back; the next call then offers it with its follower. Offering the same bytes
        // again would loop for ever.
        end = std::min(std::max(end, pos) + sliceBytes, page.size());
        // The callback's positions count from the start of the slice, hence pos + i, and pos must
        // not move until the call has returned. The last argument says that no more bytes will
        // come, so the scanner has to take all that is left or the loop would not end.
        const qsizetype read = scanner.read(QByteArrayView(page).sliced(pos, end - pos), end == page.size(),
                                            [&](qsizetype from, qsizetype to) {
                                                for (qsizetype i = from; i < to; ++i)
                                                    shown[pos + i] = page[pos + i];
                                            });
        mostHeld = std::max(mostHeld, end - pos - read);
        pos += read;
    }
    return shown;
}

} // namespace

class TestMarkupScanner : public QObject {
    Q_OBJECT
private slots:
    void showsTextOnly_data();
    void showsTextOnly();
};

void TestMarkupScanner::showsTextOnly_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("tags") << QByteArray("a<B>b</b>c") << QByteArray("a___b____c");
    QTest::newRow("a > in a quoted value") << QByteArray("<a t=\"x>y\" u='>'>z") << QByteArray("_________________z");
    QTest::newRow("a quote inside an unquoted value") << QByteArray("<a t=x\"y>z\"") << QByteArray("_________z\"");
    QTest::newRow("a quote in a name opens no value") << QByteArray("<a b\"c>d") << QByteArray("_______d");
    QTest::newRow("a tag over lines") << QByteArray("<td\r\nalign=\"x\">y") << QByteArray("_______________y");
    // A < followed by a space, a digit, a byte beyond ASCII or the end of the page is text.
    QTest::newRow("< that starts nothing") << QByteArray("1 < 2 <3 <\xc3\xa9 a<") << QByteArray("1 < 2 <3 <\xc3\xa9 a<");
    QTest::newRow("an unclosed tag to the end") << QByteArray("a<b c") << QByteArray("a____");
    // A space between -- and > keeps the comment open, while --!> closes it.
    QTest::newRow("comments") << QByteArray("<!-- <b> -- > -->x<!-- a --!>y") << QByteArray("_________________x___________y");
    QTest::newRow("empty comments") << QByteArray("<!-->a<!--->b") << QByteArray("_____a______b");
    QTest::newRow("an unterminated comment") << QByteArray("a<!-- b -") << QByteArray("a________");
    QTest::newRow("declarations") << QByteArray("<!DOCTYPE html>a<?xml ?>b<!x>c") << QByteArray("_______________a________b____c");
    QTest::newRow("an end tag without a name") << QByteArray("</>a</ b>c") << QByteArray("___a_____c");
    QTest::newRow("< and / at the end") << QByteArray("a</") << QByteArray("a</");
    // Inside a script neither a<b nor a quoted </b> counts as a tag; the end tag may have a space
    // before its >.
    QTest::newRow("script") << QByteArray("<SCRIPT type=\"t\">if (a<b) x='</b>'</script >c")
                            << QByteArray("____________________________________________c");
    QTest::newRow("script ends at its own end tag only") << QByteArray("<script>a</scripts>b</script/>c")
                                                         << QByteArray("______________________________c");
    QTest::newRow("a self-closed script still holds") << QByteArray("<script/>a</script>b") << QByteArray("___________________b");
    QTest::newRow("style") << QByteArray("<style>p{content:\"<\"}</STYLE>d") << QByteArray("_____________________________d");
    QTest::newRow("a name that only begins with script") << QByteArray("<scripts>a") << QByteArray("_________a");
    // Here the content is text, tags included: <b> and </x> are shown, and only the element's own
    // end tag is markup again.
    QTest::newRow("title and textarea are text") << QByteArray("<title>a<b>c</title><textarea>d</x></textarea>e")
                                                 << QByteArray("_______a<b>c__________________d</x>___________e");
    QTest::newRow("plaintext to the end") << QByteArray("a<plaintext>b</plaintext>c") << QByteArray("a_________________________");
    QTest::newRow("xmp, iframe, noembed, noframes") << QByteArray("<xmp>a</xmp><iframe>b</iframe><noembed>c</noembed><noframes>d</noframes>e")
                                                    << QByteArray("________________________________________________________________________e");
}

void TestMarkupScanner::showsTextOnly()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, text);
    // Slices of 1 byte put a boundary between every two bytes, and page.size() gives the page in
    // one piece; all must show the same text.
    for (const qsizetype sliceBytes : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), page.size()}) {
        qsizetype mostHeld = 0;
        const QByteArray shown = textShown(page, sliceBytes, mostHeld);
        QVERIFY2(shown == text, qPrintable(QStringLiteral("in slices of %1 bytes: %2").arg(sliceBytes).arg(QString::fromUtf8(shown))));
        // Limits what a caller may have to keep and offer again, even for long comments and
        // scripts.
        QVERIFY(mostHeld <= MarkupScanner::kLongestHeldBack);
    }
}

QTEST_GUILESS_MAIN(TestMarkupScanner)
#include "tst_markup_scanner.moc"
