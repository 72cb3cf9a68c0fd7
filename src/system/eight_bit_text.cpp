#include "system/eight_bit_text.h"

#include <iterator>

namespace {

// What bytes 0x80 to 0x9F show in the Windows 8-bit code page. The five it leaves undefined
// (81, 8D, 8F, 90, 9D) show as the control characters of their own number, as browsers read
// them, so that each byte still has a character of its own.
constexpr char16_t kHighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr bool isHighControlByte(unsigned b) { return b >= 0x80 && b <= 0x9F; }

// The byte that stands for `codePoint`, or -1 when an 8-bit page cannot hold it.
int byteFor(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    for (unsigned i = 0; i < std::size(kHighControlRange); ++i) {
        if (kHighControlRange[i] == codePoint)
            return int(0x80 + i);
    }
    return -1;
}

// Calls `held(b, codePoint)` for each character the page holds as byte b and
// `reference(codePoint)` for the others.
template <typename Byte, typename Reference>
void forEachStored(QStringView text, Byte held, Reference reference)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        char32_t codePoint = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        const int b = byteFor(codePoint);
        if (b >= 0)
            held(char(b), codePoint);
        else
            reference(codePoint);
    }
}

QByteArray referenceFor(char32_t codePoint)
{
    return "&#" + QByteArray::number(quint32(codePoint)) + ';';
}

} // namespace

QString eightBitText(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = isHighControlByte(b) ? kHighControlRange[b - 0x80] : char16_t(b);
    }
    return text;
}

bool eightBitHoldsAll(QStringView text)
{
    for (const QChar c : text) {
        if (byteFor(c.unicode()) < 0)
            return false;
    }
    return true;
}

QString eightBitStoredText(QStringView text)
{
    QString stored;
    stored.reserve(text.size());
    forEachStored(
        text, [&](char, char32_t codePoint) { stored.append(QChar(char16_t(codePoint))); },
        [&](char32_t codePoint) { stored.append(QLatin1String(referenceFor(codePoint))); });
    return stored;
}

qsizetype eightBitStoredLength(QStringView text)
{
    qsizetype length = 0;
    forEachStored(
        text, [&](char, char32_t) { ++length; },
        [&](char32_t codePoint) { length += referenceFor(codePoint).size(); });
    return length;
}

QByteArray eightBitBytes(QStringView text)
{
    // Written in place: a huge page is saved through here.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    qsizetype used = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            out[used++] = char(unit);
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            ++i;
        }
        const int b = byteFor(codePoint);
        if (b >= 0) {
            out[used++] = char(b);
            continue;
        }
        bytes.truncate(used);
        bytes.append(referenceFor(codePoint));
        used = bytes.size();
        bytes.resize(used + size - i - 1);
        out = bytes.data();
    }
    bytes.truncate(used);
    return bytes;
}
