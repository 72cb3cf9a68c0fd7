/*
 * Tells whether a file still holds the bytes last seen under its name, with as little reading as
 * possible. A metadata snapshot is compared first; the bytes are read and hashed only when
 * existence, link and size agree but time, device or inode differ. A fresh snapshot carries no
 * hash, so the caller supplies it.
 */
#include "documents/disk_state.h"

#include "system/regular_file_reader.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

bool DiskState::sameMetadata(const DiskState &other) const
{
    return exists == other.exists && isLink == other.isLink && linkTarget == other.linkTarget && size == other.size
           && modifiedNs == other.modifiedNs && device == other.device && inode == other.inode;
}

DiskState diskStateOf(const QString &path)
{
    DiskState state;
    state.known = true;
    const QByteArray name = QFile::encodeName(path);
    struct stat seen {};
    // lstat describes the name itself, so a link is seen before stat follows it; a failure leaves
    // exists false.
    if (::lstat(name.constData(), &seen) != 0)
        return state;
    if (S_ISLNK(seen.st_mode)) {
        state.isLink = true;
        state.linkTarget = QFileInfo(path).canonicalFilePath();
        if (::stat(name.constData(), &seen) != 0)
            return state; // a link that leads nowhere: nothing a save would overwrite
    }
    state.exists = true;
    state.size = qint64(seen.st_size);
    // 2 s and 5 ns become 2000000005.
    state.modifiedNs = qint64(seen.st_mtim.tv_sec) * 1000000000 + seen.st_mtim.tv_nsec;
    state.device = quint64(seen.st_dev);
    state.inode = quint64(seen.st_ino);
    return state;
}

QByteArray contentHashOf(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.result();
}

DiskChange diskChangeSince(DiskState &remembered, const QString &path, qint64 hashLimit)
{
    if (!remembered.known)
        return DiskChange::None;
    DiskState now = diskStateOf(path);
    if (!now.exists)
        return remembered.exists ? DiskChange::Gone : DiskChange::None;
    if (!remembered.exists || now.isLink != remembered.isLink || now.linkTarget != remembered.linkTarget)
        return DiskChange::Changed;
    if (now.sameMetadata(remembered))
        return DiskChange::None;
    // Unequal sizes settle it without reading, and an empty remembered hash leaves nothing to
    // compare.
    if (now.size != remembered.size || remembered.hash.isEmpty())
        return DiskChange::Changed;
    ContentHash hash;
    const FileResult read = readRegularFileInParts(path, hashLimit, [](qint64) {}, [&hash](QByteArrayView part) {
        hash.add(part);
    });
    if (!read.ok)
        return DiskChange::Changed;
    now.hash = hash.result();
    if (now.hash != remembered.hash)
        return DiskChange::Changed;
    // The snapshot was taken before the read, so metadata altered by a write made meanwhile still
    // differs at the next call.
    remembered = now;
    return DiskChange::None;
}
