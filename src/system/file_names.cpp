/*
 * Joins names to their base folder as raw bytes and only then decodes them, so a loss in decoding
 * can be noticed by encoding the path again and comparing.
 */
#include "system/file_names.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <unistd.h>

QByteArray absoluteNameBytes(const QByteArray &name, const QByteArray &baseFolder)
{
    if (name.startsWith('/'))
        return name;
    QByteArray bytes = baseFolder;
    if (!bytes.endsWith('/'))
        bytes += '/';
    return bytes + name;
}

NamedFile namedFileFromBytes(const QByteArray &name, const QByteArray &baseFolder)
{
    const QByteArray bytes = absoluteNameBytes(name, baseFolder);
    const QString path = QFile::decodeName(bytes);
    // Checked before the path is tidied: "a/./b" and "a/b" are the same file, a lost byte is not.
    const bool nameIsText = QFile::encodeName(path) == bytes;
    return {QDir::cleanPath(path), nameIsText};
}

QByteArray currentFolderBytes()
{
    QByteArray folder(4096, Qt::Uninitialized);
    // getcwd fails with ERANGE when the buffer is too small for the path and its ending zero byte,
    // so the buffer grows from 4096 to 8192 and on until it fits.
    while (::getcwd(folder.data(), size_t(folder.size())) == nullptr) {
        if (errno != ERANGE)
            return QFile::encodeName(QDir::currentPath());
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    return folder;
}
