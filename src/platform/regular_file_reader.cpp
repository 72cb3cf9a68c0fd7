/*
 * Reads a file into memory under a byte limit and reports failures as a FileResult with a reason
 * and an error code. The name is checked first, then the file's type by path, then the type again
 * on the open descriptor. The content gathers in a local buffer and reaches the caller only after
 * the last check.
 */
#include "platform/regular_file_reader.h"

#include "platform/file_checks.h"

#include <QFile>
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
    // No system call has failed at this point, so EISDIR is supplied by hand.
    if (S_ISDIR(mode))
        return failed(FileFailure::CannotOpen, QStringLiteral("\"%1\" is a folder, not a file.").arg(shown(path)),
                      EISDIR);
    return failed(FileFailure::NotRegular,
                  QStringLiteral("\"%1\" is %2, not a regular file; only regular files are opened.")
                      .arg(shown(path), kindOfSpecialFile(mode)));
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}

} // namespace

FileResult readRegularFile(const QString &path, QByteArray &bytes, qint64 limit, OverLimit overLimit)
{
    bytes.clear();
    if (const QString problem = nameProblem(path); !problem.isEmpty())
        return failed(FileFailure::BadName, problem, ENOENT);
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return cannotOpen(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path, info.st_mode);

    // Checked again on the open file: the name may have been replaced in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen(errno);
    // Closes the descriptor on every return below, early failures included.
    auto closing = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &info) != 0)
        return cannotOpen(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path, info.st_mode);

    const auto tooLarge = [&](qint64 size) {
        return failed(FileFailure::TooLarge,
                      QStringLiteral("\"%1\" is too large to open here: %2 MB, and at most %3 MB can be held.")
                          .arg(shown(path), megabytes(size), megabytes(limit)),
                      EFBIG);
    };
    if (info.st_size > limit && overLimit == OverLimit::Refuse)
        return tooLarge(info.st_size);

    // The size is a hint only (files under /proc report 0, a file may grow while read).
    QByteArray content(std::min<qint64>(std::max<qint64>(info.st_size, 0), limit) + 1, Qt::Uninitialized);
    qint64 done = 0;
    // Reading may go one byte past the limit, which is how a longer file shows itself: with a
    // limit of 10, an 11th byte means too large, while exactly 10 followed by end of file is
    // accepted.
    while (done <= limit) {
        // A full buffer must grow before the next read, since asking for 0 bytes returns 0 and
        // would pass for the end of the file. A reported size of 0 starts with 1 byte, then grows
        // to 65538 or limit + 1, whichever is less.
        if (done == content.size())
            content.resize(std::min<qint64>(content.size() * 2 + 65536, limit + 1));
        const ssize_t got = ::read(fd, content.data() + done, size_t(content.size() - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Saved before the message is built, as later calls may change errno.
            const int error = errno;
            return failed(FileFailure::ReadFailed, systemReason(error), error);
        }
        if (got == 0)
            break;
        done += got;
    }
    if (done > limit) {
        // Here `done` is the number of bytes read so far, not the file's full size.
        if (overLimit == OverLimit::Refuse)
            return tooLarge(done);
        done = limit;
    }
    content.truncate(done);
    bytes = std::move(content);
    return {true, QString(), FileFailure::None, 0};
}
