#include "editor/page_styles.h"

#include "editor/scintilla_messages.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kPointsFloor = 2;
// Scintilla gives inserted text style 0; it always shows the typing colour.
constexpr int kTypingStyle = 0;
// Styles are read and written this many positions at a time: a huge page is never copied whole.
constexpr long kStyleSlice = 1 << 20;
// Scintilla takes colours as 0x00BBGGRR, the same layout as ours.
long scintillaColour(quint32 colour) { return static_cast<long>(colour & 0xFFFFFF); }

// Measured widths kept per byte of long lines. A change to a long line measures only the pieces
// it touched, so the cache serves opening and colouring, when each piece is measured once and
// the pieces met again are found: a minified page has a few tens of thousands of different ones
// per 10 MB (about one piece per 20 bytes), so a slot for every 48 bytes keeps them (one for every
// 96 took colouring a 10 MB line 15% longer, and taking its colours away 40%).
constexpr long kLongLineBytesPerMeasureSlot = 48;
constexpr long kLargestMeasureCache = 1024 * 1024;
// Around an insertion into a long line, this many bytes are cut into pieces again.
constexpr long kRecutReach = 32;
// Scintilla lays the caret's line out at once after each keystroke, to keep the caret in view;
// cutting the typed text afterwards would change its styles and make the paint lay the line out
// a second time. Typed text is left in its run (a few hundred bytes are measured in well under
// a millisecond); a longer insertion, a paste, is cut.
constexpr long kLongestUncutInsertion = 256;
// Painted in syntax colours, a wrapped page leaves a run of one colour this short whole: the
// colours cut the text finer than the pieces, and each cut inside a run was one more run to
// draw at every repaint (a key in a STYLE block repainted its wrapped line in 1.15 ms, 0.97
// whole). Runs left whole are met again less often than pieces: opening the varied 1 MB page
// measures more (160 ms to 175), and the varied line of 10 MB, cut in words, would have taken
// 1.47 times as long to open as without colours, so long lines are cut as before.
constexpr int kWholeColourRun = 8;
static_assert(ColourStylePool::kLast < kTwinStyleBit, "a colour's style and its twin must differ");

} // namespace

PageStyles::PageStyles(const ScintillaMessages &messages, QString fontFamily)
    : m_messages(messages), m_fontFamily(std::move(fontFamily))
{
}

void PageStyles::applyFirstStyles()
{
    applyStyleLook(QsciScintillaBase::STYLE_DEFAULT);
    applyStyleLook(kTypingStyle);
    setStyleAttribute(&StyleCalls::setStyleFore, kTypingStyle, scintillaColour(m_typingColour));
}

void PageStyles::setStyleAttribute(StyleSetter set, int style, long value)
{
    (m_messages.*set)(style, value);
    (m_messages.*set)(style | kTwinStyleBit, value);
}

void PageStyles::setOnEveryStyle(StyleSetter set, long value)
{
    (m_messages.*set)(QsciScintillaBase::STYLE_DEFAULT, value);
    setStyleAttribute(set, kTypingStyle, value);
    for (int style : m_styles.inUse())
        setStyleAttribute(set, style, value);
}

void PageStyles::applyStyleLook(int style)
{
    const QByteArray family = m_fontFamily.toUtf8();
    for (int number : {style, style | kTwinStyleBit})
        m_messages.setStyleFont(number, family.constData());
    setStyleAttribute(&StyleCalls::setStyleSize, style, m_fontSize);
    // The edit control gives its first styles the toolkit's weight in a form of its own (the
    // same look): every style takes the one weight, so all share one font and the measure
    // cache, which keeps widths per font, finds a piece in any colour or twin.
    setStyleAttribute(&StyleCalls::setStyleWeight, style, QsciScintillaBase::SC_WEIGHT_NORMAL);
    setStyleAttribute(&StyleCalls::setStyleBack, style, scintillaColour(m_backgroundColour));
}

int PageStyles::styleFor(quint32 colour)
{
    colour &= 0xFFFFFF;
    if (colour == m_typingColour)
        return kTypingStyle;
    const ColourStylePool::Style style = m_styles.styleFor(colour);
    if (!style.defined) {
        applyStyleLook(style.number);
        setStyleAttribute(&StyleCalls::setStyleFore, style.number, scintillaColour(colour));
    }
    return style.number;
}

void PageStyles::rewriteStyles(const StyleRewrite &rewrite)
{
    const long length = m_messages.length();
    const QList<LineSpan> longLines = longLinesIn(0, length);
    growMeasureCache(longLines);
    rewriteStyleRange(0, length, rewrite, longLines);
}

