/*
 * Walks a site's folder tree from a stack and reads the files met, counting in one SiteSearchTally
 * what is left out. walkSite only chooses files and hands them to `visit`; the visitor calls
 * readSiteFile for those it wants from disk, which adds the size, read and binary counts.
 * siteSkippedText words the result once the walk is over.
 */
#include "documents/site_walk.h"

#include "system/count_text.h"
#include "system/regular_file_reader.h"

#include <QDir>
#include <QSet>
#include <QStringList>

namespace {

constexpr qsizetype kBinaryProbe = 8 * 1024;

bool insideFolder(const QString &canonicalPath, const QString &canonicalFolder)
{
    // The added slash keeps a sibling out: for "/web/site", "/web/site2/a.html" does not pass. A
    // root of "/" already ends in one.
    return canonicalPath == canonicalFolder
           || canonicalPath.startsWith(canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/');
}

} // namespace

bool looksBinary(QByteArrayView bytes)
{
    // first() must not be asked for more bytes than there are, so a short file is probed whole.
    return bytes.first(std::min(bytes.size(), kBinaryProbe)).contains('\0');
}

void walkSite(const QString &folder, const std::atomic_bool &stop, SiteSearchTally &tally,
              const std::function<bool(const QString &fileName)> &wanted,
              const std::function<void(const QFileInfo &file, const QString &canonicalPath)> &visit)
{
    // Empty when the folder does not exist: the walk then ends with the tally untouched.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return;
    QSet<QString> seen{root};  // real folders and files, so a link loop or a second name ends
    QList<QString> folders{folder};
    while (!folders.isEmpty() && !stop) {
        const QString current = folders.takeLast();
        const QFileInfo folderInfo(current);
        // On Unix, listing a folder takes read permission and reaching its entries takes execute
        // permission, so lacking either counts as unreadable.
        if (!folderInfo.isReadable() || !folderInfo.isExecutable()) {
            ++tally.unreadable;
            continue;
        }
        QStringList subfolders;
        const QFileInfoList entries = QDir(current).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            if (stop)
                break;
            // Folders skip the name test, or "*.html" would never get into "images". It comes
            // before the canonical path, which costs a disk lookup.
            if (!entry.isDir() && !wanted(entry.fileName()))
                continue;
            const QString real = entry.canonicalFilePath();
            if (real.isEmpty()) {  // a dangling link
                ++tally.unreadable;
                continue;
            }
            // Only a link can lead out: a plain entry lies in a folder that already passed this
            // test.
            if (entry.isSymLink() && !insideFolder(real, root)) {
                ++tally.outside;
                continue;
            }
            if (seen.contains(real))
                continue;
            seen.insert(real);
            if (entry.isDir())
                subfolders.append(entry.filePath());
            else
                visit(entry, real);
        }
        // Subfolders in name order, the first taken first.
        for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
            folders.append(*it);
    }
}

bool readSiteFile(const QFileInfo &file, qint64 sizeLimit, SiteSearchTally &tally, QByteArray &bytes)
{
    if (file.size() > sizeLimit) {
        ++tally.tooLarge;
        return false;
    }
    // The limit is passed again because the file may have grown since its size was taken; such a
    // failure still counts as too large.
    const FileResult read = readRegularFile(file.filePath(), bytes, sizeLimit);
    if (!read.ok) {
        ++(read.failure == FileFailure::TooLarge ? tally.tooLarge : tally.unreadable);
        return false;
    }
    if (looksBinary(bytes)) {
        ++tally.binary;
        return false;
    }
    ++tally.searched;
    return true;
}

QString siteSkippedText(const SiteSearchTally &tally)
{
    QStringList parts;
    if (tally.tooLarge)
        parts << forCount(tally.tooLarge, QStringLiteral("%n troppo grande"), QStringLiteral("%n troppo grandi"));
    if (tally.binary)
        parts << forCount(tally.binary, QStringLiteral("%n binario"), QStringLiteral("%n binari"));
    if (tally.unreadable)
        parts << forCount(tally.unreadable, QStringLiteral("%n illeggibile"), QStringLiteral("%n illeggibili"));
    if (tally.outside)
        parts << forCount(tally.outside, QStringLiteral("%n collegamento fuori dal sito"),
                          QStringLiteral("%n collegamenti fuori dal sito"));
    return parts.isEmpty() ? QString() : QStringLiteral("; esclusi: ") + parts.join(QStringLiteral(", "));
}
