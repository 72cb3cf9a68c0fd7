#include "documents/page_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

FileResult success()
{
    return {true, QString()};
}

FileResult failure(const QString &reason)
{
    return {false, reason};
}

// System error texts ("Permission denied") become sentences.
QString sentence(QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return QStringLiteral("The file could not be written.");
    text[0] = text.at(0).toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

// Follows a chain of symbolic links to the file it ends at (which may not exist yet).
// Empty when the chain loops.
QString resolvedTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40; ++depth) {
        if (!info.isSymbolicLink())
            return info.absoluteFilePath();
        info.setFile(info.symLinkTarget());
    }
    return QString();
}

// Why the folder of `target` cannot hold it, or empty when the folder exists.
QString folderProblem(const QString &target)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (QFileInfo(folder).isDir())
        return QString();
    QString ancestor = folder;
    for (;;) {
        const QFileInfo info(ancestor);
        if (info.exists() && !info.isDir())
            return QStringLiteral("\"%1\" is a file, not a folder.").arg(QDir::toNativeSeparators(ancestor));
        const QString parent = info.absolutePath();
        if (info.exists() || parent == ancestor)
            break;
        ancestor = parent;
    }
    return QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder));
}

} // namespace

FileResult readPageFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    if (QFileInfo(path).isDir()) {
        FileResult folder = failure(QStringLiteral("\"%1\" is a folder, not a file.").arg(QDir::toNativeSeparators(path)));
        folder.notOpened = true;
        return folder;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FileResult closed = failure(sentence(file.errorString()));
        closed.notOpened = true;
        closed.errorNumber = int(file.error());
        return closed;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        FileResult unread = failure(sentence(file.errorString()));
        unread.errorNumber = int(file.error());
        return unread;
    }
    bytes = std::move(content);
    return success();
}

FileResult writePageFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString target = resolvedTarget(path);
    if (target.isEmpty())
        return failure(QStringLiteral("Too many levels of symbolic links."));
    if (const QString problem = folderProblem(target); !problem.isEmpty())
        return failure(problem);

    QSaveFile file(target);
    file.setDirectWriteFallback(false); // never write the target in place
    // Unbuffered, and a short write retried until it fails with its own error: QSaveFile
    // commits a buffered file whose final flush fell short (a full disk), which would replace
    // the page with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(sentence(file.errorString()));
    // An uncommitted QSaveFile removes its temporary file when it goes out of scope.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return failure(sentence(file.errorString()));
        done += written;
    }
    if (!file.flush())
        return failure(sentence(file.errorString()));
    if (!file.commit())
        return failure(sentence(file.errorString()));
    return success();
}
