#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text of an 8-bit page: one character per byte, read as the Windows 8-bit code page
// (Windows-1252: Latin-1 with curly quotes, dashes and the euro sign at 0x80-0x9F). The five
// bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control
// characters of the same number, so every byte has a character of its own and comes back
// unchanged. Anything else a page is given to hold is written as a character reference "&#N;"
// (N the code point in decimal, a surrogate pair counting as one character), so nothing is
// replaced silently and a browser still shows the character.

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
