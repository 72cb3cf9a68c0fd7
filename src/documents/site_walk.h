#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <functional>

// The walk over a site's files that find in files and the site check share.

// What the walk left out, for the state line.
struct SiteSearchTally {
    int searched = 0;
    int tooLarge = 0;
    int binary = 0;
    int unreadable = 0;  // files and folders that could not be read
    int outside = 0;     // symbolic links that lead out of the site folder
};

// What the walk left out, for a state line: "; esclusi: 1 binario, 2 illeggibili", or nothing.
QString siteSkippedText(const SiteSearchTally &tally);

// Walks `folder` and its subfolders (an explicit stack, each real folder and file once, so a link
// loop or a second name ends) in name order, handing `visit` each file whose name `wanted`
// accepts, with its canonical path. A symbolic link is followed only while it stays inside the
// folder; links out, dangling links and folders that cannot be read are counted in `tally`.
// Stops early when `stop` becomes true.
void walkSite(const QString &folder, const std::atomic_bool &stop, SiteSearchTally &tally,
              const std::function<bool(const QString &fileName)> &wanted,
              const std::function<void(const QFileInfo &file, const QString &canonicalPath)> &visit);

// Reads a file the walk met into `bytes`: false when it is larger than `sizeLimit`, cannot be
// read or is binary (a NUL byte in its first 8 KB), each counted in `tally`; true counts it
// searched.
bool readSiteFile(const QFileInfo &file, qint64 sizeLimit, SiteSearchTally &tally, QByteArray &bytes);

// Whether the first 8 KB hold a NUL byte: such a file is not a page.
bool looksBinary(QByteArrayView bytes);
