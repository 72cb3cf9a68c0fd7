/*
 * Edits a copy of the chosen phrase, since replace() works in place.
 */
#include "system/count_text.h"

QString forCount(qint64 count, const QString &one, const QString &many)
{
    QString text = count == 1 ? one : many;
    return text.replace(QLatin1String("%n"), QString::number(count));
}
