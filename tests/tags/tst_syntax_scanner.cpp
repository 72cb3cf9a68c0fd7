#include "tags/syntax_edits.h"
#include "tags/syntax_scanner.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// One letter per class, in the order of SyntaxClass.
constexpr char kLetters[] = ".<navcrdsSPVNHQC@!:jkq9mx";
static_assert(sizeof(kLetters) - 1 == kSyntaxClassCount);

SplitBytes split(const QByteArray &text, qsizetype at)
{
    at = std::clamp<qsizetype>(at, 0, text.size());
    return {QByteArrayView(text).first(at), QByteArrayView(text).sliced(at)};
}

// The class of every byte of `text`, read from its start in one go.
QByteArray freshClasses(const QByteArray &text, qsizetype gap)
{
    QByteArray letters;
    SyntaxScanner scanner(split(text, gap), 0);
    while (!scanner.atEnd())
        letters.append(kLetters[int(scanner.next())]);
    return letters;
}

} // namespace

class TestSyntaxScanner : public QObject {
    Q_OBJECT
private slots:
    void classesOfEveryByte_data();
    void classesOfEveryByte();
    void editsKeepTheClassesOfAFreshReading();
    void aChangeIsReadOnlyNearItself();
    void aCommentOpenedAtTheTopIsReadToTheEndInSlices();
    void aPageIsReadOnlyAsFarAsItIsWanted();
};

