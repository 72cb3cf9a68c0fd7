#pragma once

#include <QByteArrayView>

#include <span>

// The named character references of HTML that stand for one character, as the vocabulary file
// among the resources lists them ([references] of ":/completion/html-vocabulary.txt"), read once
// at the first call, from any thread. Values are those of HTML5, as browsers read them today:
// "&lang;" is U+27E8, no longer HTML 4's U+2329.
struct NamedCharacterReference {
    const char *name;  // without "&" and ";", in its case: names are case-sensitive
    char32_t codePoint;
};

// Every reference, sorted by name.
std::span<const NamedCharacterReference> namedCharacterReferences();

// The character `name` stands for (the name without "&" and ";"), or 0 when HTML gives it none.
char32_t characterOfReference(QByteArrayView name);

// The name to write for `codePoint` (the first the file lists for it), or an empty view when
// HTML names it nowhere.
QByteArrayView referenceNameOf(char32_t codePoint);
