#include "tags/completion_place.h"

#include <algorithm>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiAlnum(QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }
bool isTagNameChar(QChar c) { return isAsciiAlnum(c) || c == u'-' || c == u':' || c == u'_'; }
bool isAttributeNameChar(QChar c)
{
    return !isBlank(c) && c != u'/' && c != u'>' && c != u'=' && c != u'"' && c != u'\'' && c != u'<';
}

// Whether the text ends inside a comment begun within it.
bool endsInComment(QStringView text)
{
    const qsizetype open = text.lastIndexOf(u"<!--");
    return open >= 0 && text.indexOf(u"-->", open + 4) < 0;
}

// Whether the text ends in the content of a SCRIPT or STYLE whose start tag is within it.
bool endsInRawText(QStringView text)
{
    for (QStringView name : {QStringView(u"script"), QStringView(u"style")}) {
        const QString open = QChar(u'<') + name.toString();
        qsizetype start = text.lastIndexOf(open, -1, Qt::CaseInsensitive);
        // "<scripts" is no SCRIPT.
        while (start >= 0 && start + open.size() < text.size() && isTagNameChar(text.at(start + open.size())))
            start = start > 0 ? text.lastIndexOf(open, start - 1, Qt::CaseInsensitive) : -1;
        if (start < 0)
            continue;
        const qsizetype tagEnd = text.indexOf(u'>', start);
        if (tagEnd < 0)
            continue;  // the caret is in the start tag itself
        if (text.indexOf(QStringLiteral("</") + name.toString(), tagEnd, Qt::CaseInsensitive) < 0)
            return true;
    }
    return false;
}

// "&" and the letters and digits of a name, ending the text: the reference being written.
CompletionPlace referenceAtEnd(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && isAsciiAlnum(text.at(start - 1)))
        --start;
    CompletionPlace place;
    if (start == 0 || text.at(start - 1) != u'&')
        return place;
    place.list = CompletionList::References;
    place.prefix = text.mid(start).toString();
    place.justOpened = place.prefix.size() == 1 && isAsciiLetter(place.prefix.at(0));
    return place;
}

// Reads a tag from its '<' to the end of the text. A tag closed before the end leaves the
// caret in text; so does a '<' that begins no tag ("a < b").
class TagReader {
public:
    explicit TagReader(QStringView text) : m_text(text) {}

    // Whether the text ended inside a quoted value of the tag read.
    bool endedInQuote() const { return m_endedInQuote; }

