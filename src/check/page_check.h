#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

// One thing the page check found, at a place of the page: lines and columns from 1, lines as the
// status bar counts them (CR LF, LF and a lone CR each end one).
struct PageFinding {
    enum class Kind { Markup, MissingFile, OtherCase, Anchor, Note };
    int line = 0;    // 0: the page as a whole
    int column = 0;
    Kind kind = Kind::Markup;
    QString message; // Italian, for the list
    QString detail;  // the checker's own words (HTML Tidy's English text, the resolved path)

    friend bool operator==(const PageFinding &, const PageFinding &) = default;
};

// The Italian name of a kind, for the list's column.
QString pageFindingKindName(PageFinding::Kind kind);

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

// Half of MaxTidyDepth: Tidy's tree may hold twice the levels the tags give (it adds the TABLE
// and TR a lone cell lacks, or the list a lone LI lacks).
inline constexpr int MaxCheckedDepth = 20000;
