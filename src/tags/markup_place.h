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
    // The first '<' at or after the offset asked for that stands in text: a place from which the
    // rest parses as it does in the whole. -1 when there is none.
    qsizetype firstTagInTextFrom = -1;
};

// Reads `text` from its start, which stands in text (or in a comment when `startsInComment`).
// `noteFrom` is the offset firstTagInTextFrom looks from.
MarkupAtEnd ReadMarkupAtEnd(QStringView text, bool startsInComment = false, qsizetype noteFrom = 0);

// The void elements of HTML and the older ones browsers still treat as void: they take no end tag.
bool IsVoidElement(QStringView name);
