/*
 * Decodes a picture file into a preview of bounded size while remembering the file's own
 * dimensions, and lists the file patterns to offer.
 */
#include "wizards/media/picture_file.h"

#include <QImageReader>

std::optional<PicturePreview> LoadPicturePreview(const QString &path)
{
    QImageReader reader(path);
    reader.setAllocationLimit(kPreviewDecodeLimitMB);
    if (!reader.canRead())
        return std::nullopt;
    // The size is asked before decoding because the scaled size must be set before read(); a
    // format that cannot report it is refused.
    const QSize pixelSize = reader.size();
    if (!pixelSize.isValid() || pixelSize.isEmpty())
        return std::nullopt;
    if (pixelSize.width() > kPreviewBound.width() || pixelSize.height() > kPreviewBound.height()) {
        // JPEG decodes straight at the smaller size; other formats decode whole and are then
        // scaled, within the allocation limit.
        reader.setScaledSize(pixelSize.scaled(kPreviewBound, Qt::KeepAspectRatio));
    }
    QImage preview = reader.read();
    if (preview.isNull())
        return std::nullopt;
    // The size returned is the file's own, which differs from the preview's once it was scaled
    // down.
    return PicturePreview{pixelSize, std::move(preview)};
}

QStringList PreviewFilePatterns()
{
    QStringList patterns{QStringLiteral("*.gif"), QStringLiteral("*.jpg")};
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const char *extra : {"png", "jpeg"}) {
        if (readable.contains(QByteArray(extra)))
            patterns << QStringLiteral("*.") + QLatin1String(extra);
    }
    return patterns;
}
