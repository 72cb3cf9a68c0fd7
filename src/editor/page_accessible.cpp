#include "editor/page_accessible.h"

#include "editor/page_scintilla.h"

#include <algorithm>

PageAccessible::PageAccessible(PageScintilla *page) : QAccessibleWidget(page, QAccessible::EditableText) {}

QAccessibleInterface *PageAccessible::make(const QString &, QObject *object)
{
    if (auto *page = dynamic_cast<PageScintilla *>(object))
        return new PageAccessible(page);
    return nullptr;
}

PageScintilla &PageAccessible::page() const { return *static_cast<PageScintilla *>(widget()); }

// Keys the page has gathered were pressed before the question: they are carried out first.
long PageAccessible::send(unsigned int msg, unsigned long wParam, long lParam) const
{
    page().applyGatheredKeys();
    return page().SendScintilla(msg, wParam, lParam);
}

long PageAccessible::length() const { return send(QsciScintillaBase::SCI_GETLENGTH); }

void *PageAccessible::interface_cast(QAccessible::InterfaceType type)
{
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
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (selectionIndex != 0 || start == end)
        return;
    *startOffset = page().host().offsetOfPosition(start);
    *endOffset = page().host().offsetOfPosition(end);
}

int PageAccessible::selectionCount() const
{
    return send(QsciScintillaBase::SCI_GETSELECTIONSTART) != send(QsciScintillaBase::SCI_GETSELECTIONEND) ? 1 : 0;
}

void PageAccessible::select(long anchor, long caret)
{
    send(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    page().host().notifyIfMoved();
}

// The page holds one selection: adding one replaces it.
void PageAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void PageAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    const long caret = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    select(caret, caret);
}

void PageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const PageHost &host = page().host();
    select(host.positionOfOffset(startOffset), host.positionOfOffset(endOffset));
}

int PageAccessible::cursorPosition() const
{
    return page().host().offsetOfPosition(send(QsciScintillaBase::SCI_GETCURRENTPOS));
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
    const long end = host.positionOfOffset(std::max(endOffset, startOffset));
    return textOf({start, end}, nullptr, nullptr);
}

QString PageAccessible::textOf(Span span, int *startOffset, int *endOffset) const
{
    if (startOffset) {
        *startOffset = page().host().offsetOfPosition(span.start);
        *endOffset = page().host().offsetOfPosition(span.end);
    }
    if (span.end <= span.start)
        return QString();
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(span.start), span.end - span.start));
    return QString::fromUtf8(bytes, span.end - span.start);
}

PageAccessible::Span PageAccessible::lineAt(long pos) const
{
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = std::max(start, send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1)));
    if (end - start <= kLongestSpokenLine)
        return {start, end};
    // The part holding `pos`; parts end at character boundaries, so one may be a few bytes short.
    const auto boundary = [&](long at) {
        return at >= end ? end : send(QsciScintillaBase::SCI_POSITIONBEFORE, static_cast<unsigned long>(at + 1));
    };
    // At the page's end, the part holding its last character.
    const long at = std::min(pos, end - 1);
    const long part = (at - start) / kLongestSpokenLine;
    Span span{boundary(start + part * kLongestSpokenLine), boundary(start + (part + 1) * kLongestSpokenLine)};
    if (at >= span.end)
        span = {span.end, boundary(start + (part + 2) * kLongestSpokenLine)};
    return span;
}

PageAccessible::Span PageAccessible::unitAt(long pos, QAccessible::TextBoundaryType boundary) const
{
    const long total = length();
    switch (boundary) {
    case QAccessible::CharBoundary:
        return pos >= total ? Span{total, total} : Span{pos, send(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(pos))};
    case QAccessible::WordBoundary: {
        if (total == 0)
            return {0, 0};
        // A run of characters of one kind: a word, the blanks between words, or punctuation.
        const long at = pos < total ? pos : send(QsciScintillaBase::SCI_POSITIONBEFORE, static_cast<unsigned long>(total));
        const long after = send(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(at));
        return {send(QsciScintillaBase::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(after), 0),
                send(QsciScintillaBase::SCI_WORDENDPOSITION, static_cast<unsigned long>(at), 0)};
    }
    case QAccessible::NoBoundary:
        return {0, total};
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
    const long before = send(QsciScintillaBase::SCI_POSITIONBEFORE, static_cast<unsigned long>(at.start));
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
    const long x = send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos);
    const long y = send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos);
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long height = send(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line));
    const long next = send(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(pos));
    // A character at a line's end (or the page's) has no width of its own: it is given one.
    long width = 0;
    if (next > pos && send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, next) == y)
        width = send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, next) - x;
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
    const long pos = send(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINTCLOSE, static_cast<unsigned long>(local.x()), local.y());
    return pos < 0 ? -1 : page().host().offsetOfPosition(pos);
}

void PageAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const PageHost &host = page().host();
    send(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(host.positionOfOffset(endIndex)),
         host.positionOfOffset(startIndex));
}
