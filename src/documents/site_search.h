#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <functional>

// Find in the files of a site: which files are searched, and where a text occurs in them.

// The file name patterns of "Trova nei file", as typed: blanks or semicolons between them.
QStringList splitFilePatterns(const QString &typed);
// Whether a file name matches one of the patterns (wildcards, case ignored); none matches all.
bool matchesFilePatterns(const QString &fileName, const QStringList &patterns);

// One occurrence: line from 1, column and length in characters of that line.
struct LineMatch {
    int line = 0;
    int column = 0;
    int length = 0;
    // The line around the match, without its line break: a long line gives only a stretch of it,
    // so a minified page does not fill the memory. The match is at excerptColumn in it.
    QString lineText;
    int excerptColumn = 0;
};
// Every occurrence of `needle` in `text`, line by line (CR LF, LF or CR end a line); matches do
// not overlap and never span a line break.
QList<LineMatch> findInText(QStringView text, const QString &needle, Qt::CaseSensitivity sensitivity);

// The same matches as findInText over the page these file bytes hold (pageTextOfBytes), found
// in the bytes themselves when the needle is ASCII, so a file without the text is never decoded
// and one with it only around its matches.
QList<LineMatch> findInPageBytes(QByteArrayView bytes, const QString &needle, Qt::CaseSensitivity sensitivity);

// Whether the first 8 KB hold a NUL byte: such a file is not a page.
bool looksBinary(QByteArrayView bytes);

// The text a file's bytes hold, read as the editor reads a page (UTF-8, or one character per
// byte for an 8-bit page).
QString pageTextOfBytes(const QByteArray &bytes);

struct SiteMatch {
    QString path;  // as found under the site folder
    LineMatch match;
};

// What the walk left out, for the state line.
struct SiteSearchTally {
    int searched = 0;
    int tooLarge = 0;
    int binary = 0;
    int unreadable = 0;  // files and folders that could not be read
    int outside = 0;     // symbolic links that lead out of the site folder
};

// What the state line adds for the files left out: "; esclusi: 2 binari, 1 illeggibile"; empty
// when none was.
QString siteSkippedText(const SiteSearchTally &tally);

struct SiteSearchRequest {
    QString folder;
    QString text;
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
    QStringList patterns;
    qint64 sizeLimit = 0;  // bytes; a larger file is left out
    // The text of pages open in the editor, by their canonical path: searched instead of the disk.
    QHash<QString, QString> openTexts;
};

// Walks the folder and its subfolders (an explicit stack, each real folder once, so a link loop
// ends) and hands each file's matches to `found` as soon as the file is read. A symbolic link is
// followed only while it stays inside the folder. Stops early when `stop` becomes true.
SiteSearchTally searchSite(const SiteSearchRequest &request, const std::atomic_bool &stop,
                           const std::function<void(const QList<SiteMatch> &)> &found);
