#include "documents/nesting_depth.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// What a tag's name tells the scan.
enum class Kind { Other, Paragraph, ListItem, Definition, Option, Cell, Row, RowGroup };

struct NameTraits {
    Kind kind = Kind::Other;
    bool isVoid = false;
    bool rawText = false;        // holds text up to its own end tag, no tags
    bool closesParagraph = false;
    bool special = false;        // browsers close what stands inside it for its end tag...
    bool optionalEnd = false;    // ...and close it for an ancestor's end tag of that kind
    bool inlineElement = false;  // closed with its ancestor by any ancestor's end tag
    bool formatting = false;     // reopened by browsers after an ancestor's end tag closed it
    bool marker = false;         // what is left open of formatting inside it is not reopened after it
    bool reopensFormatting = false; // browsers reopen formatting before it
    bool foreign = false;        // SVG or MathML, inside which no element holds raw text
};

bool listed(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

NameTraits traitsOf(std::string_view name)
{
    NameTraits traits;
    if (name == "p")
        traits.kind = Kind::Paragraph;
    else if (name == "li")
        traits.kind = Kind::ListItem;
    else if (name == "dd" || name == "dt")
        traits.kind = Kind::Definition;
    else if (name == "option")
        traits.kind = Kind::Option;
    else if (name == "td" || name == "th")
        traits.kind = Kind::Cell;
    else if (name == "tr")
        traits.kind = Kind::Row;
    else if (listed(name, {"tbody", "thead", "tfoot"}))
        traits.kind = Kind::RowGroup;
    traits.isVoid = listed(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                                  "source", "track", "wbr", "frame", "basefont", "bgsound", "isindex", "keygen",
                                  // the page's own, never nested, and so not counted
                                  "html", "head", "body"});
    traits.rawText = listed(name, {"script", "style", "textarea", "title"});
    // TABLE is left out: a page in quirks mode keeps a P open around it.
    traits.closesParagraph =
        listed(name, {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div", "dl",
                      "fieldset", "figcaption", "figure", "footer", "header", "hgroup", "main", "menu", "nav", "ol",
                      "p", "section", "summary", "ul", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "listing", "form",
                      "li", "dd", "dt", "hr", "xmp"});
    traits.special =
        traits.closesParagraph ||
        listed(name, {"applet", "body", "button", "caption", "colgroup", "frameset", "head", "html", "iframe",
                      "marquee", "noembed", "noframes", "noscript", "object", "plaintext", "script", "select", "style",
                      "table", "tbody", "td", "template", "textarea", "tfoot", "th", "thead", "title", "tr"});
    traits.optionalEnd = traits.kind != Kind::Other || listed(name, {"optgroup", "caption", "colgroup"});
    traits.formatting = listed(name, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike",
                                      "strong", "tt", "u"});
    traits.inlineElement =
        traits.formatting || listed(name, {"abbr", "acronym", "bdi", "bdo", "blink", "cite", "dfn", "kbd", "label",
                                           "mark", "q", "samp", "span", "sub", "sup", "var"});
    traits.marker = listed(name, {"applet", "object", "marquee", "td", "th", "caption", "template"});
    traits.reopensFormatting = !traits.closesParagraph && !traits.optionalEnd &&
                               !listed(name, {"table", "html", "head", "body", "frameset"});
    traits.foreign = name == "svg" || name == "math";
    return traits;
}

// Whether a start tag of `opening` ends the element `open` on top of the stack.
bool ends(const NameTraits &opening, const NameTraits &open)
{
    switch (open.kind) {
    case Kind::Paragraph:
        return opening.closesParagraph;
    case Kind::ListItem:
    case Kind::Definition:
    case Kind::Option:
        return opening.kind == open.kind;
    case Kind::Cell:
        return opening.kind == Kind::Cell || opening.kind == Kind::Row || opening.kind == Kind::RowGroup;
    case Kind::Row:
        return opening.kind == Kind::Row || opening.kind == Kind::RowGroup;
    case Kind::RowGroup:
        return opening.kind == Kind::RowGroup;
    case Kind::Other:
        break;
    }
    return false;
}

template <typename Text>
class DepthScan {
public:
    DepthScan(Text text, int limit, NestingReaders readers)
        : m_text(text), m_limit(limit), m_cautious(readers == NestingReaders::BrowsersAndTidy)
    {
        idOf(std::string()); // the nameless level: a start tag only another reader may see
    }

