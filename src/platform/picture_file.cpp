/*
 * Decodes a picture from size-limited file bytes; a failed read leaves the pixmap null.
 */
#include "platform/picture_file.h"

#include "platform/regular_file_reader.h"

QPixmap loadPicture(const QString &path)
{
    QByteArray bytes;
    QPixmap picture;
    if (readRegularFile(path, bytes, kPictureSizeLimit).ok)
        picture.loadFromData(bytes);
    return picture;
}
