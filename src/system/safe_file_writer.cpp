#include "system/safe_file_writer.h"

#include "system/file_checks.h"
#include "system/writer_temporaries.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

FileResult writeFailed(const QString &reason, int error = 0)
{
    return {false, reason, FileFailure::WriteFailed, error};
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray baseOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Follows symbolic links from `path` to the name that is no link (which may not exist yet).
// Nothing when the links go round in a loop.
std::optional<QByteArray> followLinks(QByteArray path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return path;
        target.truncate(length);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
    return std::nullopt;
}

// 0, or the error that stopped the write. `offset` < 0 writes at the file's position.
int writeAll(FileCalls &calls, int fd, const QByteArray &bytes, off_t offset = -1)
{
    for (qint64 done = 0; done < bytes.size();) {
        const char *data = bytes.constData() + done;
        const size_t left = size_t(bytes.size() - done);
        const ssize_t count = offset < 0 ? calls.write(fd, data, left) : calls.pwrite(fd, data, left, offset + done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (count == 0)
            return ENOSPC;
        done += count;
    }
    return 0;
}

// 0, or the error of flushing to disk or of closing; the descriptor is closed either way.
int flushAndClose(FileCalls &calls, int fd)
{
    int error = calls.fsync(fd) == 0 ? 0 : errno;
    if (calls.close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

struct NewFile {
    int fd = -1;
    QByteArray path;
    int error = 0;
};

// A new file of a name no one else uses, in `folder`, named after `base`, readable by its owner only.
NewFile createUnique(FileCalls &calls, const QByteArray &folder, const QByteArray &base)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = folder + '/' + writerTemporaryName(base, QRandomGenerator::global()->generate(), ::getpid());
        const int fd = calls.open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return {fd, path, 0};
        if (errno != EEXIST)
            return {-1, QByteArray(), errno};
    }
    return {-1, QByteArray(), EEXIST};
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The whole content of an open file, from its start.
std::optional<QByteArray> readAllFrom(int fd)
{
    QByteArray content;
    char buffer[65536];
    for (off_t offset = 0;;) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, offset);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (count == 0)
            return content;
        content.append(buffer, count);
        offset += count;
    }
}

// 0, or the error of putting `bytes` back as the whole file.
int putBack(FileCalls &calls, const QByteArray &path, const QByteArray &bytes)
{
    const int fd = calls.open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0)
        return errno;
    int error = writeAll(calls, fd, bytes, 0);
    if (error == 0 && calls.ftruncate(fd, off_t(bytes.size())) != 0)
        error = errno;
    if (error != 0) {
        calls.close(fd);
        return error;
    }
    return flushAndClose(calls, fd);
}

// The target written over its own bytes, keeping its inode and with it every name, the owner,
// the group and the permissions. A copy of the old bytes waits in `copyFolder` until the new
// bytes are on disk.
FileResult writeInPlace(FileCalls &calls, const QByteArray &path, const struct stat &seen, const QByteArray &bytes,
                        const QString &copyFolder)
{
    const int fd = calls.open(path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0)
        return writeFailed(systemReason(errno), errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(opened, seen)) {
        calls.close(fd);
        return writeFailed(QStringLiteral("\"%1\" è stato sostituito da un altro file durante il salvataggio.").arg(shown(path)));
    }
    const std::optional<QByteArray> previous = readAllFrom(fd);
    if (!previous) {
        const int error = errno;
        calls.close(fd);
        return writeFailed(QStringLiteral("Il vecchio testo non si è potuto leggere per tenerne una copia: %1").arg(systemReason(error)), error);
    }

    // The copy, complete and on disk before the first new byte is written.
    const QByteArray copyFolderName = QFile::encodeName(copyFolder);
    NewFile copy;
    if (copyFolder.isEmpty() || !QDir().mkpath(copyFolder))
        copy.error = copyFolder.isEmpty() ? ENOENT : EACCES;
    else
        copy = createUnique(calls, copyFolderName, baseOf(path));
    if (copy.fd >= 0) {
        copy.error = writeAll(calls, copy.fd, *previous);
        if (copy.error != 0)
            calls.close(copy.fd);
        else
            copy.error = flushAndClose(calls, copy.fd);
        if (copy.error != 0)
            ::unlink(copy.path.constData());
    }
    if (copy.error != 0) {
        calls.close(fd);
        return writeFailed(QStringLiteral("Non si è potuta tenere una copia del vecchio testo in \"%1\" mentre il file "
                                          "viene riscritto: %2 Il file non è stato cambiato.")
                               .arg(shown(copyFolder), systemReason(copy.error)),
                           copy.error);
    }

    int error = writeAll(calls, fd, bytes, 0);
    if (error == 0 && calls.ftruncate(fd, off_t(bytes.size())) != 0)
        error = errno;
    if (error == 0) {
        error = flushAndClose(calls, fd);
    } else {
        calls.close(fd);
    }
    if (error == 0) {
        ::unlink(copy.path.constData());
        return FileResult::success();
    }
    if (const int lost = putBack(calls, path, *previous); lost != 0) {
        return writeFailed(QStringLiteral("%1 Il vecchio testo non si è potuto rimettere al suo posto (%2); una sua copia è in \"%3\".")
                               .arg(systemReason(error), systemReason(lost), shown(copy.path)),
                           error);
    }
    ::unlink(copy.path.constData());
    return writeFailed(QStringLiteral("%1 Il vecchio testo è stato rimesso al suo posto.").arg(systemReason(error)), error);
}

