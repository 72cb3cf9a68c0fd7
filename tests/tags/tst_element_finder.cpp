/*
 * Tests the search for the innermost element with one of the given names around a caret or
 * selection. MarkedPage takes page text in which | marks the caret and [ and ] the ends of a
 * selection, and its find returns the element with its source, its place in the page and its
 * parsed tree. The cases range from small pages to very deep ones, which may be refused with a
 * reason, and to pages too large to parse whole, which are read through a window around the caret.
 */
#include "element_fixture.h"
#include "tags/element_finder.h"

#include <QtTest>

class TestElementFinder : public QObject {
    Q_OBJECT
private slots:
    void findsTheInnermostNamedElement_data();
    void findsTheInnermostNamedElement();
    void attributesKeepTheirSource();
    void anElementLeftOpenHasNoEndTag();
    void childrenOfAnImpliedBodyStandInItsPlace();
    void aLargePageIsReadThroughAWindow();
    void aWindowCutInsideACommentFindsNothingThere();
};

namespace {

// `open` written `times` times, then `middle`, then `close` as many times.
QString nested(const char *open, int times, const QString &middle = QString(), const char *close = "")
{
    // With the default empty `close` nothing is added after the middle, which leaves every element
    // open.
    return QString::fromLatin1(open).repeated(times) + middle + QString::fromLatin1(close).repeated(times);
}

// What `found` holds for a page not read because it nests too deeply around the caret.
const QString kTooDeep = QStringLiteral("(too deep)");

// Returns at least the number of characters asked for, always in whole paragraphs. The accented
// letter takes two bytes in UTF-8 but one QChar, so offsets counted in bytes would drift and show
// up in the tests.
QString filler(int characters)
{
    QString text;
    while (text.size() < characters)
        text += QStringLiteral("<p>riempitivo \u00e8</p>\r\n");
    return text;
}

} // namespace

