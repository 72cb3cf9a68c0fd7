#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How a page's bytes are edited and written back: as UTF-8 text, or for an 8-bit page one
// character per byte in the Windows 8-bit code page (system/eight_bit_text.h).
enum class LineBreak { CrLf, Lf };

struct PageFormat {
    bool utf8 = true;          // false: 8-bit page
    bool byteOrderMark = false; // only meaningful for a UTF-8 page
    LineBreak lineBreak = LineBreak::CrLf;

    friend bool operator==(const PageFormat &, const PageFormat &) = default;
};

struct DecodedPage {
    PageFormat format;
    QByteArray text; // the page's bytes for the edit control (byte-order mark removed)
};

// A file that is valid UTF-8 (after an optional byte-order mark) is a UTF-8 page, except a
// pure-ASCII file without the mark that declares the Windows 8-bit code page (or ASCII) in a
// META tag: that one reads the same either way, and what is typed into it must be written the
// way the page says. Any other file is an 8-bit page and keeps every byte, a leading EF BB BF
// included. LF-only line breaks means at least one LF and no CR at all; everything else is
// CR LF.
DecodedPage decodePage(const QByteArray &fileBytes);

// The format decodePage gives a file of `body`, after the byte-order mark when `hasMark`.
PageFormat pageFormatOf(bool hasMark, QByteArrayView body);

// EF BB BF.
QByteArrayView utf8ByteOrderMarkBytes();

bool holdsOnlyAscii(QByteArrayView bytes);

// The file bytes for the control's bytes: the byte-order mark back in front when the page had
// one. encodePage(decodePage(b).text, decodePage(b).format) == b for every b.
QByteArray encodePage(const QByteArray &controlBytes, const PageFormat &format);

// The bytes that stand for `text` in a page of this format: UTF-8, or 8-bit bytes with every
// character the page cannot hold written as "&#N;" in decimal, so nothing is replaced
// silently.
QByteArray bytesForPage(const QString &text, const PageFormat &format);

// Generated text uses "\r\n"; in an LF page every "\r\n" becomes "\n".
QString withPageLineBreaks(const QString &generated, const PageFormat &format);
