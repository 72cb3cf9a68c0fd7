/*
 * Checks the pairing of HTML start and end tags, and the search for the element around a
 * selection, on small pages written with marks. A helper strips the marks and turns them into byte
 * offsets; another hands the plain page to the code under test through a read callback, so the
 * search asks for the stretches it wants. Most table rows state one parsing rule as a marked page
 * and the kind of result expected. Two further tests build pages of many kilobytes, to try the
 * limit of the search and a first read that begins in the middle of the page.
 */
#include "tags/tag_pairs.h"

#include <QtTest>

#include <cstring>

// Makes the enum a meta type, which a test table asks of the type of each column it stores and
// fetches.
Q_DECLARE_METATYPE(TagPair::Kind)

namespace {

// A page written with marks: "|" the caret, "[...]" the caret's tag, "{...}" its partner (or,
// for the holding element, "{...}" the selection and "[...]" the element expected).
struct Marked {
    QByteArray page;
    // Stays -1 in a page without a '|', as in the rows for a selection, which don't use it.
    qsizetype caret = -1;
    // Both stretches run from the first byte inside to the byte after the last. A start of -1 says
    // the marks were not written, which the selection test reads as "no element expected".
    ByteStretch square{-1, -1};
    ByteStretch curly{-1, -1};
};

// Copies all but the marks and notes for each mark the size the plain page has so far, which is
// the offset of the next real byte. "x[<|b>]y{</b>}" gives the page "x<b>y</b>" with the caret at
// 2, the square stretch 1 to 4 and the curly one 5 to 9. The five mark characters can't be part of
// a page's own text, and a mark written twice keeps its last place.
Marked unmark(const QByteArray &marked)
{
    Marked out;
    for (const char c : marked) {
        const qsizetype at = out.page.size();
        switch (c) {
        case '|': out.caret = at; break;
        case '[': out.square.start = at; break;
        case ']': out.square.end = at; break;
        case '{': out.curly.start = at; break;
        case '}': out.curly.end = at; break;
        default: out.page.append(c);
        }
    }
    return out;
}

// The callback holds a reference to the page, not a copy, so the page must outlive it. Both users
// keep the page alive for the length of the call that reads.
ReadPageBytes readerOf(const QByteArray &page)
{
    return [&page](qsizetype from, qsizetype length, char *into) {
        // A read outside the page fails the test here, before the copy. QVERIFY returns from this
        // lambda alone, so the caller goes on with a buffer that was not filled.
        QVERIFY(from >= 0 && from + length <= page.size());
        std::memcpy(into, page.constData() + from, size_t(length));
    };
}

TagPair pairAt(const QByteArray &page, qsizetype caret) { return findTagPair(readerOf(page), page.size(), caret); }

} // namespace

class TestTagPairs : public QObject {
    Q_OBJECT
private slots:
    void pairsAsABrowserDoes_data();
    void pairsAsABrowserDoes();
    void looksNoFartherThanItsReach_data();
    void looksNoFartherThanItsReach();
    void aCutWindowReadsOnWhenItsStartMatters_data();
    void aCutWindowReadsOnWhenItsStartMatters();
    void theElementHoldingASelection_data();
    void theElementHoldingASelection();
};

