#pragma once

#include "documents/disk_state.h"
#include "documents/site_search.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// Replace in the files of a site: what would change, shown before anything is written, and the
// writing of the changes that were kept.

// One occurrence to replace: where it is in the page's text (QString units), its line from 1,
// and that line before and after the change (long lines cut around it, as find shows them).
struct TextChange {
    qsizetype at = 0;
    qsizetype length = 0;
    int line = 0;
    QString before;
    QString after;
};

// Every occurrence of `needle` in `text`, as findInText finds them.
QList<TextChange> plannedChanges(QStringView text, const QString &needle, const QString &replacement,
                                 Qt::CaseSensitivity sensitivity);

// `text` with the changes whose tick is set replaced by `replacement`; the rest as it was.
QString withChanges(QStringView text, const QList<TextChange> &changes, const QList<bool> &ticked,
                    const QString &replacement);

// A file's part of a replace: its changes and what it held when they were found.
struct FileReplacePlan {
    QString path;
    bool open = false;     // a page open in the editor: its window's text was searched
    QString text;          // the text searched (the window's, or the file's as a page reads it)
    QByteArray textHash;   // of an open page's text, to tell it was edited since
    DiskState disk;        // of a closed file, with its bytes' hash
    QList<TextChange> changes;
};

struct SiteReplaceRequest {
    SiteSearchRequest search;
    QString replacement;
};

// Searches the site as find does (searchSite) and plans the changes of each file with a match,
// handing each plan to `planned` as soon as its file is read; answers what the walk left out.
SiteSearchTally planSiteReplace(const SiteReplaceRequest &request, const std::atomic_bool &stop,
                                const std::function<void(FileReplacePlan &&plan)> &planned);
// The same, every plan at once in the order found.
QList<FileReplacePlan> planSiteReplace(const SiteReplaceRequest &request, const std::atomic_bool &stop);

enum class ReplaceWrite { Written, ChangedOnDisk, Failed };

// Writes a closed file's ticked changes over it with the safe writer (owner, mode, line breaks
// and an 8-bit page's other bytes kept), unless the file changed since it was searched.
ReplaceWrite writeFileChanges(FileReplacePlan &plan, const QList<bool> &ticked, const QString &replacement);

// "N sostituzioni in M file", singular for one.
QString replaceCountText(int replacements, int files);
