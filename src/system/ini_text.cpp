/*
 * Reads INI text into sections of entries, looks up and changes their values, and writes the text
 * again. Each entry holds its key decoded, for comparing, and its key and value as raw bytes, for
 * writing. A value is decoded only when value() asks for it, so an untouched entry goes from
 * parse() to serialize() without being rebuilt. The escaping functions come in pairs, one for
 * writing and one for reading, and a change to one must be matched in the other.
 */
#include "system/ini_text.h"

#include <QStringList>

namespace {

bool isKeyCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
           || c == u'_' || c == u'.';
}

// Gives -1 for anything but a hexadecimal digit; the callers use that to see where an escape ends
// or fails.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Works on UTF-16 units: a space becomes %20, U+0416 becomes %U0416, and a character beyond U+FFFF
// becomes two %U escapes, one for each surrogate, which unescapedKey puts side by side again.
QByteArray escapedKey(const QString &key)
{
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t c = ch.unicode();
        if (isKeyCharacter(c))
            out += char(c);
        else if (c == u'/')
            out += '\\';
        else if (c < 0x100)
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

QString unescapedKey(const QByteArray &raw)
{
    QString out;
    QByteArray pending; // bytes read as UTF-8 once a run of them ends
    // Must run before a decoded escape is added to the text, or the plain bytes read before it
    // would come out after it.
    const auto flush = [&] {
        out += QString::fromUtf8(pending);
        pending.clear();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '\\') {
            pending += '/';
            continue;
        }
        if (c == '%') {
            const bool wide = i + 1 < raw.size() && raw.at(i + 1) == 'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype start = i + (wide ? 2 : 1);
            bool ok = start + digits <= raw.size();
            int code = 0;
            for (qsizetype j = start; ok && j < start + digits; ++j) {
                const int v = hexValue(raw.at(j));
                ok = v >= 0;
                code = code * 16 + v;
            }
            // A '%' without enough hexadecimal digits behind it is no escape and stays as it is:
            // "50%" reads as "50%".
            if (ok) {
                flush();
                out += QChar(char16_t(code));
                // Stops on the last digit, as the loop's own step moves past it.
                i = start + digits - 1;
                continue;
            }
        }
        pending += c;
    }
    flush();
    return out;
}

QByteArray escapedValue(const QString &value)
{
    QByteArray out;
    if (value.startsWith(QLatin1Char('@')))
        out += '@';
    bool lastWasHexEscape = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        const bool hexDigit = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        // The reader goes on taking hexadecimal digits after \x, so a digit that follows such an
        // escape is escaped too: U+0001 and then "b" is written \x1\x62, since \x1b would read as
        // one character. The flag stays set for the next digit.
        if (lastWasHexEscape && hexDigit) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        lastWasHexEscape = false;
        switch (c) {
        case u'\\': out += "\\\\"; break;
        case u'"': out += "\\\""; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\t': out += "\\t"; break;
        case u'\n': out += "\\n"; break;
        case u'\v': out += "\\v"; break;
        case u'\f': out += "\\f"; break;
        case u'\r': out += "\\r"; break;
        default:
            if (c < 0x20) {
                out += "\\x" + QByteArray::number(c, 16);
                lastWasHexEscape = true;
            } else if (QChar::isHighSurrogate(c) && i + 1 < value.size()) {
                // Both halves of a surrogate pair are converted together, because one half alone
                // has no valid UTF-8 form.
                out += value.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(QChar(c)).toUtf8();
            }
        }
    }
    const bool quoted = out.contains(',') || out.contains(';') || out.contains('=') || value.startsWith(QLatin1Char(' '))
                        || value.endsWith(QLatin1Char(' '));
    // The quotes go round text that is already escaped, so a quote inside it stands as \" and does
    // not end them.
    return quoted ? '"' + out + '"' : out;
}

// The pieces of a value: more than one when unquoted commas make it a list.
QStringList unescapedPieces(const QByteArray &raw)
{
    QStringList pieces;
    QString current;
    QByteArray pending;
    bool inQuotes = false;
    qsizetype trailingSpaces = 0; // unquoted spaces at the end of the current piece
    const auto flush = [&] {
        current += QString::fromUtf8(pending);
        pending.clear();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '"') {
            // A quote only switches the mode and is not kept, so quoted and unquoted parts join
            // into one piece: "a,b" c reads as a,b c with the quotes gone.
            inQuotes = !inQuotes;
            trailingSpaces = 0;
            continue;
        }
        if (c == ',' && !inQuotes) {
            flush();
            // The count was made in bytes, but spaces and tabs are one byte and one character
            // each, so it can be cut from the decoded text. The flush has to come first, as those
            // spaces may still be pending.
            current.chop(trailingSpaces);
            pieces.append(current);
            current.clear();
            trailingSpaces = 0;
            // Blanks after a comma belong to the separator: a, b gives "a" and "b".
            while (i + 1 < raw.size() && (raw.at(i + 1) == ' ' || raw.at(i + 1) == '\t'))
                ++i;
            continue;
        }
        // A backslash as the very last byte has nothing to escape and is kept as an ordinary
        // character.
        if (c != '\\' || i + 1 >= raw.size()) {
            pending += c;
            trailingSpaces = (!inQuotes && (c == ' ' || c == '\t')) ? trailingSpaces + 1 : 0;
            continue;
        }
        flush();
        // An escaped character is part of the value, so blanks before it are no longer trailing
        // ones.
        trailingSpaces = 0;
        const char e = raw.at(++i);
        switch (e) {
        case 'a': current += QChar(u'\a'); break;
        case 'b': current += QChar(u'\b'); break;
        case 'f': current += QChar(u'\f'); break;
        case 'n': current += QChar(u'\n'); break;
        case 'r': current += QChar(u'\r'); break;
        case 't': current += QChar(u'\t'); break;
        case 'v': current += QChar(u'\v'); break;
        case 'x': {
            int code = 0;
            while (i + 1 < raw.size() && hexValue(raw.at(i + 1)) >= 0)
                code = (code * 16 + hexValue(raw.at(++i))) & 0xFFFF;
            current += QChar(char16_t(code));
            break;
        }
        default:
            // An octal escape, also read for as long as digits follow: \101 gives 64 + 1 = 65, the
            // letter A.
            if (e >= '0' && e <= '7') {
                int code = e - '0';
                while (i + 1 < raw.size() && raw.at(i + 1) >= '0' && raw.at(i + 1) <= '7')
                    code = (code * 8 + (raw.at(++i) - '0')) & 0xFFFF;
                current += QChar(char16_t(code));
            } else {
                pending += e; // \" \' \\ \? and any other character stand for themselves
            }
        }
    }
    flush();
    current.chop(trailingSpaces);
    pieces.append(current);
    return pieces;
}

