#pragma once

#include <QByteArrayView>

#include <span>

// The named character references of HTML that stand for one character: the 252 of HTML 4 and
// the common ones HTML5 added (the letters of Latin Extended-A, fractions, some punctuation and
// symbols, and other names for characters HTML 4 already named). Values are those of HTML5,
// as browsers read them today: "&lang;" is U+27E8, no longer HTML 4's U+2329.
struct NamedCharacterReference {
    const char *name;  // without "&" and ";", in its case: names are case-sensitive
    char32_t codePoint;
};

// Every reference, the name to write for a character listed first among its names.
std::span<const NamedCharacterReference> namedCharacterReferences();

// The character `name` stands for (the name without "&" and ";"), or 0 when HTML gives it none.
char32_t characterOfReference(QByteArrayView name);

// The name to write for `codePoint`, or an empty view when HTML names it nowhere.
QByteArrayView referenceNameOf(char32_t codePoint);
