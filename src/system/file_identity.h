#pragma once

#include <QString>

// Which file a name leads to: two names are the same file when they lead to one inode of one
// device (through "..", symbolic links or hard links), or, where nothing exists yet, when they
// resolve to the same place.
struct FileIdentity {
    QString resolvedPath; // the name with its links and dots resolved, as far as the folders exist
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
};

FileIdentity fileIdentity(const QString &path);
bool sameFile(const FileIdentity &a, const FileIdentity &b);
