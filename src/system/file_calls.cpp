/*
 * Forwards each virtual method to its system call and adds no retry or error handling: a short
 * write, EINTR or any other failure reaches the caller as it is. The leading "::" matters, since
 * an unqualified name would find the method itself.
 */
#include "system/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>

int FileCalls::open(const QByteArray &path, int flags, mode_t mode)
{
    return ::open(path.constData(), flags, mode);
}

ssize_t FileCalls::write(int fd, const char *data, size_t size)
{
    return ::write(fd, data, size);
}

ssize_t FileCalls::pwrite(int fd, const char *data, size_t size, off_t offset)
{
    return ::pwrite(fd, data, size, offset);
}

int FileCalls::ftruncate(int fd, off_t size)
{
    return ::ftruncate(fd, size);
}

int FileCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileCalls::close(int fd)
{
    return ::close(fd);
}

int FileCalls::fchown(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group);
}

int FileCalls::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileCalls::rename(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData());
}

ssize_t FileCalls::listxattr(const QByteArray &path, char *names, size_t size)
{
    // With size 0 nothing is written and the answer is the room the names need; the list may have
    // grown by the next call.
    return ::llistxattr(path.constData(), names, size);
}

ssize_t FileCalls::getxattr(const QByteArray &path, const char *name, void *value, size_t size)
{
    return ::lgetxattr(path.constData(), name, value, size);
}

int FileCalls::fsetxattr(int fd, const char *name, const void *value, size_t size)
{
    // Flags 0 creates the attribute or replaces one of the same name.
    return ::fsetxattr(fd, name, value, size, 0);
}
