#include "tags/element_finder.h"

#include "documents/gumbo_parse.h"
#include "documents/nesting_depth.h"
#include "tags/markup_place.h"

#include <gumbo.h>

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace {

// The deepest tree walked: the parser adds elements the tags lack (HTML, BODY, TBODY), and the
// scan that keeps deeper text from it leans high but cannot be exact; the trees written from
// it (SourceElement) are then never deeper than this.
constexpr int MaxTreeDepth = 2 * MaxParsedDepth;

// Byte offsets of the UTF-8 text given to the parser as character offsets of the QString it came
// from: a count kept every 256 bytes, and the bytes after it counted on demand.
class OffsetMap {
public:
    explicit OffsetMap(const QByteArray &bytes) : m_bytes(bytes)
    {
        m_marks.reserve(bytes.size() / kStep + 2);
        int units = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (i % kStep == 0)
                m_marks.push_back(units);
            units += unitsOf(static_cast<unsigned char>(bytes[i]));
        }
        m_marks.push_back(units);
        m_total = units;
    }

    int at(qsizetype byte) const
    {
        if (byte >= m_bytes.size())
            return m_total;
        if (byte <= 0)
            return 0;
        const qsizetype mark = byte / kStep;
        int units = m_marks[mark];
        for (qsizetype i = mark * kStep; i < byte; ++i)
            units += unitsOf(static_cast<unsigned char>(m_bytes[i]));
        return units;
    }

private:
    static constexpr qsizetype kStep = 256;
    // A lead byte starts one UTF-16 unit, or two for a four-byte character; follow bytes none.
    static int unitsOf(unsigned char byte)
    {
        if ((byte & 0xC0) == 0x80)
            return 0;
        return byte >= 0xF0 ? 2 : 1;
    }

    const QByteArray &m_bytes;
    QVector<int> m_marks;
    int m_total = 0;
};

bool isVoidTag(const QString &tag) { return isVoidElement(tag); }

// The name a start or end tag's source gives, lower case: "<TD ALIGN=x>" and "</td >" both "td".
QString tagNameIn(const GumboStringPiece &tag)
{
    qsizetype i = 0;
    const auto length = static_cast<qsizetype>(tag.length);
    while (i < length && (tag.data[i] == '<' || tag.data[i] == '/'))
        ++i;
    const qsizetype from = i;
    while (i < length && !QChar::isSpace(static_cast<unsigned char>(tag.data[i])) && tag.data[i] != '/' &&
           tag.data[i] != '>')
        ++i;
    return QString::fromUtf8(tag.data + from, i - from).toLower();
}

bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

// Written in the source with a tag of its own, rather than supplied or copied by the parser.
bool isWritten(const GumboNode *node)
{
    const unsigned copied = GUMBO_INSERTION_BY_PARSER | GUMBO_INSERTION_IMPLIED |
                            GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT | GUMBO_INSERTION_ADOPTION_AGENCY_CLONED;
    return isElement(node) && node->v.element.original_tag.length > 0 && !(node->parse_flags & copied);
}

class Converter {
public:
    Converter(const QByteArray &bytes, const OffsetMap &map)
        : m_base(bytes.constData()), m_end(bytes.constData() + bytes.size()), m_map(map)
    {
    }

    int at(const char *byte) const { return m_map.at(byte - m_base); }

    // The source range of a written element, without converting it.
    // `parentEnd`: where the element's parent stops, the end of one left open whose close the
    // parser did not place.
    std::pair<int, int> rangeOf(const GumboElement &element, int parentEnd) const
    {
        SourceElement source;
        placeTags(element, source, parentEnd);
        return {source.start, source.end};
    }

