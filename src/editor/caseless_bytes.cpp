/*
 * Both texts are lowered once into copies of equal length, so each search is a plain byte match
 * and its index holds for the original bytes.
 */
#include "editor/caseless_bytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

QByteArray lowered(QByteArrayView bytes)
{
    QByteArray low(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), low.begin(), lower);
    return low;
}

} // namespace

bool caselessBytesSearchable(QByteArrayView hay)
{
    return !hay.contains(QByteArrayView("\xE2\x84\xAA")) && !hay.contains(QByteArrayView("\xC5\xBF"));
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

CaselessBytes::CaselessBytes(QByteArrayView hay, QByteArrayView needle) : m_hay(lowered(hay)), m_needle(lowered(needle)) {}

qsizetype CaselessBytes::indexFrom(qsizetype from) const
{
    // `from` may equal the size, as after a match at the very end: nothing is left, and the answer
    // is -1.
    if (m_needle.isEmpty() || from < 0 || from > m_hay.size())
        return -1;
    const void *hit = memmem(m_hay.constData() + from, static_cast<size_t>(m_hay.size() - from), m_needle.constData(),
                             static_cast<size_t>(m_needle.size()));
    return hit ? static_cast<const char *>(hit) - m_hay.constData() : -1;
}
