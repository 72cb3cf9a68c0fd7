#pragma once

#include <QByteArray>
#include <QString>

// A file named from outside the program, as the system's bytes: an argument of the command line
// or a file dropped from a file manager.
struct NamedFile {
    QString path;            // absolute
    bool nameIsText = true;  // false: the bytes are not text, so `path` shows them as U+FFFD and
                             // names a different file; such a name is refused, never opened
};

// The file that `name` names, a relative name taken from `baseFolder` (also the system's bytes).
NamedFile namedFileFromBytes(const QByteArray &name, const QByteArray &baseFolder);
// The same name made absolute, its bytes untouched: what another start of the program can be given.
QByteArray absoluteNameBytes(const QByteArray &name, const QByteArray &baseFolder);

// The current folder as the system's bytes (QDir::currentPath() would lose bytes that are not text).
QByteArray currentFolderBytes();
