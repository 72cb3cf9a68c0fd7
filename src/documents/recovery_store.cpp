/*
 * Keeps the pages of a running program in a folder of its own under a root, and hands over the
 * pages of other folders there whose lock can be taken. Folder and lock file share a name, the
 * lock's with ".lock" added, and whoever holds the lock owns the folder. open() takes this run's
 * lock and sets the folder that pageFile() and adopt() build on. claimLeftOvers() gathers further
 * locks in m_claims, which stay held until releaseLeftOvers() or the destructor lets them go.
 */
#include "documents/recovery_store.h"

#include "documents/page_file.h"
#include "platform/regular_file_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

namespace {

const QString kPageSuffix = QStringLiteral(".zrec");
const QString kLockSuffix = QStringLiteral(".lock");
// Allowed on top of the page size limit when a recovery file is read, since the file holds more
// than the page's text.
constexpr qint64 kLongestHeader = 64 * 1024;

QString lockOf(const QString &folder) { return folder + kLockSuffix; }

// A lock that never grows stale by age: only a dead owner frees it.
std::unique_ptr<QLockFile> lockFor(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(lockOf(folder));
    lock->setStaleLockTime(0);
    return lock;
}

QString lockFailure(const QLockFile &lock, const QString &path)
{
    switch (lock.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("The folder of \"%1\" may not be written.").arg(path);
    case QLockFile::LockFailedError:
        return QStringLiteral("\"%1\" is held by another program.").arg(path);
    default:
        return QStringLiteral("\"%1\" could not be made.").arg(path);
    }
}

FileResult failed(const QString &reason)
{
    return {false, reason, FileFailure::WriteFailed, 0};
}

// Removes the folder when nothing but the remains of cut-off writes is left in it.
bool removeIfNoPagesLeft(const QString &folder)
{
    QDir dir(folder);
    // The suffix alone counts, so a page file that claimLeftOvers() could not parse still keeps
    // its folder. Hidden and system files are listed too, because removeRecursively() would delete
    // them with the rest.
    if (!dir.entryList({QStringLiteral("*") + kPageSuffix}, QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        return false;
    return dir.removeRecursively();
}

} // namespace

RecoveryStore::RecoveryStore(QString root) : m_root(std::move(root)) {}

RecoveryStore::~RecoveryStore()
{
    releaseLeftOvers();
    if (m_lock && m_lock->isLocked()) {
        // Done while the lock is still held: once unlocked, the folder could be claimed by another
        // program. After a failed open() the lock is not held and nothing is deleted.
        QDir(m_folder).removeRecursively();
        m_lock->unlock();
    }
}

FileResult RecoveryStore::open()
{
    if (isOpen())
        return FileResult::success();
    // Process 4321 with the random number 0xbeef gives "run-4321-0000beef"; the random part keeps
    // runs apart when a process id comes round again.
    const QString run = QStringLiteral("run-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    m_folder = QDir(m_root).filePath(run);
    if (!QDir().mkpath(m_root))
        return failed(QStringLiteral("The folder \"%1\" could not be made.").arg(m_root));
    // The copies are the user's pages, whatever modes their files have: only the user may look in.
    QFile::setPermissions(m_root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The lock comes first: a folder without a held lock would look left over to another program.
    m_lock = lockFor(m_folder);
    if (!m_lock->tryLock(0))
        return failed(lockFailure(*m_lock, lockOf(m_folder)));
    if (!QDir().mkpath(m_folder)) {
        // Makes isOpen() false again, so that a later open() starts afresh instead of answering
        // success without a folder.
        m_lock->unlock();
        return failed(QStringLiteral("The folder \"%1\" could not be made.").arg(m_folder));
    }
    return FileResult::success();
}

QString RecoveryStore::pageFile(int slot) const
{
    return QDir(m_folder).filePath(QStringLiteral("page-%1").arg(slot) + kPageSuffix);
}

QList<LeftOverPage> RecoveryStore::claimLeftOvers()
{
    QList<LeftOverPage> pages;
    const QFileInfoList folders = QDir(m_root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : folders) {
        const QString folder = info.absoluteFilePath();
        if (folder == QFileInfo(m_folder).absoluteFilePath())
            continue;
        // Claimed by an earlier call: its pages were returned then, so a second call brings only
        // newly claimed folders.
        if (std::any_of(m_claims.begin(), m_claims.end(), [&](const Claim &c) { return c.folder == folder; }))
            continue;
        std::unique_ptr<QLockFile> lock = lockFor(folder);
        if (!lock->tryLock(0))
            continue;  // its program runs, or another program has claimed it
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*") + kPageSuffix}, QDir::Files);
        for (const QFileInfo &file : files) {
            QByteArray bytes;
            if (!readRegularFile(file.absoluteFilePath(), bytes, pageSizeLimit() + kLongestHeader).ok)
                continue;
            if (std::optional<RecoveryRecord> record = parseRecoveryFile(bytes))
                pages.append({file.absoluteFilePath(), std::move(*record)});
        }
        // Kept even when no page could be read from the folder. The lock object must live on in
        // the claim, as destroying a QLockFile unlocks it.
        m_claims.push_back({folder, std::move(lock)});
    }
    // Stable, so pages saved at the same moment stay in the order of their folders' names.
    std::stable_sort(pages.begin(), pages.end(), [](const LeftOverPage &a, const LeftOverPage &b) {
        return a.record.savedAt < b.record.savedAt;
    });
    return pages;
}

FileResult RecoveryStore::adopt(const LeftOverPage &page, int slot)
{
    const QString target = pageFile(slot);
    // QFile::rename does not overwrite, so a file already in the slot has to go first.
    QFile::remove(target);
    if (!QFile::rename(page.file, target))
        return failed(QStringLiteral("\"%1\" could not be moved to \"%2\".").arg(page.file, target));
    return FileResult::success();
}

bool RecoveryStore::discard(const LeftOverPage &page) { return QFile::remove(page.file); }

void RecoveryStore::releaseLeftOvers()
{
    for (Claim &claim : m_claims) {
        removeIfNoPagesLeft(claim.folder);
        claim.lock->unlock();
    }
    m_claims.clear();
}
