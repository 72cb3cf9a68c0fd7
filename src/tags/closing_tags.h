#pragma once

#include <QString>
#include <QStringView>

// "Chiudi i tag": the end tags written as a start tag or "</" is typed. `before` is the page's
// text up to the caret, from a place where the page stands in text (or in a comment when
// `startsInComment`): a window, not necessarily the page's start.

// After the '>' just typed (the last character of `before`): the end tag to write after the
// caret, "</NAME>" with the name as the start tag writes it, or nothing. Nothing for a void
// element, a tag closing itself ("/>"), a declaration, an end tag, a '>' in a comment, in an
// attribute value or in the content of SCRIPT, STYLE, TEXTAREA or TITLE, and nothing when
// `afterOnLine` (the rest of the caret's line) already begins, past blanks, with that end tag.
QString endTagAfterStartTag(QStringView before, QStringView afterOnLine, bool startsInComment = false);

// How long the end tag of `name` is that begins `afterOnLine` past blanks ("</NAME>", letter
// case aside, blanks allowed before its '>'), counted with those blanks; 0 when none does.
qsizetype endTagAhead(QStringView afterOnLine, QStringView name);

// After the "</" just typed (the last two characters of `before`): the rest of the end tag of the
// innermost element still open there as a browser reads the page, "NAME>", or nothing (no element
// open, or the "</" stands in a comment, a tag or a declaration). Only the last `parsedReach`
// characters before it are parsed.
QString endTagAfterSlash(QStringView before, bool startsInComment = false, qsizetype parsedReach = 1 << 16);
