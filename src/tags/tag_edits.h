#pragma once

#include "editor/split_bytes.h"
#include "tags/tag_span_runs.h"

#include <QByteArrayView>

#include <optional>

// Follows the changes of a page's bytes to tell which span of it must be coloured again so that
// it shows what the tag colouring would paint now: the bytes inserted, and where a "<" or ">"
// came or went, what follows up to the next ">" and the stretch between the old and the new
// last "<" or ">". Nothing else changes colour, so nothing else is read.
class TagEdits {
public:
    struct Span {
        qsizetype from = 0;
        qsizetype to = 0;
    };

    // The whole of `text` is to be coloured, with its marks found afresh.
    void restart(const SplitBytes &text);
    // Before `bytes` go in at `pos`.
    void inserting(qsizetype pos, QByteArrayView bytes);
    // Before the bytes [pos, pos + length) of `text` go.
    void deleting(const SplitBytes &text, qsizetype pos, qsizetype length);
    // Before `length` bytes not told go in at `pos`: they are read once they are in.
    void insertingUnread(qsizetype pos, qsizetype length);

    // The span of `text` (as it is now, after the changes told) to colour again, or none; the
    // changes are forgotten.
    std::optional<Span> take(const SplitBytes &text);
    // The marks of the text as it is after the changes taken.
    TagMarks marks() const { return m_marks; }

private:
    // Adds [from, to) to what is to be coloured.
    void include(qsizetype from, qsizetype to);
    // Moves what is to be coloured over an insertion and adds the inserted bytes to it.
    void includeInserted(qsizetype pos, qsizetype length);
    // Moves a mark or the span's ends over an insertion of `length` bytes at `pos`.
    static qsizetype shiftedForInsert(qsizetype at, qsizetype pos, qsizetype length);
    void markMoved(qsizetype &mark, qsizetype moved);

    TagMarks m_marks;
    // Marks lost with the bytes that held them, found again by take().
    bool m_openLost = true;
    bool m_closeLost = true;
    bool m_dirty = false;
    qsizetype m_from = 0;
    qsizetype m_to = 0;
    // A "<" or ">" came or went: what follows the changed bytes may change colour too.
    bool m_structural = false;
    // Bytes went in that were not told; they lie within the span.
    bool m_unread = false;
};
