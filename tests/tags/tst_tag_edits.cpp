/*
 * Checks that a tracker of edits repaints enough of a page, and no more than needed, for its tag
 * colours to equal those of colouring the whole text at once. FollowedPage keeps a text, one
 * colour letter per byte and the tracker in step: insert and remove report each edit before making
 * it, and paint colours the span the tracker hands back. The result is compared with
 * oneShotPattern, the reference, for chosen edits, for random ones and for the exact span painted.
 * The search functions of the split text are tested on their own at the end.
 */
#include "tags/tag_edits.h"
#include "tags/tag_runs.h"
#include "tags/tag_span_runs.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// One letter per byte: T where the tag colouring paints a tag, x elsewhere (the gaps between
// tags shown as text), ? for bytes not painted yet.
QByteArray oneShotPattern(const QByteArray &text)
{
    // Starts as all x, since only the tag runs are painted over it. The reference never holds a ?,
    // so a byte that was left unpainted cannot match it.
    QByteArray pattern(text.size(), 'x');
    TagRuns runs(text);
    for (TagRuns::Run run; runs.next(run);) {
        if (run.tag)
            std::fill(pattern.begin() + run.start, pattern.begin() + run.end, 'T');
    }
    return pattern;
}

// The text split where a buffer's gap might lie.
SplitBytes split(const QByteArray &text, qsizetype at)
{
    // Clamping lets a caller pass a position beyond the text; the second part is then empty.
    at = std::clamp<qsizetype>(at, 0, text.size());
    // Both parts are views into text, so they must not be used after the text changes.
    return {QByteArrayView(text).first(at), QByteArrayView(text).sliced(at)};
}

// A page followed through its edits: the text, its colours and the tracker, kept together.
struct FollowedPage {
    // pattern has one letter for each byte of text, so every edit has to be made to both at the
    // same offset.
    QByteArray text;
    QByteArray pattern;
    TagEdits edits;
    qsizetype gap = 0;
    // Whether insertions are told their bytes, or leave them to be read afterwards (as the edit
    // control's widget leaves them).
    bool told = true;

    explicit FollowedPage(const QByteArray &start, bool toldBytes = true)
        : text(start), pattern(oneShotPattern(start)), told(toldBytes)
    {
        edits.restart(split(text, text.size() / 2));
        // The span is dropped because pattern already holds the colours of the whole start text;
        // what matters is that the tracker has handed it out before the edits begin.
        edits.take(split(text, text.size() / 2));
    }
    void insert(qsizetype pos, const QByteArray &bytes)
    {
        // When not told, the tracker learns only the position and length, and has to read the
        // bytes from the split text it is given later.
        if (told)
            edits.inserting(pos, bytes);
        else
            edits.insertingUnread(pos, bytes.size());
        text.insert(pos, bytes);
        // New bytes are marked as unpainted, so a span that misses them shows up in the
        // comparison.
        pattern.insert(pos, QByteArray(bytes.size(), '?'));
        // The gap follows the edit as in a gap buffer, so the text is split at changing places,
        // just behind the inserted bytes here.
        gap = pos + bytes.size();
    }
    void remove(qsizetype pos, qsizetype length)
    {
        // Must come before the removal: the tracker is given the text that still holds the bytes
        // about to go, split at the old gap.
        edits.deleting(split(text, gap), pos, length);
        text.remove(pos, length);
        pattern.remove(pos, length);
        gap = pos;
    }
    // Paints what the tracker names, as the page would; answers the span painted.
    TagEdits::Span paint()
    {
        const SplitBytes bytes = split(text, gap);
        const std::optional<TagEdits::Span> span = edits.take(bytes);
        // No span means nothing to repaint; pattern stays as it is and an empty span is returned.
        if (!span)
            return {};
        // Made after take(), so that it works with the marks as they stand once the pending edits
        // have been dealt with.
        TagSpanRuns runs(bytes, span->from, span->to, edits.marks());
        qsizetype painted = span->from;
        for (TagRuns::Run run; runs.next(run);) {
            // Each run must start where the last one ended and must not be empty, so the runs
            // cover the span from end to end without a hole or overlap.
            if (run.start != painted || run.end <= run.start)
                qFatal("runs leave a hole or overlap at %lld", static_cast<long long>(run.start));
            std::fill(pattern.begin() + run.start, pattern.begin() + run.end, run.tag ? 'T' : 'x');
            painted = run.end;
        }
        if (painted != span->to)
            qFatal("runs end at %lld, not at %lld", static_cast<long long>(painted), static_cast<long long>(span->to));
        return *span;
    }
};

// An edit: delete `removed` bytes at `pos`, then insert `inserted` there.
struct Edit {
    // Counted in the text as the earlier edits of the list have left it, not in the start page; a
    // tag typed key by key therefore uses 20, 21, 22 and so on.
    qsizetype pos;
    qsizetype removed;
    QByteArray inserted;
};

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(QList<Edit>)

