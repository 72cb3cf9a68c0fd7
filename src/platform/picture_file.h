#pragma once

#include <QPixmap>
#include <QString>

// A picture file chosen by the user, read like a page: only a regular file, never waiting on a
// pipe, at most kPictureSizeLimit bytes. A null pixmap when the file is none of that or no picture.
QPixmap loadPicture(const QString &path);

inline constexpr qint64 kPictureSizeLimit = qint64(256) << 20;
