/*
 * Puts the slot number into the caption of an untitled page.
 */
#include "documents/document_slots.h"

QString untitledCaption(int slot)
{
    return QStringLiteral("Senza titolo [%1].html").arg(slot);
}
