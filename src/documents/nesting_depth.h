#pragma once

#include <QByteArrayView>
#include <QStringView>

// How deeply the elements of an HTML text nest, found by one pass over its tags that never
// recurses and keeps no tree, so it is safe and quick on any page (100,000 levels in 4 to 8
// milliseconds): what a caller asks before handing the text to a parser whose time or stack grows
// with the depth. Asking the parser itself would not do: Gumbo takes 64 s to build 200,000 open
// levels of UL and LI.
//
// The count leans high: a start tag opens an element unless it is void; it closes an open P, LI,
// DD, DT, OPTION, cell, row or row group only where both browsers and HTML Tidy close it (the
// element on top being of the kind the new tag ends); an end tag closes its element, and what
// was left open inside it, only when nothing but elements with an optional end tag (for the end
// tag of a block, list or table) and inline elements stand above it, else it is passed over; a
// formatting element so closed counts on while browsers would open it again. Attribute values
// are read as browsers (and Tidy) read them. Checked against both parsers' trees on random tag
// soup: neither nested more than twice as deep as this count, except where Tidy repeats open
// inline elements inside each new block, deeper each time, which no count of tags bounds.
enum class NestingReaders {
    // Comments, declarations and the text of a SCRIPT, STYLE, TEXTAREA or TITLE hold no tags,
    // as browsers tokenize them: the depth a browser's parser builds.
    Browsers,
    // HTML Tidy reads some of that text as markup (an unclosed TITLE or TEXTAREA, a SCRIPT
    // ended at "</scriptx", a comment ended only by "-->"): there a start tag counts as a level
    // that nothing closes, and an end tag closes nothing, so the depth bounds Tidy's as well.
    BrowsersAndTidy,
};

// Counting stops once the depth passes `limit`: the answer is then limit + 1.
int nestingDepth(QByteArrayView utf8, int limit, NestingReaders readers);
int nestingDepth(QStringView text, int limit, NestingReaders readers);
