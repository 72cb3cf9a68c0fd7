/*
 * Computes the blanks to add or take away while a page is typed. indentAfterEnter copies the
 * indentation of the line above and deepens it after a block element's start tag, while
 * outdentBeforeEndTag counts one level to remove. Both take the step as a parameter, and
 * indentationStep measures one from existing lines by counting rises.
 */
#include "tags/auto_indent.h"

#include "tags/markup_place.h"

#include <QLatin1StringView>
#include <QMap>

#include <array>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

qsizetype leadingBlanks(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    return i;
}

// The elements that hold lines of their own, after whose start tag the next line goes one level in.
bool isBlockElement(QStringView name)
{
    static constexpr std::array blocks = {
        "address", "article",  "aside",    "blockquote", "body",     "center",   "colgroup", "datalist",
        "details", "dir",      "div",      "dl",         "fieldset", "figure",   "footer",   "form",
        "frameset", "head",    "header",   "html",       "main",     "map",      "menu",     "nav",
        "noframes", "noscript", "ol",      "optgroup",   "section",  "select",   "table",    "tbody",
        "tfoot",   "thead",    "tr",       "ul"};
    for (const char *block : blocks)
        if (name.compare(QLatin1StringView(block), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Whether the line ends, blanks aside, with the '>' of a block element's start tag.
bool endsWithBlockStartTag(QStringView ending)
{
    while (!ending.isEmpty() && isBlank(ending.back()))
        ending.chop(1);
    if (!ending.endsWith(u'>'))
        return false;
    // Without its '>' the tag is still open at the end of the text, so "<div>" is read as "<div"
    // and reported as a Tag with its name.
    const MarkupAtEnd at = readMarkupAtEnd(ending.chopped(1));
    return at.place == MarkupPlace::Tag && !at.endTag && !at.endsWithSlash && isBlockElement(at.name);
}

} // namespace

QString indentAfterEnter(QStringView leading, QStringView ending, int step)
{
    const QStringView blanks = leading.first(leadingBlanks(leading));
    // The blanks are copied unchanged, so mixed tabs and spaces survive. With a step of 2, "
    // <ul>" gives four spaces.
    QString indent = blanks.toString();
    if (endsWithBlockStartTag(ending))
        indent += blanks.contains(u'\t') ? QStringLiteral("\t") : QString(step, u' ');
    return indent;
}

int indentationStep(QStringView lines)
{
    QMap<qsizetype, int> rises;
    // -1 means there is no line to measure from, as at the start and after a line indented with
    // tabs.
    qsizetype previous = -1;
    for (const QStringView line : lines.tokenize(u'\n')) {
        const qsizetype blanks = leadingBlanks(line);
        // Lines are split at '\n' only, so a blank line ending in CR LF still holds its '\r'.
        if (blanks == line.size() || line.sliced(blanks).startsWith(u'\r'))
            continue; // a blank line says nothing of the step
        if (line.first(blanks).contains(u'\t')) {
            previous = -1;
            continue;
        }
        // Only rises count, because a fall can close several levels at once. Indents 0, 2, 4, 0, 4
        // give a rise of 2 twice and of 4 once, so the step is 2.
        if (previous >= 0 && blanks > previous)
            ++rises[blanks - previous];
        previous = blanks;
    }
    qsizetype step = 2;
    int seen = 0;
    // QMap runs through its keys in ascending order, so the strict comparison keeps the smaller
    // rise on a tie.
    for (auto rise = rises.cbegin(); rise != rises.cend(); ++rise)
        if (rise.value() > seen) {
            seen = rise.value();
            step = rise.key();
        }
    return int(step);
}

int outdentBeforeEndTag(QStringView blanks, int step)
{
    if (blanks.isEmpty() || leadingBlanks(blanks) != blanks.size())
        return 0;
    if (blanks.back() == u'\t')
        return 1;
    // Counts back from the caret and stops at a tab or the line's start: one space with a step of
    // 4 gives 1, a tab and three spaces with a step of 2 give 2.
    int spaces = 0;
    while (spaces < step && spaces < blanks.size() && blanks[blanks.size() - 1 - spaces] == u' ')
        ++spaces;
    return spaces;
}