void TestTagPairs::pairsAsABrowserDoes_data()
{
    QTest::addColumn<QByteArray>("marked");
    QTest::addColumn<TagPair::Kind>("kind");
    using K = TagPair::Kind;

    QTest::newRow("start tag") << QByteArray("<div>[<sp|an class=x>]a{</span>}</div>") << K::Paired;
    QTest::newRow("end tag, names in either case") << QByteArray("<TR>{<TD>}a[</t|d>]</TR>") << K::Paired;
    QTest::newRow("just after '<'") << QByteArray("x[<|b>]y{</b>}") << K::Paired;
    QTest::newRow("at the '>'") << QByteArray("x[<b|>]y{</b>}") << K::Paired;
    // Together with the next row this fixes the edges: a caret on either outer side of a tag is
    // not in it, while just after '<' and just before '>' count as inside.
    QTest::newRow("caret before the '<': no tag") << QByteArray("x|<b>y</b>") << K::NoTag;
    QTest::newRow("caret after the '>': no tag") << QByteArray("x<b>|y</b>") << K::NoTag;
    QTest::newRow("in text") << QByteArray("<p>a|b</p>") << K::NoTag;
    QTest::newRow("nested same name, outer") << QByteArray("[<di|v>]<div>a</div>b{</div>}") << K::Paired;
    QTest::newRow("nested same name, inner end") << QByteArray("<div>{<div>}a[</di|v>]</div>") << K::Paired;
    QTest::newRow("LI ended by the next LI") << QByteArray("<ul>[<l|i>]a<li>b</li></ul>") << K::Unpaired;
    QTest::newRow("the next LI pairs") << QByteArray("<ul><li>a{<li>}b[</l|i>]</ul>") << K::Paired;
    // The inner LI has no end tag and ends with the inner list, so the later </li> belongs to the
    // outer LI.
    QTest::newRow("LI of a nested list") << QByteArray("<ul>[<l|i>]a<ul><li>b</ul>{</li>}</ul>") << K::Paired;
    QTest::newRow("P ended by a DIV") << QByteArray("[<|p>]a<div>b</div></p>") << K::Unpaired;
    // The DIV has already ended the P, so this end tag finds no open P and must not be matched
    // with the start tag before it.
    QTest::newRow("the end tag of that P") << QByteArray("<p>a<div>b</div>[</|p>]") << K::Unpaired;
    // The same table after an open P is tried twice. With the DOCTYPE it ends the P; without one
    // the page is in quirks mode, where the P stays open around the table and so reaches its end
    // tag.
    QTest::newRow("P ended by a TABLE in a page with a DOCTYPE")
        << QByteArray("<!DOCTYPE html>[<|p>]a<table><tr><td>x</table></p>") << K::Unpaired;
    QTest::newRow("P holding a TABLE in quirks mode") << QByteArray("[<|p>]a<table><tr><td>x</table>{</p>}") << K::Paired;
    QTest::newRow("cell ended by the next cell") << QByteArray("<table><tr>[<t|d>]a<td>b</table>") << K::Unpaired;
    QTest::newRow("cell ended by its row's end") << QByteArray("<table><tr>[<t|d>]a</tr></table>") << K::Unpaired;
    QTest::newRow("SPAN ended by its DIV's end") << QByteArray("<div>[<sp|an>]a</div></span>") << K::Unpaired;
    QTest::newRow("formatting end adopted across a P") << QByteArray("[<|b>]<p>x{</b>}y</p>") << K::Paired;
    QTest::newRow("the P goes on past it") << QByteArray("<b>{<p>}x</b>y[</|p>]") << K::Paired;
    QTest::newRow("I closed with the B around it") << QByteArray("<b>[<|i>]x</b>y</i>") << K::Unpaired;
    // The end tag of one heading level closes an open heading of another, but a tag of another
    // name is no partner.
    QTest::newRow("H1 ended by an H2's end") << QByteArray("[<h|1>]x</h2>") << K::Unpaired;
    QTest::newRow("void element") << QByteArray("a[<b|r>]b") << K::Unpaired;
    QTest::newRow("end tag that closes nothing") << QByteArray("<div>a[</sp|an>]</div>") << K::Unpaired;
    QTest::newRow("left open") << QByteArray("[<di|v>]abc") << K::Unpaired;
    QTest::newRow("tag in a comment") << QByteArray("<div><!-- <sp|an> --></div>") << K::NoTag;
    QTest::newRow("commented end tag skipped") << QByteArray("[<di|v>]<!-- </div> -->{</div>}") << K::Paired;
    QTest::newRow("unterminated comment") << QByteArray("<div><!-- <sp|an>") << K::NoTag;
    QTest::newRow("end tag in a script skipped")
        << QByteArray("[<di|v>]<script>if(a<b)w(\"</div>\")</script>{</div>}") << K::Paired;
    QTest::newRow("tag in a script") << QByteArray("<script>w('<d|iv>')</script>") << K::NoTag;
    QTest::newRow("'>' in an attribute value") << QByteArray("[<a title=\"x>y\" hr|ef=z>]t{</a>}") << K::Paired;
    // A '<' within a quoted value starts no tag, so the expected stretch is the whole A tag around
    // the caret.
    QTest::newRow("tag in an attribute value is the tag around it")
        << QByteArray("[<a title=\"<|b>\">]t{</a>}") << K::Paired;
    QTest::newRow("'<' in text") << QByteArray("[<di|v>]a < b{</div>}") << K::Paired;
    QTest::newRow("tag over lines") << QByteArray("[<TD\r\nALI|GN=left\r\n>]x{</TD\r\n>}") << K::Paired;
    QTest::newRow("unfinished tag") << QByteArray("<div>a<sp|an class=") << K::NoTag;
    QTest::newRow("second BODY is merged") << QByteArray("<body>a[<bo|dy>]b</body>") << K::Unpaired;
}

