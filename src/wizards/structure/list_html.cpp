/*
 * Turns the list wizard's fields into UL or OL markup. The marker items of an ordered list and its
 * opening tags share one index, so the position chosen in the drop-down picks the tag directly.
 */
#include "wizards/structure/list_html.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

QStringList listMarkerItems(ListKind kind)
{
    if (kind == ListKind::Unordered)
        return {QStringLiteral("Pallini")};
    return {QStringLiteral("Lett Maiuscole (A;B;C..)"), QStringLiteral("Lett Minuscole (a;b;c..)"),
            QStringLiteral("Numeri arabi (1;2;3..)"), QStringLiteral("Numeri romani (I;II;III..)")};
}

const QStringList &OrderedListTags()
{
    static const QStringList tags{QStringLiteral("<OL type=A>"), QStringLiteral("<OL type=a>"),
                                  QStringLiteral("<OL>"), QStringLiteral("<OL type=I>")};
    return tags;
}

Insertion buildListHtml(const ListFields &fields)
{
    if (fields.items.isEmpty())
        return {};
    const bool ordered = fields.kind == ListKind::Ordered;
    // Marker -1 (no item chosen) or 4 (the place readList gives a kept type) falls back to index
    // 0, "<OL type=A>", which also keeps at() in range.
    const int marker = fields.marker >= 0 && fields.marker < OrderedListTags().size() ? fields.marker : 0;
    QString html = (ordered ? OrderedListTags().at(marker) : QStringLiteral("<UL>")) + crlf;
    for (const QString &item : fields.items)
        html += QStringLiteral("<LI>") + item + crlf;
    html += (ordered ? QStringLiteral("</OL>") : QStringLiteral("</UL>")) + crlf;
    return Insertion::insert(html);
}
