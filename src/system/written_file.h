#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>
#include <time.h>

// A file as this program left it right after writing it: which file of its disk it is and what
// it held, so that it can later be told apart from a file another program put under that name.
struct WrittenFile {
    QString path;  // absolute
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    struct timespec modified {};
    struct timespec changed {};  // the inode's, which anything done to the file moves
    QByteArray digest;  // of the bytes written
};

// Notes the file just written at `path` with `bytes`; nothing when no regular file is there
// under that name (a link, a folder, nothing).
std::optional<WrittenFile> noteWrittenFile(const QString &path, const QByteArray &bytes);

// Removes the file when its name still leads, without following a link, to the same regular
// file holding the same bytes; true when it was removed.
bool removeIfUnchanged(const WrittenFile &file);

// The last file a holder wrote, removed when the holder goes (or writes another file) if it is
// still unchanged.
class WrittenFileKeeper {
public:
    WrittenFileKeeper() = default;
    WrittenFileKeeper(const WrittenFileKeeper &) = delete;
    WrittenFileKeeper &operator=(const WrittenFileKeeper &) = delete;
    ~WrittenFileKeeper() { release(); }

    // `path` now holds `bytes`, written by the holder.
    void wrote(const QString &path, const QByteArray &bytes);
    // Removes the file kept, if unchanged, and keeps none.
    void release();

private:
    std::optional<WrittenFile> m_file;
};