void TestSyntaxScanner::classesOfEveryByte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("classes");
    // . text  < tag marks  n tag name  a attribute  v value  c comment  r reference  d <!...>
    // s SSI; CSS: S selector  P property  V value  N number  H colour  Q string  C comment
    // @ at-rule  ! !important  : punctuation; JavaScript: j code  k keyword  q string  9 number
    // m comment  x regular expression
    QTest::newRow("unquoted value") << QByteArray("<p class=x>a</p>") << QByteArray("<n<aaaaa<v<.<<n<");
    QTest::newRow("quoted values") << QByteArray("<a href=\"u\" title='t'>") << QByteArray("<n<aaaa<vvv<aaaaa<vvv<");
    QTest::newRow("unquoted with marks") << QByteArray("<td width=50% nowrap>") << QByteArray("<nn<aaaaa<vvv<aaaaaa<");
    QTest::newRow("comment") << QByteArray("a<!-- x -->b") << QByteArray(".cccccccccc.");
    QTest::newRow("comment to the end") << QByteArray("<!-- x") << QByteArray("cccccc");
    QTest::newRow("comment closed at once") << QByteArray("<!-->b<!--->c") << QByteArray("ccccc.cccccc.");
    QTest::newRow("comment closed by --!>") << QByteArray("<!--a--!>b") << QByteArray("ccccccccc.");
    QTest::newRow("references") << QByteArray("&agrave;&#8364;&#x20AC;&x <") << QByteArray("rrrrrrrrrrrrrrrrrrrrrrr....");
    QTest::newRow("reference in a value") << QByteArray("<a title=\"&lt;\">") << QByteArray("<n<aaaaa<vrrrrv<");
    QTest::newRow("declarations") << QByteArray("<!DOCTYPE html><?x?></1>") << QByteArray(20, 'd') + "cccc";
    QTest::newRow("ssi") << QByteArray("<!--#include virtual=\"a\" -->x") << QByteArray(28, 's') + ".";
    QTest::newRow("CR LF") << QByteArray("<p\r\nid=a>\r\n") << QByteArray("<n<<aa<v<..");
    QTest::newRow("8-bit page") << QByteArray("<a title=\xe8>\xe8\xe0") << QByteArray("<n<aaaaa<v<..");
    QTest::newRow("beyond 16 bits") << QByteArray("<b>\xf0\x9f\x98\x80</b><script>'\xf0\x9f\x98\x80'</script>")
                                    << QByteArray("<n<....<<n<<nnnnnn<qqqqqq<<nnnnnn<");
    QTest::newRow("</script> in a string ends the script")
        << QByteArray("<script>x=\"</script>\";</script>") << QByteArray("<nnnnnn<jjq<<nnnnnn<..<<nnnnnn<");
    QTest::newRow("</style> in a CSS comment ends the style")
        << QByteArray("<style>/*</style>*/</style>") << QByteArray("<nnnnn<CC<<nnnnn<..<<nnnnn<");
    QTest::newRow("CSS rules")
        << QByteArray("<style>@media x{a.b:hover,p{color:#FFCC00;margin:0 1.5em!important}}</style>")
        << QByteArray("<nnnnn<@@@@@@VV:SSSSSSSSSSS:PPPPP:HHHHHHH:PPPPPP:NVNNNNN!!!!!!!!!!::<<nnnnn<");
    QTest::newRow("declaration at-rule")
        << QByteArray("<style>@font-face{src:url(a)}b{}</style>") << QByteArray("<nnnnn<@@@@@@@@@@:PPP:VVVVVV:S::<<nnnnn<");
    QTest::newRow("style attribute")
        << QByteArray("<p style=\"color: red; content: 'a'/*c*/\">")
        << QByteArray("<n<aaaaa<vPPPPP:VVVV::PPPPPPP:VQQQCCCCCv<");
    QTest::newRow("JavaScript")
        << QByteArray("<script>if(a/2>b)x=/re[/]/g;// c\n`t${1}`</script>")
        << QByteArray("<nnnnnn<kkjjj9jjjjjxxxxxxxxjmmmmjqqqq9qq<<nnnnnn<");
    QTest::newRow("numbers and comments")
        << QByteArray("<script>var n=0x1F+1e-3;/*c*/'s'</script>") << QByteArray("<nnnnnn<kkkjjj9999j9999jmmmmmqqq<<nnnnnn<");
    QTest::newRow("division, not a regular expression")
        << QByteArray("<script>a=b/c/d;</script>") << QByteArray("<nnnnnn<jjjjjjjj<<nnnnnn<");
    QTest::newRow("script of another type")
        << QByteArray("<script type=\"text/template\"><b></script>")
        << QByteArray("<nnnnnn<aaaa<vvvvvvvvvvvvvvv<...<<nnnnnn<");
    QTest::newRow("handler") << QByteArray("<a onclick=\"return /x/.test(s)\">")
                             << QByteArray("<n<aaaaaaa<vkkkkkkjxxxjjjjjjjjv<");
    QTest::newRow("title holds no tags") << QByteArray("<title>&amp;<b></title>") << QByteArray("<nnnnn<rrrrr...<<nnnnn<");
}

void TestSyntaxScanner::classesOfEveryByte()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, classes);
    QCOMPARE(classes.size(), text.size());
    for (qsizetype gap : {qsizetype(0), text.size() / 2})
        QCOMPARE(freshClasses(text, gap), classes);
}

namespace {

const QList<QByteArray> kPieces{
    "<p class=x>", "</p>", "<!--", "-->", "<style>", "</style>", "a{color:#fff;margin:1px}", "/*", "*/",
    "<script>", "</script>", "var x=/a/g;", "\"s\"", "'", "`t${a}`", "// c\n", "&amp;", "&#x20AC;", "<a onclick=\"f(1)\">",
    "<p style='color:red'>", "\r\n", "\xe8", "\xf0\x9f\x98\x80", "<!DOCTYPE html>", "<!--#echo -->", "text ", "<", ">", "\"",
    "=", "{", "}", "/", "<title>", "</title>", "<script type=text/x>", "@media x{", "!important", "if(a)/b/.x"};

QByteArray randomPage(QRandomGenerator &random, int pieces)
{
    QByteArray page;
    for (int i = 0; i < pieces; ++i)
        page += kPieces.at(random.bounded(int(kPieces.size())));
    return page;
}

// A page followed through its edits, with its stored classes and the tracker kept together.
struct FollowedPage {
    QByteArray text;
    QByteArray classes;
    SyntaxEdits edits;
    qsizetype gap = 0;
    qsizetype read = 0;  // bytes the last colouring read
    qsizetype wanted = 1 << 30;  // how far the page is shown
    SyntaxEdits::ReadClasses classesRead;

