#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>
#include <optional>

// One attribute of a start tag as the page writes it. Offsets are characters of the text that
// was parsed, as QString counts them.
struct SourceAttribute {
    QString name;  // lower case
    QString value; // as written, without its quotes and with no entity decoded
    int start = 0; // the name's first character
    int end = 0;   // after the value's closing quote, or after the name when there is no value
};

// An element as the HTML parser found it, with where each piece of it lies in the source.
struct SourceElement {
    QString tag;         // lower case
    int start = 0;       // the '<' of the start tag
    int startTagEnd = 0; // after the start tag's '>'
    int endTagStart = -1; // the '<' of its own end tag; -1 when the source has none
    int end = 0;          // after the end tag's '>'; for an element without one, where it stops
    QVector<SourceAttribute> attributes;
    // The elements written in its content, in order; an element the parser supplied without a
    // tag in the source (an implied TBODY) stands aside for its children.
    QVector<SourceElement> children;

    bool hasEndTag() const { return endTagStart >= 0; }
    const SourceAttribute *attribute(QStringView name) const;
    const SourceAttribute *attribute(const char *name) const { return attribute(QString::fromLatin1(name)); }
    // The attribute's value; empty when the element has none of that name.
    QString value(const char *name) const
    {
        const SourceAttribute *found = attribute(name);
        return found ? found->value : QString();
    }
};

// An element cut out of its page: its source text, and its pieces counted from that text's
// start. What a wizard reads and rewrites.
struct EditedElement {
    QString source;
    SourceElement element;
};

// The innermost element named in `tags` (lower case) whose source holds the selection
// [selStart, selEnd) of `text`, parsed as a browser would parse the whole text: a caret (an empty
// selection) must lie strictly inside the element, a selection may reach its edges. Nothing when
// the text nests deeper than MaxParsedDepth.
std::optional<SourceElement> findElementAround(QStringView text, int selStart, int selEnd, const QStringList &tags);

// The largest stretch of a page that is parsed at once; a page no longer than this is parsed
// whole.
inline constexpr int WholePageParseLimit = 1 << 20;
// The deepest nesting parsed: the parser's time grows with the depth times the tags (64 s for
// 100,000 open list items), so text nested deeper is not parsed at all. 4,000 levels of the
// slowest kind (open UL and LI) parse in 11 ms, 8,000 in 55 ms.
inline constexpr int MaxParsedDepth = 4000;
// Why an element was not found when the text around the selection nests deeper than that.
inline const QString TooDeepToEdit = QStringLiteral("annidamento troppo profondo (oltre %1 livelli)").arg(MaxParsedDepth);

// findElementAround for a page read through `textOf(start, end)`, parsing only a window around
// the selection: the whole page when it is no longer than WholePageParseLimit, else (or when the
// whole page nests deeper than MaxParsedDepth) first a small window, then one of
// WholePageParseLimit characters. An element found in a window counts only when its start tag and
// its own end tag both lie in it, and the window begins after any comment or SCRIPT, STYLE or
// TEXTAREA that it cuts. A window nested deeper than MaxParsedDepth is not parsed: when nothing
// is found and one was not, `refusal` (when given) gets TooDeepToEdit, else it is emptied.
struct PageElement {
    EditedElement edited;
    int pageStart = 0; // where edited.source begins in the page
};
std::optional<PageElement> findElementInPage(const std::function<QString(int start, int end)> &textOf,
                                             int pageLength, int selStart, int selEnd, const QStringList &tags,
                                             QString *refusal = nullptr);

// `element` with every offset moved by `delta`.
SourceElement shiftedElement(SourceElement element, int delta);

// The name, as written, of the innermost element still open at the end of `text`, parsed as a
// browser parses it (implicit ends close P, LI, TD, OPTION...): elements the parser supplies
// without a tag do not count. Empty when none is open.
QString innermostOpenElementName(QStringView text);