    int run()
    {
        const qsizetype size = m_text.size();
        qsizetype i = 0;
        while (m_deepest <= m_limit) {
            const qsizetype tag = find('<', i);
            if (tag != i)
                reopenFormatting(); // text, where browsers reopen formatting
            i = tag;
            if (i < 0 || i + 1 >= size)
                break;
            const int next = at(i + 1);
            if (next == '!' && startsWith(i, "<!--"))
                i = passed(i, afterComment(i));
            else if (next == '!' && startsWith(i, "<![") && m_cautious)
                i = passed(i, afterCData(i));
            else if (next == '!' || next == '?' || (next == '/' && (i + 2 >= size || !isLetter(at(i + 2)))))
                i = passed(i, after(i, '>'));
            else if (next == '/')
                i = endTag(i + 2);
            else if (isLetter(next))
                i = startTag(i + 1);
            else
                ++i;
        }
        return std::min(m_deepest, m_limit + 1);
    }

private:
    struct Open {
        int name;
        // The nearest element at or below this one that the end tag of an element below leaves
        // open: one of a special element's, and one of any other element's.
        int specialBarrier;
        int otherBarrier;
        int formatting; // its entry in m_formatting, -1 for none
    };
    // A formatting element browsers keep in their list: while it is no longer open (`open`
    // false), they open it again in what follows, so it still counts.
    struct Formatting {
        std::string key; // name and attributes as written
        int name;
        bool live = true;
        bool open = true;
    };

    static int unit(QChar c) { return c.unicode(); }
    static int unit(char c) { return static_cast<unsigned char>(c); }
    int at(qsizetype i) const { return unit(m_text[i]); }
    qsizetype find(char c, qsizetype from) const
    {
        if constexpr (std::is_same_v<Text, QStringView>)
            return m_text.indexOf(QLatin1Char(c), from);
        else
            return m_text.indexOf(c, from);
    }
    static bool isLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
    // ASCII letters lower case; anything beyond ASCII as one stand-in, no tag name the scan knows.
    static char lower(int c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c < 0x80 ? char(c) : '?'; }

    bool startsWith(qsizetype i, const char *ascii) const
    {
        for (; *ascii; ++ascii, ++i)
            if (i >= m_text.size() || at(i) != *ascii)
                return false;
        return true;
    }
    // After the first `c` from `i` on; the text's end when there is none.
    qsizetype after(qsizetype i, char c) const
    {
        const qsizetype found = find(c, i);
        return found < 0 ? m_text.size() : found + 1;
    }
    // Browsers end a comment at "-->" or "--!>" (and "<!-->" where it stands); HTML Tidy only at
    // a "-->" after the "<!--", which may be later.
    qsizetype afterComment(qsizetype i) const
    {
        for (qsizetype j = i + (m_cautious ? 4 : 2); (j = find('-', j)) >= 0; ++j) {
            if (startsWith(j, "-->"))
                return j + 3;
            if (!m_cautious && startsWith(j, "--!>"))
                return j + 4;
        }
        return m_text.size();
    }
    // A CDATA section ends at the first '>' for browsers, at "]]>" for HTML Tidy.
    qsizetype afterCData(qsizetype i) const
    {
        for (qsizetype j = i; (j = find(']', j)) >= 0; ++j)
            if (startsWith(j, "]]>"))
                return j + 3;
        return m_text.size();
    }
    // Text one reader takes for no markup, from `from` to `to`: where another may read a start
    // tag in it, it counts as a level that no end tag closes. Returns `to`.
    qsizetype passed(qsizetype from, qsizetype to)
    {
        if (!m_cautious)
            return to;
        for (qsizetype i = from + 1; (i = find('<', i)) >= 0 && i + 1 < to && m_deepest <= m_limit; ++i)
            if (isLetter(at(i + 1)))
                push(0);
        return to;
    }