class TestTagEdits : public QObject {
    Q_OBJECT
private slots:
    void coloursAfterEditsEqualColouringAtOnce_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QList<Edit>>("edits");

        // Offsets used below: "<BODY>" is 8 to 13, "testo" 14 to 18, "<B>" 20 to 22, "</B>" 32 to
        // 35, and the size is 50.
        const QByteArray page = "<HTML>\r\n<BODY>testo <B>grassetto</B> fine\r\n</BODY>";
        QTest::newRow("a letter typed inside a tag") << page << QList<Edit>{{3, 0, "x"}};
        QTest::newRow("a letter typed between tags") << page << QList<Edit>{{20, 0, "x"}};
        QTest::newRow("a tag typed key by key")
            << page << QList<Edit>{{20, 0, "<"}, {21, 0, "I"}, {22, 0, ">"}, {23, 0, "x"}, {24, 0, "<"}, {25, 0, "/"},
                                   {26, 0, "I"}, {27, 0, ">"}};
        QTest::newRow("a > deleted: the tag runs on to the next >") << page << QList<Edit>{{13, 1, ""}};
        QTest::newRow("a < deleted: the tag's text becomes text") << page << QList<Edit>{{8, 1, ""}};
        QTest::newRow("a block of several tags pasted")
            << page << QList<Edit>{{20, 0, "<TABLE>\r\n<TR><TD>uno</TD></TR>\r\n</TABLE>"}};
        // Offset 11 lies between O and D, giving "<BO>DY>": the tag now ends behind "<BO".
        QTest::newRow("a > typed inside a tag ends it early") << page << QList<Edit>{{11, 0, ">"}};
        QTest::newRow("a < typed between tags opens a tag up to the next >") << page << QList<Edit>{{17, 0, "<"}};
        QTest::newRow("the last > deleted: its tag falls into the text after it")
            << page << QList<Edit>{{page.size() - 1, 1, ""}};
        QTest::newRow("text after the last > typed") << page << QList<Edit>{{page.size(), 0, " coda"}};
        QTest::newRow("a > typed after the last one: the text before it becomes a tag")
            << QByteArray("<P>ab cd") << QList<Edit>{{8, 0, ">"}};
        QTest::newRow("a < typed at the end: the stray > before it become text")
            << QByteArray("<I>a>b>c") << QList<Edit>{{8, 0, "<"}};
        QTest::newRow("the last < deleted: the stray > after it paint the text before them")
            << QByteArray("<B>x</B>a>b>c<d") << QList<Edit>{{13, 1, ""}};
        QTest::newRow("the only < deleted") << QByteArray("a<b>c>d>e") << QList<Edit>{{1, 1, ""}};
        QTest::newRow("the only > deleted") << QByteArray("a<b>c<d") << QList<Edit>{{3, 1, ""}};
        // Takes out bytes 10 to 29, from inside "<BODY>" to inside "grassetto", and leaves
        // "<Bnuovoto</B>", where the old opening runs on to the > of "</B>".
        QTest::newRow("a selection across two tags replaced")
            << page << QList<Edit>{{10, 20, "nuovo"}};
        QTest::newRow("everything deleted and typed again")
            << page << QList<Edit>{{0, page.size(), ""}, {0, 0, "<P>a"}};
        // The pasted block is 8 bytes long, so the second edit removes exactly what the first one
        // put in.
        QTest::newRow("typing an undone paste back: the block deleted, then put back")
            << page << QList<Edit>{{20, 0, "<I>x</I>"}, {20, 8, ""}, {20, 0, "<I>x</I>"}};
        QTest::newRow("edits far apart before one paint")
            << page << QList<Edit>{{2, 0, ">"}, {40, 0, "<"}, {30, 1, ""}};
    }
    void coloursAfterEditsEqualColouringAtOnce()
    {
        QFETCH(QByteArray, page);
        QFETCH(QList<Edit>, edits);
        // Both ways of reporting an insertion must lead to the same colours.
        for (bool told : {true, false}) {
            FollowedPage followed(page, told);
            for (const Edit &edit : edits) {
                // Either half of an edit may be empty, so the tracker is also given deletions and
                // insertions of length 0.
                followed.remove(edit.pos, edit.removed);
                followed.insert(edit.pos, edit.inserted);
            }
            followed.paint();
            // Here all edits gather before a single paint, so the span must cover the effects of
            // every one of them.
            QCOMPARE(followed.pattern, oneShotPattern(followed.text));

            // The same edits painted one by one, as typing paints them.
            FollowedPage stepwise(page, told);
            for (const Edit &edit : edits) {
                stepwise.remove(edit.pos, edit.removed);
                stepwise.paint();
                stepwise.insert(edit.pos, edit.inserted);
                stepwise.paint();
                QCOMPARE(stepwise.pattern, oneShotPattern(stepwise.text));
            }
        }
    }

    // Random edits of random bytes among "<", ">" and letters, painted after each: a fault of
    // any kind in the tracker shows as a colour that differs from colouring the page at once.
    void randomEditsKeepTheColoursOfColouringAtOnce()
    {
        // The fixed seed repeats the same edits in every run, so a failure can be reproduced.
        QRandomGenerator random(29);
        // Four of the eight bytes are < or >, so about half of the random bytes open or close a
        // tag.
        const QByteArray alphabet = "<<>>ab\r\n";
        for (int round = 0; round < 300; ++round) {
            // From 0 to 29 bytes, so empty pages occur too.
            QByteArray start;
            for (int i = random.bounded(30); i > 0; --i)
                start += alphabet.at(random.bounded(alphabet.size()));
            FollowedPage page(start, round % 2 == 0);
            for (int step = 0; step < 20; ++step) {
                // bounded() excludes its limit; the + 1 allows a position at the very end, where
                // only an insertion is possible.
                const qsizetype pos = random.bounded(static_cast<int>(page.text.size()) + 1);
                if (random.bounded(2) && pos < page.text.size()) {
                    // Removes 1 to 4 bytes, but never more than remain behind pos.
                    page.remove(pos, 1 + random.bounded(static_cast<int>(std::min<qsizetype>(page.text.size() - pos, 4))));
                } else {
                    QByteArray bytes;
                    for (int i = 1 + random.bounded(4); i > 0; --i)
                        bytes += alphabet.at(random.bounded(alphabet.size()));
                    page.insert(pos, bytes);
                }
                // About one step in three is left unpainted, so that edits pile up and must be
                // merged by the next paint.
                if (random.bounded(3) != 0)
                    page.paint();
            }
            // The last step may have gone unpainted, and its ? letters would fail the comparison.
            page.paint();
            QVERIFY2(page.pattern == oneShotPattern(page.text), page.text.constData());
        }
    }

    // Only what changed, and what a "<" or ">" affects, is painted again.
    void paintsOnlyWhatTheChangeAffects_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("to");

        // 0         1         2         3
        // 0123456789012345678901234567890123456
        // <P>uno</P><P>due tre</P><P>quattro</P>
        QTest::newRow("a letter: that letter") << Edit{14, 0, "x"} << qsizetype(14) << qsizetype(15);
        // The next > stood at 23 and is moved to 24 by the new byte. The end of the span is
        // exclusive, hence 25.
        QTest::newRow("a <: up to the next >") << Edit{15, 0, "<"} << qsizetype(15) << qsizetype(25);
        // With byte 9 gone, the next > moves from 12 to 11, so the span ends at 12.
        QTest::newRow("a > deleted: up to the next >") << Edit{9, 1, ""} << qsizetype(9) << qsizetype(12);
        QTest::newRow("a pasted tag: it and up to the next >")
            << Edit{16, 0, "<B>"} << qsizetype(16) << qsizetype(27);
    }
    void paintsOnlyWhatTheChangeAffects()
    {
        QFETCH(Edit, edit);
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, to);
        FollowedPage page("<P>uno</P><P>due tre</P><P>quattro</P>", false);
        page.remove(edit.pos, edit.removed);
        page.insert(edit.pos, edit.inserted);
        // Bounds and colours are both checked: a span that is too wide would still give the right
        // colours, and only the bounds show it.
        const TagEdits::Span span = page.paint();
        QCOMPARE(span.from, from);
        QCOMPARE(span.to, to);
        QCOMPARE(page.pattern, oneShotPattern(page.text));
    }

    void bytesAreSearchedAcrossTheGap()
    {
        const QByteArray text = "ab<cd>ef<g";
        // Splits at every position, including 0 and the full size, where one of the two parts is
        // empty.
        for (qsizetype at = 0; at <= text.size(); ++at) {
            const SplitBytes bytes = split(text, at);
            QCOMPARE(bytes.indexOf('>', 0, text.size()), 5);
            QCOMPARE(bytes.indexOf('<', 3, text.size()), 8);
            // The upper bound is exclusive: the < at 8 is not found when the search ends at 8.
            QCOMPARE(bytes.indexOf('<', 3, 8), -1);
            QCOMPARE(bytes.lastIndexOf('<', text.size()), 8);
            QCOMPARE(bytes.lastIndexOf('<', 8), 2);
            // The lower bound of 3 shuts out the < at 2, which the line above finds.
            QCOMPARE(bytes.lastIndexOf('<', 8, 3), -1);
            QCOMPARE(bytes.at(5), '>');
        }
    }
};

// No application object is created, since these tests use only byte arrays and need neither
// widgets nor an event loop.
QTEST_APPLESS_MAIN(TestTagEdits)
#include "tst_tag_edits.moc"
