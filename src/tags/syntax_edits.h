#pragma once

#include "editor/split_bytes.h"
#include "tags/syntax_scanner.h"

#include <vector>

// Follows a page's changes and names the classes of what they changed: the page is read again
// from the last scanner state kept before a change (kept every KB) until, past the change,
// the scanner stands at a kept place in the state it had there before. From there on nothing
// changes, so nothing is read; a change that turns the rest of the page into a comment is read
// to the end, in slices. Only what is wanted (the part of the page shown) need be read: the
// bytes from `colouredEnd()` on have not been read yet, and are read when they are wanted, on
// from the state kept there; a change among them only moves that end.
class SyntaxEdits {
public:
    // The classes of the bytes a call read, a SyntaxClass a byte, of the bytes from `from` on.
    struct ReadClasses {
        qsizetype from = 0;
        qsizetype count = 0;
        std::vector<char> bytes;  // at least `count` long, kept from call to call
    };
    static constexpr qsizetype kKeptEvery = 1024;

    // The whole page is to be read again, from its start.
    void restart();
    // Before `length` bytes go in at `pos`.
    void inserting(qsizetype pos, qsizetype length);
    // Before the bytes [pos, pos + length) go.
    void deleting(qsizetype pos, qsizetype length);
    // Reads what the changes told since the last call affect, in the text as it is now, and
    // what is not read yet before `wanted`, and leaves its classes in `read` (none when nothing
    // was to be read); stops after about `budget` bytes, and past `wanted` at the first kept
    // place: what lies after it is left to be read when wanted. Answers whether some is left
    // before `wanted`. A byte each, written as read: a page in syntax colours changes class
    // every few bytes, and a call for each run cost a sixth of the reading.
    bool colour(const SplitBytes &text, qsizetype budget, qsizetype wanted, ReadClasses &read);
    // Whether some before `wanted` (at most the page's size) is still to be read.
    bool pending(qsizetype wanted) const { return m_dirty || m_colouredEnd < wanted; }
    // Where the bytes not read yet begin.
    qsizetype colouredEnd() const { return m_colouredEnd; }
    // The bytes of states kept, for the memory a page's colours take.
    qsizetype keptBytes() const { return qsizetype(m_kept.capacity() * sizeof(Kept)); }

private:
    struct Kept {
        qsizetype pos;
        SyntaxState state;
    };
    void include(qsizetype from, qsizetype to);
    bool nearColoured(qsizetype pos) const;
    // The kept places after a change move by it only when next met: those from `m_step` on are
    // `m_stepDelta` further than they say. Changes made in order of position, as a replace makes
    // them by the thousand, so move each place once.
    qsizetype keptAt(std::size_t index) const;
    std::size_t firstKeptFrom(qsizetype pos) const;
    void moveStep(std::size_t index);

    std::vector<Kept> m_kept;  // in order of position
    std::size_t m_step = 0;
    qsizetype m_stepDelta = 0;
    bool m_dirty = false;
    qsizetype m_from = 0;
    qsizetype m_to = 0;
    // `m_from` is a kept place where the last call stopped, with no change since: the next
    // starts there.
    bool m_resumesAtFrom = false;
    // No state is kept at or after it, bar one at it.
    qsizetype m_colouredEnd = 0;
};