void TestTagPairs::pairsAsABrowserDoes()
{
    QFETCH(QByteArray, marked);
    QFETCH(TagPair::Kind, kind);
    const Marked page = unmark(marked);
    const TagPair pair = pairAt(page.page, page.caret);
    QCOMPARE(pair.kind, kind);
    // Rows without a tag carry no brackets, so there are no stretches to compare.
    if (kind == TagPair::Kind::NoTag)
        return;
    QCOMPARE(pair.tag, page.square);
    if (kind == TagPair::Kind::Paired) {
        QCOMPARE(pair.partner, page.curly);
        // The element runs from its start tag to its end tag, whichever holds the caret.
        QCOMPARE(pair.element().start, std::min(page.square.start, page.curly.start));
        QCOMPARE(pair.element().end, std::max(page.square.end, page.curly.end));
    }
}

void TestTagPairs::looksNoFartherThanItsReach_data()
{
    QTest::addColumn<qsizetype>("between"); // bytes of elements between the two tags
    QTest::addColumn<bool>("caretInEndTag");
    QTest::addColumn<bool>("paired");
    QTest::newRow("near") << qsizetype(100) << false << true;
    // The margins of 1000 bytes on both sides of the reach leave room for the tags and the last
    // filler, which make the real distance differ a little from the column.
    QTest::newRow("within the reach") << kTagPairReach - 1000 << false << true;
    QTest::newRow("within the reach, from the end tag") << kTagPairReach - 1000 << true << true;
    QTest::newRow("past the reach") << kTagPairReach + 1000 << false << false;
    QTest::newRow("past the reach, from the end tag") << kTagPairReach + 1000 << true << false;
}

void TestTagPairs::looksNoFartherThanItsReach()
{
    QFETCH(qsizetype, between);
    QFETCH(bool, caretInEndTag);
    QFETCH(bool, paired);
    // Nested DIVs and paragraphs ended implicitly between the two tags, as a minified page has.
    QByteArray page = "<html><body><div class=outer>";
    const QByteArray filler = "<div><p>text <b>bold</b><p>more</div>";
    // Measures the whole page, including the 29 bytes written before the filler, and adds 37 bytes
    // a turn. For 100 it goes 29, 66, 103 and stops, which leaves 74 bytes between the two tags.
    while (page.size() < between)
        page += filler;
    page += "</div></body></html>";
    const qsizetype start = page.indexOf("<div class=outer>");
    // The outer end tag was appended last, so the last </div> is its own and not one of the
    // filler's.
    const qsizetype end = page.lastIndexOf("</div>");
    // Two bytes on is inside either tag: after "<d" in the start tag, after "</" in the end tag.
    const TagPair pair = pairAt(page, caretInEndTag ? end + 2 : start + 2);
    // A partner out of reach is reported as Unpaired, the same answer as for an element with no
    // end tag; the caret's own tag is still found.
    QCOMPARE(pair.kind, paired ? TagPair::Kind::Paired : TagPair::Kind::Unpaired);
    if (paired)
        QCOMPARE(pair.partner.start, caretInEndTag ? start : end);
}

