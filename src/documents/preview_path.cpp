#include "documents/preview_path.h"

bool isUntitledCaption(const QString &caption)
{
    return caption.left(12) == QLatin1String("Senza titolo");
}

QString previewFilePath(const QString &caption, QChar separator)
{
    // p counts from 1; the search for the next separator starts at position p + 1, which is
    // index p counting from 0.
    qsizetype p = 1;
    for (qsizetype q = caption.indexOf(separator, p); q >= 0; q = caption.indexOf(separator, p))
        p = q + 1;
    return caption.left(p) + QLatin1String("$temp.htm");
}