QString unescapedValue(const QByteArray &raw)
{
    const QStringList pieces = unescapedPieces(raw);
    if (pieces.size() != 1)
        return QString();
    const QString &text = pieces.constFirst();
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    // Undoes the doubling done by escapedValue: "@@home" gives "@home".
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    for (const QLatin1String wrapper : {QLatin1String("@String("), QLatin1String("@ByteArray(")}) {
        // Keeps what stands between the brackets: "@String(a b)" gives "a b".
        if (text.startsWith(wrapper) && text.endsWith(QLatin1Char(')')))
            return text.mid(wrapper.size(), text.size() - wrapper.size() - 1);
    }
    return QString(); // a value of another type
}

QString sectionName(const QByteArray &raw)
{
    if (raw == "General")
        return QString();
    // Compared before any decoding: unescapedKey would leave the '%' in place, since 'G' is no
    // hexadecimal digit. A section really called "%General" is written "%25General", so the names
    // stay apart.
    if (raw == "%General")
        return QStringLiteral("General");
    return unescapedKey(raw);
}

QByteArray sectionHeader(const QString &name)
{
    if (name.isEmpty())
        return QByteArrayLiteral("General");
    if (name == QLatin1String("General"))
        return QByteArrayLiteral("%General");
    return escapedKey(name);
}

} // namespace

IniText IniText::parse(const QByteArray &bytes)
{
    IniText text;
    // The unnamed section is there from the start, so entries above the first header have a place
    // to go.
    text.m_sections.append(Section{});
    Section *section = &text.m_sections.first();
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            // A header without its closing bracket takes the rest of the line: "[Main" opens the
            // section Main.
            const QString name = sectionName(line.mid(1, end < 0 ? -1 : end - 1));
            section = nullptr;
            // A section whose header appears again is continued, not added a second time; value()
            // and setValue() can therefore expect one section for a name.
            for (Section &existing : text.m_sections) {
                if (existing.name == name)
                    section = &existing;
            }
            if (!section) {
                text.m_sections.append(Section{name, {}});
                // Taken anew after the append, which may move the sections in memory and leave
                // older pointers to them invalid.
                section = &text.m_sections.last();
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Skips lines with no equals sign and lines with nothing before it, so no entry gets an
        // empty raw key.
        if (equals <= 0)
            continue;
        const QByteArray rawKey = line.left(equals).trimmed();
        const QString key = unescapedKey(rawKey);
        const QByteArray rawValue = line.mid(equals + 1).trimmed();
        bool replaced = false;
        // Decoded keys are compared, so "a%2Db" and "a-b" are one entry. It keeps its first place
        // and spelling and takes the later value.
        for (Entry &entry : section->entries) {
            if (entry.key == key) {
                entry.rawValue = rawValue; // the last of repeated keys counts
                replaced = true;
            }
        }
        if (!replaced)
            section->entries.append(Entry{key, rawKey, rawValue});
    }
    return text;
}

QByteArray IniText::serialize() const
{
    QByteArray out;
    for (const Section &section : m_sections) {
        if (section.entries.isEmpty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        out += '[' + sectionHeader(section.name) + "]\n";
        for (const Entry &entry : section.entries)
            out += entry.rawKey + '=' + entry.rawValue + '\n';
    }
    return out;
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    for (const Section &s : m_sections) {
        if (s.name != section)
            continue;
        for (const Entry &entry : s.entries) {
            if (entry.key == key)
                return unescapedValue(entry.rawValue);
        }
    }
    return std::nullopt;
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    Section *target = nullptr;
    for (Section &s : m_sections) {
        if (s.name == section)
            target = &s;
    }
    if (!target) {
        m_sections.append(Section{section, {}});
        target = &m_sections.last();
    }
    for (Entry &entry : target->entries) {
        if (entry.key == key) {
            // The raw key stays as it was read; only the value is written anew.
            entry.rawValue = escapedValue(value);
            return;
        }
    }
    target->entries.append(Entry{key, escapedKey(key), escapedValue(value)});
}
