/*
 * Splits a stretch of page bytes into tokens that lie end to end, in one forward scan. next()
 * tells from the bytes after a "<" what begins there and leaves it to text() or tag() to move
 * m_pos past the token. A start tag with raw content leaves its name in m_rawTextOf, so that the
 * following call takes everything up to the matching end tag as text. Token names are views into
 * the scanned bytes, which must outlive them. The scan takes its start to lie outside comments and
 * raw text; safeStartOfCut() finds such a start for a stretch cut from a page.
 */
#include "tags/tag_tokens.h"

#include <cstring>
#include <string_view>

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

qsizetype find(QByteArrayView bytes, char c, qsizetype from)
{
    // A "<" in the last place makes callers pass lt + 1 == size, which finds nothing. Past the
    // end, the length below would be negative and turn huge as a size_t.
    if (from >= bytes.size())
        return -1;
    const void *hit = std::memchr(bytes.data() + from, c, size_t(bytes.size() - from));
    return hit ? static_cast<const char *>(hit) - bytes.data() : -1;
}

qsizetype findText(QByteArrayView bytes, std::string_view what, qsizetype from)
{
    if (from >= bytes.size())
        return -1;
    const std::string_view in(bytes.data() + from, size_t(bytes.size() - from));
    const size_t hit = in.find(what);
    return hit == std::string_view::npos ? -1 : from + qsizetype(hit);
}

bool startsWithFolded(QByteArrayView bytes, qsizetype at, std::string_view lower)
{
    if (at + qsizetype(lower.size()) > bytes.size())
        return false;
    for (size_t i = 0; i < lower.size(); ++i)
        if (folded(bytes[at + qsizetype(i)]) != lower[i])
            return false;
    return true;
}

// "</name" followed by what ends a tag name, at `at`.
bool isEndTagOf(QByteArrayView bytes, qsizetype at, QByteArrayView name)
{
    // The length is tested before the bytes are touched, as neither the index nor sliced() may
    // reach past the end.
    const qsizetype after = at + 2 + name.size();
    if (after > bytes.size() || bytes[at + 1] != '/' || !sameTagName(bytes.sliced(at + 2, name.size()), name))
        return false;
    // "</scripts" does not end SCRIPT, but a name cut off by the end of the bytes counts as whole.
    return after == bytes.size() || isBlank(bytes[after]) || bytes[after] == '/' || bytes[after] == '>';
}

// PLAINTEXT is left out because no end tag closes it: hasRawText() and rawTextEnd() test for it
// apart.
constexpr std::string_view kRawTextNames[] = {"script", "style", "textarea", "title", "xmp",
                                              "iframe", "noembed", "noframes", "noscript"};

} // namespace

bool sameTagName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

bool hasRawText(QByteArrayView name)
{
    if (sameTagName(name, "plaintext"))
        return true;
    for (std::string_view raw : kRawTextNames)
        if (sameTagName(name, QByteArrayView(raw.data(), qsizetype(raw.size()))))
            return true;
    return false;
}

TagToken TagTokens::text(qsizetype start, qsizetype end)
{
    m_pos = end;
    return {TagToken::Kind::Text, start, end, {}, false};
}

qsizetype TagTokens::rawTextEnd(QByteArrayView name, qsizetype from) const
{
    if (sameTagName(name, "plaintext"))
        return m_bytes.size();
    // The end tag is not consumed: next() reads it from its "<" as a token of its own.
    for (qsizetype lt = find(m_bytes, '<', from); lt >= 0; lt = find(m_bytes, '<', lt + 1))
        if (isEndTagOf(m_bytes, lt, name))
            return lt;
    return m_bytes.size();
}

