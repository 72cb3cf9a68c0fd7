#include "system/dropped_files.h"

#include <QMimeData>
#include <QUrl>

QList<NamedFile> droppedFiles(const QMimeData &data)
{
    QList<NamedFile> files;
    if (!data.hasUrls())
        return files;
    for (const QUrl &url : data.urls()) {
        if (!url.isLocalFile() || (!url.host().isEmpty() && url.host() != QLatin1String("localhost")))
            continue;
        // The path's own bytes: decoding the URL to text would put U+FFFD for bytes that are not text.
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!bytes.isEmpty())
            files.append(namedFileFromBytes(bytes, QByteArray("/")));
    }
    return files;
}