    // Reads a tag's name from `i`, lower case; `i` moves past it.
    std::string nameAt(qsizetype &i) const
    {
        std::string name;
        while (i < m_text.size() && !isSpace(at(i)) && at(i) != '/' && at(i) != '>') {
            name += lower(at(i));
            ++i;
        }
        return name;
    }
    // Past the attributes and the '>' of a tag whose name ends at `i`: -1 when the text ends inside.
    qsizetype tagEnd(qsizetype i) const
    {
        const qsizetype size = m_text.size();
        while (i < size) {
            while (i < size && (isSpace(at(i)) || at(i) == '/'))
                ++i;
            if (i >= size)
                break;
            if (at(i) == '>')
                return i + 1;
            // An attribute's name (its first character may be '='), then perhaps its value.
            ++i;
            while (i < size && !isSpace(at(i)) && at(i) != '/' && at(i) != '>' && at(i) != '=')
                ++i;
            while (i < size && isSpace(at(i)))
                ++i;
            if (i >= size || at(i) != '=')
                continue;
            ++i;
            while (i < size && isSpace(at(i)))
                ++i;
            if (i < size && (at(i) == '"' || at(i) == '\'')) {
                const qsizetype close = find(char(at(i)), i + 1);
                if (close < 0)
                    return -1;
                i = close + 1;
            } else {
                while (i < size && !isSpace(at(i)) && at(i) != '>')
                    ++i;
            }
        }
        return -1;
    }

    int idOf(std::string &&name)
    {
        const auto [it, added] = m_ids.try_emplace(std::move(name), int(m_traits.size()));
        if (added) {
            m_names.push_back(it->first);
            m_traits.push_back(traitsOf(it->first));
            m_positions.emplace_back();
            m_closedFormatting.emplace_back();
        }
        return it->second;
    }

    qsizetype startTag(qsizetype i)
    {
        const qsizetype nameStart = i;
        const int name = idOf(nameAt(i));
        const qsizetype end = tagEnd(i);
        if (end < 0)
            return m_text.size();
        const NameTraits &traits = m_traits[name];
        m_framesetSeen = m_framesetSeen || m_names[name] == "frameset";
        while (!m_open.empty() && ends(traits, m_traits[m_open.back().name]))
            pop();
        if (traits.reopensFormatting)
            reopenFormatting();
        if (traits.isVoid)
            return end;
        // Inside a FRAMESET or SVG a browser may ignore the element or read it as foreign: its
        // text may then be markup, and only the start tags in it count.
        const bool ambiguous = m_framesetSeen || m_foreignOpen > 0;
        push(name);
        if (traits.formatting) {
            std::string key;
            for (qsizetype k = nameStart; k < end; ++k)
                key += lower(at(k));
            listFormatting(name, std::move(key));
        }
        if (!traits.rawText)
            return end;
        const qsizetype close = rawTextEnd(end, name);
        const bool cautious = m_cautious;
        m_cautious = cautious || ambiguous;
        passed(end, close);
        m_cautious = cautious;
        return close;
    }

    // Where the end tag of the raw text element `name` begins, from `i` on; the text's end
    // when there is none.
    qsizetype rawTextEnd(qsizetype i, int name) const
    {
        const std::string &written = m_names[name];
        for (; (i = find('<', i)) >= 0; ++i) {
            if (i + 1 >= m_text.size() || at(i + 1) != '/')
                continue;
            qsizetype j = i + 2;
            auto it = written.begin();
            while (it != written.end() && j < m_text.size() && lower(at(j)) == *it)
                ++it, ++j;
            if (it == written.end() && (j >= m_text.size() || isSpace(at(j)) || at(j) == '/' || at(j) == '>'))
                return i;
        }
        return m_text.size();
    }

    void push(int name)
    {
        const NameTraits &traits = m_traits[name];
        const int index = int(m_open.size());
        const Open *below = m_open.empty() ? nullptr : &m_open.back();
        const int specialBarrier = !(traits.inlineElement || traits.optionalEnd) ? index
                                   : below                                      ? below->specialBarrier
                                                                                : -1;
        const int otherBarrier = !traits.inlineElement ? index : below ? below->otherBarrier : -1;
        m_open.push_back({name, specialBarrier, otherBarrier, -1});
        m_positions[name].push_back(index);
        if (traits.marker)
            m_floors.push_back(int(m_formatting.size()));
        m_foreignOpen += traits.foreign;
        noteDepth();
    }

    qsizetype endTag(qsizetype i)
    {
        const int name = idOf(nameAt(i));
        const qsizetype end = tagEnd(i);
        const std::vector<int> &positions = m_positions[name];
        if (!positions.empty()) {
            const int target = positions.back();
            const Open &top = m_open.back();
            if ((m_traits[name].special ? top.specialBarrier : top.otherBarrier) <= target) {
                while (int(m_open.size()) > target + 1)
                    pop();
                unlist(m_open.back().formatting);
                pop();
            }
        } else if (m_traits[name].formatting) {
            // A formatting element no longer open: its end tag takes it off the list.
            std::vector<int> &closed = m_closedFormatting[name];
            while (!closed.empty() && (closed.back() >= int(m_formatting.size()) || !m_formatting[closed.back()].live ||
                                       m_formatting[closed.back()].open))
                closed.pop_back();
            if (!closed.empty() && closed.back() >= floor()) {
                unlist(closed.back());
                closed.pop_back();
            }
        }
        return end < 0 ? m_text.size() : end;
    }

