// The edit control lays out again only the part of a line that a change touched, moving what
// follows by the change's width. These tests hold that against a second view of the same
// document whose layouts are dropped before each comparison, so it lays the line out whole.
#include <Qsci/qsciscintilla.h>

#include <QAbstractEventDispatcher>
#include <QRandomGenerator>
#include <QtTest>

namespace {

using Sci = QsciScintillaBase;

// Until the views' work in the background (the rest of a long line measured) is done.
void runUntilIdle()
{
    int quietPasses = 0;
    while (quietPasses < 2)
        quietPasses = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : quietPasses + 1;
}

// Styles of different widths: plain, bold, larger, italic, one that hides its text, and one
// so large that a few dozen of its characters span a thousand pixels.
void giveStyles(QsciScintilla &view)
{
    const QFont base(QStringLiteral("DejaVu Sans"), 10);
    for (int style = 0; style < 6; ++style) {
        QFont font = base;
        font.setBold(style == 1);
        font.setPointSize(style == 2 ? 14 : style == 5 ? 40 : 10);
        font.setItalic(style == 3);
        view.SendScintilla(Sci::SCI_STYLESETFONT, style, font.family().toUtf8().constData());
        view.SendScintilla(Sci::SCI_STYLESETSIZE, style, font.pointSize());
        view.SendScintilla(Sci::SCI_STYLESETBOLD, style, font.bold());
        view.SendScintilla(Sci::SCI_STYLESETITALIC, style, font.italic());
        view.SendScintilla(Sci::SCI_STYLESETVISIBLE, style, style != 4);
    }
}

void setUp(QsciScintilla &view)
{
    view.SendScintilla(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
    view.resize(800, 300);
    view.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    view.SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_NONE);
    giveStyles(view);
    view.show();
}

class TwoViews {
public:
    TwoViews()
    {
        for (QsciScintilla *view : {&edited, &whole})
            setUp(*view);
        whole.SendScintilla(Sci::SCI_SETDOCPOINTER, 0, edited.SendScintilla(Sci::SCI_GETDOCPOINTER));
    }

    long length() { return edited.SendScintilla(Sci::SCI_GETLENGTH); }

    void restyle(long from, long count, int style)
    {
        edited.SendScintilla(Sci::SCI_STARTSTYLING, from);
        edited.SendScintilla(Sci::SCI_SETSTYLING, count, style);
    }

    // The edited view's text in runs of `length` bytes, each in the next of four styles.
    void restyleInRuns(long length)
    {
        for (long from = 0; from < this->length(); from += length)
            restyle(from, std::min(length, this->length() - from), int(from / length % 4));
    }

    long x(QsciScintilla &view, long position)
    {
        return view.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position);
    }

