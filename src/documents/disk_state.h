#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QString>

// What was on disk under a page's name when the page was read or last written, so that a file
// another program changed since is told from one only touched or rewritten with the same bytes.
struct DiskState {
    bool known = false;   // false: the page has no file of its own (never read or written)
    bool exists = false;
    bool isLink = false;  // the name itself is a symbolic link
    QString linkTarget;   // the file the links lead to, when isLink
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray hash;      // of the file's bytes; empty when they were not read

    // The same name, kind, size, time and inode: no need to read the bytes again.
    bool sameMetadata(const DiskState &other) const;
};

// The state of `path` now, without its bytes' hash.
DiskState diskStateOf(const QString &path);

// The hash DiskState keeps, taken in parts as a file is read.
class ContentHash {
public:
    void add(QByteArrayView bytes) { m_hash.addData(bytes); }
    QByteArray result() const { return m_hash.result(); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha1};
};
QByteArray contentHashOf(QByteArrayView bytes);

enum class DiskChange {
    None,    // the same file with the same bytes (or the page has no file of its own)
    Changed, // other bytes, another kind of file, or a link where there was none, or the reverse
    Gone,    // nothing under the name any more: deleted or renamed
};

// How the file under `path` stands against `remembered`. Where only its metadata changed, the
// bytes are read (up to `hashLimit`; a larger file counts as changed) and compared by hash; when
// they are the same, `remembered` takes the new metadata, so they are not read again.
DiskChange diskChangeSince(DiskState &remembered, const QString &path, qint64 hashLimit);
