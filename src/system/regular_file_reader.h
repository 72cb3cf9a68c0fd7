#pragma once

#include "system/file_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

enum class OverLimit {
    Refuse,        // a file longer than the limit is not read: TooLarge
    ReadFirstPart, // only the first `limit` bytes are read
};

// Reads a regular file whole (or its first part), following symbolic links. Named pipes,
// devices and sockets are refused before they are opened, and the open never waits, so a pipe
// or an endless device can neither hang the program nor fill its memory. On failure `bytes`
// is left empty.
FileResult readRegularFile(const QString &path, QByteArray &bytes, qint64 limit,
                           OverLimit overLimit = OverLimit::Refuse);

// The same checks, then the file in parts of a few MB handed to `take` in order, so the whole
// file is never held at once. `sizeKnown` comes first, with the size the file says it has.
// A file that turns out larger than `limit` while read is TooLarge, after some parts were taken.
FileResult readRegularFileInParts(const QString &path, qint64 limit, const std::function<void(qint64)> &sizeKnown,
                                  const std::function<void(QByteArrayView)> &take);
