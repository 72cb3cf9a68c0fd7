/*
 * Works out, tag by tag, which elements a run of tags opens and closes, and tells each end through
 * the Closed callback. kindsOf turns a tag name into a set of bits; startTag and endTag choose by
 * those bits what to look for and where the search stops, then hand the index found to
 * closeThrough, remove or adopt. The searches are const, yet one that runs off the bottom of the
 * stack may change the mutable m_uncertain, m_reachedBottom and m_settledBelow. Tags must come in
 * page order, since each is read against the stack left by those before it.
 */
#include "tags/open_elements.h"

#include <string_view>
#include <unordered_map>

namespace {

// Bits that combine: a P element carries P, Special, ClosesP and AddressDivP together, so test
// them with "&", not "==".
enum Kind : unsigned {
    Void = 1u << 0,
    Special = 1u << 1,       // the parser's "special" elements: an end tag of another name stops at them
    Formatting = 1u << 2,    // ended by the adoption of their end tag
    ScopeBoundary = 1u << 3, // APPLET, CAPTION, HTML, TABLE, TD, TH, MARQUEE, OBJECT, TEMPLATE
    ClosesP = 1u << 4,       // a start tag that closes an open P
    Heading = 1u << 5,
    P = 1u << 6,
    Li = 1u << 7,
    DdDt = 1u << 8,
    Cell = 1u << 9,
    Row = 1u << 10,
    Section = 1u << 11, // TBODY, THEAD, TFOOT
    Table = 1u << 12,
    Option = 1u << 13,
    Optgroup = 1u << 14,
    Button = 1u << 15,
    ListBoundary = 1u << 16, // OL, UL
    Html = 1u << 17,
    Head = 1u << 18,
    Body = 1u << 19,
    Form = 1u << 20,
    InHead = 1u << 21, // may stand in HEAD
    Foreign = 1u << 22, // SVG, MATH: "/>" closes what it opens
    // Special elements that the search for an open LI, DD or DT passes through instead of
    // stopping.
    AddressDivP = 1u << 23,
    // Set besides Formatting, so that a new A can look for an open A and not for just any
    // formatting element.
    A = 1u << 24,
};

// Built at the first call and shared from then on. A name may stand in several lists, which is why
// the bits are added with "|=": H1 gets Special from one list, Heading and ClosesP from another.
// The keys are views of string literals, so they stay valid.
const std::unordered_map<std::string_view, unsigned> &kindsByName()
{
    static const std::unordered_map<std::string_view, unsigned> kinds = [] {
        std::unordered_map<std::string_view, unsigned> k;
        for (std::string_view n : {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div",
                                   "dl", "fieldset", "figcaption", "figure", "footer", "header", "hgroup", "main", "menu",
                                   "nav", "ol", "section", "summary", "ul", "pre", "listing", "search"})
            k[n] |= Special | ClosesP;
        for (std::string_view n : {"area", "br", "embed", "img", "keygen", "wbr", "input", "param", "source", "track",
                                   "hr", "base", "basefont", "bgsound", "link", "meta", "col", "frame", "isindex"})
            k[n] |= Void | Special;
        for (std::string_view n : {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template"})
            k[n] |= Special | ScopeBoundary;
        for (std::string_view n : {"body", "button", "colgroup", "frameset", "head", "iframe", "noembed", "noframes",
                                   "noscript", "plaintext", "script", "select", "style", "tbody", "textarea", "tfoot",
                                   "thead", "title", "tr", "xmp", "li", "dd", "dt", "p", "form", "h1", "h2", "h3",
                                   "h4", "h5", "h6"})
            k[n] |= Special;
        for (std::string_view n : {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong",
                                   "tt", "u"})
            k[n] |= Formatting;
        for (std::string_view n : {"h1", "h2", "h3", "h4", "h5", "h6"})
            k[n] |= Heading | ClosesP;
        for (std::string_view n : {"base", "basefont", "bgsound", "link", "meta", "title", "style", "script",
                                   "noscript", "template", "noframes"})
            k[n] |= InHead;
        for (std::string_view n : {"tbody", "thead", "tfoot"})
            k[n] |= Section;
        k["p"] |= P | ClosesP;
        k["li"] |= Li | ClosesP;
        k["dd"] |= DdDt | ClosesP;
        k["dt"] |= DdDt | ClosesP;
        k["td"] |= Cell;
        k["th"] |= Cell;
        k["tr"] |= Row;
        k["table"] |= Table;
        k["option"] |= Option;
        k["optgroup"] |= Optgroup;
        k["button"] |= Button;
        k["ol"] |= ListBoundary;
        k["ul"] |= ListBoundary;
        k["html"] |= Html;
        k["head"] |= Head;
        k["body"] |= Body;
        k["form"] |= Form | ClosesP;
        k["hr"] |= ClosesP;
        k["plaintext"] |= ClosesP;
        k["xmp"] |= ClosesP;
        k["svg"] |= Foreign;
        k["math"] |= Foreign;
        k["a"] |= A;
        for (std::string_view n : {"address", "div", "p"})
            k[n] |= AddressDivP;
        return k;
    }();
    return kinds;
}

// The kinds of a tag name in any case, or 0 for a name the table lacks, such as SPAN; an element
// of kind 0 still goes on the stack.
unsigned kindsOf(QByteArrayView name)
{
    char lower[16];
    // Keeps the copy inside `lower`. No listed name is lost by it: the longest, such as
    // "blockquote", have ten letters.
    if (name.size() >= qsizetype(sizeof lower))
        return 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        lower[i] = c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
    }
    const auto found = kindsByName().find(std::string_view(lower, size_t(name.size())));
    return found == kindsByName().end() ? 0 : found->second;
}

// How far down the stack a search goes: deeper nesting (a hostile page) is read as if the search
// had met a boundary, so that every tag costs at most this much.
constexpr qsizetype kDeepestSearch = 128;

constexpr unsigned kDefaultScope = ScopeBoundary;
// A BUTTON shuts off what is outside it: a block inside a button does not close a P around that
// button.
constexpr unsigned kButtonScope = ScopeBoundary | Button;
// An OL or UL stops the search, so in "<li><ul></li>" the end tag does not reach the outer LI.
constexpr unsigned kListItemScope = ScopeBoundary | ListBoundary;

constexpr int kCountedKinds = 6;
// Slot n here is m_counts[n]. A kind added here needs kCountedKinds and the size of m_counts in
// the header raised with it.
constexpr unsigned countedKind(int slot)
{
    constexpr unsigned kinds[kCountedKinds] = {Html, Body, Head, Form, Foreign, P};
    return kinds[slot];
}

} // namespace

// In a cut stretch everything now open becomes uncertain. An element pushed afterwards lies at or
// above m_uncertain, so it starts out certain.
void OpenElements::becomeUncertain() const
{
    m_reachedBottom = true;
    if (m_cut)
        m_uncertain = m_stack.size();
}

qsizetype OpenElements::findInScope(unsigned wanted, unsigned boundaries) const
{
    // Every block start looks for a P to close: with none open, and none unseen, it need not.
    if (wanted == P && !holds(P) && (!m_cut || (m_settledBelow & P)))
        return -1;
    // With 200 elements open the search covers indexes 199 to 72. `lowest` is then 72, not 0, so
    // running out of elements is not taken for reaching the bottom.
    const qsizetype lowest = std::max<qsizetype>(0, m_stack.size() - kDeepestSearch);
    for (qsizetype i = m_stack.size() - 1; i >= lowest; --i) {
        if (m_stack[i].kinds & wanted)
            return i;
        if (m_stack[i].kinds & boundaries)
            return -1;
    }
    if (lowest == 0)
        reachedBottomFor(wanted);
    return -1;
}

// Settled kinds stay settled as long as this object lives; for them neither m_uncertain nor
// m_reachedBottom changes.
void OpenElements::reachedBottomFor(unsigned wanted) const
{
    // The first search for a kind that goes through the whole stack may close an element of that
    // kind open before the stretch; what is below it then stops the next search (an LI in its
    // list, a cell in its row), so the next ones close nothing unseen.
    if ((m_settledBelow & wanted) == wanted)
        return;
    m_settledBelow |= wanted;
    becomeUncertain();
}

qsizetype OpenElements::findNamed(QByteArrayView name, unsigned boundaries, unsigned settles) const
{
    const qsizetype lowest = std::max<qsizetype>(0, m_stack.size() - kDeepestSearch);
    for (qsizetype i = m_stack.size() - 1; i >= lowest; --i) {
        // The name is tested before the boundaries because the element sought may be a boundary
        // itself: "</object>" must find its OBJECT, not stop at it.
        if (sameTagName(m_stack[i].name, name))
            return i;
        if (m_stack[i].kinds & boundaries)
            return -1;
    }
    // kClosesNothingElse has every bit set, so it must be tested before `settles` is used as
    // kinds; otherwise it would mark all of them as settled.
    if (lowest == 0 && settles == kClosesNothingElse)
        m_reachedBottom = true;
    else if (lowest == 0 && settles)
        reachedBottomFor(settles);
    else if (lowest == 0)
        becomeUncertain();
    return -1;
}

// Each element put on the stack or taken off must pass through here once, or holds() answers
// wrongly from then on.
void OpenElements::count(const Element &element, int delta)
{
    for (int slot = 0; slot < kCountedKinds; ++slot)
        if (element.kinds & countedKind(slot))
            m_counts[slot] += delta;
}

// Whether an element of any of the kinds in `kind` is open. Only the kinds of countedKind() are
// known here: asked for another, such as Li, it answers false.
bool OpenElements::holds(unsigned kind) const
{
    for (int slot = 0; slot < kCountedKinds; ++slot)
        if ((kind & countedKind(slot)) && m_counts[slot] > 0)
            return true;
    return false;
}

// The stack must not be empty. After takeLast the size equals the index the element had, which is
// what m_uncertain is compared with. Lowering m_uncertain keeps it within the stack: with 3
// elements, all uncertain, a pop leaves 2, and the next element pushed at index 2 is certain.
// Closed is called last, when the stack no longer holds the element.
void OpenElements::popTop(const TagToken *closer)
{
    const Element element = m_stack.takeLast();
    count(element, -1);
    const bool certain = m_stack.size() >= m_uncertain;
    m_uncertain = std::min(m_uncertain, m_stack.size());
    m_closed(element, closer, certain);
}

// For "<div><span></div>" the SPAN ends implicitly and only the DIV gets the end tag as its
// closer. Elements are reported from the innermost outwards.
void OpenElements::closeThrough(qsizetype index, const TagToken *closer)
{
    while (m_stack.size() > index + 1)
        popTop(nullptr);
    popTop(closer);
}

void OpenElements::remove(qsizetype index, const TagToken *closer)
{
    const Element element = m_stack.takeAt(index);
    count(element, -1);
    const bool certain = index >= m_uncertain;
    // Taking out an element of the uncertain part shifts the ones above it down by one, so the
    // limit moves along with them.
    if (index < m_uncertain)
        --m_uncertain;
    m_closed(element, closer, certain);
}

void OpenElements::adopt(qsizetype index, const TagToken *closer)
{
    for (qsizetype i = m_stack.size() - 1; i > index; --i)
        if (!(m_stack[i].kinds & Special))
            remove(i, nullptr);
    remove(index, closer);
}

void OpenElements::closePInButtonScope()
{
    if (const qsizetype p = findInScope(P, kButtonScope); p >= 0)
        closeThrough(p, nullptr);
}

int OpenElements::startTag(const TagToken &token)
{
    // Cleared at each tag, as searchReachedBottom() speaks of the last tag only.
    m_reachedBottom = false;
    const unsigned kinds = kindsOf(token.name);
    // Read anew at each use, because the steps below pop elements.
    const auto top = [this]() -> unsigned { return m_stack.isEmpty() ? 0 : m_stack.last().kinds; };
    // A second HTML or BODY is merged into the first, a HEAD after it is dropped, a FORM inside a
    // FORM is dropped.
    if ((kinds & (Html | Body | Form)) && !m_stack.isEmpty() && holds(kinds & (Html | Body | Form)))
        return 0;
    if ((kinds & Head) && holds(Body | Head))
        return 0;
    // The first tag that may not stand in HEAD ends it, as when a P follows a HEAD left open.
    if ((top() & Head) && !(kinds & InHead))
        popTop(nullptr);
    // A new LI closes an open LI even through a DIV: "<ul><li><div><li>" ends the DIV and the
    // first LI. In "<li><ul><li>" the inner UL is special and stops the search, so the outer LI
    // stays open.
    if (kinds & (Li | DdDt)) {
        const unsigned same = kinds & (Li | DdDt);
        const qsizetype lowest = std::max<qsizetype>(0, m_stack.size() - kDeepestSearch);
        qsizetype i = m_stack.size() - 1;
        for (; i >= lowest; --i) {
            if (m_stack[i].kinds & same) {
                closeThrough(i, nullptr);
                break;
            }
            if ((m_stack[i].kinds & Special) && !(m_stack[i].kinds & AddressDivP))
                break;
        }
        // Below 0 only when the loop passed the whole stack, or the stack was empty: a search cut
        // short by its depth limit ends at 0 or higher.
        if (i < 0)
            reachedBottomFor(same);
    }
    if ((kinds & ClosesP) && !((kinds & Table) && m_quirks))
        closePInButtonScope();
    if ((kinds & Table) && !m_quirks)
        closePInButtonScope();
    // Must follow the closing of P: in "<h1><p>x<h2>" the P goes first, and only then is H1 on top
    // to be ended by H2.
    if ((kinds & Heading) && (top() & Heading))
        popTop(nullptr);
    // OPTION goes before OPTGROUP is looked at: with OPTGROUP and OPTION open, a new OPTGROUP ends
    // both, one after the other.
    if ((kinds & (Option | Optgroup)) && (top() & Option))
        popTop(nullptr);
    if ((kinds & Optgroup) && (top() & Optgroup))
        popTop(nullptr);
    if (kinds & Button) {
        if (const qsizetype open = findInScope(Button, kDefaultScope); open >= 0)
            closeThrough(open, nullptr);
    }
    // Links do not nest: the open A ends by adoption, so in "<a><div><a>" the DIV stays open while
    // the first A is taken out.
    if (kinds & A) {
        if (const qsizetype open = findInScope(A, Cell | ScopeBoundary); open >= 0)
            adopt(open, nullptr);
    }
    // Cells, rows and sections look only as far as their own table, so a table nested in a cell
    // leaves the outer cell open. A new TR with TR and TD open ends both, since a cell is no
    // boundary for the search for a row.
    if (kinds & Cell) {
        if (const qsizetype open = findInScope(Cell, Row | Table | Section | Html); open >= 0)
            closeThrough(open, nullptr);
    }
    if (kinds & Row) {
        if (const qsizetype open = findInScope(Row, Table | Section | Html); open >= 0)
            closeThrough(open, nullptr);
    }
    if (kinds & Section) {
        if (const qsizetype open = findInScope(Section, Table | Html); open >= 0)
            closeThrough(open, nullptr);
    }
    // Catches a HEAD that was not on top, with some element left open above it; both end here.
    if (kinds & Body) {
        if (const qsizetype open = findInScope(Head, 0); open >= 0)
            closeThrough(open, nullptr);
    }
    // Comes after the closings because a void element causes them too: HR ends an open P although
    // it opens nothing itself.
    if (kinds & Void)
        return 0;
    // Outside SVG and MATH the slash has no effect: "<div/>" opens a DIV, while "<path/>" inside
    // an open SVG opens nothing.
    if (token.selfClosing && holds(Foreign))
        return 0;
    // The name is a view, so the bytes it points to must outlive the element. Ids start at 1 and
    // only grow, which leaves 0 free to mean that nothing was opened.
    m_stack.append({token.name, kinds, token.start, token.end, m_nextId});
    count(m_stack.last(), 1);
    return m_nextId++;
}

// The order of the branches matters: P, LI, headings and the table parts are Special as well, and
// must be caught before the general Special branch.
bool OpenElements::endTag(const TagToken &token)
{
    m_reachedBottom = false;
    const unsigned kinds = kindsOf(token.name);
    qsizetype index = -1;
    if (kinds & P)
        index = findInScope(P, kButtonScope);
    else if (kinds & Li)
        index = findInScope(Li, kListItemScope);
    else if (kinds & Heading)
        index = findInScope(Heading, kDefaultScope);
    else if (kinds & Cell)
        index = findNamed(token.name, Html | Table | Section | Row, Cell);
    else if (kinds & Row)
        index = findNamed(token.name, Html | Table | Section, Row);
    else if (kinds & Section)
        index = findNamed(token.name, Html | Table, Section);
    else if (kinds & Table)
        index = findNamed(token.name, Html, Table);
    else if (kinds & (Form | Body | Html)) {
        // Each takes out only itself: what it may close unseen closes nothing in the stretch.
        index = findNamed(token.name, kinds & Form ? kDefaultScope : 0, kClosesNothingElse);
        if (index >= 0)
            remove(index, &token);
        return index >= 0;
    } else if (kinds & Formatting) {
        index = findNamed(token.name, Cell | ScopeBoundary, Formatting);
        if (index < 0)
            return false;
        adopt(index, &token);
        return true;
    } else if (kinds & Special) {
        // Nothing is settled here: each unmatched "</div>" may end one more DIV opened before the
        // stretch, so each turns the open elements uncertain again.
        index = findNamed(token.name, kDefaultScope, 0);
    } else {
        // Any other end tag: the nearest element of its name, unless a special element comes first.
        const qsizetype lowest = std::max<qsizetype>(0, m_stack.size() - kDeepestSearch);
        qsizetype i = m_stack.size() - 1;
        for (; i >= lowest; --i) {
            if (sameTagName(m_stack[i].name, token.name)) {
                index = i;
                break;
            }
            if (m_stack[i].kinds & Special)
                return false;
        }
        if (i < 0)
            becomeUncertain();
    }
    if (index < 0)
        return false;
    // The name can differ for headings, where any open one matches: "</h3>" after "<h2>" ends the
    // H2, but as an implicit end.
    closeThrough(index, sameTagName(m_stack[index].name, token.name) ? &token : nullptr);
    return true;
}

// Looks at no more than 512 bytes after the leading blanks and the UTF-8 byte order mark; an empty
// page has no DOCTYPE and counts as quirks.
bool isQuirksPage(QByteArrayView firstBytes)
{
    qsizetype i = 0;
    while (i < firstBytes.size() && (firstBytes[i] == ' ' || firstBytes[i] == '\t' || firstBytes[i] == '\r' ||
                                     firstBytes[i] == '\n' || firstBytes[i] == '\f'))
        ++i;
    if (firstBytes.size() - i >= 3 && uchar(firstBytes[i]) == 0xEF && uchar(firstBytes[i + 1]) == 0xBB &&
        uchar(firstBytes[i + 2]) == 0xBF)
        i += 3;
    const QByteArray head = firstBytes.sliced(i, std::min<qsizetype>(firstBytes.size() - i, 512)).toByteArray().toLower();
    if (!head.startsWith("<!doctype"))
        return true;
    const qsizetype close = head.indexOf('>');
    // When the DOCTYPE does not end within those bytes, all of them are searched.
    const QByteArray doctype = close < 0 ? head : head.left(close);
    // The old public identifiers without a system one, as browsers list them, in short.
    const bool systemId = doctype.contains("\"http") || doctype.contains("'http");
    // "<!DOCTYPE html>" has no "public" and gives false. A public HTML 4.01 Transitional
    // identifier alone gives true; with a quoted system identifier beginning with "http" after it,
    // false.
    return doctype.contains("public") && !systemId &&
           (doctype.contains("transitional") || doctype.contains("frameset") || doctype.contains("html 3") ||
            doctype.contains("html 2") || doctype.contains("html level"));
}
