// The edit control's squiggles under misspelled words, and the stretches of the page worth
// spelling: an indicator, as the tag marks are, so the page's colours and layout stay.
#include "editor/edit_control.h"
#include "editor/indicator_marks.h"

#include "editor/page_scintilla.h"
#include "editor/scintilla_messages.h"

#include <algorithm>

namespace {

// The next indicator after the tag marks' two.
constexpr int kSpellingIndicator = 10;
constexpr quint32 kSquiggleColour = 0x0000D0; // red, as 0x00BBGGRR
// Of a long line, this much on either side of what is shown is spelled as well.
constexpr long kAroundShown = 4 * 1024;

} // namespace

void EditControl::noteChangedStretch(long position, long length, bool inserting)
{
    auto &[from, to] = m_changing;
    const qsizetype pos = position;
    const qsizetype len = length;
    if (from < 0) {
        m_changing = {pos, inserting ? pos + len : pos};
    } else if (inserting) {
        from = std::min(from, pos);
        to = std::max(to >= pos ? to + len : to, pos + len);
    } else {
        // Where a position before the deletion stands after it.
        const auto moved = [&](qsizetype p) { return p <= pos ? p : p >= pos + len ? p - len : pos; };
        from = std::min(moved(from), pos);
        to = std::max(moved(to), from);
    }
}

void EditControl::showSpellingMarks(HeldStretch within, const QList<HeldStretch> &marks)
{
    const long length = sci().length();
    const long from = std::clamp<long>(long(within.first), 0, length);
    const long to = std::clamp<long>(long(within.second), from, length);
    // Changing an indicator lays its line out again, which on a line of some MB is slow: what
    // already shows is left alone.
    if (indicatorMarksWithin(sci(), kSpellingIndicator, from, to) == marks)
        return;
    // Setting an indicator's look lays every line out again: once per page.
    if (sci().indicatorStyle(kSpellingIndicator) != QsciScintillaBase::INDIC_SQUIGGLE) {
        sci().setIndicatorStyle(kSpellingIndicator, QsciScintillaBase::INDIC_SQUIGGLE);
        sci().setIndicatorFore(kSpellingIndicator, long(kSquiggleColour));
    }
    sci().setIndicatorCurrent(kSpellingIndicator);
    sci().indicatorClearRange(from, to - from);
    for (const HeldStretch &mark : marks)
        if (mark.first >= from && mark.second <= to && mark.first < mark.second)
            sci().indicatorFillRange(long(mark.first), long(mark.second - mark.first));
}

QList<EditControl::HeldStretch> EditControl::spellingMarks() const
{
    return indicatorMarksWithin(sci(), kSpellingIndicator, 0, sci().length());
}

EditControl::HeldStretch EditControl::spellingStretchAround(qsizetype from, qsizetype to) const
{
    const long length = sci().length();
    const long start = std::clamp<long>(long(from), 0, length);
    const long end = std::clamp<long>(long(to), start, length);
    const long firstLine = sci().lineFromPosition(start);
    const long lastLine = sci().lineFromPosition(end);
    const long lineStart = sci().positionFromLine(firstLine);
    const long lineEnd = sci().lineEndPosition(lastLine);
    return {start - lineStart > kLongestSpelledLine ? start - kAroundShown : lineStart,
            lineEnd - end > kLongestSpelledLine ? end + kAroundShown : lineEnd};
}

bool EditControl::hasSpellingMarkAt(qsizetype pos) const
{
    return pos >= 0 && pos < sci().length() && sci().indicatorValueAt(kSpellingIndicator, long(pos)) != 0;
}

QList<EditControl::HeldStretch> EditControl::spellingStretches() const
{
    QList<HeldStretch> stretches;
    const long length = sci().length();
    const long lines = sci().lineCount();
    const long rows = std::max<long>(1, sci().linesOnScreen());
    const int rowHeight = std::max(1, int(sci().textHeight(0)));
    const int width = m_sci->viewport()->width();
    const auto wholeLine = [&](long line) {
        if (line >= 0 && line < lines && sci().lineLength(line) <= kLongestSpelledLine)
            stretches.append({sci().positionFromLine(line), sci().lineEndPosition(line)});
    };
    // The rows shown: of a long line only what they show, of a short one all of it.
    // Where on the screen a position stands is asked only of a long line, and there the caret
    // comes first: the view follows it, and its place is known without laying the line out anew.
    const long caret = sci().currentPos();
    const long caretX = sci().pointXFromPosition(caret);
    const long caretLine = sci().lineFromPosition(caret);
    const bool caretShown = caretX >= 0 && caretX <= width;
    const long firstRow = sci().firstVisibleLine();
    const long firstLine = sci().docLineFromVisible(firstRow);
    long lastLine = firstLine;
    for (long row = 0; row <= rows; ++row) {
        const long line = sci().docLineFromVisible(firstRow + row);
        if (line >= lines)
            break;
        lastLine = std::max(lastLine, line);
        if (sci().lineLength(line) <= kLongestSpelledLine)
            continue;
        const long lineStart = sci().positionFromLine(line);
        const long lineEnd = sci().lineEndPosition(line);
        long left = caret;
        long right = caret;
        if (line != caretLine || !caretShown) {
            const int y = int(row) * rowHeight + rowHeight / 2;
            left = sci().positionFromPoint(0, y);
            right = std::max(left, sci().positionFromPoint(width, y));
        }
        stretches.append({std::max(lineStart, left - kAroundShown), std::min(lineEnd, right + kAroundShown)});
    }
    for (long line = std::max<long>(0, firstLine - rows); line <= std::min(lines - 1, lastLine + rows); ++line)
        wholeLine(line);
    std::sort(stretches.begin(), stretches.end());
    QList<HeldStretch> merged;
    for (const HeldStretch &stretch : stretches) {
        if (stretch.second > length || stretch.first >= stretch.second)
            continue;
        if (!merged.isEmpty() && stretch.first <= merged.last().second + 2)
            merged.last().second = std::max(merged.last().second, stretch.second);
        else
            merged.append(stretch);
    }
    return merged;
}

qsizetype EditControl::heldPositionAt(const QPoint &globalPos) const
{
    const QPoint at = m_sci->viewport()->mapFromGlobal(globalPos);
    return qsizetype(sci().charPositionFromPointClose(at.x(), at.y()));
}
