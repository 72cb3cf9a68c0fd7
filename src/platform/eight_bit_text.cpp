/*
 * Turns UTF-16 text into its 8-bit page form and back. The text is walked once per call by a
 * shared template, which sorts characters by code point into those with a byte and those needing a
 * reference. The three storing functions differ only in the callbacks they pass, so length, text
 * and bytes agree.
 */
#include "platform/eight_bit_text.h"

namespace {

// The byte that stands for `codePoint`, or -1 when an 8-bit page cannot hold it.
int byteFor(char32_t codePoint)
{
    return codePoint <= 0xFF ? int(codePoint) : -1;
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
        // A high surrogate without its partner goes on as its own code: a lone U+D83D is stored as
        // "&#55357;", while a full pair such as U+1F600 gives the single reference "&#128512;".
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
    return QString::fromLatin1(bytes);
}

bool eightBitHoldsAll(QStringView text)
{
    for (const QChar c : text) {
        // Single code units are enough here, without joining pairs: both halves of a surrogate
        // pair lie above 0xFF.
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
    // For "a€" this counts 1 for the letter and 7 for "&#8364;", so 8.
    qsizetype length = 0;
    forEachStored(
        text, [&](char, char32_t) { ++length; },
        [&](char32_t codePoint) { length += referenceFor(codePoint).size(); });
    return length;
}

QByteArray eightBitBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachStored(
        text, [&](char b, char32_t) { bytes.append(b); },
        [&](char32_t codePoint) { bytes.append(referenceFor(codePoint)); });
    return bytes;
}
