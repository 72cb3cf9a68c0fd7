// The edit control's squiggles under misspelled words, and the stretches of the page worth
// spelling: an indicator, as the tag marks are, so the page's colours and layout stay.
#include "editor/edit_control.h"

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

void EditControl::showSpellingMarks(HeldStretch within, const QList<HeldStretch> &marks)
{
    const long length = sci().length();
    const long from = std::clamp<long>(long(within.first), 0, length);
    const long to = std::clamp<long>(long(within.second), from, length);
    sci().setIndicatorStyle(kSpellingIndicator, QsciScintillaBase::INDIC_SQUIGGLE);
    sci().setIndicatorFore(kSpellingIndicator, long(kSquiggleColour));
    sci().setIndicatorCurrent(kSpellingIndicator);
    sci().indicatorClearRange(from, to - from);
    for (const HeldStretch &mark : marks)
        if (mark.first >= from && mark.second <= to && mark.first < mark.second)
            sci().indicatorFillRange(long(mark.first), long(mark.second - mark.first));
}

QList<EditControl::HeldStretch> EditControl::spellingMarks() const
{
    QList<HeldStretch> marks;
    const long length = sci().length();
    for (long pos = 0; pos < length;) {
        const long end = sci().indicatorEnd(kSpellingIndicator, pos);
        if (end <= pos)
            break;
        if (sci().indicatorValueAt(kSpellingIndicator, pos))
            marks.append({pos, end});
        pos = end;
    }
    return marks;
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
    const long firstLine = sci().docLineFromVisible(sci().firstVisibleLine());
    long lastLine = firstLine;
    for (long row = 0; row <= rows; ++row) {
        const int y = int(row) * rowHeight + rowHeight / 2;
        const long left = sci().positionFromPoint(0, y);
        const long right = sci().positionFromPoint(width, y);
        const long line = sci().lineFromPosition(left);
        lastLine = std::max(lastLine, line);
        if (sci().lineLength(line) <= kLongestSpelledLine)
            continue;
        const long lineStart = sci().positionFromLine(line);
        const long lineEnd = sci().lineEndPosition(line);
        stretches.append({std::max(lineStart, left - kAroundShown), std::min(lineEnd, std::max(left, right) + kAroundShown)});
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
