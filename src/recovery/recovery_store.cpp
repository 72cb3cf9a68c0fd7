#include "recovery/recovery_store.h"

#include "documents/page_file.h"
#include "system/file_checks.h"
#include "system/regular_file_reader.h"
#include "system/writer_temporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cctype>
#include <functional>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kRunPrefix = "run-";
const QByteArray kPagePrefix = "page-";
const QByteArray kPageSuffix = ".zrec";
const QString kLockSuffix = QStringLiteral(".lock");

QString lockOf(const QString &folder) { return folder + kLockSuffix; }

QByteArray bytesOf(const QString &path) { return QFile::encodeName(path); }

// A lock that never grows stale by age: only a dead owner frees it.
std::unique_ptr<QLockFile> lockFor(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(lockOf(folder));
    lock->setStaleLockTime(0);
    return lock;
}

FileResult failed(const QString &reason, int error = 0)
{
    return {false, reason, FileFailure::WriteFailed, error};
}

QString lockFailure(const QLockFile &lock, const QString &path)
{
    switch (lock.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("Nella cartella di \"%1\" non si può scrivere.").arg(shown(path));
    case QLockFile::LockFailedError:
        return QStringLiteral("\"%1\" è tenuto da un altro programma.").arg(shown(path));
    default:
        return QStringLiteral("\"%1\" non può essere creato.").arg(shown(path));
    }
}

bool isNumber(const QByteArray &digits)
{
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "page-<n>.zrec": a page's recovery file.
bool isPageFileName(const QByteArray &name)
{
    return name.startsWith(kPagePrefix) && name.endsWith(kPageSuffix)
           && isNumber(name.mid(kPagePrefix.size(), name.size() - kPagePrefix.size() - kPageSuffix.size()));
}

// What the writer left of a page's copy it was writing when its program died: the writer's own
// temporary names, and the shorter ones ".page-<n>.zrec.<random>.tmp" of earlier versions.
bool isCutOffCopyName(const QByteArray &name)
{
    if (!name.startsWith('.') || !name.endsWith(".tmp"))
        return false;
    const qsizetype pageEnd = name.indexOf(kPageSuffix + '.');
    if (pageEnd < 0 || !isPageFileName(name.mid(1, pageEnd + kPageSuffix.size() - 1)))
        return false;
    if (isWriterTemporaryName(name))
        return true;
    const QByteArray random = name.mid(pageEnd + kPageSuffix.size() + 1, name.size() - pageEnd - kPageSuffix.size() - 5);
    return !random.isEmpty()
           && std::all_of(random.begin(), random.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool ownedByUser(const struct stat &info) { return info.st_uid == ::geteuid(); }

// Why `path` is not a real folder of the user's own, or empty when it is one. A link is never
// taken for the folder it leads to.
QString ownFolderProblem(const QString &path)
{
    struct stat info {};
    if (::lstat(bytesOf(path).constData(), &info) != 0)
        return systemReason(errno);
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("la cartella è un collegamento simbolico e non viene usata: \"%1\"").arg(shown(path));
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("non è una cartella: \"%1\"").arg(shown(path));
    if (!ownedByUser(info))
        return QStringLiteral("la cartella appartiene a un altro utente e non viene usata: \"%1\"").arg(shown(path));
    return QString();
}

// The entries of a real folder of the user's, opened without following a link; `visit` gets the
// folder's descriptor and each name. Nothing for any other folder.
void forEachEntry(const QString &folder, const std::function<void(int, const QByteArray &)> &visit)
{
    const int fd = ::open(bytesOf(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !ownedByUser(info)) {
        ::close(fd);
        return;
    }
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir))
        names.append(QByteArray(entry->d_name));
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : names) {
        if (name != "." && name != "..")
            visit(::dirfd(dir), name);
    }
    ::closedir(dir);
}

// A regular file of the user's in the open folder, as lstat sees it.
bool isRegularFileOfUser(int folderFd, const QByteArray &name)
{
    struct stat info {};
    return ::fstatat(folderFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
           && ownedByUser(info);
}

enum class Pages { Keep, Remove };

// Removes what writes cut off in a run's folder (and its pages, when asked), one by one, then the
// folder itself if it is left empty. Anything else in it keeps the folder where it is.
void removeRunFolder(const QString &folder, Pages pages)
{
    forEachEntry(folder, [pages](int fd, const QByteArray &name) {
        const bool ours = isCutOffCopyName(name) || (pages == Pages::Remove && isPageFileName(name));
        if (ours && isRegularFileOfUser(fd, name))
            ::unlinkat(fd, name.constData(), 0);
    });
    ::rmdir(bytesOf(folder).constData());
}

// What the header of the copy `name` in the open folder says, reading no more than a header.
// None for anything but a regular file of the user's (a link, a pipe, a device is left alone).
std::optional<LeftOverPage> readLeftOver(int folderFd, const QString &folder, const QByteArray &name)
{
    const int fd = ::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !ownedByUser(info))
        return std::nullopt;
    QByteArray head(kLongestRecoveryHeader + 2, Qt::Uninitialized);
    ssize_t got = 0;
    do
        got = ::pread(fd, head.data(), size_t(head.size()), 0);
    while (got < 0 && errno == EINTR);
    head.truncate(std::max<ssize_t>(got, 0));

    LeftOverPage page;
    page.file = QDir(folder).filePath(QFile::decodeName(name));
    const std::optional<RecoveryHeader> header = parseRecoveryHeader(head);
    if (header) {
        page.record = header->record;
        page.byteCount = header->byteCount;
    } else {
        page.record.savedAt = QDateTime::fromSecsSinceEpoch(info.st_mtime, Qt::UTC);
    }
    page.damaged = !header || header->headerSize + header->byteCount != info.st_size
                   || header->byteCount > pageSizeLimit();
    return page;
}

} // namespace