void PageStyles::rewriteLongLines(long from, long to, const StyleRewrite &rewrite, const std::function<void(long, long)> &between)
{
    const QList<LineSpan> longLines = longLinesIn(from, to);
    growMeasureCache(longLines);
    long shortFrom = from;
    for (const LineSpan &line : longLines) {
        const long lineFrom = std::max<long>(from, line.start);
        const long lineTo = std::min<long>(to, line.end);
        if (between && lineFrom > shortFrom)
            between(shortFrom, lineFrom);
        rewriteStyleRange(lineFrom, lineTo, rewrite, {line});
        shortFrom = lineTo;
    }
    if (between && to > shortFrom)
        between(shortFrom, to);
}

QList<LineSpan> PageStyles::longLinesIn(long from, long to) const
{
    // A wrapped page is wrapped whole in the background after each load and each change of
    // look, every line measured: cut in words, its lines are measured from the pieces kept.
    if (m_messages.wrapsLines())
        return to > from ? QList<LineSpan>{{from, to}} : QList<LineSpan>{};
    // A large range is read whole anyway: its lines are found in the bytes, which is quicker
    // than asking for each of them.
    if (to - from > kShortestCutLine)
        return longLinesOverlapping(m_messages.pageView(), from, to);
    QList<LineSpan> lines;
    const long lastLine = m_messages.lineFromPosition(to);
    for (long line = m_messages.lineFromPosition(from); line <= lastLine; ++line) {
        const long start = m_messages.positionFromLine(line);
        const long end = m_messages.lineEndPosition(line);
        if (end - start > kShortestCutLine && end > from && start < to)
            lines.append({start, end});
    }
    return lines;
}

void PageStyles::growMeasureCache(const QList<LineSpan> &longLines)
{
    qsizetype longBytes = 0;
    for (const LineSpan &line : longLines)
        longBytes += line.length();
    const long wanted = std::clamp<long>(longBytes / kLongLineBytesPerMeasureSlot, kDefaultMeasureCache, kLargestMeasureCache);
    // Each resize empties the cache: it only grows, by steps worth it, until the next load.
    if (wanted > m_measureCacheSize + m_measureCacheSize / 4)
        setMeasureCacheSize(wanted);
}

void PageStyles::setMeasureCacheSize(long entries)
{
    m_messages.setPositionCache(entries);
    m_measureCacheSize = entries;
}

void PageStyles::rewriteStyleRange(long from, long to, const StyleRewrite &rewrite, const QList<LineSpan> &longLines)
{
    const long pageLength = m_messages.length();
    const auto styleAt = [this](long pos) { return char(m_messages.styleAt(pos)); };
    // The styles around each span stored, as they were and as they will be
    std::optional<StylePair> endOfLastSlice;
    if (from > 0)
        endOfLastSlice = StylePair{styleAt(from - 1), styleAt(from - 1)};
    std::optional<StyleStore> pending;
    QByteArray cells(2 * std::min(kStyleSlice, to - from) + 2, Qt::Uninitialized);
    QByteArray styles;
    auto line = longLines.cbegin();
    std::optional<PieceCutter> cutter;  // of *line, from its first part on
    for (long sliceStart = from; sliceStart < to; sliceStart += kStyleSlice) {
        const long sliceEnd = std::min(sliceStart + kStyleSlice, to);
        m_messages.styledText(sliceStart, sliceEnd, cells.data());
        const qsizetype sliceLength = sliceEnd - sliceStart;
        styles.resize(sliceLength);
        char *const sliceStyles = styles.data();
        for (qsizetype i = 0; i < sliceLength; ++i)
            sliceStyles[i] = cells.at(2 * i + 1);
        const QByteArray before = styles;
        // The rewrite sees every style without its twin bit; the long lines are cut afresh.
        for (char &style : styles)
            style = withoutTwinBit(style);
        if (rewrite)
            rewrite(sliceStart, styles);
        for (; line != longLines.cend() && line->start < sliceEnd; ++line, cutter.reset()) {
            const long partStart = std::max<long>(line->start, sliceStart);
            const long partEnd = std::min<long>(line->end, sliceEnd);
            if (!cutter) {
                const bool midLine = partStart > line->start;
                const char styleBefore = midLine ? styleAt(partStart - 1) : char(0);
                const PieceCutter::Ends ends = cutterEnds(*line);
                const bool wholeRuns = m_keepLineCut && ends == PieceCutter::Ends::AtWrapPoints;
                cutter.emplace(styleBefore, ends, wholeRuns ? kWholeColourRun : 0);
            }
            if (partEnd > partStart) {
                cutter->cut(m_messages.rangePointer(partStart, partEnd - partStart), styles.data() + (partStart - sliceStart), partEnd - partStart);
            }
            if (line->end > sliceEnd)
                break;  // the line goes on in the next slice, and so does its cutter
        }
        if (pending)
            storeStyles(*std::exchange(pending, std::nullopt), StylePair{before.front(), styles.front()});
        const StylePair endOfSlice{before.back(), styles.back()};
        if (styles != before) {
            // Only the span that differs is stored: each store makes Scintilla redraw what it covers.
            qsizetype first = 0;
            while (styles.at(first) == before.at(first))
                ++first;
            qsizetype last = styles.size() - 1;
            while (styles.at(last) == before.at(last))
                --last;
            StyleStore store{sliceStart + first, before.sliced(first, last + 1 - first), styles.sliced(first, last + 1 - first),
                             first > 0 ? std::optional(StylePair{before.at(first - 1), styles.at(first - 1)}) : endOfLastSlice};
            if (last + 1 < styles.size())
                storeStyles(store, StylePair{before.at(last + 1), styles.at(last + 1)});
            else
                pending = std::move(store);  // until the style after it is known
        }
        endOfLastSlice = endOfSlice;
    }
    if (pending) {
        const auto after = to < pageLength ? std::optional(styleAt(to)) : std::nullopt;
        storeStyles(*pending, after ? std::optional(StylePair{*after, *after}) : std::nullopt);
    }
}

