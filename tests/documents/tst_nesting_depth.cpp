/*
 * Runs nestingDepth over short pieces of HTML and compares the result with the row's depths, once
 * for browsers alone and once for browsers and Tidy together. Depth is the number of elements open
 * inside one another at the deepest point, not the number of tags. The limit of 1000 lies far
 * above the depths in the table, so those results are exact; the last test covers the limit
 * itself.
 */
#include "documents/nesting_depth.h"

#include <QtTest>

class TestNestingDepth : public QObject {
    Q_OBJECT
private slots:
    void countsAsTheParsersNest_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("browsers");
        QTest::addColumn<int>("browsersAndTidy"); // never less than Tidy's own depth

        QTest::newRow("closed in turn") << "<div>x</div><div>x</div>" << 1 << 1;
        QTest::newRow("left open") << "<div><div><div><div><div>x" << 5 << 5;
        // HTML and BODY add nothing: the DIV alone makes 1.
        QTest::newRow("the page's own elements") << "<html><body><div>x</div></body></html>" << 1 << 1;
        QTest::newRow("paragraphs a new one ends") << "<p>a<p>b<p>c" << 1 << 1;
        QTest::newRow("items a new one or the list's end tag ends")
            << "<ul><li>a<li>b</ul><ul><li>a<li>b" << 2 << 2;
        QTest::newRow("cells and rows a new one ends") << "<table><tr><td>a<td>b<tr><td>c</table>" << 3 << 3;
        QTest::newRow("an end tag past a block is passed over") << "<b><div>x</b>x" << 2 << 2;
        QTest::newRow("an end tag closes the inline elements inside")
            << QStringLiteral("<div><span>x</div>").repeated(3) << 2 << 2;
        QTest::newRow("a quoted '>' and end tag") << "<div title=\"</div>\">x</div>" << 1 << 1;
        QTest::newRow("tags in a comment") << "<!-- <div><div> -->x" << 0 << 2;
        QTest::newRow("tags in a script") << "<script>'<div>'</script>x" << 1 << 2;
        QTest::newRow("an unclosed TITLE: text to browsers, markup to Tidy") << "<title><div>x<div>x<div>x" << 1 << 3;
        // Browsers open a formatting element an ancestor closed again in what follows, keeping at
        // most three alike.
        QTest::newRow("FONT of different faces reopened in each paragraph")
            << "<p><font a=1>x</p><p><font a=2>x</p><p><font a=3>x</p><p><font a=4>x</p><p><font a=5>x</p>" << 6 << 6;
        // The sixth paragraph holds P, three reopened FONTs and its own: 1 + 3 + 1 = 5. Without
        // the cap it would be 1 + 5 + 1 = 7.
        QTest::newRow("FONT of one face reopened, three at most")
            << QStringLiteral("<p><font a=1>x</p>").repeated(6) << 5 << 5;
        // TABLE, TR, TD and B make 4 in each cell; were the B elements carried over, the third
        // cell would reach 6.
        QTest::newRow("a cell forgets the formatting left open in it")
            << "<table><tr><td><b>x</td><td><b>x</td><td><b>x</td></tr></table>" << 4 << 4;
    }
    void countsAsTheParsersNest()
    {
        QFETCH(QString, html);
        QFETCH(int, browsers);
        QFETCH(int, browsersAndTidy);
        QCOMPARE(nestingDepth(QStringView(html), 1000, NestingReaders::Browsers), browsers);
        QCOMPARE(nestingDepth(QStringView(html), 1000, NestingReaders::BrowsersAndTidy), browsersAndTidy);
        // The page's bytes count alike.
        const QByteArray utf8 = html.toUtf8();
        QCOMPARE(nestingDepth(QByteArrayView(utf8), 1000, NestingReaders::Browsers), browsers);
    }

    void stopsOncePastTheLimit()
    {
        const QString deep = QStringLiteral("<div>").repeated(100000);
        // Past the limit the result is one more than it, not the true depth: 11 tells only that
        // the depth exceeds 10.
        QCOMPARE(nestingDepth(QStringView(deep), 10, NestingReaders::Browsers), 11);
        QCOMPARE(nestingDepth(QStringView(deep), 200000, NestingReaders::Browsers), 100000);
    }
};

QTEST_APPLESS_MAIN(TestNestingDepth)
#include "tst_nesting_depth.moc"