    // The written element and everything written inside it, walked without recursion; nothing
    // when it holds elements nested deeper than MaxTreeDepth below it.
    std::optional<SourceElement> convert(const GumboElement &element, int parentEnd) const
    {
        SourceElement root = convertTag(element, parentEnd);
        struct Frame {
            const GumboVector *children;
            unsigned next;
            SourceElement *into; // the nearest written element: a supplied one stands aside
            int depth;
        };
        std::vector<Frame> frames{{&element.children, 0, &root, 0}};
        while (!frames.empty()) {
            Frame &frame = frames.back();
            if (frame.next == frame.children->length) {
                frames.pop_back();
                continue;
            }
            const auto *child = static_cast<const GumboNode *>(frame.children->data[frame.next++]);
            if (!isElement(child))
                continue;
            SourceElement *into = frame.into;
            const int depth = frame.depth + 1;
            if (depth > MaxTreeDepth)
                return std::nullopt;
            if (isWritten(child)) {
                into->children.push_back(convertTag(child->v.element, into->end));
                into = &into->children.back();
            }
            frames.push_back({&child->v.element.children, 0, into, depth});
        }
        return root;
    }

private:
    // The element's tags and attributes, without its children.
    SourceElement convertTag(const GumboElement &element, int parentEnd) const
    {
        SourceElement source;
        placeTags(element, source, parentEnd);
        const auto &attributes = element.attributes;
        for (unsigned i = 0; i < attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(attributes.data[i]);
            if (!attribute->original_name.data || attribute->original_name.length == 0)
                continue;
            SourceAttribute written;
            written.name = QString::fromUtf8(attribute->name).toLower();
            written.start = at(attribute->original_name.data);
            const GumboStringPiece &value = attribute->original_value;
            const char *nameEnd = attribute->original_name.data + attribute->original_name.length;
            // A lone name ("NOWRAP") comes with the name itself as its value.
            if (value.data && value.length > 0 && value.data >= nameEnd) {
                written.end = at(value.data + value.length);
                QByteArray raw(value.data, static_cast<qsizetype>(value.length));
                if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
                    raw = raw.mid(1, raw.size() - 2);
                else if (!raw.isEmpty() && (raw.front() == '"' || raw.front() == '\''))
                    raw = raw.mid(1);
                written.value = QString::fromUtf8(raw);
            } else {
                // "BORDER=" before ">" has an empty value, its '=' still part of it.
                const char *after = nameEnd;
                while (after < m_end && QChar::isSpace(static_cast<unsigned char>(*after)))
                    ++after;
                written.end = at(after < m_end && *after == '=' ? after + 1 : nameEnd);
            }
            source.attributes.push_back(written);
        }
        return source;
    }

    void placeTags(const GumboElement &element, SourceElement &source, int parentEnd) const
    {
        source.tag = tagNameIn(element.original_tag);
        source.start = at(m_base + element.start_pos.offset);
        source.startTagEnd = at(element.original_tag.data + element.original_tag.length);
        // The parser names as end tag whatever end tag closed the element, "</TR>" for a TD left
        // open: only an end tag of the element's own name is its own.
        if (element.original_end_tag.length > 0 && tagNameIn(element.original_end_tag) == source.tag) {
            source.endTagStart = at(m_base + element.end_pos.offset);
            source.end = at(element.original_end_tag.data + element.original_end_tag.length);
        } else if (isVoidTag(source.tag)) {
            source.end = source.startTagEnd;
        } else if (const auto close = formEndTag(element, source, parentEnd)) {
            source.endTagStart = close->first;
            source.end = close->second;
        } else {
            const int closed = at(m_base + element.end_pos.offset);
            source.end = closed > source.startTagEnd ? closed : std::max(source.startTagEnd, parentEnd);
        }
    }

    // The parser takes a FORM off its stack at "</FORM>" without telling where that stood. A FORM
    // holds no FORM, so its end tag is the first "</FORM>" after its start tag, within its parent.
    std::optional<std::pair<int, int>> formEndTag(const GumboElement &element, const SourceElement &source,
                                                  int parentEnd) const
    {
        if (source.tag != QLatin1String("form"))
            return std::nullopt;
        for (const char *p = element.original_tag.data + element.original_tag.length; p + 6 <= m_end; ++p) {
            if (p[0] != '<' || p[1] != '/' || qstrnicmp(p + 2, 4, "form", 4) != 0)
                continue;
            const char *after = p + 6;
            while (after < m_end && QChar::isSpace(static_cast<unsigned char>(*after)))
                ++after;
            if (after >= m_end || *after != '>')
                continue; // "</formula>" closes no FORM
            const int start = at(p);
            if (start >= parentEnd)
                return std::nullopt;
            return std::pair{start, at(after + 1)};
        }
        return std::nullopt;
    }