// Every style of a page has the same font: styles that change exactly where the old ones did
// make the same runs for the edit control to measure, of the same widths.
bool PageStyles::changesStyleWhereItDid(const StyleStore &store, std::optional<StylePair> next)
{
    const QByteArray &was = store.before;
    const QByteArray &will = store.after;
    if (store.previous && (store.previous->before != was.front()) != (store.previous->after != will.front()))
        return false;
    for (qsizetype i = 1; i < was.size(); ++i) {
        if ((was.at(i) != was.at(i - 1)) != (will.at(i) != will.at(i - 1)))
            return false;
    }
    return !next || (was.back() != next->before) == (will.back() != next->after);
}

// Colouring tags changes the style only where a long line's pieces already part: the edit
// control keeps the line's measures, where laying it out again takes a tenth of a second per MB.
void PageStyles::storeStyles(const StyleStore &store, std::optional<StylePair> next)
{
    const bool sameWidths = changesStyleWhereItDid(store, next);
    m_messages.startStyling(store.start);
    m_messages.setStylingEx(store.after.size(), store.after.constData(), sameWidths);
}

PieceCutter::Ends PageStyles::cutterEnds(const LineSpan &line)
{
    if (m_messages.wrapsLines())
        return PieceCutter::Ends::AtWrapPoints;
    if (!m_keepLineCut)
        return sampledEnds(line);
    // A line whose length changed by a 64th or less is sampled nearly where it was.
    const long length = long(line.length());
    if (m_lastLineCut && m_lastLineCut->start == line.start && std::abs(m_lastLineCut->length - length) <= m_lastLineCut->length / 64)
        return m_lastLineCut->ends;
    const PieceCutter::Ends ends = sampledEnds(line);
    m_lastLineCut = LineCut{long(line.start), length, ends};
    return ends;
}

// The samples are read where they lie: asking for the line whole would move the page's gap.
PieceCutter::Ends PageStyles::sampledEnds(const LineSpan &line) const
{
    if (line.length() < 2 * kWordsSample)
        return PieceCutter::Ends::Words;
    const long middle = long(line.start + line.length() / 2);
    constexpr long kSample = long(kWordsSample);
    const QByteArrayView start(m_messages.rangePointer(long(line.start), kSample), kSample);
    const QByteArrayView fromMiddle(m_messages.rangePointer(middle, kSample), kSample);
    return wordsRecur(start, fromMiddle) ? PieceCutter::Ends::Words : PieceCutter::Ends::Evenly;
}

void PageStyles::restyleRuns(int from, int to)
{
    rewriteStyles([from, to](long, QByteArray &styles) {
        std::replace(styles.begin(), styles.end(), char(from), char(to));
    });
}

PageStyles::StyleRewrite PageStyles::runPainter(const std::function<bool(ColourRun &)> &nextRun)
{
    auto run = std::make_shared<ColourRun>();
    auto more = std::make_shared<bool>(nextRun(*run));
    return [this, nextRun, run, more](long sliceStart, QByteArray &styles) {
        const long sliceEnd = sliceStart + styles.size();
        while (*more && run->start < sliceEnd) {
            const char style = char(styleFor(run->colour));
            const long from = std::max<long>(run->start, sliceStart);
            const long to = std::min<long>(run->end, sliceEnd);
            std::fill(styles.begin() + (from - sliceStart), styles.begin() + (to - sliceStart), style);
            if (run->end > sliceEnd)
                break;  // the run goes on in the next slice
            *more = nextRun(*run);
        }
    };
}