void TestElementFinder::findsTheInnermostNamedElement_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("found"); // the element's source, empty for none, kTooDeep when refused

    const QStringList table = {QStringLiteral("table")};
    const QStringList img = {QStringLiteral("img")};
    // The marks are not part of the page, so the source expected back has "ab" where the row has
    // "a|b".
    QTest::newRow("caret in a cell") << "<p>x</p><table><tr><td>a|b</td></tr></table><p>y</p>" << table
                                     << "<table><tr><td>ab</td></tr></table>";
    QTest::newRow("upper case, CR LF") << "<P>\r\n<TABLE BORDER=1>\r\n<TR>\r\n<TD>a|</TD>\r\n</TR>\r\n</TABLE>\r\n"
                                       << table << "<TABLE BORDER=1>\r\n<TR>\r\n<TD>a</TD>\r\n</TR>\r\n</TABLE>";
    QTest::newRow("inner table wins")
        << "<table><tr><td>o<table><tr><td>i|n</td></tr></table></td></tr></table>" << table
        << "<table><tr><td>in</td></tr></table>";
    QTest::newRow("outer cell, beside the inner table")
        << "<table><tr><td>o|<table><tr><td>in</td></tr></table></td></tr></table>" << table
        << "<table><tr><td>o<table><tr><td>in</td></tr></table></td></tr></table>";
    // A caret touching the element from outside, before or after it, is not in it.
    QTest::newRow("caret just before") << "x|<table><tr><td>a</td></tr></table>" << table << "";
    QTest::newRow("caret just after") << "<table><tr><td>a</td></tr></table>|x" << table << "";
    QTest::newRow("in a comment") << "<!-- <table><tr><td>a|</td></tr></table> -->" << table << "";
    QTest::newRow("in a script") << "<script>s='<table><tr><td>a|</td></tr></table>';</script>" << table << "";
    // The quoted <table> is only text: the same page gives the IMG when asked for img and nothing
    // when asked for table.
    QTest::newRow("'<' in an attribute value: the IMG")
        << "<p><img alt=\"a<table>b\" src=x|.gif></p>" << img << "<img alt=\"a<table>b\" src=x.gif>";
    QTest::newRow("'<' in an attribute value: no table")
        << "<p><img alt=\"a<table>b\" src=x|.gif></p>" << table << "";
    QTest::newRow("a lone IMG, caret in its tag") << "<P><IMG SRC=\"a.gif\" WIDTH=10|></P>" << img
                                                 << "<IMG SRC=\"a.gif\" WIDTH=10>";
    // The source comes back as written, with no end tag added for the open cell.
    QTest::newRow("cell left open") << "<table><tr><td>a|<td>b</tr></table>" << table
                                    << "<table><tr><td>a<td>b</tr></table>";
    // A selection that covers exactly the element counts as inside it, while in the next row one
    // end lies beyond the element and nothing is found.
    QTest::newRow("whole element selected") << "x[<ul><li>a</li></ul>]y" << QStringList{QStringLiteral("ul")}
                                            << "<ul><li>a</li></ul>";
    QTest::newRow("selection reaching out") << "<ul><li>[a</li></ul><p>b]</p>" << QStringList{QStringLiteral("ul")}
                                            << "";
    // FONT is nearer to the caret but was not asked for; of the two names given, A is the inner
    // one.
    QTest::newRow("the nearest of several names")
        << "<ul><li><a href=x><font color=red>t|</font></a></li></ul>"
        << QStringList{QStringLiteral("ul"), QStringLiteral("a")} << "<a href=x><font color=red>t</font></a>";
    // The emoji is two UTF-16 units and four UTF-8 bytes, so a position counted in anything but
    // QString units would miss the link.
    QTest::newRow("characters beyond ASCII before it") << "citt\u00e0 \U0001F600 <a href=x>l|ink</a>"
                                                       << QStringList{QStringLiteral("a")} << "<a href=x>link</a>";
    // Pages nested deeply: once a stack overflow or hours of parsing.
    const QString cells = nested("<table><tr><td>", 1300, QStringLiteral("t|"), "</td></tr></table>");
    QTest::newRow("tables 1,300 deep: the innermost")
        << cells << table << "<table><tr><td>t</td></tr></table>";
    // mid(15) drops the first "<table><tr><td>", which is written again with the caret behind an
    // "o". The old mark is removed, so the caret stands in the outermost table and the other 1,299
    // must come back inside it.
    QTest::newRow("tables 1,300 deep: the outermost, and all inside it")
        << QStringLiteral("<table><tr><td>o|") + cells.mid(15).remove(QLatin1Char('|')) << table
        << QStringLiteral("<table><tr><td>o") + cells.mid(15).remove(QLatin1Char('|'));
    QTest::newRow("tables 20,000 deep")
        << nested("<table><tr><td>", 20000, QStringLiteral("t|"), "</td></tr></table>") << table << kTooDeep;
    // With no end tags at all, the innermost list runs to the end of the page.
    QTest::newRow("list items 2,000 deep, left open")
        << nested("<ul><li>", 2000, QStringLiteral("t|u")) << QStringList{QStringLiteral("ul")} << "<ul><li>tu";
    QTest::newRow("list items 100,000 deep, left open")
        << nested("<ul><li>", 100000, QStringLiteral("t|")) << QStringList{QStringLiteral("ul")} << kTooDeep;
    QTest::newRow("FONT 100,000 deep")
        << nested("<font>", 100000, QStringLiteral("t|"), "</font>") << QStringList{QStringLiteral("font")}
        << kTooDeep;
    // Depth matters only near the caret: 5,000 open DIVs behind 40,000 characters of filler must
    // not cause a refusal.
    QTest::newRow("deep far from the caret: the window around it is read")
        << QStringLiteral("<table><tr><td>a|</td></tr></table>") + filler(40000) + nested("<div>", 5000)
        << table << "<table><tr><td>a</td></tr></table>";
}

void TestElementFinder::findsTheInnermostNamedElement()
{
    QFETCH(QString, marked);
    QFETCH(QStringList, tags);
    QFETCH(QString, found);
    const MarkedPage page(marked);
    // Starts with a text so that the test notices if find does not empty it when nothing is
    // refused.
    QString refusal = QStringLiteral("not emptied");
    const auto element = page.find(tags, &refusal);
    QCOMPARE(refusal, found == kTooDeep ? TooDeepToEdit : QString());
    // No element comes back in either case; the refusal compared above is what tells "none here"
    // from "too deep".
    if (found.isEmpty() || found == kTooDeep) {
        QVERIFY2(!element, qPrintable(element ? element->edited.source : QString()));
        return;
    }
    QVERIFY(element);
    QCOMPARE(element->edited.source, found);
    // pageStart counts in the page text, while the element's own offsets count from the start of
    // its source and so run from 0 to its length.
    QCOMPARE(page.text.mid(element->pageStart, found.size()), found);
    QCOMPARE(element->edited.element.start, 0);
    QCOMPARE(element->edited.element.end, found.size());
}

