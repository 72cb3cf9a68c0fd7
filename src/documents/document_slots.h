#pragma once

#include <QString>

// The state of one document slot. Modified: 1 when the text changed since it was created,
// loaded or saved. Closed: -1 when the slot's window was closed and the slot is free.
struct DocState {
    qint16 Modified = 0;
    qint16 Closed = 0;
};

// What the slot functions read of a slot: here a DocState itself; a table of pages gives its
// own (page.h).
inline const DocState &docStateOf(const DocState &state) { return state; }

// Over a table of slots (a vector of DocState, or of what docStateOf reads one of):
// the first slot from 1 whose window was closed; when none is, the table grows by one slot,
// left as a new element is.
template <typename Table>
int FindFreeDocumentSlot(Table &table)
{
    for (qsizetype k = 1; k < qsizetype(table.size()); ++k) {
        if (docStateOf(table[k]).Closed != 0)
            return int(k);
    }
    table.resize(table.size() + 1);
    return int(table.size()) - 1;
}
// The slot of a new window: with no window open the table shrinks back to slots 0 and 1 and
// slot 1 is taken; otherwise FindFreeDocumentSlot. Slot 0 is never used.
template <typename Table>
int takeDocumentSlot(Table &table, int documentCount)
{
    if (documentCount == 0) {
        table.resize(2);
        return 1;
    }
    return FindFreeDocumentSlot(table);
}
// "Senza titolo [k].html"
QString untitledCaption(int slot);