void PageStyles::paintRuns(const std::function<bool(ColourRun &)> &nextRun) { rewriteStyles(runPainter(nextRun)); }

void PageStyles::paintRunsIn(long from, long to, const std::function<bool(ColourRun &)> &nextRun)
{
    to = std::min(to, m_messages.length());
    if (to <= from)
        return;
    const QList<LineSpan> longLines = longLinesIn(from, to);
    growMeasureCache(longLines);
    rewriteStyleRange(from, to, runPainter(nextRun), longLines);
}

// A byte a time through a table: a page in syntax colours changes colour every few bytes, and
// a run at a time cost more for each run than its bytes did.
void PageStyles::paintIndexedIn(long from, QByteArrayView indices, const QList<quint32> &colours)
{
    const long to = std::min(from + long(indices.size()), m_messages.length());
    if (to <= from)
        return;
    std::array<char, 256> styleOfIndex{};
    for (qsizetype i = 0; i < std::min<qsizetype>(colours.size(), 256); ++i)
        styleOfIndex[size_t(i)] = char(styleFor(colours.at(i)));
    const auto paintSlice = [&](long sliceStart, QByteArray &styles) {
        const auto *index = reinterpret_cast<const unsigned char *>(indices.data()) + (sliceStart - from);
        char *style = styles.data();
        for (qsizetype i = 0; i < styles.size(); ++i)
            style[i] = styleOfIndex[index[i]];
    };
    const QList<LineSpan> longLines = longLinesIn(from, to);
    if (longLines.isEmpty()) {
        // Short lines have no pieces to cut nor measures to keep, and the edit control compares
        // the styles it is given with its own and redraws only what changed: they are stored
        // as they are painted, without reading the old ones back first (a third of the cost of
        // storing the colours of the 50 MB page).
        QByteArray styles;
        for (long sliceStart = from; sliceStart < to; sliceStart += kStyleSlice) {
            styles.resize(std::min(kStyleSlice, to - sliceStart));
            paintSlice(sliceStart, styles);
            m_messages.startStyling(sliceStart);
            m_messages.setStylingEx(long(styles.size()), styles.constData(), false);
        }
        return;
    }
    growMeasureCache(longLines);
    m_keepLineCut = true;
    rewriteStyleRange(from, to, paintSlice, longLines);
    m_keepLineCut = false;
}

// Short lines take the style at once; in a long line it is written with the line's pieces, so
// a line whose pieces part where they did (its colours taken away) keeps its measures.
void PageStyles::styleRange(long startPos, long endPos, int style)
{
    if (endPos <= startPos)
        return;
    rewriteLongLines(startPos, endPos, [style](long, QByteArray &styles) { styles.fill(char(style)); },
                     [this, style](long from, long to) {
                         m_messages.startStyling(from);
                         m_messages.setStyling(to - from, style);
                     });
}

quint32 PageStyles::colourAt(long pos) const
{
    // Scintilla answers with a signed byte: a twin's number comes back negative.
    const auto style = static_cast<unsigned char>(m_messages.styleAt(pos));
    return static_cast<quint32>(m_messages.styleFore(style)) & 0xFFFFFF;
}

void PageStyles::setTypingColour(quint32 colour)
{
    colour &= 0xFFFFFF;
    if (colour == m_typingColour)
        return;
    // Text already in the typing style keeps its colour under a style of its own.
    const quint32 former = m_typingColour;
    m_typingColour = colour;
    restyleRuns(kTypingStyle, styleFor(former));
    setStyleAttribute(&StyleCalls::setStyleFore, kTypingStyle, scintillaColour(colour));
}

void PageStyles::setBackgroundColour(quint32 colour)
{
    m_backgroundColour = colour & 0xFFFFFF;
    setOnEveryStyle(&StyleCalls::setStyleBack, scintillaColour(m_backgroundColour));
}

void PageStyles::setFontSize(int points)
{
    m_fontSize = std::max(points, kPointsFloor);
    setOnEveryStyle(&StyleCalls::setStyleSize, m_fontSize);
}

void PageStyles::resetMeasureCache()
{
    m_lastLineCut.reset();
    if (m_measureCacheSize != kDefaultMeasureCache)
        setMeasureCacheSize(kDefaultMeasureCache);
}

// Inserted text takes the typing style in one run: where it went into a long line, it is cut
// into pieces with a little of what lies around it.
void PageStyles::cutInsertedText(long from, long to)
{
    if (to - from <= kLongestUncutInsertion)
        return;
    const long length = m_messages.length();
    rewriteLongLines(std::max(0L, from - kRecutReach), std::min(length, to + kRecutReach), {}, {});
}
