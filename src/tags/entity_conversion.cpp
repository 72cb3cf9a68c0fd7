/*
 * Turns the non-ASCII characters of a page's text into references, or references back into
 * characters. For each slice the markup scanner finds the runs of text, and the pass for the
 * chosen direction appends what it writes to one shared buffer, noting places as offsets. When the
 * slice is done these become the changes handed out, which point into that buffer, so they must be
 * used before the next read. A character or reference cut by the slice's end makes read answer
 * where it starts, and the caller passes those bytes again.
 */
#include "tags/entity_conversion.h"

#include "system/eight_bit_text.h"
#include "tags/named_character_references.h"

#include <QStringView>

#include <algorithm>

namespace {

// The longest reference read, "&" and ";" included; anything longer is left as it is.
constexpr qsizetype kLongestReference = 32;
// A reference held back is at most 31 bytes long, which has to stay within what callers are told
// may be left unread.
static_assert(kLongestReference <= EntityConversion::kLongestHeldBack);

constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiAlnum(char c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int hexValue(char c)
{
    if (isAsciiDigit(c))
        return c - '0';
    // Setting bit 0x20 turns 'A' to 'F' into 'a' to 'f', so 'C' gives 12; no byte that is not a
    // hexadecimal letter lands in that range.
    const char lower = char(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Expects a code point already accepted by becomesCharacter, as surrogates and values past
// 0x10FFFF are not checked here. U+00E0 becomes 0xC3 0xA0: 0xC0 with the upper bits (3), then 0x80
// with the lower six (0x20).
void appendUtf8(QByteArray &to, char32_t codePoint)
{
    if (codePoint < 0x80) {
        to.append(char(codePoint));
    } else if (codePoint < 0x800) {
        to.append(char(0xC0 | (codePoint >> 6)));
        to.append(char(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        to.append(char(0xE0 | (codePoint >> 12)));
        to.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        to.append(char(0x80 | (codePoint & 0x3F)));
    } else {
        to.append(char(0xF0 | (codePoint >> 18)));
        to.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
        to.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        to.append(char(0x80 | (codePoint & 0x3F)));
    }
}

// The character at `at` (its first byte not ASCII) and its length in bytes; length 0 when the
// bytes are no character, -1 when they run past `end`.
std::pair<char32_t, int> utf8CharacterAt(QByteArrayView bytes, qsizetype at, qsizetype end)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start an overlong form, and
    // 0xF5 upwards would pass the last code point, so none of them is a lead byte.
    const int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0)
        return {0, 0};
    // Keeps the lead byte's own payload: the mask is 0x1F for two bytes, 0x0F for three and 0x07
    // for four.
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // Answered only when the bytes before the end were good so far; a wrong byte earlier on
        // gives 0, so the caller does not wait for more.
        if (at + i >= end)
            return {0, -1};
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Refuses a character written in more bytes than it needs: 0xE0 0x80 0x80 decodes to 0, below
    // the 0x800 where three bytes begin.
    const bool shortest = codePoint >= (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u);
    if (!shortest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {0, 0};
    return {codePoint, length};
}

// A number as HTML reads it in "&#N;": 128 to 159 stand for what the Windows 8-bit code page has
// there (128 is the euro sign), which is also what an 8-bit page shows for those bytes.
char32_t numberedCharacter(quint32 number)
{
    if (number < 0x80 || number > 0x9F)
        return number;
    const char byte = char(number);
    return eightBitText(QByteArrayView(&byte, 1)).front().unicode();
}

// Whether a reference to `codePoint` is written as the character itself.
bool becomesCharacter(char32_t codePoint, bool eightBitPage)
{
    const bool control = codePoint < 0xA0;  // ASCII and the control characters after it
    // The second test catches the last two code points of every plane, such as U+FFFE, U+FFFF and
    // U+1FFFE.
    const bool nonCharacter = (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE;
    if (control || nonCharacter || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    if (!eightBitPage)
        return true;
    const char16_t unit = char16_t(codePoint);
    // The cast above drops the high bits, so U+1F600 would be asked about as U+F600; the range
    // test comes first to prevent that.
    return codePoint <= 0xFFFF && eightBitHoldsAll(QStringView(&unit, 1));
}

} // namespace

EntityConversion::EntityConversion(EntityDirection direction, bool eightBitPage)
    : m_direction(direction), m_eightBitPage(eightBitPage)
{
}

qsizetype EntityConversion::read(QByteArrayView slice, bool last, QVector<Change> *changes)
{
    m_bytes.clear();
    m_written.clear();
    qsizetype heldAt = -1;
    // Once a run is held, later ones are not converted. Text may go on only when its run touches
    // the end of a slice that is not the last; before a tag it is complete.
    const qsizetype readTo = m_scanner.read(slice, last, [&](qsizetype from, qsizetype to) {
        if (changes != nullptr && heldAt < 0)
            heldAt = convertText(slice, from, to, !last && to == slice.size());
    });
    if (changes != nullptr) {
        // The views are made only now, because m_bytes may move while it grows; the offsets kept
        // until here stay right.
        for (const Written &written : std::as_const(m_written))
            changes->append({written.from, written.to,
                             QByteArrayView(m_bytes).sliced(written.bytesFrom, written.bytesTo - written.bytesFrom)});
    }
    // Held inside the last run of text, which the scanner reads again from anywhere.
    return heldAt >= 0 ? heldAt : readTo;
}

qsizetype EntityConversion::convertText(QByteArrayView slice, qsizetype from, qsizetype to, bool mayGoOn)
{
    return m_direction == EntityDirection::ToReferences ? toReferences(slice, from, to, mayGoOn)
                                                        : toCharacters(slice, from, to, mayGoOn);
}

// Writes a name where there is one and the decimal number otherwise: U+00E0 gives "&agrave;",
// U+4E00 gives "&#19968;".
qsizetype EntityConversion::toReferences(QByteArrayView slice, qsizetype from, qsizetype to, bool mayGoOn)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(slice.data());
    for (qsizetype pos = from; pos < to;) {
        if (bytes[pos] < 0x80) {
            ++pos;
            continue;
        }
        const auto [codePoint, length] = utf8CharacterAt(slice, pos, to);
        // A character cut by the slice's end is held back whole. Where the text cannot go on, the
        // same bytes count as no character and stay.
        if (length < 0 && mayGoOn)
            return pos;
        if (length <= 0) {
            ++pos;  // not a character: left as it is
            continue;
        }
        const qsizetype start = m_bytes.size();
        m_bytes.append('&');
        if (const QByteArrayView name = referenceNameOf(codePoint); !name.isEmpty()) {
            m_bytes.append(name);
        } else {
            m_bytes.append('#');
            m_bytes.append(QByteArray::number(quint32(codePoint)));
        }
        m_bytes.append(';');
        change(pos, pos + length, start);
        pos += length;
    }
    return -1;
}

qsizetype EntityConversion::toCharacters(QByteArrayView slice, qsizetype from, qsizetype to, bool mayGoOn)
{
    // Cut at the run's end but not at its start, so positions in it are still positions in the
    // slice.
    const QByteArrayView text = slice.first(to);
    for (qsizetype at = text.indexOf('&', from); at >= 0; at = text.indexOf('&', at + 1)) {
        const qsizetype limit = std::min(to, at + kLongestReference);
        qsizetype pos = at + 1;
        char32_t codePoint = 0;
        bool named = false;
        if (pos < limit && text[pos] == '#') {
            ++pos;
            const bool hex = pos < limit && (text[pos] == 'x' || text[pos] == 'X');
            pos += hex ? 1 : 0;
            const qsizetype digits = pos;
            // Capped at 0x110000, it still fits 32 bits when multiplied by 16 with 15 added, so a
            // long row of digits cannot wrap round to a real code point.
            quint32 number = 0;
            for (; pos < limit; ++pos) {
                const int digit = hex ? hexValue(text[pos]) : isAsciiDigit(text[pos]) ? text[pos] - '0' : -1;
                if (digit < 0)
                    break;
                // Past the last code point the number is no character, however long it grows.
                number = std::min<quint32>(number * (hex ? 16 : 10) + quint32(digit), 0x110000);
            }
            // Without digits this is no reference, unless the bytes simply ran out; then the limit
            // test below decides.
            if (pos == digits && pos < limit)
                continue;
            codePoint = numberedCharacter(number);
        } else {
            while (pos < limit && isAsciiAlnum(text[pos]))
                ++pos;
            if (pos == at + 1 && pos < limit)
                continue;
            named = true;
        }
        // A slice ending in "&agr" stops here with four bytes seen, and the position of the "&" is
        // answered so that "ave;" can join it next time. Once 32 bytes are seen without a ";", it
        // is left as text.
        if (pos >= limit) {
            // The reference may go on in the next slice; past the longest it is none.
            if (mayGoOn && limit == to && to - at < kLongestReference)
                return at;
            continue;
        }
        if (text[pos] != ';')
            continue;
        if (named)
            codePoint = characterOfReference(text.sliced(at + 1, pos - at - 1));
        if (!becomesCharacter(codePoint, m_eightBitPage))
            continue;
        const qsizetype start = m_bytes.size();
        appendUtf8(m_bytes, codePoint);
        change(at, pos + 1, start);
        // The search resumes after the ";". A refused candidate resumes right after its "&", so in
        // "&&agrave;" the second one is still found.
        at = pos;
    }
    return -1;
}

void EntityConversion::change(qsizetype from, qsizetype to, qsizetype bytesFrom)
{
    ++m_conversions;
    // Since the output bytes are appended without gaps, touching changes can be joined by moving
    // both ends: two-byte characters at 0 and 2 become one change over [0, 4), still counted as
    // two conversions.
    if (!m_written.isEmpty() && m_written.last().to == from) {
        m_written.last().to = to;
        m_written.last().bytesTo = m_bytes.size();
        return;
    }
    m_written.append({from, to, bytesFrom, m_bytes.size()});
}

ConvertedBytes convertedEntities(QByteArrayView utf8, EntityDirection direction, bool eightBitPage,
                                 qsizetype sliceBytes)
{
    EntityConversion conversion(direction, eightBitPage);
    ConvertedBytes converted;
    converted.bytes.reserve(utf8.size());
    QVector<EntityConversion::Change> changes;
    const qsizetype size = utf8.size();
    for (qsizetype pos = 0, end = 0; pos < size;) {
        // The end always moves on from the furthest one reached, so when nothing could be read the
        // next slice is longer and the loop cannot stall. With slices of 4 and only 2 bytes read,
        // the next slice is [2, 8).
        end = std::min(std::max(end, pos) + std::max<qsizetype>(sliceBytes, 1), size);
        const QByteArrayView slice = utf8.sliced(pos, end - pos);
        changes.clear();
        const qsizetype read = conversion.read(slice, end == size, &changes);
        qsizetype copied = 0;
        for (const EntityConversion::Change &change : std::as_const(changes)) {
            converted.bytes.append(slice.sliced(copied, change.from - copied));
            converted.bytes.append(change.bytes);
            copied = change.to;
        }
        // Copies the unchanged rest, but only up to what was read; the held bytes come again with
        // the next slice.
        converted.bytes.append(slice.sliced(copied, read - copied));
        pos += read;
    }
    converted.conversions = conversion.conversions();
    return converted;
}
