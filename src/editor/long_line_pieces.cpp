#include "editor/long_line_pieces.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The position of the last CR or LF in [from, to), or -1.
qsizetype lastBreakIn(QByteArrayView page, qsizetype from, qsizetype to)
{
    const char *bytes = page.data();
    const auto lastOf = [bytes](char c, qsizetype begin, qsizetype end) -> qsizetype {
        if (end <= begin)
            return -1;
        const void *hit = memrchr(bytes + begin, c, size_t(end - begin));
        return hit ? static_cast<const char *>(hit) - bytes : -1;
    };
    // Most pages break lines with LF: the CR search then covers only what lies after it.
    const qsizetype lineFeed = lastOf('\n', from, to);
    const qsizetype carriageReturn = lastOf('\r', std::max(from, lineFeed + 1), to);
    return std::max(lineFeed, carriageReturn);
}

// The position of the first CR or LF at or after `from`, or the page's end.
qsizetype lineEndFrom(QByteArrayView page, qsizetype from)
{
    const char *bytes = page.data();
    const auto firstOf = [bytes](char c, qsizetype begin, qsizetype end) {
        const void *hit = std::memchr(bytes + begin, c, size_t(end - begin));
        return hit ? static_cast<const char *>(hit) - bytes : end;
    };
    const qsizetype lineFeed = firstOf('\n', from, page.size());
    return firstOf('\r', from, lineFeed);
}

qsizetype nextLineStart(QByteArrayView page, qsizetype lineEnd)
{
    if (lineEnd >= page.size())
        return page.size();
    const bool crLf = page.at(lineEnd) == '\r' && lineEnd + 1 < page.size() && page.at(lineEnd + 1) == '\n';
    return lineEnd + (crLf ? 2 : 1);
}

bool startsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

bool isSeparator(char byte)
{
    return byte == '<' || byte == '>' || byte == ' ' || byte == '"' || byte == '\'' || byte == '=';
}

// Letters (any byte of a character beyond ASCII counts as one), digits and marks (the rest of
// ASCII: blanks, punctuation, the signs of markup).
enum class ByteKind { Letter, Digit, Mark };

constexpr ByteKind kindOfByte(unsigned char b)
{
    if (b >= '0' && b <= '9')
        return ByteKind::Digit;
    if (b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))
        return ByteKind::Letter;
    return ByteKind::Mark;
}

// A table, as every byte of a long line is looked up: tests on random text are seldom foreseen.
constexpr auto kKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (int b = 0; b < 256; ++b)
        kinds[size_t(b)] = kindOfByte(static_cast<unsigned char>(b));
    return kinds;
}();

ByteKind kindOf(char byte) { return kKinds[static_cast<unsigned char>(byte)]; }

} // namespace

// Each step looks at a window one byte longer than the shortest cut line: the last line break
// in it proves every line before it short, so a page of ordinary lines is crossed in steps of
// that length, reading only the ends of the windows.
QList<LineSpan> longLinesOverlapping(QByteArrayView page, qsizetype from, qsizetype to)
{
    QList<LineSpan> lines;
    from = std::clamp<qsizetype>(from, 0, page.size());
    to = std::clamp<qsizetype>(to, from, page.size());
    qsizetype start = lastBreakIn(page, 0, from) + 1;
    while (start < to) {
        const qsizetype windowEnd = std::min(page.size(), start + kShortestCutLine + 1);
        const qsizetype lastBreak = lastBreakIn(page, start, windowEnd);
        if (lastBreak >= 0) {
            start = lastBreak + 1;
            continue;
        }
        if (windowEnd - start <= kShortestCutLine)
            break;  // the page ends within a short line
        const qsizetype end = lineEndFrom(page, windowEnd);
        if (end > from)
            lines.append({start, end});
        start = nextLineStart(page, end);
    }
    return lines;
}

PieceCutter::PieceCutter(char styleBefore, Ends ends, int wholeRunsUpTo)
    : m_ends(ends), m_base(withoutTwinBit(styleBefore)), m_twin((styleBefore & kTwinStyleBit) != 0),
      m_length(kLongestPiece), m_wholeRunsUpTo(wholeRunsUpTo)
{
}

