#pragma once

#include "system/file_calls.h"
#include "system/file_result.h"

#include <QByteArray>
#include <QString>

enum class ReplaceMode {
    // The file the name leads to through any symbolic links, which stay links. It keeps its owner,
    // group, permissions, extended attributes (access lists among them) and other names (hard links): a new copy is written beside it, flushed to
    // disk, closed and renamed over it; where a new copy cannot keep all of that, or its folder
    // takes no new file, the file is written in place while a copy of its old bytes waits in
    // `copyFolder` until the new ones are on disk (and is put back when they cannot be).
    KeepFile,
    // The name itself: whatever link or file has that name is replaced by a new file of the usual
    // permissions; nothing is followed and nothing is written in place.
    FreshFile,
};

struct WriteOptions {
    ReplaceMode mode = ReplaceMode::KeepFile;
    QString copyFolder;       // where old bytes wait during a write in place
    bool makeFolders = false; // create a missing folder of the file
};

// Writes `bytes` as the whole file. Only a regular file is ever replaced (a pipe, device or
// folder is refused), a file that may not be written is refused, and on any failure the old file
// is whole, no temporary file is left and the reason names the real cause.
FileResult writeFileSafely(const QString &path, const QByteArray &bytes, const WriteOptions &options,
                           FileCalls &calls);
FileResult writeFileSafely(const QString &path, const QByteArray &bytes, const WriteOptions &options);
