/*
 * Walks HTML from its start to its end once and reports which construct the end falls in. The
 * reading jumps from '<' to '<' and hands each construct to a helper that finds where it closes. A
 * helper answers -1 when the text runs out first, and that unclosed construct is the result.
 * Meanwhile Depths keeps the stack of open elements, from which a start for a partial parse is
 * picked on the way out. Names are kept as views into the caller's text, so that text must outlive
 * the result.
 */
#include "tags/markup_place.h"

#include <QLatin1StringView>
#include <QList>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isRawTextElement(QStringView name)
{
    // The bounds are the lengths of the shortest and longest names below, "style" or "title" (5)
    // and "textarea" (8). They must widen if a shorter or longer name joins the list.
    if (name.size() < 5 || name.size() > 8)
        return false;
    for (const char *raw : {"script", "style", "textarea", "title"})
        if (name.compare(QLatin1StringView(raw), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Where the comment whose "<!--" ends just before `from` ends (after its "-->"), or -1. A comment
// opened with "<!-->" or "<!--->" ends there, as browsers end it.
qsizetype commentEnd(QStringView text, qsizetype from)
{
    if (text.sliced(from).startsWith(u'>'))
        return from + 1;
    if (text.sliced(from).startsWith(u"->"))
        return from + 2;
    const qsizetype close = text.indexOf(u"-->", from);
    return close < 0 ? -1 : close + 3;
}

// Where the content of the raw-text element `name` ends: its end tag's '<', or -1.
qsizetype rawTextEnd(QStringView text, qsizetype from, QStringView name)
{
    for (qsizetype at = text.indexOf(u"</", from); at >= 0; at = text.indexOf(u"</", at + 2)) {
        const qsizetype after = at + 2 + name.size();
        // Later hits lie further on, so once the name no longer fits here it cannot fit after any
        // of them.
        if (after > text.size())
            return -1;
        if (text.sliced(at + 2, name.size()).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // The name has to end here: inside a SCRIPT, "</scripts>" is still content. A name cut off
        // by the end of the text counts as the end tag, which the caller then reads as a tag still
        // being written.
        if (after == text.size() || isBlank(text[after]) || text[after] == u'/' || text[after] == u'>')
            return at;
    }
    return -1;
}

// A tag's attributes, read from after its name: where the tag ends (after its '>'), or -1 and
// where the text stops inside it.
struct TagEnd {
    qsizetype end = -1;
    bool inQuotedValue = false;
    bool endsWithSlash = false;
};

// Runs a small state machine over the attributes. Its main job is to know which '>' closes the
// tag: in <a title="x>y"> the first one belongs to the quoted value and is passed over.
TagEnd tagEnd(QStringView text, qsizetype from)
{
    enum class State { BetweenAttributes, Name, AfterName, BeforeValue, Quoted, Unquoted };
    State state = State::BetweenAttributes;
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (state) {
        case State::Quoted:
            if (c == quote)
                state = State::BetweenAttributes;
            // Skips the tests below the switch, which would take a '>' in the value for the tag's
            // end.
            continue;
        case State::BeforeValue:
            if (c == u'"' || c == u'\'') {
                quote = c;
                state = State::Quoted;
                continue;
            }
            if (isBlank(c))
                continue;
            if (c == u'>')
                return {i + 1};
            // The first character of an unquoted value is used up here whatever it is, so the '/'
            // of "href=/" belongs to the value.
            state = State::Unquoted;
            continue;
        case State::Unquoted:
            if (isBlank(c))
                state = State::BetweenAttributes;
            else if (c == u'>')
                return {i + 1};
            continue;
        default:
            break;
        }
        if (c == u'>')
            return {i + 1};
        // An '=' with no attribute name before it falls through to the last branch and starts a
        // name, so a quote after it opens no value.
        if (c == u'=' && (state == State::Name || state == State::AfterName))
            state = State::BeforeValue;
        else if (isBlank(c))
            state = state == State::Name ? State::AfterName : state;
        else if (c != u'/')
            state = State::Name;
    }
    TagEnd open;
    open.inQuotedValue = state == State::Quoted;
    // "<br/" counts, "<a href=/" does not: there the slash is part of the unquoted value.
    open.endsWithSlash = state != State::Quoted && state != State::Unquoted && text.endsWith(u'/');
    return open;
}

// The levels open before each '<' that stands in text, from which the place where the text after
// it nests no deeper than kShallowDepth is chosen.
class Depths {
public:
    // Nothing is counted when `from` is negative.
    explicit Depths(qsizetype from) : m_from(from) {}

    void tagAt(qsizetype lt)
    {
        // Levels are counted from the start of the text, but a '<' before m_from is no candidate
        // and leaves no mark.
        if (m_from >= 0 && lt >= m_from)
            m_marks.push_back({lt, m_open.size()});
    }
    void startTag(QStringView name)
    {
        if (m_from >= 0 && !isVoidElement(name))
            m_open.push_back(name);
    }
    void endTag(QStringView name)
    {
        if (m_from < 0)
            return;
        // Looking back at most 64 levels bounds the cost of an end tag that matches nothing,
        // however deep the page is. Such an end tag leaves the levels as they are.
        const qsizetype deepest = std::max<qsizetype>(0, m_open.size() - 64);
        for (qsizetype i = m_open.size(); i > deepest; --i)
            if (m_open[i - 1].compare(name, Qt::CaseInsensitive) == 0) {
                // Closes the elements left open inside it too: with table, tr and td open,
                // "</table>" removes all three.
                m_open.resize(i - 1);
                return;
            }
    }

    // The first mark after which the levels never rise more than kShallowDepth above any earlier
    // mark after it: going back from the end, the highest level ahead less the level here.
    qsizetype shallowFrom() const
    {
        // With 1200 nested start tags never closed, the marks have depths 0 to 1199 and the end
        // has 1200. Going back, the mark at depth 200 gives a rise of 1000 and is still accepted;
        // the one at 199 gives 1001 and ends the search. The rise never shrinks on the way back,
        // so no earlier mark could qualify.
        qsizetype chosen = -1;
        qsizetype highest = m_open.size();
        qsizetype rise = 0;
        for (qsizetype i = m_marks.size(); i > 0; --i) {
            const Mark &mark = m_marks[i - 1];
            rise = std::max(rise, highest - mark.depth);
            if (rise > kShallowDepth)
                break;
            highest = std::max(highest, mark.depth);
            chosen = mark.at;
        }
        return chosen;
    }

private:
    struct Mark {
        qsizetype at;
        qsizetype depth;
    };
    qsizetype m_from;
    QList<Mark> m_marks;
    QList<QStringView> m_open;
};

} // namespace

bool isVoidElement(QStringView name)
{
    static constexpr std::array<std::string_view, 19> voids = {
        "area", "base",  "basefont", "bgsound", "br",    "col",    "embed",  "frame", "hr",   "img",
        "input", "isindex", "keygen", "link",   "meta",  "param",  "source", "track", "wbr"};
    for (const std::string_view element : voids)
        if (qsizetype(element.size()) == name.size() &&
            name.compare(QLatin1StringView(element.data(), qsizetype(element.size())), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

MarkupAtEnd readMarkupAtEnd(QStringView text, bool startsInComment, qsizetype shallowReach)
{
    MarkupAtEnd at;
    Depths depths(shallowReach);
    // The ways out go through here, so shallowFrom is worked out from the levels open at the very
    // end.
    const auto stop = [&](MarkupPlace place) {
        at.place = place;
        at.shallowFrom = depths.shallowFrom();
        return at;
    };
    qsizetype i = 0;
    if (startsInComment) {
        // The short forms that commentEnd knows do not apply: the opening "<!--" lies before this
        // text, so a leading '>' is plain comment content.
        const qsizetype close = text.indexOf(u"-->");
        if (close < 0)
            return stop(MarkupPlace::Comment);
        i = close + 3;
    }
    const qsizetype size = text.size();
    while (i < size) {
        const qsizetype lt = text.indexOf(u'<', i);
        // A '<' as the very last character is left as text, since nothing after it says what it
        // begins.
        if (lt < 0 || lt + 1 >= size)
            break;
        // Marked before the construct is read, so the depth leaves out the element that this tag
        // itself opens.
        depths.tagAt(lt);
        const QChar next = text[lt + 1];
        if (next == u'!' && text.sliced(lt).startsWith(u"<!--")) {
            const qsizetype end = commentEnd(text, lt + 4);
            if (end < 0)
                return stop(MarkupPlace::Comment);
            i = end;
            continue;
        }
        const bool endTag = next == u'/';
        const qsizetype nameStart = lt + (endTag ? 2 : 1);
        // A "</" that ends the text has no character to judge; it passes this test and is taken as
        // text further down.
        if (next == u'!' || next == u'?' || (endTag && nameStart < size && !isAsciiLetter(text[nameStart]))) {
            // Declarations, processing instructions and "</" before a non-letter run to the '>'.
            const qsizetype gt = text.indexOf(u'>', lt + 2);
            if (gt < 0) {
                at.tagStart = lt;
                return stop(MarkupPlace::Declaration);
            }
            i = gt + 1;
            continue;
        }
        if (nameStart >= size || !isAsciiLetter(text[nameStart])) {
            i = lt + 1; // a '<' of the text
            continue;
        }
        qsizetype nameEnd = nameStart;
        while (nameEnd < size && !isBlank(text[nameEnd]) && text[nameEnd] != u'/' && text[nameEnd] != u'>')
            ++nameEnd;
        const QStringView name = text.sliced(nameStart, nameEnd - nameStart);
        const TagEnd tag = tagEnd(text, nameEnd);
        if (tag.end < 0) {
            at.tagStart = lt;
            at.endTag = endTag;
            at.endsWithSlash = tag.endsWithSlash;
            at.name = name;
            return stop(tag.inQuotedValue ? MarkupPlace::QuotedValue : MarkupPlace::Tag);
        }
        i = tag.end;
        if (endTag) {
            depths.endTag(name);
            continue;
        }
        // The slash of "<div/>" is not looked at: it opens a level like "<div>".
        depths.startTag(name);
        if (isRawTextElement(name)) {
            const qsizetype close = rawTextEnd(text, i, name);
            if (close < 0) {
                at.name = name;
                return stop(MarkupPlace::RawText);
            }
            // Reading resumes at the end tag's '<', so the next round handles it as an ordinary
            // end tag and closes the level just opened.
            i = close;
        }
    }
    return stop(MarkupPlace::Text);
}