    CompletionPlace read(qsizetype lt)
    {
        m_at = lt + 1;
        if (atEnd())
            return elements(QString(), false);
        const bool endTag = peek() == u'/';
        if (endTag)
            ++m_at;
        if (atEnd())
            return elements(QString(), false);
        if (!isAsciiLetter(peek()))
            return inTextAfter(lt);
        const qsizetype nameStart = m_at;
        while (!atEnd() && isTagNameChar(peek()))
            ++m_at;
        if (atEnd()) {
            const QString name = m_text.mid(nameStart).toString();
            return elements(name, !endTag && name.size() == 1 && m_text.at(nameStart - 1) == u'<');
        }
        if (endTag)
            return inTextAfter(lt);
        m_place.element = m_text.mid(nameStart, m_at - nameStart).toString().toUpper();
        return attributes();
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return m_text.at(m_at); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(peek()))
            ++m_at;
    }

    CompletionPlace elements(const QString &prefix, bool justOpened)
    {
        CompletionPlace place;
        place.list = CompletionList::Elements;
        place.prefix = prefix;
        place.justOpened = justOpened;
        return place;
    }

    // A '<' that begins no start tag: past its '>' the caret stands in text, where only a
    // reference is offered; inside an end tag, a declaration or a processing instruction, nothing.
    CompletionPlace inTextAfter(qsizetype lt)
    {
        const QChar next = m_text.at(lt + 1);
        const bool markup = next == u'/' || next == u'!' || next == u'?';
        if (markup && m_text.indexOf(u'>', lt) < 0)
            return {};
        return referenceAtEnd(m_text);
    }

    CompletionPlace attributeNames(const QString &prefix)
    {
        m_place.list = CompletionList::Attributes;
        m_place.prefix = prefix;
        const QChar last = m_text.at(m_text.size() - 1);
        m_place.justOpened = prefix.isEmpty() && (last == u' ' || last == u'\t');
        return m_place;
    }

    CompletionPlace value(const QString &attribute, QStringView written, bool justOpened)
    {
        // A reference written inside the value is completed as a reference.
        if (CompletionPlace reference = referenceAtEnd(written); reference.list != CompletionList::None)
            return reference;
        m_place.list = CompletionList::Values;
        m_place.attribute = attribute;
        m_place.prefix = written.toString();
        m_place.justOpened = justOpened;
        m_place.written.clear();
        return m_place;
    }

    CompletionPlace attributes()
    {
        for (;;) {
            skipBlanks();
            if (atEnd())
                return attributeNames(QString());
            const QChar c = peek();
            if (c == u'>')
                return referenceAtEnd(m_text.mid(m_at + 1));
            if (!isAttributeNameChar(c)) {
                ++m_at;  // a stray '/', '=' or quote
                continue;
            }
            const qsizetype nameStart = m_at;
            while (!atEnd() && isAttributeNameChar(peek()))
                ++m_at;
            const QString name = m_text.mid(nameStart, m_at - nameStart).toString();
            if (atEnd())
                return attributeNames(name);
            const QString attribute = name.toUpper();
            m_place.written.append(attribute);
            skipBlanks();
            if (atEnd())
                return attributeNames(QString());
            if (peek() != u'=')
                continue;
            ++m_at;
            skipBlanks();
            if (atEnd())
                return value(attribute, {}, false);
            const QChar quote = peek();
            if (quote == u'"' || quote == u'\'') {
                const qsizetype close = m_text.indexOf(quote, m_at + 1);
                if (close < 0) {
                    m_endedInQuote = true;
                    const QStringView written = m_text.mid(m_at + 1);
                    return value(attribute, written, written.isEmpty() && m_text.at(m_at - 1) == u'=');
                }
                m_at = close + 1;
                continue;
            }
            const qsizetype valueStart = m_at;
            while (!atEnd() && !isBlank(peek()) && peek() != u'>')
                ++m_at;
            if (atEnd())
                return value(attribute, m_text.mid(valueStart), false);
        }
    }

    QStringView m_text;
    qsizetype m_at = 0;
    CompletionPlace m_place;
    bool m_endedInQuote = false;
};

// How many '<' standing inside quoted values are looked past to find the tag they are in.
constexpr int kQuotedTagsPassed = 8;

// The '<' that begins the tag the text ends in: the last one, unless it stands inside a quoted
// value of a tag begun before it (TITLE="a<b").
qsizetype tagStart(QStringView text)
{
    qsizetype lt = text.lastIndexOf(u'<');
    for (int passed = 0; lt > 0 && passed < kQuotedTagsPassed; ++passed) {
        const qsizetype earlier = text.lastIndexOf(u'<', lt - 1);
        if (earlier < 0)
            break;
        TagReader reader(text.left(lt));
        reader.read(earlier);
        if (!reader.endedInQuote())
            break;
        lt = earlier;
    }
    return lt;
}

} // namespace

CompletionPlace completionPlaceAt(QStringView before)
{
    const QStringView text = before.right(CompletionLookBehind);
    if (text.isEmpty() || endsInComment(text) || endsInRawText(text))
        return {};
    const qsizetype lt = tagStart(text);
    if (lt < 0)
        return referenceAtEnd(text);
    return TagReader(text).read(lt);
}

bool mayJustOpenCompletion(QStringView lastTwo)
{
    if (lastTwo.isEmpty())
        return false;
    const QChar last = lastTwo.back();
    if (last == u' ' || last == u'\t')
        return true;
    if (lastTwo.size() < 2)
        return false;
    const QChar before = lastTwo.front();
    return ((before == u'<' || before == u'&') && isAsciiLetter(last))
        || (before == u'=' && (last == u'"' || last == u'\''));
}

TagCase countTagCase(QStringView text)
{
    TagCase count;
    qsizetype at = text.indexOf(u'<');
    while (at >= 0 && at + 1 < text.size()) {
        qsizetype start = at + 1;
        if (text.at(start) == u'/')
            ++start;
        qsizetype end = start;
        bool upper = false;
        bool lower = false;
        while (end < text.size() && isTagNameChar(text.at(end))) {
            const QChar c = text.at(end);
            upper = upper || (c >= u'A' && c <= u'Z');
            lower = lower || (c >= u'a' && c <= u'z');
            ++end;
        }
        if (end > start && isAsciiLetter(text.at(start))) {
            if (upper && !lower)
                ++count.upper;
            else if (lower && !upper)
                ++count.lower;
        }
        at = text.indexOf(u'<', std::max(end, at + 1));
    }
    return count;
}
