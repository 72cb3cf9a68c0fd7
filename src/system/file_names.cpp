#include "system/file_names.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <unistd.h>

NamedFile namedFileFromBytes(const QByteArray &name, const QByteArray &baseFolder)
{
    QByteArray bytes = name;
    if (!name.startsWith('/')) {
        bytes = baseFolder;
        if (!bytes.endsWith('/'))
            bytes += '/';
        bytes += name;
    }
    const QString path = QFile::decodeName(bytes);
    // Checked before the path is tidied: "a/./b" and "a/b" are the same file, a lost byte is not.
    const bool nameIsText = QFile::encodeName(path) == bytes;
    return {QDir::cleanPath(path), nameIsText};
}

QByteArray currentFolderBytes()
{
    QByteArray folder(4096, Qt::Uninitialized);
    while (::getcwd(folder.data(), size_t(folder.size())) == nullptr) {
        if (errno != ERANGE)
            return QFile::encodeName(QDir::currentPath());
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    return folder;
}