TagToken TagTokens::tag(qsizetype lt, bool endTag)
{
    const qsizetype size = m_bytes.size();
    qsizetype i = lt + (endTag ? 2 : 1);
    const qsizetype nameStart = i;
    while (i < size && !isBlank(m_bytes[i]) && m_bytes[i] != '/' && m_bytes[i] != '>')
        ++i;
    TagToken token{endTag ? TagToken::Kind::EndTag : TagToken::Kind::StartTag, lt, 0,
                   m_bytes.sliced(nameStart, i - nameStart), false};
    // The attributes: a name, then "=" and a value, quoted or not.
    while (i < size) {
        const char c = m_bytes[i];
        if (c == '>') {
            token.end = m_pos = i + 1;
            return token;
        }
        if (c == '/') {
            // Only a "/" right before the ">" counts; the one in "<a / b>" merely separates, as a
            // blank does.
            token.selfClosing = i + 1 < size && m_bytes[i + 1] == '>';
            ++i;
            continue;
        }
        token.selfClosing = false;
        if (isBlank(c)) {
            ++i;
            continue;
        }
        ++i; // an attribute's name starts here, even with "="
        while (i < size && !isBlank(m_bytes[i]) && m_bytes[i] != '/' && m_bytes[i] != '>' && m_bytes[i] != '=')
            ++i;
        while (i < size && isBlank(m_bytes[i]))
            ++i;
        // An attribute without a value: the blanks are skipped already, so the outer loop goes on
        // at whatever follows.
        if (i >= size || m_bytes[i] != '=')
            continue;
        ++i;
        while (i < size && isBlank(m_bytes[i]))
            ++i;
        if (i < size && (m_bytes[i] == '"' || m_bytes[i] == '\'')) {
            // A quote that is never closed takes the rest of the bytes, and the tag comes back as
            // Unfinished.
            const qsizetype close = find(m_bytes, m_bytes[i], i + 1);
            i = close < 0 ? size : close + 1;
        } else {
            // A "/" belongs to an unquoted value, so "<a href=x/>" is not self-closing. In "<a
            // b=>" the value is empty and the ">" still ends the tag.
            while (i < size && !isBlank(m_bytes[i]) && m_bytes[i] != '>')
                ++i;
        }
    }
    m_pos = size;
    return {TagToken::Kind::Unfinished, lt, size, token.name, false};
}

TagToken TagTokens::next()
{
    const qsizetype size = m_bytes.size();
    if (m_pos >= size)
        return {TagToken::Kind::End, size, size, {}, false};
    const qsizetype from = m_pos;
    if (!m_rawTextOf.isNull()) {
        const qsizetype end = rawTextEnd(m_rawTextOf, from);
        m_rawTextOf = {};
        // In "<script></script>" end equals from: no empty token is given, and the loop below
        // reads the end tag.
        if (end > from)
            return text(from, end);
    }
    // Text before a "<" is given first, so a tag always starts at `from`. "a < b <i>" gives text
    // [0, 2), text [2, 6) and the tag [6, 9). A "<" that is the last byte stays in the text.
    for (qsizetype lt = find(m_bytes, '<', from); lt >= 0 && lt + 1 < size; lt = find(m_bytes, '<', lt + 1)) {
        if (lt > from)
            return text(from, lt);
        const char c = m_bytes[lt + 1];
        if (isAsciiLetter(c)) {
            TagToken token = tag(lt, false);
            if (token.kind == TagToken::Kind::StartTag && hasRawText(token.name))
                m_rawTextOf = token.name;
            return token;
        }
        if (c == '/' && lt + 2 < size && isAsciiLetter(m_bytes[lt + 2]))
            return tag(lt, true);
        if (c == '!' && startsWithFolded(m_bytes, lt, "<!--")) {
            // "<!-->" and "<!--->" end at once; otherwise at the next "-->", or with the stretch.
            qsizetype close = lt + 4 < size && m_bytes[lt + 4] == '>' ? lt + 4 - 2
                              : startsWithFolded(m_bytes, lt + 4, "->") ? lt + 4 - 1
                                                                         : findText(m_bytes, "-->", lt + 4);
            // close is where the three bytes of "-->" begin, even if they share dashes with the
            // opening: for "<!-->" at 0 it is 2 and the token ends at 5, for "<!--->" it is 3 and
            // the end is 6.
            return text(lt, close < 0 ? size : close + 3);
        }
        if (c == '!' || c == '?' || c == '/') {
            const qsizetype close = find(m_bytes, '>', lt + 2);
            return text(lt, close < 0 ? size : close + 1);
        }
        // A "<" that starts nothing is text: go on to the next one.
    }
    return text(from, size);
}

qsizetype safeStartOfCut(QByteArrayView bytes)
{
    qsizetype safe = 0;
    const qsizetype closeComment = findText(bytes, "-->", 0);
    const qsizetype openComment = findText(bytes, "<!--", 0);
    // A "-->" with no "<!--" before it ends a comment that began before the cut.
    if (closeComment >= 0 && (openComment < 0 || closeComment < openComment))
        safe = closeComment + 3;
    // Raw-text elements do not nest: the first one met tells whether the cut began inside one.
    for (qsizetype lt = find(bytes, '<', safe); lt >= 0; lt = find(bytes, '<', lt + 1)) {
        const bool closing = lt + 1 < bytes.size() && bytes[lt + 1] == '/';
        for (std::string_view raw : kRawTextNames) {
            const QByteArrayView name(raw.data(), qsizetype(raw.size()));
            if (closing && isEndTagOf(bytes, lt, name)) {
                const qsizetype gt = find(bytes, '>', lt);
                // An end tag met before any raw-text start tag closes an element begun before the
                // cut: "x; </script><b>" gives 12, the "<" of "<b>".
                return gt < 0 ? bytes.size() : gt + 1;
            }
            if (!closing && startsWithFolded(bytes, lt + 1, raw))
                return safe;
        }
    }
    return safe;
}
