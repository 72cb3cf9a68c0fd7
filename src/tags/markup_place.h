#pragma once

#include <QStringView>

// Where the end of a stretch of HTML stands, read as a browser's tokenizer reads it: in text, in
// a tag still being written (in a quoted attribute value or not), in a comment, a declaration
// ("<!DOCTYPE", "<?xml") or the content of a SCRIPT, STYLE, TEXTAREA or TITLE.
enum class MarkupPlace { Text, Tag, QuotedValue, Comment, Declaration, RawText };

struct MarkupAtEnd {
    MarkupPlace place = MarkupPlace::Text;
    // Tag, QuotedValue, Declaration: where its '<' stands.
    qsizetype tagStart = -1;
    bool endTag = false;
    // Tag: the text ends with a '/' outside any value, so a '>' after it would close the tag.
    bool endsWithSlash = false;
    // Tag, QuotedValue: the tag's name as written; RawText: the element whose content it is.
    QStringView name;
    // The first '<' at or after the offset asked for that stands in text, and from which the rest
    // of the text nests no deeper than kShallowDepth: a place from which the rest parses as in the
    // whole, and quickly (a parser's time grows with the depth). -1 when there is none, or none
    // was asked for.
    qsizetype shallowFrom = -1;
};

// The deepest nesting after shallowFrom, counted leaning high: every start tag of an element that
// is not void opens a level, an end tag closes the level of its name when one of the last 64
// opened has it. A thousand levels of nested tables parse in a few milliseconds.
inline constexpr int kShallowDepth = 1000;

// Reads `text` from its start, which stands in text (or in a comment when `startsInComment`).
// `shallowReach` is the offset shallowFrom looks from; none is looked for when it is negative.
MarkupAtEnd readMarkupAtEnd(QStringView text, bool startsInComment = false, qsizetype shallowReach = -1);

// The void elements of HTML and the older ones browsers still treat as void: they take no end tag.
bool isVoidElement(QStringView name);
