/*
 * Answers assistive technology's questions about a page by putting them to the edit control at the
 * moment they are asked. Qt speaks in text offsets and the control in byte positions, so a
 * question's offsets are turned into positions by the page's host, and results are turned back the
 * same way. Reading by unit goes from offset to position, then through unitAt to a span, and
 * textOf makes both the string and the reported offsets. Changes of caret and selection all end in
 * select.
 */
#include "editor/page_accessible.h"

#include "editor/page_scintilla.h"
#include "editor/scintilla_messages.h"

#include <algorithm>

PageAccessible::PageAccessible(PageScintilla *page) : QAccessibleWidget(page, QAccessible::EditableText) {}

QAccessibleInterface *PageAccessible::make(const QString &, QObject *object)
{
    // Qt may offer any object here; null leaves it to another factory or to Qt's own.
    if (auto *page = dynamic_cast<PageScintilla *>(object))
        return new PageAccessible(page);
    return nullptr;
}

// The cast holds because the constructor takes nothing but a PageScintilla as the widget.
PageScintilla &PageAccessible::page() const { return *static_cast<PageScintilla *>(widget()); }

ScintillaMessages PageAccessible::sci() const { return ScintillaMessages(page()); }

long PageAccessible::length() const { return sci().length(); }

void *PageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is a second base with its own address, and a void pointer cannot be
    // adjusted later, so the cast must come first.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString PageAccessible::text(QAccessible::Text t) const
{
    // The text itself is read through the text interface, a part at a time: as a value it would
    // be copied whole at every question.
    if (t == QAccessible::Value)
        return QString();
    return QAccessibleWidget::text(t);
}

// Selection and caret.

void PageAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    const long start = sci().selectionStart();
    const long end = sci().selectionEnd();
    if (selectionIndex != 0 || start == end)
        return;
    *startOffset = page().host().offsetOfPosition(start);
    *endOffset = page().host().offsetOfPosition(end);
}

int PageAccessible::selectionCount() const
{
    return sci().selectionStart() != sci().selectionEnd() ? 1 : 0;
}

void PageAccessible::select(long anchor, long caret)
{
    // The selection is set before the host is told, so the host finds the new caret when it looks.
    sci().setSelection(anchor, caret);
    page().host().notifyIfMoved();
}

// The page holds one selection: adding one replaces it.
void PageAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void PageAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // The selection collapses onto the caret, not the anchor, so the caret stays where it is.
    const long caret = sci().currentPos();
    select(caret, caret);
}

void PageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const PageHost &host = page().host();
    // The start becomes the anchor and the end the caret.
    select(host.positionOfOffset(startOffset), host.positionOfOffset(endOffset));
}

int PageAccessible::cursorPosition() const
{
    return page().host().offsetOfPosition(sci().currentPos());
}

void PageAccessible::setCursorPosition(int position)
{
    const long pos = page().host().positionOfOffset(position);
    select(pos, pos);
}

// Text.

int PageAccessible::characterCount() const { return page().host().characterCount(); }

QString PageAccessible::text(int startOffset, int endOffset) const
{
    const PageHost &host = page().host();
    const long start = host.positionOfOffset(std::max(startOffset, 0));
    // An end before the start is raised to it: (10, 4) is read as (10, 10) and gives an empty
    // string.
    const long end = host.positionOfOffset(std::max(endOffset, startOffset));
    return textOf({start, end}, nullptr, nullptr);
}

QString PageAccessible::textOf(Span span, int *startOffset, int *endOffset) const
{
    // The two pointers come together or are both null. They are filled before the empty check, so
    // an empty span still reports its place.
    if (startOffset) {
        *startOffset = page().host().offsetOfPosition(span.start);
        *endOffset = page().host().offsetOfPosition(span.end);
    }
    if (span.end <= span.start)
        return QString();
    // The length is in bytes, so a span must start and end between characters or the UTF-8 would
    // be cut in the middle of one.
    return QString::fromUtf8(sci().rangePointer(span.start, span.end - span.start), span.end - span.start);
}