    explicit FollowedPage(const QByteArray &start) : text(start), classes(start.size(), '?')
    {
        edits.restart();
        colour(1 << 30);
    }
    // The classes of the bytes read so far, and what a fresh reading gives them.
    QByteArray colouredClasses() const { return classes.left(edits.colouredEnd()); }
    QByteArray freshColouredClasses() const { return freshClasses(text, gap).left(edits.colouredEnd()); }
    void insert(qsizetype pos, const QByteArray &bytes)
    {
        edits.inserting(pos, bytes.size());
        text.insert(pos, bytes);
        classes.insert(pos, QByteArray(bytes.size(), '?'));
        gap = pos + bytes.size();
    }
    void remove(qsizetype pos, qsizetype length)
    {
        edits.deleting(pos, length);
        text.remove(pos, length);
        classes.remove(pos, length);
        gap = pos;
    }
    // One slice; answers whether some is left.
    bool colourSlice(qsizetype budget)
    {
        const bool more = edits.colour(split(text, gap), budget, wanted, classesRead);
        store(classesRead);
        read += classesRead.count;
        return more;
    }
    void store(const SyntaxEdits::ReadClasses &got)
    {
        for (qsizetype i = 0; i < got.count; ++i)
            classes[got.from + i] = kLetters[int(got.bytes[std::size_t(i)])];
    }
    void colour(qsizetype budget)
    {
        read = 0;
        while (colourSlice(budget)) {
        }
    }
};

} // namespace

void TestSyntaxScanner::editsKeepTheClassesOfAFreshReading()
{
    QRandomGenerator random(45);
    for (int sequence = 0; sequence < 300; ++sequence) {
        FollowedPage page(randomPage(random, 20 + random.bounded(1500)));
        const int edits = 1 + random.bounded(8);
        for (int e = 0; e < edits; ++e) {
            // Several changes may come before the page is coloured again, as a replace makes them.
            const int changes = 1 + random.bounded(3);
            for (int c = 0; c < changes; ++c) {
                const qsizetype pos = random.bounded(int(page.text.size() + 1));
                if (random.bounded(2) == 0 || page.text.isEmpty())
                    page.insert(pos, randomPage(random, 1 + random.bounded(3)));
                else
                    page.remove(pos, std::min<qsizetype>(page.text.size() - pos, 1 + random.bounded(40)));
            }
            // Only a part of the page may be shown: what follows it is read when it is shown.
            page.wanted = random.bounded(3) == 0 ? random.bounded(int(page.text.size() + 1)) : 1 << 30;
            // Now and then the page changes again while it is still being coloured in slices.
            if (random.bounded(3) == 0) {
                page.colourSlice(64 + random.bounded(2000));
                continue;
            }
            page.colour(random.bounded(2) ? 1 << 30 : 64 + random.bounded(2000));
            QVERIFY(page.edits.colouredEnd() >= std::min(page.wanted, page.text.size()));
            QCOMPARE(page.colouredClasses(), page.freshColouredClasses());
        }
        // Shown to its end, the whole page is read.
        page.wanted = 1 << 30;
        page.colour(1 << 30);
        QCOMPARE(page.edits.colouredEnd(), page.text.size());
        QCOMPARE(page.classes, freshClasses(page.text, page.gap));
    }
}

