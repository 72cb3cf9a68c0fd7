#pragma once

#include "check/local_references.h"

#include <QByteArray>

// A page's references and anchors read with Gumbo, the browsers' parser, without HTML Tidy's
// diagnostics: what the site check reads of each page when markup is not asked for. Places are
// those of each element's start tag (or comment), lines as the status bar counts them and
// columns in characters, both from 1.

// The deepest nesting read: Gumbo's time grows with the depth times the tags, so a page nested
// deeper (as nestingDepth counts it for browsers) is not read at all.
inline constexpr int MaxLinkReadingDepth = 4000;

struct LinkReading {
    PageLinks links;
    int tooDeep = 0;  // the depth counted when the page was not read, else 0
};

LinkReading readLinksWithGumbo(const QByteArray &utf8);