PageAccessible::Span PageAccessible::lineAt(long pos) const
{
    const long line = sci().lineFromPosition(pos);
    const long start = sci().positionFromLine(line);
    // A line runs to the start of the next, so its line break belongs to it.
    const long end = std::max(start, sci().positionFromLine(line + 1));
    if (end - start <= kLongestSpokenLine)
        return {start, end};
    // The part holding `pos`; parts end at character boundaries, so one may be a few bytes short.
    const auto boundary = [&](long at) {
        // Stepping back from one byte further gives the start of the character holding `at`, or
        // `at` itself if one starts there. With a three-byte character at 4095, boundary(4096) is
        // 4095.
        return at >= end ? end : sci().positionBefore(at + 1);
    };
    // At the page's end, the part holding its last character.
    const long at = std::min(pos, end - 1);
    // In a line starting at 0, position 10000 falls in part 2, from 8192 to 12288.
    const long part = (at - start) / kLongestSpokenLine;
    Span span{boundary(start + part * kLongestSpokenLine), boundary(start + (part + 1) * kLongestSpokenLine)};
    // The end may have moved back past `at`: in the example of the character at 4095, part 0 ends
    // there, so position 4095 belongs to the next part.
    if (at >= span.end)
        span = {span.end, boundary(start + (part + 2) * kLongestSpokenLine)};
    return span;
}

PageAccessible::Span PageAccessible::unitAt(long pos, QAccessible::TextBoundaryType boundary) const
{
    const long total = length();
    switch (boundary) {
    case QAccessible::CharBoundary:
        return pos >= total ? Span{total, total} : Span{pos, sci().positionAfter(pos)};
    case QAccessible::WordBoundary: {
        if (total == 0)
            return {0, 0};
        // A run of characters of one kind: a word, the blanks between words, or punctuation.
        const long at = pos < total ? pos : sci().positionBefore(total);
        // The search backwards judges by the character before its starting point, so it starts
        // after this one. In "ab cd" at 3, it starts from 4 and finds 3; from 3 it would find the
        // blank at 2.
        const long after = sci().positionAfter(at);
        return {sci().wordStartPosition(after, 0),
                sci().wordEndPosition(at, 0)};
    }
    case QAccessible::NoBoundary:
        return {0, total};
    // Sentences and paragraphs are answered as lines, and so share the limit on length.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        break;
    }
    return lineAt(pos);
}

QString PageAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    const long pos = page().host().positionOfOffset(std::max(offset, 0));
    return textOf(unitAt(pos, boundaryType), startOffset, endOffset);
}

QString PageAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    const long pos = page().host().positionOfOffset(std::max(offset, 0));
    const Span at = unitAt(pos, boundaryType);
    if (at.start <= 0 || boundaryType == QAccessible::NoBoundary)
        return textOf({0, 0}, startOffset, endOffset);
    // The last character before this unit lies in the previous one, whose whole span unitAt then
    // finds.
    const long before = sci().positionBefore(at.start);
    return textOf(unitAt(before, boundaryType), startOffset, endOffset);
}

QString PageAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    const long pos = page().host().positionOfOffset(std::max(offset, 0));
    const Span at = unitAt(pos, boundaryType);
    const long total = length();
    if (at.end >= total || boundaryType == QAccessible::NoBoundary)
        return textOf({total, total}, startOffset, endOffset);
    // Units touch, so the end of this one is the first position of the next.
    return textOf(unitAt(at.end, boundaryType), startOffset, endOffset);
}

// The page carries no attributes of its own: one run, empty, covers it all.
QString PageAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

// Places on the screen.

QRect PageAccessible::characterRect(int offset) const
{
    const long pos = page().host().positionOfOffset(std::max(offset, 0));
    const long x = sci().pointXFromPosition(pos);
    const long y = sci().pointYFromPosition(pos);
    const long line = sci().lineFromPosition(pos);
    const long height = sci().textHeight(line);
    const long next = sci().positionAfter(pos);
    // A character at a line's end (or the page's) has no width of its own: it is given one.
    long width = 0;
    // Past a line break or a wrap the next position is on another row, and its x says nothing of
    // this character's width.
    if (next > pos && sci().pointYFromPosition(next) == y)
        width = sci().pointXFromPosition(next) - x;
    if (width <= 0)
        width = std::max(1L, height / 2);
    const QPoint topLeft = page().viewport()->mapToGlobal(QPoint(int(x), int(y)));
    return QRect(topLeft, QSize(int(width), int(height)));
}

int PageAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = page().viewport()->mapFromGlobal(point);
    if (!page().viewport()->rect().contains(local))
        return -1;
    // The result is negative when no character is near the point.
    const long pos = sci().charPositionFromPointClose(local.x(), local.y());
    return pos < 0 ? -1 : page().host().offsetOfPosition(pos);
}

void PageAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const PageHost &host = page().host();
    // The start goes last, as the end Scintilla favours when the range does not fit in the window.
    sci().scrollRange(host.positionOfOffset(endIndex), host.positionOfOffset(startIndex));
}
