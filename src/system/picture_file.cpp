#include "system/picture_file.h"

#include "system/regular_file_reader.h"

#include <QBuffer>
#include <QImageReader>

std::optional<PicturePreview> loadPicturePreview(const QString &path)
{
    // Read like a page first: a pipe or an endless device never reaches the decoder.
    QByteArray bytes;
    if (!readRegularFile(path, bytes, kPictureSizeLimit).ok)
        return std::nullopt;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPreviewDecodeLimitMB);
    if (!reader.canRead())
        return std::nullopt;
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
    return PicturePreview{pixelSize, std::move(preview)};
}