// What a call that fills a buffer of a size it can be asked for gives, read again while the
// value grows between the two calls. Nothing, with errno set, on failure.
template <typename Read>
std::optional<QByteArray> readGrowing(Read read)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(qsizetype(size), Qt::Uninitialized);
        const ssize_t got = size == 0 ? 0 : read(value.data(), size_t(size));
        if (got >= 0) {
            value.truncate(got);
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    errno = ERANGE;
    return std::nullopt;
}

bool unsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

// 0, or the error that kept an extended attribute of `path` (its ACLs among them) from the
// new file `fd`. A file system without them has none to keep; one that went meanwhile is not kept.
int copyExtendedAttributes(FileCalls &calls, const QByteArray &path, int fd)
{
    const std::optional<QByteArray> names = readGrowing([&](char *to, size_t size) { return calls.listxattr(path, to, size); });
    if (!names)
        return unsupported(errno) ? 0 : errno;
    for (const QByteArray &name : names->split('\0')) {
        if (name.isEmpty())
            continue;
        const std::optional<QByteArray> value = readGrowing([&](char *to, size_t size) {
            return calls.getxattr(path, name.constData(), to, size);
        });
        if (!value) {
            if (errno == ENODATA)
                continue;
            return errno;
        }
        if (calls.fsetxattr(fd, name.constData(), value->constData(), size_t(value->size())) != 0 && !unsupported(errno))
            return errno;
    }
    return 0;
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // the rename is done; a folder that cannot be flushed changes nothing
        ::close(fd);
    }
}

mode_t usualNewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A new copy could not keep what the old file had (`kept`): the file is written in place instead.
FileResult writeInPlaceInstead(FileCalls &calls, const QByteArray &path, const struct stat &old, const QByteArray &bytes,
                               const WriteOptions &options, const QString &kept)
{
    FileResult inPlace = writeInPlace(calls, path, old, bytes, options.copyFolder);
    if (!inPlace.ok)
        inPlace.reason = QStringLiteral("Una nuova copia del file non poteva mantenerne %1, e riscriverlo al suo posto "
                                        "non è riuscito: %2")
                             .arg(kept, inPlace.reason);
    return inPlace;
}

