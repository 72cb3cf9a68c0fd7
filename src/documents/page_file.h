#pragma once

#include "system/file_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The most bytes a page may have: what the edit control can hold in this machine's memory
// (it needs several bytes for each byte of the page).
qint64 pageSizeLimit();

// Reads the whole page file: a regular file (a pipe or device is refused at once, never waited
// on) of at most pageSizeLimit() bytes. On failure `bytes` is left empty.
FileResult readPageFile(const QString &path, QByteArray &bytes);
// The same file in parts (regular_file_reader.h).
FileResult readPageFileInParts(const QString &path, const std::function<void(qint64)> &sizeKnown,
                               const std::function<void(QByteArrayView)> &take);

// Writes a page over its file, through symbolic links to the file they lead to. The file keeps
// its owner, group, permissions, extended attributes and hard links; a new copy is flushed and closed before it
// replaces the old file, or, where that cannot keep them or the folder takes no new file, the
// file is written in place while a copy of the old bytes waits in the user's cache folder. On
// any failure the old file is whole. Only regular files are replaced.
FileResult savePageFile(const QString &path, const QByteArray &bytes);

// Writes the preview copy of a page: whatever has that name (a file, or a symbolic link, which
// is not followed) is replaced by a new file in one step.
FileResult writePreviewFile(const QString &path, const QByteArray &bytes);

// The folder where the old bytes of a page wait while it is written in place.
QString pageCopyFolder();

// The message of a recent-files entry that could not be opened: "I can'topen this file." when
// the file could not be opened; the reason naming the file for a pipe, a device, a page too large
// or an unusable name; otherwise the failure's description and its error number in brackets.
QString recentFileFailureText(const FileResult &result);
