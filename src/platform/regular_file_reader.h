#pragma once

#include "platform/file_result.h"

#include <QByteArray>
#include <QString>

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
