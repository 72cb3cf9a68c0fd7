#pragma once

#include <QString>
#include <QVector>

// The state of one document slot. Modified: 1 when the text changed since it was created,
// loaded or saved. Closed: -1 when the slot's window was closed and the slot is free.
struct DocState {
    qint16 Modified = 0;
    qint16 Closed = 0;
};

// The first slot from 1 whose window was closed; when none is, the table grows by one slot.
int FindFreeDocumentSlot(QVector<DocState> &states);
// The slot of a new window: with no window open the table shrinks back to slots 0 and 1 and
// slot 1 is taken; otherwise FindFreeDocumentSlot. Slot 0 is never used.
int TakeDocumentSlot(QVector<DocState> &states, int documentCount);
// "Senza titolo [k].html"
QString UntitledCaption(int slot);
