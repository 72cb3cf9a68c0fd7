#pragma once

#include <QByteArray>
#include <QString>

struct FileResult {
    bool ok = false;
    QString reason; // when !ok: a readable sentence for the message box, naming no operation
    // Reading: the file could not be opened at all (missing, not permitted, not a file), as
    // opposed to a failure while its bytes were read.
    bool notOpened = false;
    int errorNumber = 0; // the QFileDevice::FileError behind the failure, when there is one
};

// Reads the whole file. On failure `bytes` is left empty.
FileResult readPageFile(const QString &path, QByteArray &bytes);

// Atomic: a temporary file beside the target (a symbolic link is first resolved to its target,
// so the link stays a link), then renamed over it. On any failure the old file is whole and the
// temporary file is gone. An existing file keeps its permissions; a new one gets the usual
// permissions of a new file. A read-only file is not replaced.
FileResult writePageFileAtomically(const QString &path, const QByteArray &bytes);
