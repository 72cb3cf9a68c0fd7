#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text of an 8-bit page: one character per byte, byte b being the character U+00bb.
// Anything else a page is given to hold is written as a character reference "&#N;" (N the
// code point in decimal, a surrogate pair counting as one character), so nothing is replaced
// silently and a browser still shows the character.

// The characters of an 8-bit page's bytes, one per byte.
QString eightBitText(QByteArrayView bytes);

// True when every character of `text` fits in one byte of an 8-bit page.
bool eightBitHoldsAll(QStringView text);

// `text` as an 8-bit page stores it: each character it cannot hold replaced by its reference.
QString eightBitStoredText(QStringView text);

// How many characters (bytes) `text` takes once stored in an 8-bit page.
qsizetype eightBitStoredLength(QStringView text);

// The bytes of `text` in an 8-bit page. eightBitBytes(eightBitText(b)) == b for every b.
QByteArray eightBitBytes(QStringView text);