    // Every position of the first line in both views, after the edited view has laid it out,
    // measured from the line's start (an undo may have scrolled the edited view). Answers what
    // differs, or nothing.
    QString differenceInFirstLine(long step = 1)
    {
        const long end = edited.SendScintilla(Sci::SCI_GETLINEENDPOSITION, 0UL);
        x(edited, end);
        // Changing the cache's level drops every layout the view holds
        whole.SendScintilla(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_NONE);
        whole.SendScintilla(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
        x(whole, end);
        // The rest of a line laid out in part is measured once the view has painted
        edited.viewport()->update();
        whole.viewport()->update();
        runUntilIdle();
        const long editedStart = x(edited, 0);
        const long wholeStart = x(whole, 0);
        for (long position = 0;; position = std::min(end, long(edited.SendScintilla(Sci::SCI_POSITIONAFTER, std::min(end, position + step - 1))))) {
            const long got = x(edited, position) - editedStart;
            const long wanted = x(whole, position) - wholeStart;
            if (std::abs(got - wanted) > 1)
                return QStringLiteral("x of %1 is %2, laid out whole %3").arg(position).arg(got).arg(wanted);
            if (position == end)
                return {};
        }
    }

    // The positions of `length` bytes from `from` of the edited view's first line, against a
    // short line that holds a copy of them in their styles, a line the view keeps a copy of.
    // `from` starts a style run and the copy ends one, so both make the same segments.
    QString differenceFromACopy(long from, long length)
    {
        QsciScintilla copy;
        setUp(copy);
        QByteArray text(length + 1, 0);
        edited.SendScintilla(Sci::SCI_GETTEXTRANGE, from, from + length, text.data());
        copy.SendScintilla(Sci::SCI_SETTEXT, text.constData());
        for (long i = 0; i < length; ++i) {
            copy.SendScintilla(Sci::SCI_STARTSTYLING, i);
            copy.SendScintilla(Sci::SCI_SETSTYLING, 1L, edited.SendScintilla(Sci::SCI_GETSTYLEAT, from + i));
        }
        const long start = x(edited, from);
        for (long i = 0; i <= length; ++i) {
            const long got = x(edited, from + i) - start;
            const long wanted = x(copy, i) - x(copy, 0);
            if (std::abs(got - wanted) > 1)
                return QStringLiteral("x of %1 is %2, in a copy %3").arg(from + i).arg(got).arg(wanted);
        }
        return {};
    }

    QsciScintilla edited;
    QsciScintilla whole;
};

QByteArray someText(QRandomGenerator &random)
{
    static const QList<QByteArray> pieces = {"a", "mondo ", "<p class=\"x\">", "è", "€", "𝄞", " ", "WWW", "ij"};
    QByteArray text;
    const int count = 1 + random.bounded(4);
    for (int i = 0; i < count; ++i)
        text += pieces.at(random.bounded(pieces.size()));
    return text;
}

// Random words of 2 to 9 letters, every `markEvery`th or so followed by `mark` in place of a blank.
QByteArray wordsThatNeverRepeat(qsizetype size, quint32 seed, const char *mark, int markEvery)
{
    QRandomGenerator random(seed);
    QByteArray line;
    while (line.size() < size) {
        for (int letters = 2 + random.bounded(8); letters > 0; --letters)
            line += char('a' + random.bounded(26));
        line += random.bounded(markEvery) == 0 ? mark : " ";
    }
    return line;
}

// The start of the character at `position`.
long boundary(QsciScintilla &view, long position)
{
    if (position >= view.SendScintilla(Sci::SCI_GETLENGTH))
        return view.SendScintilla(Sci::SCI_GETLENGTH);
    return view.SendScintilla(Sci::SCI_POSITIONBEFORE, view.SendScintilla(Sci::SCI_POSITIONAFTER, position));
}

} // namespace

