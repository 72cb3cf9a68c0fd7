/*
 * Reads regular files under a size limit, either whole into one buffer or in parts passed to a
 * callback. Both readers first go through openRegularFile, which hands back an open descriptor and
 * a size hint, and then loop over fill, which hides short and interrupted reads. The hint never
 * decides where a file ends: the limit is enforced again on the bytes that really arrive.
 */
#include "system/regular_file_reader.h"

#include "system/file_checks.h"

#include <QFile>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileResult failed(FileFailure failure, const QString &reason, int error = 0)
{
    return {false, reason, failure, error};
}

FileResult cannotOpen(int error)
{
    return failed(FileFailure::CannotOpen, systemReason(error), error);
}

FileResult notRegular(const QString &path, mode_t mode)
{
    // A folder is reported as a failed open, with EISDIR; the other kinds carry no system error.
    if (S_ISDIR(mode))
        return failed(FileFailure::CannotOpen, QStringLiteral("\"%1\" è una cartella, non un file.").arg(shown(path)),
                      EISDIR);
    return failed(FileFailure::NotRegular,
                  QStringLiteral("\"%1\" è %2, non un file normale: si aprono solo file normali.")
                      .arg(shown(path), kindOfSpecialFile(mode)));
}

QString megabytes(qint64 bytes)
{
    // 1572864 bytes give "1,5", with the Italian decimal comma.
    return QLocale(QLocale::Italian).toString(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}

FileResult tooLarge(const QString &path, qint64 size, qint64 limit)
{
    return failed(FileFailure::TooLarge,
                  QStringLiteral("\"%1\" è troppo grande per essere aperto: %2 MB, e se ne possono tenere al massimo %3 MB.")
                      .arg(shown(path), megabytes(size), megabytes(limit)),
                  EFBIG);
}

// Opens `path` for reading when it names a regular file no larger than `limit` (unless the
// first part is wanted): the checks both readers make before reading a byte.
FileResult openRegularFile(const QString &path, qint64 limit, OverLimit overLimit, int &fd, qint64 &sizeHint)
{
    fd = -1;
    if (const QString problem = nameProblem(path); !problem.isEmpty())
        return failed(FileFailure::BadName, problem, ENOENT);
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return cannotOpen(errno);
    // Refused before the open, since opening a device or a pipe can itself have effects.
    if (!S_ISREG(info.st_mode))
        return notRegular(path, info.st_mode);

    // Checked again on the open file: the name may have been replaced in between.
    const int opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0)
        return cannotOpen(errno);
    if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(opened);
        // A mode that is still regular means fstat itself failed, so its error is told; otherwise
        // the kind of file is.
        return S_ISREG(info.st_mode) ? cannotOpen(error) : notRegular(path, info.st_mode);
    }
    if (info.st_size > limit && overLimit == OverLimit::Refuse) {
        ::close(opened);
        return tooLarge(path, info.st_size, limit);
    }
    // Set only once every check has passed: from here the caller must close it, and after a
    // failure it stays -1.
    fd = opened;
    // The size is a hint only (files under /proc report 0, a file may grow while read).
    sizeHint = std::min<qint64>(std::max<qint64>(info.st_size, 0), limit);
    return FileResult::success();
}

// Reads until `room` bytes are in `buffer` or the file ends: the count read, or -1 with `error`.
qint64 fill(int fd, char *buffer, qint64 room, int &error)
{
    qint64 done = 0;
    while (done < room) {
        const ssize_t got = ::read(fd, buffer + done, size_t(room - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return -1;
        }
        // A read may return less than asked before the end, so only 0 counts as the end.
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

FileResult readRegularFile(const QString &path, QByteArray &bytes, qint64 limit, OverLimit overLimit)
{
    bytes.clear();
    int fd = -1;
    qint64 sizeHint = 0;
    if (FileResult opened = openRegularFile(path, limit, overLimit, fd, sizeHint); !opened.ok)
        return opened;
    auto closing = qScopeGuard([fd] { ::close(fd); });

    // One byte more than the hint, so that a file of the expected size ends the loop in one round:
    // 10 bytes go into a buffer of 11, and the byte left over shows the end was reached.
    QByteArray content(sizeHint + 1, Qt::Uninitialized);
    qint64 done = 0;
    while (done <= limit) {
        // The file was longer than the hint. From a hint of 0 the buffer grows from 1 to 65538
        // bytes, but never past limit + 1.
        if (done == content.size())
            content.resize(std::min<qint64>(content.size() * 2 + 65536, limit + 1));
        int error = 0;
        const qint64 got = fill(fd, content.data() + done, content.size() - done, error);
        if (got < 0)
            return failed(FileFailure::ReadFailed, systemReason(error), error);
        done += got;
        if (done < content.size())
            break;
    }
    // The extra byte tells a file that fits exactly from one that goes on. With a limit of 100 and
    // a file of 300, 101 bytes are read, then refused or cut to 100.
    if (done > limit) {
        if (overLimit == OverLimit::Refuse)
            return tooLarge(path, done, limit);
        done = limit;
    }
    content.truncate(done);
    // Handed over only at the end, so an error halfway leaves the caller's array empty.
    bytes = std::move(content);
    return FileResult::success();
}

FileResult readRegularFileInParts(const QString &path, qint64 limit, const std::function<void(qint64)> &sizeKnown,
                                  const std::function<void(QByteArrayView)> &take)
{
    int fd = -1;
    qint64 sizeHint = 0;
    if (FileResult opened = openRegularFile(path, limit, OverLimit::Refuse, fd, sizeHint); !opened.ok)
        return opened;
    auto closing = qScopeGuard([fd] { ::close(fd); });
    sizeKnown(sizeHint);

    constexpr qint64 partSize = 4 * 1024 * 1024;
    // Reused for each part: the view given to `take` holds good only during that call.
    QByteArray part(partSize, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        int error = 0;
        const qint64 got = fill(fd, part.data(), partSize, error);
        if (got < 0)
            return failed(FileFailure::ReadFailed, systemReason(error), error);
        // Checked before the part is handed on, so `take` never receives bytes beyond the limit.
        if (done + got > limit)
            return tooLarge(path, done + got, limit);
        if (got > 0)
            take(QByteArrayView(part.constData(), got));
        done += got;
        // fill comes back short only at the end of the file. A file of exactly one part needs a
        // second round, which reads 0 bytes and skips `take`.
        if (got < partSize)
            return FileResult::success();
    }
}
