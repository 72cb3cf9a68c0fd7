#pragma once

#include <QByteArray>

#include <sys/types.h>

// The system calls through which files are read and written, each answering as the system
// does (-1 with errno set on failure). Tests derive from it to make one call fail the way real
// file systems fail: an error reported only at flush or close, a full disk, a folder that
// refuses new files.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int open(const QByteArray &path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const char *data, size_t size);
    virtual ssize_t pwrite(int fd, const char *data, size_t size, off_t offset);
    virtual int ftruncate(int fd, off_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int fchmod(int fd, mode_t mode);
    virtual int rename(const QByteArray &from, const QByteArray &to);
    // Extended attributes: those of a name (not followed if it is a link), and given to an open file.
    virtual ssize_t listxattr(const QByteArray &path, char *names, size_t size);
    virtual ssize_t getxattr(const QByteArray &path, const char *name, void *value, size_t size);
    virtual int fsetxattr(int fd, const char *name, const void *value, size_t size);
};
