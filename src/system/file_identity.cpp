/*
 * Tells whether two paths lead to one file: by device and inode when both exist, otherwise by
 * resolved path.
 */
#include "system/file_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

FileIdentity fileIdentity(const QString &path)
{
    FileIdentity identity;
    const QFileInfo info(path);
    struct stat seen {};
    // stat follows links, so a link and its target get the same identity.
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &seen) == 0) {
        identity.exists = true;
        identity.device = quint64(seen.st_dev);
        identity.inode = quint64(seen.st_ino);
        identity.resolvedPath = info.canonicalFilePath();
        return identity;
    }
    // Missing (or a dangling link): the folder resolved, the name as given.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // With the folder missing too, only the path's text is tidied. Otherwise the name is joined
    // on, without doubling the slash of "/".
    if (folder.isEmpty())
        identity.resolvedPath = QDir::cleanPath(info.absoluteFilePath());
    else
        identity.resolvedPath = (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + info.fileName();
    return identity;
}

bool sameFile(const FileIdentity &a, const FileIdentity &b)
{
    if (a.exists && b.exists)
        return a.device == b.device && a.inode == b.inode;
    return a.resolvedPath == b.resolvedPath;
}
