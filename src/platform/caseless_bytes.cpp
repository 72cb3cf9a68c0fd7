/*
 * Searches the raw bytes without making a folded copy: memchr leaps to the next place of either
 * case of the needle's first letter, and only there are the other bytes compared one by one. Since
 * only A to Z are folded, caselessBytesSearchable tells beforehand whether the text allows it.
 */
#include "platform/caseless_bytes.h"

#include <algorithm>
#include <cstring>

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

} // namespace

bool caselessBytesSearchable(QByteArrayView hay)
{
    return !hay.contains(QByteArrayView("\xE2\x84\xAA")) && !hay.contains(QByteArrayView("\xC5\xBF"));
}

qsizetype indexOfCaseless(QByteArrayView hay, QByteArrayView needle, qsizetype from)
{
    if (needle.isEmpty() || from < 0)
        return -1;
    const char first = lower(needle.front());
    const char firstOther = first >= 'a' && first <= 'z' ? char(first - 'a' + 'A') : first;
    const char *data = hay.data();
    // The last place a match can start: 7 for 10 bytes and a needle of 3. It is negative for a
    // needle longer than the text, and `next` then gives -1 at once.
    const qsizetype last = hay.size() - needle.size();
    // The next place of each case of the first letter, each sought again only once passed.
    const auto next = [&](char c, qsizetype at) -> qsizetype {
        if (at > last)
            return -1;
        const void *hit = std::memchr(data + at, c, static_cast<size_t>(last + 1 - at));
        return hit ? static_cast<const char *>(hit) - data : -1;
    };
    qsizetype nextFirst = next(first, from);
    // A first byte without case is sought once only.
    qsizetype nextOther = first == firstOther ? -1 : next(firstOther, from);
    while (nextFirst >= 0 || nextOther >= 0) {
        // Taking the nearer candidate makes the first match the one returned.
        const qsizetype candidate = nextFirst < 0 ? nextOther : nextOther < 0 ? nextFirst : std::min(nextFirst, nextOther);
        qsizetype i = 1;
        while (i < needle.size() && lower(data[candidate + i]) == lower(needle[i]))
            ++i;
        if (i == needle.size())
            return candidate;
        if (candidate == nextFirst)
            nextFirst = next(first, candidate + 1);
        else
            nextOther = next(firstOther, candidate + 1);
    }
    return -1;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