void TestElementFinder::attributesKeepTheirSource()
{
    // One tag with the awkward forms together: a double blank, single quotes, no quotes, no value,
    // a > inside a value and an equals sign with nothing after it.
    const MarkedPage page(QStringLiteral("<TABLE  Border='2' id=x nowrap onclick=\"a>b\" title=><tr><td>|</td></tr></table>"));
    const auto found = page.find({QStringLiteral("table")});
    QVERIFY(found);
    const EditedElement &table = found->edited;
    QStringList names, values, sources;
    for (const SourceAttribute &attribute : table.element.attributes) {
        names << attribute.name;
        values << attribute.value;
        // The offsets are relative to the table's source, not to the page.
        sources << table.source.mid(attribute.start, attribute.end - attribute.start);
    }
    QCOMPARE(names, QStringList({"border", "id", "nowrap", "onclick", "title"}));
    // nowrap and title= both have an empty value, so only their source tells them apart. Names
    // come in lower case, while the source keeps the page's own spelling.
    QCOMPARE(values, QStringList({"2", "x", "", "a>b", ""}));
    QCOMPARE(sources, QStringList({"Border='2'", "id=x", "nowrap", "onclick=\"a>b\"", "title="}));
    // startTagEnd is just past the closing >; the one inside onclick must not be taken for it.
    QCOMPARE(table.source.left(table.element.startTagEnd),
             QStringLiteral("<TABLE  Border='2' id=x nowrap onclick=\"a>b\" title=>"));
    const SourceElement &row = table.element.children.at(0); // under the implied TBODY
    QCOMPARE(row.tag, QStringLiteral("tr"));
    QCOMPARE(table.source.mid(row.start, row.end - row.start), QStringLiteral("<tr><td></td></tr>"));
}

void TestElementFinder::anElementLeftOpenHasNoEndTag()
{
    const MarkedPage page(QStringLiteral("<table><tr><td>a|</td></tr><p>after"));
    const auto found = page.find({QStringLiteral("table")});
    QVERIFY(found);
    // The page ends before any </table>, while the cell inside keeps the end tag it was written
    // with.
    QVERIFY(!found->edited.element.hasEndTag());
    const SourceElement &cell = found->edited.element.children.at(0).children.at(0);
    QVERIFY(cell.hasEndTag());
    // A cell closed by the row's end tag has no end tag of its own.
    const MarkedPage open(QStringLiteral("<table><tr><td>a|</tr></table>"));
    const auto table = open.find({QStringLiteral("table")});
    QVERIFY(table);
    QVERIFY(table->edited.element.hasEndTag());
    // The missing end tag belongs to the cell alone; the row and the table around it still have
    // theirs.
    QVERIFY(!table->edited.element.children.at(0).children.at(0).hasEndTag());
    QVERIFY(table->edited.element.children.at(0).hasEndTag());
}

void TestElementFinder::childrenOfAnImpliedBodyStandInItsPlace()
{
    const MarkedPage page(QStringLiteral("<ul>\n<li>a|</li>\n<LI>b</LI></ul>"));
    const auto found = page.find({QStringLiteral("ul")});
    QVERIFY(found);
    // Only the two items count as children; the line breaks between them do not.
    QCOMPARE(found->edited.element.children.size(), 2);
    QCOMPARE(found->edited.element.children.at(1).tag, QStringLiteral("li"));
}

void TestElementFinder::aLargePageIsReadThroughAWindow()
{
    // A table larger than the first window, in the middle of a page too large to parse whole.
    const QString big = QStringLiteral("<table id=big><tr><td>") + filler(100000) + QStringLiteral("|</td></tr></table>");
    // The filler on either side is as long as the limit by itself, so the page is over it wherever
    // the table stands.
    const MarkedPage page(filler(WholePageParseLimit) + big + filler(WholePageParseLimit));
    const auto found = page.find({QStringLiteral("table")});
    QVERIFY(found);
    // Both ends are checked because a table cut off by the window would lack its start tag or its
    // end tag.
    QVERIFY(found->edited.source.startsWith(QStringLiteral("<table id=big>")));
    QVERIFY(found->edited.source.endsWith(QStringLiteral("</table>")));
    // The position must be counted from the start of the page, not of the window.
    QCOMPARE(page.text.mid(found->pageStart, found->edited.source.size()), found->edited.source);
}

void TestElementFinder::aWindowCutInsideACommentFindsNothingThere()
{
    // The first window starts inside the comment: the table it holds is no element of the page.
    const MarkedPage page(filler(WholePageParseLimit) + QStringLiteral("<!--") + filler(50000) +
                          QStringLiteral("<table><tr><td>|</td></tr></table> -->") + filler(1000));
    // Read without the <!-- some 50,000 characters before it, the table would look real, and
    // editing it would change the inside of a comment.
    QVERIFY(!page.find({QStringLiteral("table")}));
}

QTEST_APPLESS_MAIN(TestElementFinder)
#include "tst_element_finder.moc"