    // Takes the element on top off the stack: a formatting element still listed stays counted.
    void pop()
    {
        const Open top = m_open.back();
        const NameTraits &traits = m_traits[top.name];
        m_open.pop_back();
        m_positions[top.name].pop_back();
        m_foreignOpen -= traits.foreign;
        if (top.formatting >= 0 && m_formatting[top.formatting].live) {
            m_formatting[top.formatting].open = false;
            m_closedFormatting[top.name].push_back(top.formatting);
            m_reopenable.push_back(top.formatting);
            ++m_closedCount;
        }
        if (traits.marker) {
            dropFormattingFrom(m_floors.back());
            m_floors.pop_back();
        }
        noteDepth();
    }

    void noteDepth() { m_deepest = std::max(m_deepest, int(m_open.size()) + m_closedCount); }
    int floor() const { return m_floors.empty() ? 0 : m_floors.back(); }

    // Lists the formatting element just opened. Browsers keep at most three alike after the last
    // marker: a fourth takes the place of the first.
    void listFormatting(int name, std::string &&key)
    {
        std::vector<int> &alike = m_alike[key];
        const auto first = std::lower_bound(alike.begin(), alike.end(), floor());
        if (alike.end() - first >= 3) {
            const int earliest = *first;
            alike.erase(first);
            m_formatting[earliest].live = false;
            if (!m_formatting[earliest].open)
                --m_closedCount;
        }
        const int entry = int(m_formatting.size());
        alike.push_back(entry);
        m_formatting.push_back({std::move(key), name});
        m_open.back().formatting = entry;
    }

    void unlist(int entry)
    {
        if (entry < 0 || !m_formatting[entry].live)
            return;
        Formatting &formatting = m_formatting[entry];
        formatting.live = false;
        if (!formatting.open)
            --m_closedCount;
        std::vector<int> &alike = m_alike[formatting.key];
        alike.erase(std::lower_bound(alike.begin(), alike.end(), entry));
    }

    // Browsers open again, on top, every listed formatting element that is no longer open.
    void reopenFormatting()
    {
        while (!m_reopenable.empty() && m_reopenable.back() >= floor()) {
            const int entry = m_reopenable.back();
            m_reopenable.pop_back();
            Formatting &formatting = m_formatting[entry];
            if (!formatting.live || formatting.open)
                continue;
            formatting.open = true;
            --m_closedCount;
            push(formatting.name);
            m_open.back().formatting = entry;
        }
    }

    // A marker closed: the formatting listed after it is forgotten.
    void dropFormattingFrom(int size)
    {
        while (int(m_formatting.size()) > size) {
            Formatting &formatting = m_formatting.back();
            if (formatting.live) {
                if (!formatting.open)
                    --m_closedCount;
                m_alike[formatting.key].pop_back();
            }
            m_formatting.pop_back();
        }
        while (!m_reopenable.empty() && m_reopenable.back() >= size)
            m_reopenable.pop_back();
    }

    Text m_text;
    int m_limit;
    bool m_cautious;
    int m_deepest = 0;
    std::vector<Open> m_open;
    std::unordered_map<std::string, int> m_ids;
    std::vector<std::string> m_names;
    std::vector<NameTraits> m_traits;
    std::vector<std::vector<int>> m_positions; // per name, where it stands open on the stack
    std::vector<Formatting> m_formatting;      // the list, in order
    std::unordered_map<std::string, std::vector<int>> m_alike; // live entries by key, in order
    std::vector<std::vector<int>> m_closedFormatting; // per name, entries that were closed
    std::vector<int> m_reopenable;             // entries that were closed, in order
    std::vector<int> m_floors;                 // for each open marker, the list's length when it opened
    int m_closedCount = 0;                     // live entries not open
    int m_foreignOpen = 0;
    bool m_framesetSeen = false;
};

} // namespace

int nestingDepth(QByteArrayView utf8, int limit, NestingReaders readers)
{
    return DepthScan<QByteArrayView>(utf8, limit, readers).run();
}

int nestingDepth(QStringView text, int limit, NestingReaders readers)
{
    return DepthScan<QStringView>(text, limit, readers).run();
}