class TestLongLineLayout : public QObject {
    Q_OBJECT

private slots:
    void partsLaidOutAgainMatchTheWholeLine()
    {
        TwoViews views;
        QByteArray line;
        for (int i = 0; line.size() < 6000; ++i)
            line += "<td class=\"c" + QByteArray::number(i % 97) + "\">voce " + QByteArray::number(i) + "</td>";
        views.edited.SendScintilla(Sci::SCI_SETTEXT, line.constData());
        for (long from = 0; from < views.length(); from += 7)
            views.restyle(from, std::min(7L, views.length() - from), int(from / 7 % 4));
        QCOMPARE(views.differenceInFirstLine(), QString());

        QRandomGenerator random(20261214);
        for (int step = 0; step < 200; ++step) {
            const long length = views.length();
            const long at = boundary(views.edited, random.bounded(int(length + 1)));
            QString what;
            switch (random.bounded(7)) {
            case 0:
            case 1: {
                const QByteArray text = someText(random);
                views.edited.SendScintilla(Sci::SCI_INSERTTEXT, at, text.constData());
                what = QStringLiteral("insert \"%1\" at %2").arg(QString::fromUtf8(text)).arg(at);
                break;
            }
            case 2: {
                const long end = boundary(views.edited, std::min(length, at + 1 + random.bounded(6)));
                views.edited.SendScintilla(Sci::SCI_DELETERANGE, at, end - at);
                what = QStringLiteral("delete %1..%2").arg(at).arg(end);
                break;
            }
            case 3: {
                const long end = boundary(views.edited, std::min(length, at + 1 + random.bounded(40)));
                const int style = random.bounded(5);
                views.restyle(at, end - at, style);
                what = QStringLiteral("style %1 over %2..%3").arg(style).arg(at).arg(end);
                break;
            }
            case 4:
                views.edited.SendScintilla(Sci::SCI_UNDO);
                what = QStringLiteral("undo");
                break;
            case 5:
                // Several changes before the next layout
                views.edited.SendScintilla(Sci::SCI_INSERTTEXT, at, "ab");
                views.edited.SendScintilla(Sci::SCI_INSERTTEXT, boundary(views.edited, length / 3), "<b>");
                views.edited.SendScintilla(Sci::SCI_DELETERANGE, 0, 1);
                what = QStringLiteral("three changes around %1").arg(at);
                break;
            case 6: {
                // A paste or a cut of a thousand bytes or more moves the rest of the line by as much
                const long count = 1000 + random.bounded(2000);
                if (random.bounded(2) == 0 || length < 4 * count) {
                    const long from = boundary(views.edited, random.bounded(int(length / 2)));
                    const QByteArray text = line.mid(from, count);
                    views.edited.SendScintilla(Sci::SCI_INSERTTEXT, at, text.constData());
                    what = QStringLiteral("paste %1 bytes at %2").arg(text.size()).arg(at);
                } else {
                    const long from = boundary(views.edited, std::min(at, length - count));
                    const long end = boundary(views.edited, from + count);
                    views.edited.SendScintilla(Sci::SCI_DELETERANGE, from, end - from);
                    what = QStringLiteral("cut %1..%2").arg(from).arg(end);
                }
                break;
            }
            }
            const QString difference = views.differenceInFirstLine();
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("step %1, %2: %3").arg(step).arg(what, difference)));
        }
    }

    // A line of words that never repeat takes far longer to measure than one slice: the view
    // shows it at once with the rest estimated, and measures on while idle, changes or not.
    void aLineMeasuredInSlicesEndsAsIfMeasuredWhole()
    {
        TwoViews views;
        const QByteArray line = wordsThatNeverRepeat(1500000, 7, "> <", 5);
        views.edited.SendScintilla(Sci::SCI_SETTEXT, line.constData());
        views.restyleInRuns(5000);
        const long end = views.length();
        QVERIFY(views.x(views.edited, end) > views.x(views.edited, end / 2));

        // Changes in the part measured, in the part still estimated, across both, before the
        // rest is measured
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, 10L, "<b>inizio</b>");
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, end - 10, "<i>fine</i>");
        views.restyle(end / 2, 20000, 2);
        views.x(views.edited, end / 3);
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, end / 4, 7L);
        QCOMPARE(views.differenceInFirstLine(997), QString());

        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, end / 2, "WWW");
        QCOMPARE(views.differenceInFirstLine(997), QString());

        // The rest of the line moved by many blocks of positions, either way
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, end / 5, 70000L);
        QCOMPARE(views.differenceInFirstLine(997), QString());
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, end / 6, line.mid(0, 50000).constData());
        QCOMPARE(views.differenceInFirstLine(997), QString());
    }

    // The measure cache keeps the widths of short runs per font, across changes of colour; a
    // font that changes is measured anew.
    void widthsMeasuredInAFontGoWhenItChanges()
    {
        TwoViews views;
        const QByteArray line = QByteArray("parola <b>mondo</b> ").repeated(150);
        views.edited.SendScintilla(Sci::SCI_SETTEXT, line.constData());
        views.restyleInRuns(7);
        const long end = views.length();
        const long before = views.x(views.edited, end);
        const auto restyle = [](QsciScintilla &view) {
            view.SendScintilla(Sci::SCI_STYLESETFORE, 0, 0x0000FF);
            view.SendScintilla(Sci::SCI_STYLESETSIZE, 2, 20);
        };
        restyle(views.edited);
        QsciScintilla fresh;
        setUp(fresh);
        fresh.SendScintilla(Sci::SCI_SETDOCPOINTER, 0, views.edited.SendScintilla(Sci::SCI_GETDOCPOINTER));
        restyle(fresh);
        QVERIFY(views.x(views.edited, end) > before);
        for (long position = 0; position <= end; ++position)
            QCOMPARE(views.x(views.edited, position), views.x(fresh, position));
    }

    // x positions are kept in 16 bits from a base per few dozen characters: typing at a line's
    // start moves every later character across the bases, and a stretch of very large
    // characters reaches too far for 16 bits and is kept in floats, moved with the rest.
    void positionsStayExactAsTheyMoveAndReachFar()
    {
        TwoViews views;
        views.edited.SendScintilla(Sci::SCI_SETTEXT, wordsThatNeverRepeat(400000, 11, "> <", 5).constData());
        views.restyleInRuns(3000);
        views.restyle(100000, 20000, 5);
        views.restyle(300000, 500, 5);
        QCOMPARE(views.differenceInFirstLine(7), QString());

        // Each key laid out before the next, as typing does
        for (int key = 0; key < 300; ++key) {
            views.edited.SendScintilla(Sci::SCI_INSERTTEXT, 5L, key % 3 == 0 ? "W" : "i");
            views.x(views.edited, 5);
            if (key % 100 == 99)
                QCOMPARE(views.differenceInFirstLine(7), QString());
        }
        for (int key = 0; key < 200; ++key) {
            views.edited.SendScintilla(Sci::SCI_DELETERANGE, 5L, 1L);
            views.x(views.edited, 5);
        }
        QCOMPARE(views.differenceInFirstLine(7), QString());

        // Cuts and pastes that carry large characters into ordinary ones and back
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, 90000L, 15000L);
        QCOMPARE(views.differenceInFirstLine(7), QString());
        QByteArray large(5000, 'M');
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, 250000L, large.constData());
        views.restyle(250000, 5000, 5);
        QCOMPARE(views.differenceInFirstLine(7), QString());
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, 200000L, 53000L);
        QCOMPARE(views.differenceInFirstLine(7), QString());
    }

    // Shown where it is still estimated (as at Ctrl+End on a page just opened), a long line is
    // measured there before it is drawn: its characters stand as far apart as once all of it is.
    void thePartShownOfALineStillEstimatedIsMeasuredFirst()
    {
        TwoViews views;
        views.edited.SendScintilla(Sci::SCI_SETTEXT, wordsThatNeverRepeat(1500000, 5, "> <", 5).constData());
        views.restyleInRuns(5000);
        const long end = views.length();
        views.edited.SendScintilla(Sci::SCI_DOCUMENTEND);
        views.edited.viewport()->grab();  // paints it now, before any slice of the rest
        const long from = end - 60;
        QList<long> shown;
        for (long position = from; position <= end; ++position)
            shown.append(views.x(views.edited, position) - views.x(views.edited, from));
        views.x(views.whole, end);
        runUntilIdle();
        for (long position = from; position <= end; ++position) {
            const long measured = views.x(views.whole, position) - views.x(views.whole, from);
            QVERIFY2(std::abs(shown.at(position - from) - measured) <= 1,
                     qPrintable(QStringLiteral("x of %1 shown at %2, measured %3").arg(position).arg(shown.at(position - from)).arg(measured)));
        }
    }

    // A long line's layout reads its text and styles where the document keeps them, and the
    // document moves them at every change: typed on another line (its gap moves there), or
    // grown past its room (its buffer moves). The slices still measure, and the view still
    // draws, what the line holds, as a short line's copy and a view laying it out afresh do; a
    // brace's highlight is drawn over it and goes with it.
    void aLongLineReadInPlaceFollowsTheDocumentAsItMoves()
    {
        TwoViews views;
        const QByteArray line = wordsThatNeverRepeat(1000000, 13, "> <", 5);
        views.edited.SendScintilla(Sci::SCI_SETTEXT, (line + "\nseconda riga\n").constData());
        views.restyleInRuns(4000);
        views.x(views.edited, line.size());  // laid out in part, the rest left to the slices
        // The document's gap moved into the line: five bytes typed again in their style
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, 500000L, 5L);
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, 500000L, "abcde");
        views.restyle(500000, 5, 1);
        // Against copies kept by short lines: at the start, across the gap, and at the end
        const auto sameAsCopies = [&] {
            const QString fromAfresh = views.differenceInFirstLine(997);  // measured to its end
            if (!fromAfresh.isEmpty())
                return fromAfresh;
            for (long run : {0L, 125L, 249L}) {
                const QString difference = views.differenceFromACopy(run * 4000, 4000);
                if (!difference.isEmpty())
                    return difference;
            }
            return QString();
        };
        QCOMPARE(sameAsCopies(), QString());

        // Typed on the second line, the gap moves there; grown past its room, the buffer moves
        const long second = line.size() + 1;
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, second, "<b>x</b>");
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, second, wordsThatNeverRepeat(3000000, 17, "", 1000).constData());
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, second + 10, 2000000L);
        QCOMPARE(sameAsCopies(), QString());

        // Drawn with the caret on the second line in both views
        for (QsciScintilla *view : {&views.edited, &views.whole}) {
            view->SendScintilla(Sci::SCI_GOTOPOS, second);
            view->SendScintilla(Sci::SCI_SETCARETLINEVISIBLE, 0L);
            view->SendScintilla(Sci::SCI_SETXOFFSET, 0L);
            view->SendScintilla(Sci::SCI_STYLESETFORE, Sci::STYLE_BRACELIGHT, 0x0000ffL);
            view->SendScintilla(Sci::SCI_STYLESETBACK, Sci::STYLE_BRACELIGHT, 0x00ff00L);
        }
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, views.length(), "terza");
        const long lineHeight = views.edited.SendScintilla(Sci::SCI_TEXTHEIGHT, 0L);
        const auto firstRow = [&](QsciScintilla &view) {
            return view.viewport()->grab(QRect(0, 0, view.viewport()->width(), int(lineHeight))).toImage();
        };
        views.whole.SendScintilla(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_NONE);
        views.whole.SendScintilla(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
        const QImage drawnAfresh = firstRow(views.whole);
        QCOMPARE(firstRow(views.edited), drawnAfresh);

        views.edited.SendScintilla(Sci::SCI_BRACEHIGHLIGHT, 3L, 20L);
        const QImage highlighted = firstRow(views.edited);
        const auto greenAt = [&](long position) {
            const int x = int(views.x(views.edited, position)) + 1;
            return highlighted.pixelColor(x, int(lineHeight) / 2) == QColor(0, 255, 0);
        };
        QVERIFY(greenAt(3) && greenAt(20) && !greenAt(10));
        views.edited.SendScintilla(Sci::SCI_BRACEHIGHLIGHT, -1L, -1L);
        QCOMPARE(firstRow(views.edited), drawnAfresh);
    }

    // Wrapped, a long line is measured in slices too, its rows found on the estimates meanwhile:
    // once measured, the rows are those of the line laid out afresh.
    void aWrappedLineMeasuredInSlicesEndsInTheRowsOfAFreshLayout()
    {
        TwoViews views;
        for (QsciScintilla *view : {&views.edited, &views.whole})
            view->SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
        views.edited.SendScintilla(Sci::SCI_SETTEXT, wordsThatNeverRepeat(400000, 11, "</p><p>", 3).constData());
        views.restyleInRuns(3000);
        const long end = views.length();
        QVERIFY(views.x(views.edited, end) > 0);
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, 10L, "<b>inizio</b> ");
        views.restyle(end / 2, 5000, 2);
        // Rows found at a width changed and back, once the whole line is measured, are the truth
        views.x(views.edited, end);
        views.x(views.whole, end);
        runUntilIdle();
        views.whole.resize(801, 300);
        runUntilIdle();
        views.whole.resize(800, 300);
        runUntilIdle();
        const auto place = [](QsciScintilla &view, long position) {
            return QPoint(int(view.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position) - view.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 0L)),
                          int(view.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position) - view.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, 0L)));
        };
        for (long position = 0; position < end; position = boundary(views.edited, position + 499)) {
            const QPoint got = place(views.edited, position);
            const QPoint wanted = place(views.whole, position);
            QVERIFY2(got.y() == wanted.y() && std::abs(got.x() - wanted.x()) <= 1,
                     qPrintable(QStringLiteral("%1 is at %2,%3, laid out afresh at %4,%5")
                                    .arg(position).arg(got.x()).arg(got.y()).arg(wanted.x()).arg(wanted.y())));
        }
        // The rows the view counts (its scroll range) are the rows the layout shows
        const long rowHeight = views.edited.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL);
        const long rowsShown = (views.edited.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, views.length())
                                - views.edited.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, 0L)) / rowHeight + 1;
        QCOMPARE(views.edited.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL), rowsShown);
        QCOMPARE(views.whole.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL), rowsShown);
    }

    // A page of short lines is wrapped from the lines shown on, the rest a slice at a time while
    // the view is idle; lines cut in pieces whose styles differ only in a bit the wrap ignores.
    // Edited while the slices run, above and below the lines shown, it ends in the rows a fresh
    // wrap of the page gives, the caret on its character and the same line at the top.
    void aPageWrappedInSlicesThroughEditsEndsInTheRowsOfAFreshWrap()
    {
        constexpr int kTwin = 0x80;
        TwoViews views;
        QByteArray page;
        for (int line = 0; line < 1500; ++line)
            page += wordsThatNeverRepeat(60 + line % 7 * 40, quint32(line), "</b> <b>", 6) + "\r\n";
        views.edited.SendScintilla(Sci::SCI_SETTEXT, page.constData());
        for (QsciScintilla *view : {&views.edited, &views.whole}) {
            view->SendScintilla(Sci::SCI_STYLESETFONT, kTwin, "DejaVu Sans");
            view->SendScintilla(Sci::SCI_STYLESETSIZE, kTwin, 10);
            view->SendScintilla(Sci::SCI_SETWRAPIGNOREDSTYLEBITS, kTwin);
        }
        for (long from = 0; from < views.length(); from += 5)
            views.restyle(from, std::min(5L, views.length() - from), from / 5 % 2 ? kTwin : 0);
        const auto lineStart = [&views](long line) { return long(views.edited.SendScintilla(Sci::SCI_POSITIONFROMLINE, line)); };
        const long caret = lineStart(700) + 17;
        views.edited.SendScintilla(Sci::SCI_SETEMPTYSELECTION, caret);
        views.edited.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, 690L);
        runUntilIdle();

        views.edited.SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
        QCoreApplication::processEvents();
        const long lastLine = views.edited.SendScintilla(Sci::SCI_GETLINECOUNT) - 1;
        const long rowsBefore = views.edited.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, lastLine);
        // Above the lines shown: a line added, two joined; below them: text typed, a line deleted
        const char *const added = "<p>una riga in più</p>\r\n";
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, lineStart(20), added);
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, lineStart(41) - 2, 2L);
        QCoreApplication::processEvents();
        views.edited.SendScintilla(Sci::SCI_INSERTTEXT, lineStart(1200) + 3, "parole scritte mentre va a capo ");
        views.edited.SendScintilla(Sci::SCI_DELETERANGE, lineStart(1300), lineStart(1301) - lineStart(1300));
        runUntilIdle();
        // The first slices had not reached the end of the page
        QVERIFY(views.edited.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, lastLine) > rowsBefore + 1000);

        views.whole.SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
        runUntilIdle();
        const long lines = views.edited.SendScintilla(Sci::SCI_GETLINECOUNT);
        QCOMPARE(lines, lastLine);  // one line added, two joined, one deleted
        for (long line = 0; line < lines; ++line) {
            const long rows = views.edited.SendScintilla(Sci::SCI_WRAPCOUNT, line);
            if (rows != views.whole.SendScintilla(Sci::SCI_WRAPCOUNT, line))
                QFAIL(qPrintable(QStringLiteral("line %1 has %2 rows, wrapped afresh %3").arg(line).arg(rows)
                                     .arg(views.whole.SendScintilla(Sci::SCI_WRAPCOUNT, line))));
        }
        QVERIFY(views.whole.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, lines - 1) > 2 * lines);
        QCOMPARE(views.edited.SendScintilla(Sci::SCI_GETCURRENTPOS), caret + long(qstrlen(added)) - 2);
        const long topLine = views.edited.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, views.edited.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
        QCOMPARE(topLine, 690L);
    }

    void changesAcrossLinesAndLineEnds_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<long>("at");
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<long>("deleted");
        QTest::addColumn<bool>("wrapped");

        QTest::newRow("a line break in the line") << QByteArray("uno due tre\r\nquattro") << 4L << QByteArray("\n") << 0L << false;
        QTest::newRow("the line break taken away") << QByteArray("uno due\r\ntre quattro") << 7L << QByteArray() << 2L << false;
        QTest::newRow("LF after the line's CR") << QByteArray("uno due\rtre") << 8L << QByteArray("\n") << 0L << false;
        QTest::newRow("typed just before CR LF") << QByteArray("uno due\r\ntre") << 7L << QByteArray("xyz") << 0L << false;
        QTest::newRow("typed at the end of the last line") << QByteArray("uno\r\ndue") << 8L << QByteArray("<i>") << 0L << false;
        QTest::newRow("before a tab") << QByteArray("a\tb\tc") << 1L << QByteArray("WWW") << 0L << false;

        // A line that outgrows its layout while lines come or go (a line break deleted before it,
        // lines pasted at its end) is laid out in a layout made larger, whose rows once wrapped
        // were written where it had no room for them
        const QByteArray rows = QByteArray("aaaa <b>b</b> ").repeated(10);
        const QByteArray moreRows = QByteArray("cccc <i>d</i> ").repeated(20);
        const QByteArray joined = "<p>x</p>\r\n" + rows + "\r\n" + moreRows;
        const QByteArray letters = QByteArray("abcdefghijklmnopqrstuvwxyz ").repeated(6);
        const QByteArray pasted = "<body>\n" + letters + "\n</body>";
        for (const bool wrapped : {false, true}) {
            const char *const how = wrapped ? ", wrapped" : "";
            QTest::addRow("a line joined to the one before%s", how) << joined << 8L << QByteArray() << 2L << wrapped;
            QTest::addRow("two lines pasted at a line's end%s", how)
                << pasted << long(7 + letters.size()) << QByteArray("uno\r\ndue\r\n") << 0L << wrapped;
        }
    }

    void changesAcrossLinesAndLineEnds()
    {
        QFETCH(QByteArray, page);
        QFETCH(long, at);
        QFETCH(QByteArray, inserted);
        QFETCH(long, deleted);
        QFETCH(bool, wrapped);
        TwoViews views;
        for (QsciScintilla *view : {&views.edited, &views.whole})
            view->SendScintilla(Sci::SCI_SETWRAPMODE, wrapped ? Sci::SC_WRAP_WORD : Sci::SC_WRAP_NONE);
        views.edited.SendScintilla(Sci::SCI_SETTEXT, page.constData());
        views.restyle(0, views.length(), 1);
        QCOMPARE(views.differenceInFirstLine(), QString());
        if (deleted > 0)
            views.edited.SendScintilla(Sci::SCI_DELETERANGE, at, deleted);
        if (!inserted.isEmpty())
            views.edited.SendScintilla(Sci::SCI_INSERTTEXT, at, inserted.constData());
        QCOMPARE(views.differenceInFirstLine(), QString());
        const long lines = views.edited.SendScintilla(Sci::SCI_GETLINECOUNT);
        const long lastStart = views.edited.SendScintilla(Sci::SCI_POSITIONFROMLINE, lines - 1);
        QCOMPARE(views.x(views.edited, views.length()) - views.x(views.edited, lastStart),
                 views.x(views.whole, views.length()) - views.x(views.whole, lastStart));
        long rows = 0;
        for (long line = 0; line < lines; ++line) {
            const long rowsOfLine = views.edited.SendScintilla(Sci::SCI_WRAPCOUNT, line);
            QCOMPARE(rowsOfLine, views.whole.SendScintilla(Sci::SCI_WRAPCOUNT, line));
            rows += rowsOfLine;
        }
        QCOMPARE(rows > lines, wrapped);
    }
};

QTEST_MAIN(TestLongLineLayout)
#include "tst_long_line_layout.moc"
