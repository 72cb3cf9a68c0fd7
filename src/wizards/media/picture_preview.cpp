#include "wizards/media/picture_preview.h"

#include <QImageReader>

QStringList previewFilePatterns()
{
    QStringList patterns{QStringLiteral("*.gif"), QStringLiteral("*.jpg")};
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const char *extra : {"png", "jpeg"}) {
        if (readable.contains(QByteArray(extra)))
            patterns << QStringLiteral("*.") + QLatin1String(extra);
    }
    return patterns;
}
