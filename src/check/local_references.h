#pragma once

#include "check/page_finding.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <utility>

// The references a page makes to other files and to its own anchors, and their checks on disk:
// what the page check and the site check both do with a page, whichever parser read it.

// An attribute value or SSI include that may name a file, at its element's place (lines and
// columns from 1).
struct PageReference {
    QString value;
    int line = 0;
    int column = 0;
};

// What a page names and holds: its references in page order, and the names a "#anchor" may lead
// to (every ID, and the NAME of every A).
struct PageLinks {
    QList<PageReference> references;
    QSet<QString> anchors;
};

// The attributes whose values name another file.
bool namesAFile(QByteArrayView upperCaseAttribute);
// The file names of an SSI `#include file=` or `virtual=` in a comment's text.
QStringList serverIncludesOf(const QString &commentText);
// Sorts the references by their places, keeping the order of those at one place.
void sortByPlace(QList<PageReference> &references);

// Whether a reference names a remote address (a scheme other than file:, or "//host").
bool isRemoteReference(const QString &value);
// The local file a reference names, absolute and cleaned, or empty when it names none to check
// (remote, only an anchor, absolute outside `pageFolder`, relative from an untitled page whose
// `pageFolder` is empty: then `needsFolder` is set). The query and the anchor are cut off.
QString localPathOf(const QString &value, const QString &pageFolder, bool *needsFolder);
// The anchor a reference names after its "#", percent escapes read; empty when none.
QString anchorOf(const QString &value);

// Finds files on disk with the letter case of each name checked, as a web server would; each
// folder is listed once and each path looked up once, so one finder serves a whole site.
class CaseExactDisk {
public:
    enum class Found { Exactly, OtherCase, Missing };
    // `realName` gets the path as it is on disk, from the first name of another case on.
    Found find(const QString &path, QString *realName);

private:
    Found lookUp(const QString &path, QString *realName);
    const QStringList &entriesOf(const QString &folder);

    QHash<QString, QStringList> m_entries;
    QHash<QString, std::pair<Found, QString>> m_found;
};

// The page check's findings on `links` of the page at `pagePath` (empty: untitled): a missing
// file, a file there only in another letter case, a "#anchor" the page does not hold, and the
// note that an untitled page's relative references go unchecked. Appended in reference order.
void checkLocalReferences(const PageLinks &links, const QString &pagePath, CaseExactDisk &disk,
                          QList<PageFinding> &findings, const std::atomic_bool *stop);