    const char *m_base;
    const char *m_end;
    const OffsetMap &m_map;
};

// What a search found: the element, or nothing, or that the text nests too deeply to be read.
struct Search {
    std::optional<SourceElement> element;
    bool tooDeep = false;
};

Search searchAround(QStringView text, int selStart, int selEnd, const QStringList &tags)
{
    const QByteArray bytes = text.toUtf8();
    const OffsetMap map(bytes);
    const Converter converter(bytes, map);
    const GumboParse parse(bytes);
    if (!parse.output())
        return {};

    const bool caret = selStart == selEnd;
    const auto holds = [&](int start, int end) {
        return caret ? start < selStart && selStart < end : start <= selStart && selEnd <= end;
    };
    // Down the tree through the elements that hold the selection; the last one named wins.
    struct Pending {
        const GumboNode *node;
        int parentEnd;
        int depth;
    };
    const GumboElement *innermost = nullptr;
    int innermostParentEnd = 0;
    QVector<Pending> pending = {{parse.output()->root, static_cast<int>(text.size()), 0}};
    while (!pending.isEmpty()) {
        const auto [node, parentEnd, depth] = pending.takeLast();
        if (depth > MaxTreeDepth)
            return {std::nullopt, true};
        const GumboElement &element = node->v.element;
        int end = parentEnd;
        if (isWritten(node)) {
            const auto range = converter.rangeOf(element, parentEnd);
            if (!holds(range.first, range.second))
                continue;
            end = range.second;
            if (tags.contains(tagNameIn(element.original_tag))) {
                innermost = &element;
                innermostParentEnd = parentEnd;
            }
        }
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(element.children.data[i]);
            if (isElement(child))
                pending.push_back({child, end, depth + 1});
        }
    }
    if (!innermost)
        return {};
    std::optional<SourceElement> found = converter.convert(*innermost, innermostParentEnd);
    return {found, !found};
}

// The search, unless the text nests deeper than the parser is given.
Search guardedSearch(QStringView text, int selStart, int selEnd, const QStringList &tags)
{
    if (nestingDepth(text, MaxParsedDepth, NestingReaders::Browsers) > MaxParsedDepth)
        return {std::nullopt, true};
    return searchAround(text, selStart, selEnd, tags);
}

} // namespace

const SourceAttribute *SourceElement::attribute(QStringView name) const
{
    for (const SourceAttribute &written : attributes)
        if (QStringView(written.name).compare(name, Qt::CaseInsensitive) == 0)
            return &written;
    return nullptr;
}

std::optional<SourceElement> findElementAround(QStringView text, int selStart, int selEnd, const QStringList &tags)
{
    return guardedSearch(text, selStart, selEnd, tags).element;
}

SourceElement shiftedElement(SourceElement element, int delta)
{
    std::vector<SourceElement *> pending{&element};
    while (!pending.empty()) {
        SourceElement &shifted = *pending.back();
        pending.pop_back();
        shifted.start += delta;
        shifted.startTagEnd += delta;
        if (shifted.endTagStart >= 0)
            shifted.endTagStart += delta;
        shifted.end += delta;
        for (SourceAttribute &attribute : shifted.attributes) {
            attribute.start += delta;
            attribute.end += delta;
        }
        for (SourceElement &child : shifted.children)
            pending.push_back(&child);
    }
    return element;
}

