#include "tags/closing_tags.h"

#include "tags/element_finder.h"
#include "tags/markup_place.h"

#include <algorithm>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Whether `text` begins, past blanks, with "</NAME" and its '>' (letter case aside).
bool beginsWithEndTag(QStringView text, QStringView name)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    text = text.sliced(i);
    if (!text.startsWith(u"</") || text.size() < 2 + name.size() ||
        text.sliced(2, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    text = text.sliced(2 + name.size());
    i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i < text.size() && text[i] == u'>';
}

} // namespace

QString EndTagAfterStartTag(QStringView before, QStringView afterOnLine, bool startsInComment)
{
    if (!before.endsWith(u'>'))
        return {};
    const MarkupAtEnd at = ReadMarkupAtEnd(before.chopped(1), startsInComment);
    if (at.place != MarkupPlace::Tag || at.endTag || at.endsWithSlash || IsVoidElement(at.name))
        return {};
    if (beginsWithEndTag(afterOnLine, at.name))
        return {};
    return QStringLiteral("</") + at.name.toString() + u'>';
}

QString EndTagAfterSlash(QStringView before, bool startsInComment, qsizetype parsedReach)
{
    if (!before.endsWith(u"</"))
        return {};
    const QStringView written = before.chopped(2);
    const qsizetype reachFrom = std::max<qsizetype>(0, written.size() - parsedReach);
    const MarkupAtEnd at = ReadMarkupAtEnd(written, startsInComment, reachFrom);
    if (at.place != MarkupPlace::Text && at.place != MarkupPlace::RawText)
        return {};
    if (at.place == MarkupPlace::RawText)
        return at.name.toString() + u'>';
    const qsizetype from = at.shallowFrom < 0 ? written.size() : at.shallowFrom;
    const QString name = InnermostOpenElementName(written.sliced(from));
    return name.isEmpty() ? QString() : name + u'>';
}
