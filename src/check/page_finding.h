#pragma once

#include <QString>

// One thing the page check found, at a place of the page: lines and columns from 1, lines as the
// status bar counts them (CR LF, LF and a lone CR each end one).
struct PageFinding {
    enum class Kind { Markup, MissingFile, OtherCase, Anchor, Note, Unlinked, Unused };
    int line = 0;    // 0: the page as a whole
    int column = 0;
    Kind kind = Kind::Markup;
    QString message; // Italian, for the list
    QString detail;  // the checker's own words (HTML Tidy's English text, the resolved path)

    friend bool operator==(const PageFinding &, const PageFinding &) = default;
};

// The Italian name of a kind, for the list's column.
QString pageFindingKindName(PageFinding::Kind kind);