// A key far from anything that would change what follows is read from a kept state a few KB
// before it to one a few KB after it.
void TestSyntaxScanner::aChangeIsReadOnlyNearItself()
{
    QByteArray text;
    while (text.size() < 400'000)
        text += "<p class=\"a\">Some text &amp; more</p>\n<style>a{color:red}</style><script>x=1/2;</script>\n";
    FollowedPage page(text);
    page.insert(200'000, "b");
    page.colour(1 << 30);
    QCOMPARE(page.classes, freshClasses(page.text, page.gap));
    QVERIFY2(page.read <= 3 * SyntaxEdits::kKeptEvery, QByteArray::number(page.read));
}

void TestSyntaxScanner::aCommentOpenedAtTheTopIsReadToTheEndInSlices()
{
    QByteArray text;
    while (text.size() < 100'000)
        text += "<p class=\"a\">Some text</p>\n";
    FollowedPage page(text);
    page.insert(0, "<!--");
    int slices = 0;
    qsizetype largestSlice = 0;
    for (bool more = true; more; ++slices) {
        more = page.edits.colour(split(page.text, page.gap), 10'000, page.wanted, page.classesRead);
        page.store(page.classesRead);
        largestSlice = std::max(largestSlice, page.classesRead.count);
    }
    QVERIFY(slices > 1);
    QVERIFY2(largestSlice <= 10'000 + SyntaxEdits::kKeptEvery + SyntaxScanner::kLookahead, QByteArray::number(largestSlice));
    QCOMPARE(page.classes, QByteArray(page.text.size(), 'c'));
    page.remove(0, 4);
    page.colour(10'000);
    QCOMPARE(page.classes, freshClasses(page.text, page.gap));
}

// Opened, a page is read up to what is shown; shown further, it is read on from where it
// stopped; a change after that changes nothing read, and one at the top that turns all into a
// comment is read only as far as it is shown.
void TestSyntaxScanner::aPageIsReadOnlyAsFarAsItIsWanted()
{
    QByteArray text;
    while (text.size() < 200'000)
        text += "<p class=\"a\">Some text &amp; more</p>\n<style>a{color:red}</style><script>x=1/2;</script>\n";
    FollowedPage page(QByteArray{});
    page.text = text;
    page.classes = QByteArray(text.size(), '?');
    page.wanted = 20'000;
    page.edits.restart();
    page.colour(5'000);
    QVERIFY(page.edits.colouredEnd() >= 20'000);
    QVERIFY2(page.read <= 20'000 + 2 * SyntaxEdits::kKeptEvery, QByteArray::number(page.read));
    QCOMPARE(page.colouredClasses(), page.freshColouredClasses());
    QVERIFY(!page.edits.pending(page.wanted));

    page.insert(text.indexOf("Some", 150'000), "<!--");
    QVERIFY(!page.edits.pending(page.wanted));
    page.colour(5'000);
    QCOMPARE(page.read, 0);

    page.wanted = 100'000;
    QVERIFY(page.edits.pending(page.wanted));
    const qsizetype from = page.edits.colouredEnd();
    page.colour(5'000);
    QVERIFY2(page.read <= 100'000 - from + 2 * SyntaxEdits::kKeptEvery, QByteArray::number(page.read));
    QCOMPARE(page.colouredClasses(), page.freshColouredClasses());

    page.wanted = 1 << 30;
    page.colour(5'000);
    QCOMPARE(page.classes, freshClasses(page.text, page.gap));
    QCOMPARE(page.classes.right(10), QByteArray(10, 'c'));

    page.wanted = 10'000;
    page.insert(0, "<!--");
    page.colour(5'000);
    QVERIFY2(page.read <= 10'000 + 2 * SyntaxEdits::kKeptEvery, QByteArray::number(page.read));
    QVERIFY(page.edits.colouredEnd() < 20'000);
    QCOMPARE(page.colouredClasses(), page.freshColouredClasses());
    page.wanted = 1 << 30;
    page.colour(5'000);
    QCOMPARE(page.classes, QByteArray(page.text.size(), 'c'));
}

QTEST_APPLESS_MAIN(TestSyntaxScanner)
#include "tst_syntax_scanner.moc"
