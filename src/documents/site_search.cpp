#include "documents/site_search.h"

#include "documents/page_format.h"
#include "system/eight_bit_text.h"
#include "system/regular_file_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

constexpr qsizetype kBinaryProbe = 8 * 1024;
// How much of a long line a match shows on either side.
constexpr int kExcerptBefore = 80;
constexpr int kExcerptAfter = 160;

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

bool insideFolder(const QString &canonicalPath, const QString &canonicalFolder)
{
    return canonicalPath == canonicalFolder
           || canonicalPath.startsWith(canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/');
}

} // namespace

QStringList splitFilePatterns(const QString &typed)
{
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    return typed.split(separators, Qt::SkipEmptyParts);
}

bool matchesFilePatterns(const QString &fileName, const QStringList &patterns)
{
    return patterns.isEmpty() || QDir::match(patterns, fileName);
}

QList<LineMatch> findInText(QStringView text, const QString &needle, Qt::CaseSensitivity sensitivity)
{
    QList<LineMatch> matches;
    if (needle.isEmpty() || std::any_of(needle.begin(), needle.end(), isLineBreak))
        return matches;
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype counted = 0;  // line breaks before here are counted
    for (qsizetype at = text.indexOf(needle, 0, sensitivity); at >= 0;
         at = text.indexOf(needle, at + needle.size(), sensitivity)) {
        for (qsizetype i = counted; i < at; ++i) {
            if (!isLineBreak(text[i]))
                continue;
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            lineStart = i + 1;
        }
        counted = at;
        qsizetype lineEnd = at + needle.size();
        const qsizetype excerptEnd = std::min(text.size(), lineEnd + kExcerptAfter);
        while (lineEnd < excerptEnd && !isLineBreak(text[lineEnd]))
            ++lineEnd;
        const qsizetype excerptStart = std::max(lineStart, at - kExcerptBefore);
        LineMatch match;
        match.line = line;
        match.column = int(at - lineStart);
        match.length = int(needle.size());
        match.lineText = text.mid(excerptStart, lineEnd - excerptStart).toString();
        match.excerptColumn = int(at - excerptStart);
        matches.append(match);
    }
    return matches;
}

bool looksBinary(QByteArrayView bytes)
{
    return bytes.first(std::min(bytes.size(), kBinaryProbe)).contains('\0');
}

QString pageTextOfBytes(const QByteArray &bytes)
{
    const DecodedPage page = decodePage(bytes);
    return page.format.utf8 ? QString::fromUtf8(page.text) : eightBitText(page.text);
}

SiteSearchTally searchSite(const SiteSearchRequest &request, const std::atomic_bool &stop,
                           const std::function<void(const QList<SiteMatch> &)> &found)
{
    SiteSearchTally tally;
    const QString root = QFileInfo(request.folder).canonicalFilePath();
    if (root.isEmpty())
        return tally;
    QSet<QString> seen{root};  // real folders and files, so a link loop or a second name ends
    QList<QString> folders{request.folder};
    const auto searchText = [&](const QString &path, QStringView text) {
        ++tally.searched;
        const QList<LineMatch> matches = findInText(text, request.text, request.sensitivity);
        if (matches.isEmpty())
            return;
        QList<SiteMatch> site;
        site.reserve(matches.size());
        for (const LineMatch &m : matches)
            site.append({path, m});
        found(site);
    };
    while (!folders.isEmpty() && !stop) {
        const QString folder = folders.takeLast();
        const QFileInfo folderInfo(folder);
        if (!folderInfo.isReadable() || !folderInfo.isExecutable()) {
            ++tally.unreadable;
            continue;
        }
        QStringList subfolders;
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            if (stop)
                break;
            const bool wanted = entry.isDir() || matchesFilePatterns(entry.fileName(), request.patterns);
            if (!wanted)
                continue;
            const QString real = entry.canonicalFilePath();
            if (real.isEmpty()) {  // a dangling link
                ++tally.unreadable;
                continue;
            }
            if (entry.isSymLink() && !insideFolder(real, root)) {
                ++tally.outside;
                continue;
            }
            if (seen.contains(real))
                continue;
            seen.insert(real);
            if (entry.isDir()) {
                subfolders.append(entry.filePath());
                continue;
            }
            const QString path = entry.filePath();
            if (const auto open = request.openTexts.constFind(real); open != request.openTexts.cend()) {
                searchText(path, *open);
                continue;
            }
            if (entry.size() > request.sizeLimit) {
                ++tally.tooLarge;
                continue;
            }
            QByteArray bytes;
            const FileResult read = readRegularFile(path, bytes, request.sizeLimit);
            if (!read.ok) {
                ++(read.failure == FileFailure::TooLarge ? tally.tooLarge : tally.unreadable);
                continue;
            }
            if (looksBinary(bytes)) {
                ++tally.binary;
                continue;
            }
            searchText(path, pageTextOfBytes(bytes));
        }
        // Subfolders in name order, the first taken first.
        for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
            folders.append(*it);
    }
    return tally;
}
