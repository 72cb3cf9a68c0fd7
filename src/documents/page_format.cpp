/*
 * Decides how a file's bytes are edited and turns them back into file bytes on saving. decodePage
 * settles the format once; encodePage, bytesForPage and withPageLineBreaks then follow that
 * format, so text added later matches the page in encoding and line breaks.
 */
#include "documents/page_format.h"

#include "documents/declared_charset.h"
#include "system/eight_bit_text.h"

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

PageFormat pageFormatOf(bool hasMark, QByteArrayView body)
{
    PageFormat format;
    // The mark outweighs a declared charset: an ASCII body declaring an 8-bit charset is an 8-bit
    // page without the mark and a UTF-8 page with it.
    format.utf8 = body.isValidUtf8() && (hasMark || !declaresEightBit(body));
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
    // An 8-bit page gets the whole file, not the body: EF BB BF followed by a lone E9 is not valid
    // UTF-8, so all four bytes stay in the text and encodePage adds no mark.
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
