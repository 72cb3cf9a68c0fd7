/*
 * Finds the charset that a page's markup declares and recognises the names of the Windows 8-bit
 * code page. The scan goes from one '<' to the next, steps over comments and hands the attributes
 * of each META tag to a callback. It works on raw bytes, because the encoding is the very thing
 * still to be learned. Values travel as views into the page; names and results are copies.
 */
#include "documents/declared_charset.h"

#include <algorithm>
#include <array>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Changes ASCII letters only, whatever the locale, so bytes above 127 in any encoding pass through
// untouched.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

QByteArray lowered(QByteArrayView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), out.begin(), lower);
    return out;
}

// `word` must already be in lower case, since only the page's side is lowered. The length test
// keeps the loop from reading past the end.
bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (text.size() - at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (lower(text[at + i]) != word[i])
            return false;
    }
    return true;
}

// The value points into the page's bytes and is valid only as long as they are.
struct Attribute {
    QByteArray name; // lower case
    QByteArrayView value;
};

// Reads the attributes of a tag from `pos` (just after its name) to its closing '>';
// `pos` ends after the '>' or at the end of the page.
template <typename Visit>
void readAttributes(QByteArrayView page, qsizetype &pos, Visit visit)
{
    const qsizetype n = page.size();
    while (pos < n) {
        // Skipping '/' like a space lets a tag written as "<meta ... />" end at its '>'.
        while (pos < n && (isSpace(page[pos]) || page[pos] == '/'))
            ++pos;
        if (pos >= n)
            return;
        if (page[pos] == '>') {
            ++pos;
            return;
        }
        const qsizetype nameStart = pos;
        while (pos < n && !isSpace(page[pos]) && page[pos] != '=' && page[pos] != '>' && page[pos] != '/')
            ++pos;
        // A stray '=' yields an empty name here, but the value branch below then moves past it, so
        // each round advances.
        Attribute attribute{lowered(page.sliced(nameStart, pos - nameStart)), {}};
        // Looks ahead without moving `pos`, so `charset = "x"` is read as one attribute while a
        // name without a value leaves `pos` right behind it.
        qsizetype look = pos;
        while (look < n && isSpace(page[look]))
            ++look;
        if (look < n && page[look] == '=') {
            pos = look + 1;
            while (pos < n && isSpace(page[pos]))
                ++pos;
            if (pos < n && (page[pos] == '"' || page[pos] == '\'')) {
                const char quote = page[pos++];
                const qsizetype valueStart = pos;
                while (pos < n && page[pos] != quote)
                    ++pos;
                attribute.value = page.sliced(valueStart, pos - valueStart);
                // An unclosed quote takes the rest of the page as the value, and then there is no
                // closing quote to step over.
                if (pos < n)
                    ++pos;
            } else {
                const qsizetype valueStart = pos;
                // A '/' does not end an unquoted value, so text/html stays whole.
                while (pos < n && !isSpace(page[pos]) && page[pos] != '>')
                    ++pos;
                attribute.value = page.sliced(valueStart, pos - valueStart);
            }
        }
        visit(attribute);
    }
}

QByteArray trimmedName(QByteArrayView value)
{
    // Quotes may be left inside a content value, so they are dropped as well: ` 'UTF-8'; x` gives
    // "utf-8".
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && (isSpace(value[start]) || value[start] == '"' || value[start] == '\''))
        ++start;
    qsizetype stop = start;
    while (stop < end && !isSpace(value[stop]) && value[stop] != ';' && value[stop] != '"' && value[stop] != '\'')
        ++stop;
    return lowered(value.sliced(start, stop - start));
}

// The name after "charset=" in a content type such as "text/html; charset=iso-8859-1".
QByteArray charsetOfContentType(QByteArrayView content)
{
    // A "charset" with no '=' after it does not end the search; a later one may still give the
    // name.
    for (qsizetype at = 0; at + 7 <= content.size(); ++at) {
        if (!startsWithNoCase(content, at, "charset"))
            continue;
        qsizetype pos = at + 7;
        while (pos < content.size() && isSpace(content[pos]))
            ++pos;
        if (pos < content.size() && content[pos] == '=')
            return trimmedName(content.sliced(pos + 1));
    }
    return {};
}

} // namespace

QByteArray declaredCharset(QByteArrayView page)
{
    const qsizetype n = page.size();
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype open = page.indexOf('<', pos);
        if (open < 0)
            break;
        if (startsWithNoCase(page, open, "<!--")) {
            // A comment that is never closed hides the rest of the page, so the result is then
            // empty.
            const qsizetype close = QByteArrayView(page).indexOf("-->", open + 4);
            if (close < 0)
                break;
            pos = close + 3;
            continue;
        }
        pos = open + 1;
        // The byte after "meta" must end the tag name, or "<metadata>" would match; the bounds
        // test before it guards that read.
        if (!startsWithNoCase(page, pos, "meta") || pos + 4 >= n
            || !(isSpace(page[pos + 4]) || page[pos + 4] == '/' || page[pos + 4] == '>'))
            continue;
        pos += 4;
        QByteArray charset;
        // http-equiv and content may come in either order, so both are gathered first and judged
        // once the tag has been read.
        bool contentTypeEquiv = false;
        QByteArray contentCharset;
        readAttributes(page, pos, [&](const Attribute &attribute) {
            if (attribute.name == "charset" && charset.isEmpty())
                charset = trimmedName(attribute.value);
            else if (attribute.name == "http-equiv")
                contentTypeEquiv = lowered(attribute.value).trimmed() == "content-type";
            else if (attribute.name == "content" && contentCharset.isEmpty())
                contentCharset = charsetOfContentType(attribute.value);
        });
        // The charset attribute wins over the content type within a tag; a tag that yields neither
        // lets the scan go on.
        if (!charset.isEmpty())
            return charset;
        if (contentTypeEquiv && !contentCharset.isEmpty())
            return contentCharset;
    }
    return {};
}

bool isWindows8BitCharset(QByteArrayView name)
{
    // The names the encoding standard browsers follow gives to this code page.
    static constexpr std::array<QByteArrayView, 17> names = {
        "ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819",
        "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987",
        "l1", "latin1", "us-ascii", "windows-1252", "x-cp1252",
    };
    // The table is in lower case, so " Latin1" is found as "latin1".
    const QByteArray wanted = lowered(name).trimmed();
    return std::find(names.begin(), names.end(), QByteArrayView(wanted)) != names.end();
}
