/*
 * Recognises a file this program wrote and deletes it only if nothing has touched it since.
 * noteWrittenFile records its device, inode, size, times and digest, removeIfUnchanged compares
 * all of them again, and WrittenFileKeeper holds one such note at a time. The note has to be taken
 * after the last write, since any later change to the file makes it differ.
 */
#include "system/written_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto kDigest = QCryptographicHash::Sha256;

bool sameTime(const struct timespec &a, const struct timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The change time catches a file rewritten at the same size whose modification time was then set
// back.
bool sameFile(const struct stat &info, const WrittenFile &file)
{
    return S_ISREG(info.st_mode) && info.st_dev == file.device && info.st_ino == file.inode && info.st_size == file.size
           && sameTime(info.st_mtim, file.modified) && sameTime(info.st_ctim, file.changed);
}

// The digest of what the open file holds now; empty when it cannot be read to its end.
QByteArray digestOf(int fd)
{
    QCryptographicHash hash(kDigest);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return hash.result();
        // An interrupted read (EINTR) passes both tests on `got` and is tried again.
        if (got < 0 && errno != EINTR)
            return QByteArray();
        if (got > 0)
            hash.addData(QByteArrayView(buffer, got));
    }
}

} // namespace

std::optional<WrittenFile> noteWrittenFile(const QString &path, const QByteArray &bytes)
{
    WrittenFile file;
    file.path = QFileInfo(path).absoluteFilePath();
    file.size = bytes.size();
    file.digest = QCryptographicHash::hash(bytes, kDigest);
    struct stat info {};
    if (::lstat(QFile::encodeName(file.path).constData(), &info) != 0)
        return std::nullopt;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.modified = info.st_mtim;
    file.changed = info.st_ctim;
    // Device, inode and times were just copied from `info`, so this can fail only on type or size:
    // 12 bytes given and 10 on disk yield no note.
    if (!sameFile(info, file))
        return std::nullopt;
    return file;
}

bool removeIfUnchanged(const WrittenFile &file)
{
    const QByteArray name = QFile::encodeName(file.path);
    // No link is followed and no pipe waited on: whatever is there now is only looked at.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    // The contents are read only once the cheap comparison holds. A failed read gives an empty
    // digest, which differs from the 32 bytes noted.
    const bool unchanged = ::fstat(fd, &opened) == 0 && sameFile(opened, file) && digestOf(fd) == file.digest;
    ::close(fd);
    // The name must still lead to the file just read.
    struct stat named {};
    if (!unchanged || ::lstat(name.constData(), &named) != 0 || !sameFile(named, file))
        return false;
    return ::unlink(name.constData()) == 0;
}

void WrittenFileKeeper::wrote(const QString &path, const QByteArray &bytes)
{
    if (m_file && m_file->path != QFileInfo(path).absoluteFilePath())
        release();
    m_file = noteWrittenFile(path, bytes);
}

void WrittenFileKeeper::release()
{
    if (m_file)
        removeIfUnchanged(*m_file);
    // Forgotten even when removal was refused, so a second release() does nothing.
    m_file.reset();
}