// A new file beside `path`, written, flushed, closed and renamed over it. With `old`, the new
// file takes its owner, group, permissions and extended attributes; when the owner, the group or
// an attribute cannot be given, or no new file may be made in the folder, an existing file is
// written in place instead.
FileResult replaceByRename(FileCalls &calls, const QByteArray &path, const QByteArray &bytes, const struct stat *old,
                           const WriteOptions &options)
{
    const bool mayWriteInPlace = old && options.mode == ReplaceMode::KeepFile;
    removeStaleWriterTemporaries(folderOf(path));
    NewFile temporary = createUnique(calls, folderOf(path), baseOf(path));
    if (temporary.fd < 0) {
        const QString cause = QStringLiteral("Nella cartella \"%1\" non si può creare un nuovo file: %2")
                                  .arg(shown(folderOf(path)), systemReason(temporary.error));
        if (!mayWriteInPlace)
            return writeFailed(cause, temporary.error);
        FileResult inPlace = writeInPlace(calls, path, *old, bytes, options.copyFolder);
        if (!inPlace.ok)
            inPlace.reason = cause + QStringLiteral(" Anche riscrivere il file al suo posto non è riuscito: ") + inPlace.reason;
        return inPlace;
    }
    const auto discard = [&](bool open) {
        if (open)
            calls.close(temporary.fd);
        ::unlink(temporary.path.constData());
    };

    if (old) {
        struct stat made {};
        const bool sameOwner = ::fstat(temporary.fd, &made) == 0 && made.st_uid == old->st_uid
                               && made.st_gid == old->st_gid;
        if (!sameOwner && calls.fchown(temporary.fd, old->st_uid, old->st_gid) != 0) {
            const int error = errno;
            discard(true);
            return writeInPlaceInstead(calls, path, *old, bytes, options,
                                       QStringLiteral("proprietario e gruppo (%1)").arg(systemReason(error)));
        }
    }
    const mode_t mode = old ? (old->st_mode & 07777) : usualNewFileMode();
    if (calls.fchmod(temporary.fd, mode) != 0) {
        const int error = errno;
        discard(true);
        return writeFailed(QStringLiteral("I permessi del file non si sono potuti mantenere: %1").arg(systemReason(error)), error);
    }
    // After the mode: an access list given with the attributes would be changed by it.
    if (old) {
        if (const int error = copyExtendedAttributes(calls, path, temporary.fd); error != 0) {
            discard(true);
            return writeInPlaceInstead(calls, path, *old, bytes, options,
                                       QStringLiteral("gli attributi estesi (%1)").arg(systemReason(error)));
        }
    }
    if (const int error = writeAll(calls, temporary.fd, bytes); error != 0) {
        discard(true);
        return writeFailed(systemReason(error), error);
    }
    if (const int error = flushAndClose(calls, temporary.fd); error != 0) {
        discard(false);
        return writeFailed(systemReason(error), error);
    }
    if (calls.rename(temporary.path, path) != 0) {
        const int error = errno;
        discard(false);
        return writeFailed(systemReason(error), error);
    }
    syncFolder(folderOf(path));
    return FileResult::success();
}

} // namespace

FileResult writeFileSafely(const QString &path, const QByteArray &bytes, const WriteOptions &options, FileCalls &calls)
{
    if (const QString problem = nameProblem(path); !problem.isEmpty())
        return {false, problem, FileFailure::BadName, ENOENT};
    QByteArray name = QFile::encodeName(path);
    if (options.mode == ReplaceMode::KeepFile) {
        const std::optional<QByteArray> target = followLinks(name);
        if (!target)
            return writeFailed(systemReason(ELOOP), ELOOP);
        name = *target;
    }
    const QString named = QFile::decodeName(name);

    struct stat old {};
    if (::lstat(name.constData(), &old) != 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR)
            return writeFailed(systemReason(error), error);
        if (options.makeFolders)
            QDir().mkpath(QFile::decodeName(folderOf(name)));
        if (const QString problem = folderProblem(named); !problem.isEmpty())
            return writeFailed(problem, error);
        return replaceByRename(calls, name, bytes, nullptr, options);
    }
    if (S_ISDIR(old.st_mode))
        return writeFailed(QStringLiteral("\"%1\" è una cartella, non un file.").arg(shown(named)), EISDIR);
    if (options.mode == ReplaceMode::FreshFile) {
        if (!S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
            return {false, QStringLiteral("\"%1\" è %2, non un file normale: viene lasciato com'è.")
                               .arg(shown(named), kindOfSpecialFile(old.st_mode)),
                    FileFailure::NotRegular, 0};
        return replaceByRename(calls, name, bytes, nullptr, options);
    }
    if (!S_ISREG(old.st_mode))
        return {false, QStringLiteral("\"%1\" è %2, non un file normale: viene lasciato com'è.")
                           .arg(shown(named), kindOfSpecialFile(old.st_mode)),
                FileFailure::NotRegular, 0};
    if (::access(name.constData(), W_OK) != 0) {
        const int error = errno;
        return writeFailed(QStringLiteral("Il file non si può scrivere: %1").arg(systemReason(error)), error);
    }
    if (old.st_nlink > 1)
        return writeInPlace(calls, name, old, bytes, options.copyFolder);
    return replaceByRename(calls, name, bytes, &old, options);
}

FileResult writeFileSafely(const QString &path, const QByteArray &bytes, const WriteOptions &options)
{
    FileCalls calls;
    return writeFileSafely(path, bytes, options, calls);
}
