/*
 * Words file problems as sentences for the user. The two checks that look at the disk, for names
 * and for folders, answer an empty string when nothing is wrong, so callers test for emptiness.
 * Paths put into a message pass through the display conversion first.
 */
#include "platform/file_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

QString systemReason(int error)
{
    QString text = qt_error_string(error).trimmed();
    if (text.isEmpty())
        return QStringLiteral("The system reported error %1.").arg(error);
    // Indexing is safe only after the empty check above.
    text[0] = text.at(0).toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

QString kindOfSpecialFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    // A regular file would get this answer too, so ask only once S_ISREG has failed.
    return QStringLiteral("not a regular file");
}

QString nameProblem(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return QString();
    struct stat info {};
    // A name really holding U+FFFD is accepted when its encoded form finds an entry; lstat also
    // accepts a link whose target is missing.
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
        return QString();
    return nameNotTextReason(path);
}

QString nameNotTextReason(const QString &path)
{
    return QStringLiteral("The name \"%1\" holds bytes that are not text (shown as \"%2\"), so it cannot be "
                          "used: it would name a different file. Rename the file or choose another name.")
        .arg(shown(path), QString(QChar::ReplacementCharacter));
}

QString folderProblem(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return QString();
    QString ancestor = folder;
    // Climbs to the nearest existing ancestor. For "/a/b/c/x.txt" with "/a/b" a file, "/a/b/c"
    // does not exist, then "/a/b" is found and named in the message. At the root the parent equals
    // the path itself, which ends the loop.
    for (;;) {
        const QFileInfo info(ancestor);
        if (info.exists() && !info.isDir())
            return QStringLiteral("\"%1\" is a file, not a folder.").arg(shown(ancestor));
        const QString parent = info.absolutePath();
        if (info.exists() || parent == ancestor)
            break;
        ancestor = parent;
    }
    return QStringLiteral("The folder \"%1\" does not exist.").arg(shown(folder));
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString shown(const QByteArray &path)
{
    return shown(QFile::decodeName(path));
}
