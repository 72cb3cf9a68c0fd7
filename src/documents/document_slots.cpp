#include "documents/document_slots.h"

QString UntitledCaption(int slot)
{
    return QStringLiteral("Senza titolo [%1].html").arg(slot);
}
