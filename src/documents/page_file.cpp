/*
 * Reads and writes page files through the general file functions, adding what is particular to
 * pages: the size limit, the way an old file is replaced and the wording of failures. Both ways of
 * reading pass the same limit, so a page is accepted or refused alike whether it comes whole or in
 * parts.
 */
#include "documents/page_file.h"

#include "system/regular_file_reader.h"
#include "system/safe_file_writer.h"

#include <QStandardPaths>

#include <unistd.h>

// An eighth of the physical memory, but at most 1 GiB: 4 GiB of memory gives 512 MiB. If the
// system does not report its memory, the limit is 256 MiB.
qint64 pageSizeLimit()
{
    constexpr qint64 ceiling = qint64(1) << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return ceiling / 4;
    // Widened before the multiplication, because a 32-bit long would overflow.
    return std::min(ceiling, qint64(pages) * pageSize / 8);
}

FileResult readPageFile(const QString &path, QByteArray &bytes)
{
    return readRegularFile(path, bytes, pageSizeLimit());
}

FileResult readPageFileInParts(const QString &path, const std::function<void(qint64)> &sizeKnown,
                               const std::function<void(QByteArrayView)> &take)
{
    return readRegularFileInParts(path, pageSizeLimit(), sizeKnown, take);
}

QString pageCopyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zelto/saving");
}

FileResult savePageFile(const QString &path, const QByteArray &bytes)
{
    return writeFileSafely(path, bytes, {ReplaceMode::KeepFile, pageCopyFolder(), false});
}

FileResult writePreviewFile(const QString &path, const QByteArray &bytes)
{
    return writeFileSafely(path, bytes, {ReplaceMode::FreshFile, QString(), false});
}

QString recentFileFailureText(const FileResult &result)
{
    switch (result.failure) {
    case FileFailure::CannotOpen:
        return QStringLiteral("I can'topen this file.");
    case FileFailure::NotRegular:
    case FileFailure::TooLarge:
    case FileFailure::BadName:
        return result.reason;
    default:
        return result.reason + QStringLiteral(" (") + QString::number(result.error) + QStringLiteral(")");
    }
}
