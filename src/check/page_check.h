#pragma once

#include "check/local_references.h"
#include "check/page_finding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <optional>

// Checks a page as a hand-writer needs it checked, changing nothing:
// - markup, with HTML Tidy's parser and diagnostics, kept to what one acts on (elements not
//   closed or misnested, unknown elements and attributes, repeated IDs, pictures without ALT);
//   the old markup the wizards write (FONT, CENTER, DYNSRC, NOWRAP...) is not an error;
// - every HREF, SRC, BACKGROUND, LOWSRC, DYNSRC, ACTION and SSI include that names a local file,
//   against the disk, letter case included ("esiste come Logo.gif"), and every "#anchor" into
//   the page against its IDs and NAMEs. Remote addresses are never fetched.
// `utf8` is the page's text; `pagePath` its file, empty for an untitled page (whose relative
// references are not checked, which a note says).
// A page nested deeper than MaxCheckedDepth (counted by nestingDepth, as Tidy might read it), or
// one Tidy nests deeper than it can walk, is not checked: one note says so. The check runs on a
// thread with a stack of TidyStackBytes; `stop`, when set, ends it soon with no findings.
QList<PageFinding> checkPage(const QByteArray &utf8, const QString &pagePath, const std::atomic_bool *stop = nullptr);

// The half of checkPage that needs no disk, so it may run on any thread: the markup findings
// (or the one note of a page too deep), and the references and anchors Tidy read (none for a page
// not read). `stop`, when set, ends it soon with neither.
struct PageReadForCheck {
    QList<PageFinding> findings;
    std::optional<PageLinks> links;
};
PageReadForCheck readPageForCheck(const QByteArray &utf8, const std::atomic_bool *stop);

// The one note of a page nested too deeply to be checked, `levels` deep.
PageFinding tooDeepNote(const QString &levels);
// Sorts findings by their places and drops repeats.
void putInPageOrder(QList<PageFinding> &findings);

// Half of MaxTidyDepth: Tidy's tree may hold twice the levels the tags give (it adds the TABLE
// and TR a lone cell lacks, or the list a lone LI lacks).
inline constexpr int MaxCheckedDepth = 20000;
