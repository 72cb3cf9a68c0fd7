/*
 * Chooses the end tag text to insert after a typed '>' or "</". Both cases ask readMarkupAtEnd
 * where the text before the caret stands and give nothing when the place does not suit. After '>'
 * the name comes from the tag just closed, after "</" from the element still open.
 */
#include "tags/closing_tags.h"

#include "tags/element_finder.h"
#include "tags/markup_place.h"

#include <algorithm>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

qsizetype blanksFrom(QStringView text, qsizetype i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

} // namespace

qsizetype endTagAhead(QStringView afterOnLine, QStringView name)
{
    const qsizetype tag = blanksFrom(afterOnLine, 0);
    const QStringView text = afterOnLine.sliced(tag);
    // The size is tested before slicing, which must stay within the text.
    if (name.isEmpty() || !text.startsWith(u"</") || text.size() < 2 + name.size() ||
        text.sliced(2, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return 0;
    // For "  </DIV >" and "div" the tag starts at 2, the '>' is at 8 and the result is 9.
    // "</DIVX>" gives 0, as no '>' follows the name.
    const qsizetype close = blanksFrom(afterOnLine, tag + 2 + name.size());
    return close < afterOnLine.size() && afterOnLine[close] == u'>' ? close + 1 : 0;
}

QString endTagAfterStartTag(QStringView before, QStringView afterOnLine, bool startsInComment)
{
    if (!before.endsWith(u'>'))
        return {};
    const MarkupAtEnd at = readMarkupAtEnd(before.chopped(1), startsInComment);
    if (at.place != MarkupPlace::Tag || at.endTag || at.endsWithSlash || isVoidElement(at.name))
        return {};
    if (endTagAhead(afterOnLine, at.name) > 0)
        return {};
    return QStringLiteral("</") + at.name.toString() + u'>';
}

QString endTagAfterSlash(QStringView before, bool startsInComment, qsizetype parsedReach)
{
    if (!before.endsWith(u"</"))
        return {};
    const QStringView written = before.chopped(2);
    // A reach longer than the text is cut to its start.
    const qsizetype reachFrom = std::max<qsizetype>(0, written.size() - parsedReach);
    const MarkupAtEnd at = readMarkupAtEnd(written, startsInComment, reachFrom);
    if (at.place != MarkupPlace::Text && at.place != MarkupPlace::RawText)
        return {};
    if (at.place == MarkupPlace::RawText)
        return at.name.toString() + u'>';
    // A negative shallowFrom leaves an empty slice to search.
    const qsizetype from = at.shallowFrom < 0 ? written.size() : at.shallowFrom;
    const QString name = innermostOpenElementName(written.sliced(from));
    return name.isEmpty() ? QString() : name + u'>';
}
