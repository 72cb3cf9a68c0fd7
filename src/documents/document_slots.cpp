/*
 * Hands out slot numbers, reusing those of closed windows, and builds untitled captions from them.
 */
#include "documents/document_slots.h"

int FindFreeDocumentSlot(QVector<DocState> &states)
{
    for (int k = 1; k < states.size(); ++k) {
        if (states.at(k).Closed != 0)
            return k;
    }
    states.append(DocState{});
    return static_cast<int>(states.size()) - 1;
}

int TakeDocumentSlot(QVector<DocState> &states, int documentCount)
{
    if (documentCount == 0) {
        // Slot 1 may keep its old state here; NewDocument resets it.
        states.resize(2);
        return 1;
    }
    return FindFreeDocumentSlot(states);
}

QString UntitledCaption(int slot)
{
    return QStringLiteral("Senza titolo [%1].html").arg(slot);
}
