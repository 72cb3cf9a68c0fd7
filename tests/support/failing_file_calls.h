/*
 * Lets a test provoke a chosen file error at a chosen place and see how the calling code copes.
 * Each override asks fails() first and either returns -1 with errno set or hands over to the real
 * call. Calls that get only a descriptor are traced back to a path, so one prefix serves both
 * kinds.
 */
#pragma once

#include "system/file_calls.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// The system's file calls, except that one kind of call fails, with a chosen error, for files
// whose path starts with a chosen prefix: the first `times` such calls fail, later ones succeed.
// A failing close still closes, as the system's close does.
class FailingFileCalls final : public FileCalls {
public:
    // No override asks about None, so with it nothing fails. Write stands for write() and
    // pwrite(), which share one count.
    enum class Call { None, Open, Write, Ftruncate, Fsync, Close, Fchown, Rename, Listxattr, Fsetxattr };

    FailingFileCalls(Call call, const QByteArray &prefix, int error, int times = 1)
        : m_call(call), m_prefix(prefix), m_error(error), m_left(times)
    {
    }

    // Lets a test make sure that the planned failure really took place.
    int failures() const { return m_failures; }

    int open(const QByteArray &path, int flags, mode_t mode) override
    {
        // Only opens that would make a new file count: the folder refuses new files.
        if ((flags & O_CREAT) && fails(Call::Open, path))
            return -1;
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const char *data, size_t size) override
    {
        return fails(Call::Write, fd) ? -1 : FileCalls::write(fd, data, size);
    }
    ssize_t pwrite(int fd, const char *data, size_t size, off_t offset) override
    {
        return fails(Call::Write, fd) ? -1 : FileCalls::pwrite(fd, data, size, offset);
    }
    int ftruncate(int fd, off_t size) override
    {
        return fails(Call::Ftruncate, fd) ? -1 : FileCalls::ftruncate(fd, size);
    }
    int fsync(int fd) override { return fails(Call::Fsync, fd) ? -1 : FileCalls::fsync(fd); }
    int close(int fd) override
    {
        // Asked before closing, because the path can no longer be looked up once the descriptor is
        // gone.
        const bool failing = fails(Call::Close, fd);
        const int result = FileCalls::close(fd);
        if (failing) {
            // Set again, since the real close may have changed errno.
            errno = m_error;
            return -1;
        }
        return result;
    }
    int fchown(int fd, uid_t owner, gid_t group) override
    {
        return fails(Call::Fchown, fd) ? -1 : FileCalls::fchown(fd, owner, group);
    }
    int rename(const QByteArray &from, const QByteArray &to) override
    {
        // The new name is what is matched, not the old one.
        return fails(Call::Rename, to) ? -1 : FileCalls::rename(from, to);
    }

    ssize_t listxattr(const QByteArray &path, char *names, size_t size) override
    {
        return fails(Call::Listxattr, path) ? -1 : FileCalls::listxattr(path, names, size);
    }
    int fsetxattr(int fd, const char *name, const void *value, size_t size) override
    {
        return fails(Call::Fsetxattr, fd) ? -1 : FileCalls::fsetxattr(fd, name, value, size);
    }

private:
    // Linux gives the resolved path here, so the prefix must not run through a link. A failed
    // lookup gives an empty path, which only an empty prefix matches.
    static QByteArray pathOf(int fd)
    {
        QByteArray target(4096, '\0');
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
        // readlink() adds no terminating zero, so its length marks the end.
        return length < 0 ? QByteArray() : target.left(length);
    }
    bool fails(Call call, int fd) { return fails(call, pathOf(fd)); }
    bool fails(Call call, const QByteArray &path)
    {
        // With `times` 2, m_left goes 2, 1, 0 and the third matching call passes. Calls of another
        // kind or path use up nothing.
        if (call != m_call || m_left == 0 || !path.startsWith(m_prefix))
            return false;
        --m_left;
        ++m_failures;
        errno = m_error;
        return true;
    }

    Call m_call;
    QByteArray m_prefix;
    int m_error;
    int m_left;
    int m_failures = 0;
};