RecoveryStore::RecoveryStore(QString root) : m_root(std::move(root)) {}

RecoveryStore::~RecoveryStore()
{
    releaseLeftOvers();
    if (m_lock && m_lock->isLocked()) {
        removeRunFolder(m_folder, Pages::Remove);
        m_lock->unlock();
    }
}

FileResult RecoveryStore::open()
{
    if (isOpen())
        return FileResult::success();
    // The folders above the root are the user's to arrange (links among them are fine); the root
    // itself is made here, private to the user, and used only as that.
    const QString parent = QFileInfo(m_root).absolutePath();
    if (!QDir().mkpath(parent))
        return failed(QStringLiteral("La cartella \"%1\" non può essere creata.").arg(shown(m_root)));
    if (::mkdir(bytesOf(m_root).constData(), 0700) != 0 && errno != EEXIST)
        return failed(QStringLiteral("La cartella \"%1\" non può essere creata: %2").arg(shown(m_root), systemReason(errno)),
                      errno);
    if (const QString problem = ownFolderProblem(m_root); !problem.isEmpty())
        return failed(problem);
    // The copies are the user's pages, whatever modes their files have: only the user may look in.
    const int rootFd = ::open(bytesOf(m_root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (rootFd < 0 || ::fstat(rootFd, &info) != 0 || !ownedByUser(info)
        || ((info.st_mode & 077) != 0 && ::fchmod(rootFd, info.st_mode & 0700) != 0)) {
        const int error = errno;
        if (rootFd >= 0)
            ::close(rootFd);
        return failed(QStringLiteral("La cartella \"%1\" non può essere resa privata: %2").arg(shown(m_root), systemReason(error)),
                      error);
    }
    ::close(rootFd);

    const QString run = QStringLiteral("run-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    m_folder = QDir(m_root).filePath(run);
    // The lock comes first: a folder without a held lock would look left over to another program.
    m_lock = lockFor(m_folder);
    if (!m_lock->tryLock(0))
        return failed(lockFailure(*m_lock, lockOf(m_folder)));
    if (::mkdir(bytesOf(m_folder).constData(), 0700) != 0) {
        const int error = errno;
        m_lock->unlock();
        return failed(QStringLiteral("La cartella \"%1\" non può essere creata: %2").arg(shown(m_folder), systemReason(error)),
                      error);
    }
    return FileResult::success();
}

QString RecoveryStore::pageFile(int slot) const
{
    return QDir(m_folder).filePath(QStringLiteral("page-%1.zrec").arg(slot));
}

QList<LeftOverPage> RecoveryStore::claimLeftOvers()
{
    QList<LeftOverPage> pages;
    if (!ownFolderProblem(m_root).isEmpty())
        return pages;
    const QString ownRun = QFileInfo(m_folder).fileName();
    forEachEntry(m_root, [&](int rootFd, const QByteArray &name) {
        struct stat info {};
        if (!name.startsWith(kRunPrefix) || name.endsWith(kLockSuffix.toLatin1()) || QFile::decodeName(name) == ownRun
            || ::fstatat(rootFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode)
            || !ownedByUser(info))
            return;
        const QString folder = QDir(m_root).filePath(QFile::decodeName(name));
        if (std::any_of(m_claims.begin(), m_claims.end(), [&](const Claim &c) { return c.folder == folder; }))
            return;
        std::unique_ptr<QLockFile> lock = lockFor(folder);
        if (!lock->tryLock(0))
            return;  // its program runs, or another program has claimed it
        forEachEntry(folder, [&](int folderFd, const QByteArray &file) {
            if (!isPageFileName(file))
                return;
            if (std::optional<LeftOverPage> page = readLeftOver(folderFd, folder, file))
                pages.append(std::move(*page));
        });
        m_claims.push_back({folder, std::move(lock)});
    });
    std::stable_sort(pages.begin(), pages.end(), [](const LeftOverPage &a, const LeftOverPage &b) {
        if (a.damaged != b.damaged)
            return b.damaged;
        return a.record.savedAt < b.record.savedAt;
    });
    return pages;
}

FileResult RecoveryStore::readPage(const LeftOverPage &page, QByteArray &fileBytes) const
{
    fileBytes.clear();
    struct stat info {};
    if (page.damaged || ::lstat(bytesOf(page.file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return failed(QStringLiteral("La copia di recupero \"%1\" non si può più leggere.").arg(shown(page.file)));
    QByteArray bytes;
    if (FileResult read = readRegularFile(page.file, bytes, pageSizeLimit() + kLongestRecoveryHeader); !read.ok)
        return read;
    std::optional<RecoveryRecord> record = parseRecoveryFile(bytes);
    if (!record || record->fileBytes.size() != page.byteCount)
        return failed(QStringLiteral("La copia di recupero \"%1\" è cambiata o danneggiata.").arg(shown(page.file)));
    fileBytes = std::move(record->fileBytes);
    return FileResult::success();
}

FileResult RecoveryStore::adopt(const LeftOverPage &page, int slot)
{
    const QString target = pageFile(slot);
    if (::rename(bytesOf(page.file).constData(), bytesOf(target).constData()) != 0)
        return failed(QStringLiteral("\"%1\" non può essere spostato in \"%2\": %3")
                          .arg(shown(page.file), shown(target), systemReason(errno)),
                      errno);
    return FileResult::success();
}

bool RecoveryStore::discard(const LeftOverPage &page)
{
    struct stat info {};
    const QByteArray file = bytesOf(page.file);
    if (!isPageFileName(QFileInfo(page.file).fileName().toUtf8()) || ::lstat(file.constData(), &info) != 0
        || !S_ISREG(info.st_mode) || !ownedByUser(info))
        return false;
    return ::unlink(file.constData()) == 0;
}

void RecoveryStore::releaseLeftOvers()
{
    for (Claim &claim : m_claims) {
        removeRunFolder(claim.folder, Pages::Keep);
        claim.lock->unlock();
    }
    m_claims.clear();
}
