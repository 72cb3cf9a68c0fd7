#include "documents/page_format.h"

#include "documents/declared_charset.h"
#include "platform/eight_bit_text.h"

#include <algorithm>

namespace {

const QByteArray utf8ByteOrderMark("\xEF\xBB\xBF", 3);

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Bytes that read the same either way are read as the page says it is written.
bool declaresEightBit(QByteArrayView bytes)
{
    return isAscii(bytes) && isWindows8BitCharset(declaredCharset(bytes));
}

}

QByteArrayView utf8ByteOrderMarkBytes() { return utf8ByteOrderMark; }

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        if (n - i < length)
            return false;
        if (s[i + 1] < low || s[i + 1] > high)
            return false;
        for (int k = 2; k < length; ++k) {
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

PageFormat pageFormatOf(bool hasMark, QByteArrayView body)
{
    PageFormat format;
    format.utf8 = isValidUtf8(body) && (hasMark || !declaresEightBit(body));
    format.byteOrderMark = format.utf8 && hasMark;
    const bool lfOnly = body.contains('\n') && !body.contains('\r');
    format.lineBreak = lfOnly ? LineBreak::Lf : LineBreak::CrLf;
    return format;
}

bool holdsOnlyAscii(QByteArrayView bytes) { return isAscii(bytes); }

DecodedPage decodePage(const QByteArray &fileBytes)
{
    DecodedPage page;
    const bool hasMark = fileBytes.startsWith(utf8ByteOrderMark);
    const QByteArray body = hasMark ? fileBytes.mid(utf8ByteOrderMark.size()) : fileBytes;
    page.format = pageFormatOf(hasMark, body);
    page.text = page.format.utf8 ? body : fileBytes;
    return page;
}

QByteArray encodePage(const QByteArray &controlBytes, const PageFormat &format)
{
    if (format.utf8 && format.byteOrderMark)
        return utf8ByteOrderMark + controlBytes;
    return controlBytes;
}

QByteArray bytesForPage(const QString &text, const PageFormat &format)
{
    return format.utf8 ? text.toUtf8() : eightBitBytes(text);
}

QString withPageLineBreaks(const QString &generated, const PageFormat &format)
{
    if (format.lineBreak != LineBreak::Lf)
        return generated;
    QString text = generated;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}
