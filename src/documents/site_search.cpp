#include "documents/site_search.h"

#include "documents/page_format.h"
#include "documents/site_paths.h"
#include "system/eight_bit_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// How much of a long line a match shows on either side.
constexpr int kExcerptBefore = 80;
constexpr int kExcerptAfter = 160;

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

} // namespace

QStringList splitFilePatterns(const QString &typed)
{
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    return typed.split(separators, Qt::SkipEmptyParts);
}

bool matchesFilePatterns(const QString &fileName, const QStringList &patterns)
{
    if (patterns.isEmpty())
        return true;
    // "*.html" needs no regular expression: the walk asks this of every file of the site.
    static const QRegularExpression wildcard(QStringLiteral("[*?\\[]"));
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString &pattern) {
        const QStringView rest = QStringView(pattern).sliced(1);
        if (pattern.startsWith(u'*') && !rest.contains(wildcard))
            return fileName.endsWith(rest, Qt::CaseInsensitive);
        return QDir::match(pattern, fileName);
    });
}

QList<LineMatch> findInText(QStringView text, const QString &needle, Qt::CaseSensitivity sensitivity)
{
    QList<LineMatch> matches;
    if (needle.isEmpty() || std::any_of(needle.begin(), needle.end(), isLineBreak))
        return matches;
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype counted = 0;  // line breaks before here are counted
    for (qsizetype at = text.indexOf(needle, 0, sensitivity); at >= 0;
         at = text.indexOf(needle, at + needle.size(), sensitivity)) {
        for (qsizetype i = counted; i < at; ++i) {
            if (!isLineBreak(text[i]))
                continue;
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            lineStart = i + 1;
        }
        counted = at;
        // The excerpt never splits a surrogate pair, so it may hold one unit more.
        qsizetype lineEnd = at + needle.size();
        while (lineEnd < text.size() && lineEnd - at - needle.size() < kExcerptAfter && !isLineBreak(text[lineEnd]))
            lineEnd += text[lineEnd].isHighSurrogate() && lineEnd + 1 < text.size() ? 2 : 1;
        qsizetype excerptStart = at;
        while (excerptStart > lineStart && at - excerptStart < kExcerptBefore)
            excerptStart -= text[excerptStart - 1].isLowSurrogate() && excerptStart - 1 > lineStart ? 2 : 1;
        LineMatch match;
        match.line = line;
        match.column = int(at - lineStart);
        match.length = int(needle.size());
        match.lineText = text.mid(excerptStart, lineEnd - excerptStart).toString();
        match.excerptColumn = int(at - excerptStart);
        matches.append(match);
    }
    return matches;
}

namespace {

// Reads a page's bytes where they lie: how many characters (QString units) a stretch holds, and
// its text.
struct PageBytes {
    QByteArrayView body;  // after a UTF-8 page's byte-order mark
    bool utf8 = true;

    static bool continuation(char b) { return (uchar(b) & 0xC0) == 0x80; }
    qsizetype units(qsizetype from, qsizetype to) const
    {
        if (!utf8)
            return to - from;
        qsizetype n = 0;
        for (qsizetype i = from; i < to; ++i)
            n += continuation(body[i]) ? 0 : (uchar(body[i]) >= 0xF0 ? 2 : 1);
        return n;
    }
    // The start of the character before `pos`, and how many units it takes.
    qsizetype previous(qsizetype pos, int &units) const
    {
        --pos;
        while (utf8 && pos > 0 && continuation(body[pos]))
            --pos;
        units = utf8 && uchar(body[pos]) >= 0xF0 ? 2 : 1;
        return pos;
    }
    qsizetype next(qsizetype pos, int &units) const
    {
        units = utf8 && uchar(body[pos]) >= 0xF0 ? 2 : 1;
        ++pos;
        while (utf8 && pos < body.size() && continuation(body[pos]))
            ++pos;
        return pos;
    }
    QString text(qsizetype from, qsizetype to) const
    {
        const QByteArrayView part = body.sliced(from, to - from);
        return utf8 ? QString::fromUtf8(part) : eightBitText(part);
    }
};

bool isAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char asciiLower(char b) { return b >= 'A' && b <= 'Z' ? char(b + ('a' - 'A')) : b; }

// Horspool's search for ASCII bytes, case ignored or not, over the bytes where they lie.
class AsciiSearcher {
public:
    AsciiSearcher(const QByteArray &sought, Qt::CaseSensitivity sensitivity)
        : m_sought(sought), m_ignoreCase(sensitivity == Qt::CaseInsensitive)
    {
        const qsizetype m = sought.size();
        m_skip.fill(m);
        for (qsizetype i = 0; i + 1 < m; ++i) {
            const char c = sought[i];  // lower case already when case is ignored
            m_skip[uchar(c)] = m - 1 - i;
            if (m_ignoreCase && c >= 'a' && c <= 'z')
                m_skip[uchar(c - ('a' - 'A'))] = m - 1 - i;
        }
    }
    qsizetype find(QByteArrayView hay, qsizetype from) const
    {
        const qsizetype m = m_sought.size();
        const char *s = m_sought.constData();
        for (qsizetype pos = from; pos + m <= hay.size(); pos += m_skip[uchar(hay[pos + m - 1])]) {
            qsizetype i = m - 1;
            while (i >= 0 && (m_ignoreCase ? asciiLower(hay[pos + i]) : hay[pos + i]) == s[i])
                --i;
            if (i < 0)
                return pos;
        }
        return -1;
    }

private:
    QByteArray m_sought;
    bool m_ignoreCase;
    std::array<qsizetype, 256> m_skip;
};

bool isLineBreakByte(char b) { return b == '\n' || b == '\r'; }

// The high bit of each byte of `x` that is zero.
constexpr quint64 zeroBytes(quint64 x)
{
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((x & low7) + low7) | x | low7);
}

