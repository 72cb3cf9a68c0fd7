/*
 * Reads a UL or OL of the page into ListFields, and later turns changed fields into edits on the
 * same source text. Reading and rewriting both take their items from itemsOf, so item i of the
 * fields read is the i-th LI of the element. The rewrite compares the fields as read with the
 * fields as chosen and edits only where they differ.
 */
#include "wizards/structure/list_reading.h"

#include "wizards/source_edits.h"

namespace {

// The "type" values of an ordered list, indexed like OrderedListTags().
const QStringList orderedTypes = {QStringLiteral("A"), QStringLiteral("a"), QString(), QStringLiteral("I")};

struct Item {
    const SourceElement *element;
    int end; // after its end tag, or after its text without the white space that follows
};

QVector<Item> itemsOf(QStringView source, const SourceElement &list)
{
    QVector<Item> items;
    for (const SourceElement &child : list.children) {
        if (child.tag != QLatin1String("li"))
            continue;
        int end = child.end;
        // Without an end tag, the element's range can take in the line break before the next tag.
        // Trimming it puts the end right after the visible text, where removals and insertions
        // have to work; an empty item stops at the end of its start tag.
        if (!child.hasEndTag())
            while (end > child.startTagEnd && source.at(end - 1).isSpace())
                --end;
        items.push_back({&child, end});
    }
    return items;
}

QString itemText(QStringView source, const Item &item)
{
    const int end = item.element->hasEndTag() ? item.element->endTagStart : item.end;
    QString text = source.mid(item.element->startTagEnd, end - item.element->startTagEnd).toString();
    // Needed for items with an end tag, since itemsOf trims only those without one.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

AttributeTexts listAttributes(const ListFields &fields)
{
    // A typed marker text arrives as -1 and counts as index 0, type A. The kept type wins over the
    // index in the next step, so its out-of-table position does no harm.
    const int marker = fields.marker >= 0 && fields.marker < orderedTypes.size() ? fields.marker : 0;
    const QString type = !fields.keptType.isEmpty()             ? fields.keptType
                         : fields.kind == ListKind::Ordered ? orderedTypes.at(marker)
                                                            : QString();
    // An empty type means that the attribute is left out, as for arabic figures, whose entry in
    // orderedTypes is empty.
    return {{QStringLiteral("type"), type.isEmpty() ? std::nullopt : std::optional<QString>(QStringLiteral("type=") + type)}};
}

QString tagName(ListKind kind) { return kind == ListKind::Ordered ? QStringLiteral("OL") : QStringLiteral("UL"); }

ElementReading<ListFields> refused(const QString &reason) { return ElementReading<ListFields>::refused(reason); }

} // namespace

ElementReading<ListFields> readList(const EditedElement &list)
{
    const SourceElement &tag = list.element;
    const QString name = tag.tag.toUpper();
    if (!tag.hasEndTag())
        return refused(QStringLiteral("manca </%1>").arg(name));
    for (const SourceElement &child : tag.children)
        if (child.tag != QLatin1String("li"))
            return refused(QStringLiteral("<%1> fuori dalle voci <LI>").arg(child.tag.toUpper()));
    const QVector<Item> items = itemsOf(list.source, tag);
    if (items.isEmpty())
        return refused(QStringLiteral("lista senza voci"));
    if (!list.source.mid(tag.startTagEnd, items.first().element->start - tag.startTagEnd).trimmed().isEmpty())
        return refused(QStringLiteral("testo fuori dalle voci <LI>"));

    ListFields fields;
    const SourceAttribute *type = tag.attribute("type");
    if (tag.tag == QLatin1String("ol")) {
        fields.kind = ListKind::Ordered;
        // No "type" and "type=1" both mean arabic figures, so both look up the empty entry at
        // index 2. Case counts: "A" gives 0 and "a" gives 1.
        const QString value = type && type->value != QLatin1String("1") ? type->value : QString();
        fields.marker = static_cast<int>(orderedTypes.indexOf(value));
    } else {
        fields.marker = type ? -1 : 0;
    }
    // A negative marker implies that the attribute exists, because a missing one has given 2 for
    // an OL or 0 for a UL; `type` is therefore not null here. The new marker is the row after the
    // kind's own items: 4 for an OL, 1 for a UL.
    if (fields.marker < 0) {
        fields.keptType = type->value;
        fields.marker = fields.kind == ListKind::Ordered ? static_cast<int>(orderedTypes.size()) : 1;
    }
    for (const Item &item : items)
        fields.items.append(itemText(list.source, item));
    return {fields, QString()};
}

QString rewriteList(const EditedElement &list, const ListFields &before, const ListFields &after)
{
    const QStringView source = list.source;
    const SourceElement &tag = list.element;
    SourceEdits edits;
    if (before.kind != after.kind) {
        // The offsets skip "<" here and "</" below. All positions refer to the unchanged source,
        // as the edits are gathered first and applied at the end.
        edits.replace(tag.start + 1, tag.start + 1 + static_cast<int>(tag.tag.size()), tagName(after.kind));
        edits.replace(tag.endTagStart + 2, tag.endTagStart + 2 + static_cast<int>(tag.tag.size()), tagName(after.kind));
    }
    editAttributes(edits, source, tag, attributeChanges(listAttributes(before), listAttributes(after)));

    const QVector<Item> items = itemsOf(source, tag);
    qsizetype kept = 0; // items of `after` matched so far
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Walks both lists in step. With A, B, C before and A, C, D after, A matches, B is
        // removed, C matches, and D is left over to be appended below.
        if (kept < after.items.size() && after.items.at(kept) == before.items.value(i))
            ++kept;
        else
            edits.removeWithSpaceBefore(source, items.at(i).element->start, items.at(i).end);
    }
    if (kept < after.items.size()) {
        const Item &last = items.last();
        QString separator = QStringLiteral("\r\n");
        if (items.size() >= 2) {
            // The new items copy the spacing found between the last two. The copied element gets
            // the trimmed end, because the white space after an unclosed item may lie inside its
            // own range and would be missed.
            SourceElement previous = *items.at(items.size() - 2).element;
            previous.end = items.at(items.size() - 2).end;
            separator = separatorBetween(source, previous, *last.element);
        }
        const QString closing = last.element->hasEndTag() ? QStringLiteral("</LI>") : QString();
        QString added;
        for (qsizetype i = kept; i < after.items.size(); ++i)
            added += separator + QStringLiteral("<LI>") + after.items.at(i) + closing;
        // The place is the end of the last item in the original source, even when that item was
        // itself taken out above.
        edits.insert(last.end, added);
    }
    return edits.applied(source);
}
