#pragma once

#include <QAccessibleWidget>

class PageScintilla;
class ScintillaMessages;

// What assistive technology reads of a page: an editable, multi-line text with its caret and
// selection, named by its document window's caption. Every answer is worked out around the
// place asked about, from the edit control's own positions, so asking at the end of a page of
// many MB costs no more than asking at its start.
//
// A line longer than kLongestSpokenLine bytes is given in parts of that many bytes, counted from
// the line's start: a reader asking for "the line" of a minified page gets the part around the
// caret, not megabytes of text.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    static constexpr long kLongestSpokenLine = 4096;

    explicit PageAccessible(PageScintilla *page);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Makes the page's accessible object; registered once for every page.
    static QAccessibleInterface *make(const QString &className, QObject *object);

private:
    struct Span {
        long start = 0;
        long end = 0;
    };
    PageScintilla &page() const;
    // Keys the page has gathered were pressed before the question: they are carried out first.
    ScintillaMessages sci() const;
    long length() const;
    // The unit of `boundary` holding the character at `pos` (at the page's end, the last one).
    Span unitAt(long pos, QAccessible::TextBoundaryType boundary) const;
    Span lineAt(long pos) const;
    QString textOf(Span span, int *startOffset, int *endOffset) const;
    void select(long anchor, long caret);
};
