/*
 * Edits the source of an HTML element while keeping whatever is not changed. SourceEdits collects
 * replacements by their offsets in the original and applies them in one pass; editAttributes turns
 * differences between attribute lists into such replacements, and rewriteAttributes runs the whole
 * path for one element. The other functions write start tags and pick out content or the space
 * between elements.
 */
#include "wizards/source_edits.h"

#include <algorithm>

// Taking the space along avoids a double gap: removing BORDER=2 from IMG BORDER=2 ALIGN=left
// leaves IMG ALIGN=left.
void SourceEdits::removeWithSpaceBefore(QStringView source, int start, int end)
{
    int from = start;
    while (from > 0 && source.at(from - 1).isSpace())
        --from;
    replace(from, end, QString());
}

QString SourceEdits::applied(QStringView source) const
{
    QVector<Edit> edits = m_edits;
    // The sort must be stable: several new attributes are inserted at one offset and have to keep
    // the order in which they were added.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QString result;
    result.reserve(source.size());
    int at = 0;
    for (const Edit &edit : edits) {
        // Nothing before `at` is copied again, and the length passed to mid cannot become
        // negative.
        const int start = std::max(edit.start, at);
        result += source.mid(at, start - at);
        result += edit.text;
        at = std::max(at, edit.end);
    }
    result += source.mid(at);
    return result;
}

namespace {

// After the tag name of a start tag that begins at `start`.
int afterTagName(QStringView source, int start)
{
    int at = start + 1;
    while (at < source.size() && !source.at(at).isSpace() && source.at(at) != QLatin1Char('/') &&
           source.at(at) != QLatin1Char('>'))
        ++at;
    return at;
}

} // namespace

void editAttributes(SourceEdits &edits, QStringView source, const SourceElement &element,
                    const QVector<KnownAttribute> &known)
{
    // New attributes go after the attribute that ends last or, in a tag without any, right after
    // the tag name, so before a closing slash or bracket.
    int appendAt = afterTagName(source, element.start);
    for (const SourceAttribute &written : element.attributes)
        appendAt = std::max(appendAt, written.end);
    for (const KnownAttribute &attribute : known) {
        // The comparison is between the wizard's own two texts, not with the source, so a
        // different spelling on the page is no reason to rewrite.
        if (attribute.before == attribute.after)
            continue;
        const SourceAttribute *written = element.attribute(attribute.name);
        if (written && attribute.after)
            edits.replace(written->start, written->end, *attribute.after);
        else if (written)
            edits.removeWithSpaceBefore(source, written->start, written->end);
        else if (attribute.after)
            edits.insert(appendAt, QLatin1Char(' ') + *attribute.after);
    }
}

QString contentOf(QStringView source, const SourceElement &element)
{
    // An element without its own end tag has content up to where the element ends.
    const int end = element.hasEndTag() ? element.endTagStart : element.end;
    return source.mid(element.startTagEnd, end - element.startTagEnd).toString();
}

QString separatorBetween(QStringView source, const SourceElement &first, const SourceElement &second)
{
    const QStringView between = source.mid(first.end, second.start - first.end);
    // Also true for an empty range, so neighbours that touch give an empty separator.
    if (std::all_of(between.begin(), between.end(), [](QChar c) { return c.isSpace(); }))
        return between.toString();
    return QStringLiteral("\r\n");
}

QVector<KnownAttribute> attributeChanges(const AttributeTexts &before, const AttributeTexts &after)
{
    QVector<KnownAttribute> changes;
    // Pairs by position, stopping at the shorter list; entries without text must therefore stay in
    // the lists.
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        changes.push_back({after.at(i).name, before.at(i).text, after.at(i).text});
    return changes;
}

QString startTagText(const QString &tag, const AttributeTexts &attributes)
{
    QString text = QLatin1Char('<') + tag;
    for (const WrittenAttribute &attribute : attributes)
        if (attribute.text)
            text += QLatin1Char(' ') + *attribute.text;
    return text + QLatin1Char('>');
}

// The element's offsets have to count from the start of element.source, since the edits are
// applied to that text and the whole of it is returned.
QString rewriteAttributes(const EditedElement &element, const AttributeTexts &before, const AttributeTexts &after)
{
    SourceEdits edits;
    editAttributes(edits, element.source, element.element, attributeChanges(before, after));
    return edits.applied(element.source);
}
