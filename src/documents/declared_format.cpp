/*
 * Works out whether a changed charset declaration also changes the page's format.
 */
#include "documents/declared_format.h"

#include "documents/declared_charset.h"

std::optional<PageFormat> formatFollowingDeclaration(const PageFormat &format, QByteArrayView before,
                                                     QByteArrayView now)
{
    if (before == now || format.byteOrderMark)
        return std::nullopt;
    // Only `utf8` is flipped: "latin1" turns a UTF-8 page into 8-bit but gives nothing for an
    // 8-bit one.
    PageFormat followed = format;
    if (format.utf8 && isWindows8BitCharset(now))
        followed.utf8 = false;
    else if (!format.utf8 && (now == "utf-8" || now == "utf8"))
        followed.utf8 = true;
    else
        return std::nullopt;
    return followed;
}