bool PieceCutter::endsPieceAt(const char *bytes, qsizetype i) const
{
    // Bytes that are no UTF-8 could keep a piece from ending at a character: it ends anyway.
    if (m_length >= kLongestPiece)
        return true;
    if (!startsCharacter(static_cast<unsigned char>(bytes[i])))
        return false;
    if (m_ends == Ends::Evenly)
        return m_length >= kPieceLength || (m_length >= kShortestPiece && isSeparator(m_lastByte));
    return endsWordPieceAt(bytes, i);  // Words and AtWrapPoints
}

bool PieceCutter::endsWordPieceAt(const char *bytes, qsizetype i) const
{
    // A tag's "<" starts a piece and its ">" ends one: colouring tags changes the style just
    // there, so the coloured line is cut as it was, and its widths are all found in the cache.
    if (bytes[i] == '<' || m_lastByte == '>')
        return true;
    const ByteKind before = kindOf(m_lastByte);
    const ByteKind at = kindOf(bytes[i]);
    if (before == ByteKind::Mark)
        return at != ByteKind::Mark && !m_inTagOpening;
    if (at == ByteKind::Mark)
        return false;
    // Letters and digits follow a letter of the piece (its first bytes were not marks).
    if (at != before)
        return true;
    return m_length >= (at == ByteKind::Digit ? kLongestNumberPiece : kLongestWordPiece);
}

void PieceCutter::cut(const char *bytes, char *styles, qsizetype count)
{
    // Cut with a copy of the cutter: a style written is a char, which may alias the cutter's
    // own fields, so they would be read again from memory after every byte.
    PieceCutter at = *this;
    for (qsizetype i = 0; i < count; ++i) {
        const char base = withoutTwinBit(styles[i]);
        if (base != at.m_base) {
            at.m_base = base;
            at.m_twin = false;
            at.m_length = 0;
            if (at.m_wholeRunsUpTo > 0) {
                qsizetype end = i + 1;
                const qsizetype reach = std::min<qsizetype>(count, i + at.m_wholeRunsUpTo + 1);
                while (end < reach && withoutTwinBit(styles[end]) == base)
                    ++end;
                if (end < reach)
                    at.m_wholeLeft = int(end - i);
            }
        } else if (at.m_wholeLeft <= 0 && at.endsPieceAt(bytes, i)) {
            at.m_twin = !at.m_twin;
            at.m_length = 0;
        }
        styles[i] = at.m_twin ? char(base | kTwinStyleBit) : base;
        at.m_inTagOpening = at.m_length == 0 ? bytes[i] == '<' : at.m_inTagOpening && kindOf(bytes[i]) == ByteKind::Mark;
        ++at.m_length;
        --at.m_wholeLeft;
        at.m_lastByte = bytes[i];
    }
    *this = at;
}

namespace {

// Hands each word piece of `text` (as PieceCutter cuts in words) to `take`.
template <typename Take>
void forEachWordPiece(QByteArrayView text, Take take)
{
    QByteArray styles(text.size(), char(0));
    PieceCutter(char(0), PieceCutter::Ends::Words).cut(text.data(), styles.data(), styles.size());
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i == text.size() || styles.at(i) != styles.at(i - 1)) {
            take(text.sliced(start, i - start));
            start = i;
        }
    }
}

} // namespace

bool wordsRecur(QByteArrayView line)
{
    if (line.size() < 2 * kWordsSample)
        return true;
    return wordsRecur(line.first(kWordsSample), line.sliced(line.size() / 2, kWordsSample));
}

bool wordsRecur(QByteArrayView startSample, QByteArrayView middleSample)
{
    QSet<QByteArrayView> met;
    forEachWordPiece(startSample, [&met](QByteArrayView piece) { met.insert(piece); });
    qsizetype metAgain = 0;
    forEachWordPiece(middleSample, [&](QByteArrayView piece) {
        if (met.contains(piece))
            metAgain += piece.size();
    });
    return 2 * metAgain >= middleSample.size();
}