void TestTagPairs::aCutWindowReadsOnWhenItsStartMatters_data()
{
    // Pages of a head, some 40 KB of `filler`, and a tail: the first stretch read around the
    // caret starts inside the filler.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<TagPair::Kind>("kind");
    using K = TagPair::Kind;
    // Each repeat of the filler opens two DIVs and closes one. Read as tags, they would offer the
    // </div> a nearer partner than the DIV before the comment.
    QTest::newRow("cut inside a comment: its DIVs are no tags")
        << QByteArray("{<div id=a>}<!--") << QByteArray("<div>commented</div><div>") << QByteArray("-->[</d|iv>]") << K::Paired;
    // The filler has no tags, so nothing near the caret tells of the open DIV. Without it the
    // </div> would close nothing and the SPAN would wrongly pair with its </span>.
    QTest::newRow("cut inside a DIV that ends the SPAN")
        << QByteArray("<div>") << QByteArray("words ") << QByteArray("[<sp|an>]x</div></span>") << K::Unpaired;
    QTest::newRow("cut inside a list: the next LI ends the one before")
        << QByteArray("<ul><li>a") << QByteArray("<b>b</b> ") << QByteArray("[<l|i>]b<li>c</ul>") << K::Unpaired;
    QTest::newRow("cut inside a cell: its end tag")
        << QByteArray("<table><tr>{<td>}") << QByteArray("<p>a<p>b") << QByteArray("[</t|d>]</tr></table>") << K::Paired;
}

void TestTagPairs::aCutWindowReadsOnWhenItsStartMatters()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QFETCH(QByteArray, tail);
    QFETCH(TagPair::Kind, kind);
    QByteArray marked = head;
    // The marks in the head are counted too, which matters little here: the size has only to be
    // large, not exact.
    while (marked.size() < 40000)
        marked += filler;
    const Marked page = unmark(marked + tail);
    const TagPair pair = pairAt(page.page, page.caret);
    QCOMPARE(pair.kind, kind);
    QCOMPARE(pair.tag, page.square);
    if (kind == TagPair::Kind::Paired)
        QCOMPARE(pair.partner, page.curly);
}

void TestTagPairs::theElementHoldingASelection_data()
{
    QTest::addColumn<QByteArray>("marked");
    QTest::newRow("text in an item") << QByteArray("<ul>[<li>a{b}c</li>]</ul>");
    // A selection that covers an element exactly is held by the element around it, not by itself,
    // so repeating the search from its own result would climb outwards.
    QTest::newRow("the item itself: the list") << QByteArray("[<ul>{<li>abc</li>}</ul>]");
    // The second LI surrounds the selection but has no end tag, so the answer passes on to the
    // list.
    QTest::newRow("an item without end tag: the list") << QByteArray("[<ul><li>a<li>{b}</ul>]");
    // An empty selection has equal start and end, here both 7, between the "x" and the "y".
    QTest::newRow("a caret") << QByteArray("<p>[<b>x{}y</b>]</p>");
    QTest::newRow("across two elements") << QByteArray("[<div><b>{x</b><i>y}</i></div>]");
    QTest::newRow("the whole page: nothing") << QByteArray("{<div>x</div>}");
    QTest::newRow("in a comment inside") << QByteArray("[<div><!-- {x} --></div>]");
}

void TestTagPairs::theElementHoldingASelection()
{
    QFETCH(QByteArray, marked);
    const Marked page = unmark(marked);
    const std::optional<ByteStretch> found =
        findElementHolding(readerOf(page.page), page.page.size(), page.curly.start, page.curly.end);
    // An unmarked square stretch means no element is expected. This comparison ends the test on a
    // mismatch, so the stretch is compared only where both sides have one.
    QCOMPARE(found.has_value(), page.square.start >= 0);
    if (found)
        QCOMPARE(*found, page.square);
}

QTEST_APPLESS_MAIN(TestTagPairs)
#include "tst_tag_pairs.moc"