namespace {

// Where a window cut out of a page may start being parsed: after the end of a comment, or of a
// SCRIPT, STYLE, TEXTAREA or TITLE, that began before the window and ends inside it.
int safeStart(const QString &window)
{
    int safe = 0;
    const qsizetype closeComment = window.indexOf(QLatin1String("-->"));
    const qsizetype openComment = window.indexOf(QLatin1String("<!--"));
    if (closeComment >= 0 && (openComment < 0 || closeComment < openComment))
        safe = static_cast<int>(closeComment) + 3;
    for (const char *raw : {"script", "style", "textarea", "title"}) {
        const QString closing = QStringLiteral("</") + QLatin1String(raw);
        const QString opening = QStringLiteral("<") + QLatin1String(raw);
        const qsizetype close = window.indexOf(closing, safe, Qt::CaseInsensitive);
        const qsizetype open = window.indexOf(opening, safe, Qt::CaseInsensitive);
        if (close >= 0 && (open < 0 || close < open)) {
            const qsizetype after = window.indexOf(QLatin1Char('>'), close);
            safe = static_cast<int>(after < 0 ? window.size() : after + 1);
        }
    }
    return safe;
}

PageElement cutOut(const QString &text, const SourceElement &found, int textStart)
{
    PageElement cut;
    cut.edited.source = text.mid(found.start, found.end - found.start);
    cut.edited.element = shiftedElement(found, -found.start);
    cut.pageStart = textStart + found.start;
    return cut;
}

} // namespace

std::optional<PageElement> findElementInPage(const std::function<QString(int start, int end)> &textOf,
                                             int pageLength, int selStart, int selEnd, const QStringList &tags,
                                             QString *refusal)
{
    bool tooDeep = false;
    const auto result = [&](std::optional<PageElement> found) {
        if (refusal)
            *refusal = !found && tooDeep ? TooDeepToEdit : QString();
        return found;
    };
    if (pageLength <= WholePageParseLimit) {
        const QString text = textOf(0, pageLength);
        const Search search = guardedSearch(text, selStart, selEnd, tags);
        if (!search.tooDeep)
            return result(search.element ? std::optional(cutOut(text, *search.element, 0)) : std::nullopt);
        // Too deep as a whole: the windows around the selection may not be.
        tooDeep = true;
    }
    for (const int reach : {1 << 15, WholePageParseLimit / 2}) {
        const int from = std::max(0, selStart - reach);
        const int to = std::min(pageLength, selEnd + reach);
        QString window = textOf(from, to);
        const int skip = from > 0 ? safeStart(window) : 0;
        if (skip > selStart - from)
            continue;
        window.remove(0, skip);
        const int windowStart = from + skip;
        const Search search = guardedSearch(window, selStart - windowStart, selEnd - windowStart, tags);
        tooDeep = tooDeep || search.tooDeep;
        if (!search.element)
            continue;
        const SourceElement &found = *search.element;
        const bool closed = found.hasEndTag() || (isVoidTag(found.tag) && found.startTagEnd > found.start &&
                                                  window.at(found.startTagEnd - 1) == QLatin1Char('>'));
        if (closed)
            return result(cutOut(window, found, windowStart));
    }
    return result(std::nullopt);
}

QString innermostOpenElementName(QStringView text)
{
    if (nestingDepth(text, MaxParsedDepth, NestingReaders::Browsers) > MaxParsedDepth)
        return {};
    const QByteArray bytes = text.toUtf8();
    const GumboParse parse(bytes);
    const GumboOutput *output = parse.output();
    if (!output)
        return {};
    // Open at the end: closed by the end of the text, by no end tag or later start tag.
    const auto openAtEnd = [&](const GumboNode *node) {
        return isElement(node) && node->v.element.original_end_tag.length == 0 &&
               node->v.element.end_pos.offset >= static_cast<unsigned>(bytes.size());
    };
    const GumboNode *root = output->root;
    const GumboNode *innermost = openAtEnd(root) && isWritten(root) ? root : nullptr;
    for (const GumboNode *node = root; node;) {
        const GumboVector &children = node->v.element.children;
        const GumboNode *open = nullptr;
        for (unsigned i = children.length; i > 0 && !open; --i) {
            const auto *child = static_cast<const GumboNode *>(children.data[i - 1]);
            if (openAtEnd(child))
                open = child;
        }
        if (open && isWritten(open) && !isVoidTag(tagNameIn(open->v.element.original_tag)))
            innermost = open;
        node = open;
    }
    if (!innermost)
        return {};
    const GumboStringPiece &tag = innermost->v.element.original_tag;
    qsizetype end = 1;
    while (end < static_cast<qsizetype>(tag.length) && !QChar::isSpace(static_cast<unsigned char>(tag.data[end])) &&
           tag.data[end] != '/' && tag.data[end] != '>')
        ++end;
    return QString::fromUtf8(tag.data + 1, end - 1);
}