// How many bytes have their high bit set in a mask of high bits only.
constexpr int highBits(quint64 mask) { return int(((mask >> 7) * 0x0101010101010101ULL) >> 56); }

// The line breaks in [from, to): each LF, and each CR not followed by an LF, eight bytes at a
// time. The byte at `to` is read (it says whether a CR just before it stands alone).
qsizetype countLineBreaks(const char *from, const char *to)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    qsizetype breaks = 0;
    const char *p = from;
    for (; to - p >= 8; p += 8) {
        quint64 here;
        quint64 after;
        std::memcpy(&here, p, 8);
        std::memcpy(&after, p + 1, 8);
        breaks += highBits(zeroBytes(here ^ (ones * '\n')))
                  + highBits(zeroBytes(here ^ (ones * '\r')) & ~zeroBytes(after ^ (ones * '\n')));
    }
    for (; p < to; ++p)
        breaks += *p == '\n' || (*p == '\r' && p[1] != '\n');
    return breaks;
}

} // namespace

QList<LineMatch> findInPageBytes(QByteArrayView bytes, const QString &needle, Qt::CaseSensitivity sensitivity)
{
    QList<LineMatch> matches;
    if (needle.isEmpty() || std::any_of(needle.begin(), needle.end(), isLineBreak))
        return matches;
    const QByteArray sought = sensitivity == Qt::CaseSensitive ? needle.toLatin1() : needle.toLatin1().toLower();
    // The Kelvin sign and the long s fold into "k" and "s": such a page takes the full search.
    const bool foldsIntoAscii = sensitivity == Qt::CaseInsensitive
                                && ((sought.contains('k') && bytes.contains("\xE2\x84\xAA"))
                                    || (sought.contains('s') && bytes.contains("\xC5\xBF")));
    if (!isAscii(needle) || foldsIntoAscii)
        return findInText(pageTextOfBytes(bytes.toByteArray()), needle, sensitivity);

    const bool hasMark = bytes.startsWith(utf8ByteOrderMarkBytes());
    PageBytes page{bytes, true};
    page.utf8 = pageFormatOf(hasMark, hasMark ? bytes.sliced(3) : bytes).utf8;
    if (page.utf8 && hasMark)
        page.body = bytes.sliced(3);
    const QByteArrayView body = page.body;
    const AsciiSearcher searcher(sought, sensitivity);
    const auto find = [&](qsizetype from) { return searcher.find(body, from); };

    int line = 1;
    qsizetype lineStart = 0;
    qsizetype counted = 0;     // line breaks before here are counted
    qsizetype columnAt = 0;    // where `column` was last known, on the current line
    qsizetype column = 0;
    for (qsizetype at = find(0); at >= 0; at = find(at + sought.size())) {
        const char *from = body.data() + counted;
        const char *to = body.data() + at;
        const qsizetype breaks = countLineBreaks(from, to);
        if (breaks > 0) {
            line += int(breaks);
            qsizetype last = at - 1;
            while (!isLineBreakByte(body[last]))
                --last;
            lineStart = last + 1;
            columnAt = lineStart;
            column = 0;
        }
        counted = at;
        column += page.units(columnAt, at);
        columnAt = at;

        qsizetype end = at + sought.size();
        for (int units = 0, step = 0; end < body.size() && units < kExcerptAfter && !isLineBreakByte(body[end]); units += step)
            end = page.next(end, step);
        qsizetype start = at;
        for (int units = 0, step = 0; start > lineStart && units < kExcerptBefore; units += step)
            start = page.previous(start, step);
        LineMatch match;
        match.line = line;
        match.column = int(column);
        match.length = int(needle.size());
        match.lineText = page.text(start, end);
        match.excerptColumn = int(page.units(start, at));
        matches.append(match);
    }
    return matches;
}

QString pageTextOfBytes(const QByteArray &bytes)
{
    const DecodedPage page = decodePage(bytes);
    return page.format.utf8 ? QString::fromUtf8(page.text) : eightBitText(page.text);
}

SiteSearchTally searchSite(const SiteSearchRequest &request, const std::atomic_bool &stop,
                           const std::function<void(const QList<SiteMatch> &)> &found)
{
    SiteSearchTally tally;
    const auto report = [&](const QString &path, const QList<LineMatch> &matches) {
        if (matches.isEmpty())
            return;
        QList<SiteMatch> site;
        site.reserve(matches.size());
        for (const LineMatch &m : matches)
            site.append({path, m});
        found(site);
    };
    walkSite(
        request.folder, stop, tally,
        [&](const QString &fileName) { return matchesFilePatterns(fileName, request.patterns); },
        [&](const QFileInfo &file, const QString &real) {
            const QString path = file.filePath();
            if (const auto open = request.openTexts.constFind(real); open != request.openTexts.cend()) {
                ++tally.searched;
                report(path, findInText(*open, request.text, request.sensitivity));
                return;
            }
            QByteArray bytes;
            if (readSiteFile(file, request.sizeLimit, tally, bytes))
                report(path, findInPageBytes(bytes, request.text, request.sensitivity));
        });
    return tally;
}
