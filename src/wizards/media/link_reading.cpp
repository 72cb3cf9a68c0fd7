/*
 * Reads an A of the page back into the link wizard's fields, accepting the status-bar handlers
 * only in the form the wizard itself writes. Anything else there is refused, since the fields
 * could not represent it. Rewriting compares old and new fields through LinkAttributes.
 */
#include "wizards/media/link_reading.h"

#include "wizards/source_edits.h"

#include <QRegularExpression>

namespace {

ElementReading<LinkFields> refused(const QString &reason) { return ElementReading<LinkFields>::refused(reason); }

} // namespace

ElementReading<LinkFields> ReadLink(const EditedElement &link)
{
    const SourceElement &tag = link.element;
    const SourceAttribute *href = tag.attribute("href");
    if (!href)
        return refused(QStringLiteral("un'ancora senza HREF"));
    if (!tag.hasEndTag())
        return refused(QStringLiteral("manca </A>"));
    LinkFields fields;
    fields.txtPercorso = href->value;
    for (const QString &scheme : LinkSchemes()) {
        // "MAILTO:posta" gives the list's own spelling "mailto:" and the path "posta". When no
        // scheme fits, lstUrl stays empty and the path is the whole HREF.
        if (scheme != LocalScheme && href->value.startsWith(scheme, Qt::CaseInsensitive)) {
            fields.lstUrl = scheme;
            fields.txtPercorso = href->value.mid(scheme.size());
            break;
        }
    }
    if (const SourceAttribute *target = tag.attribute("target"))
        fields.lstTarget = target->value;
    // The greedy group runs to the last "';" before the closing return, so a message may contain
    // apostrophes: 'Vai all'indice' is read as Vai all'indice.
    static const QRegularExpression status(QStringLiteral("\\A\\s*window\\.status='(.*)';\\s*return true;?\\s*\\z"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cleared(QStringLiteral("\\A\\s*window\\.status='';\\s*return true;?\\s*\\z"));
    const SourceAttribute *over = tag.attribute("onmouseover");
    const SourceAttribute *out = tag.attribute("onmouseout");
    if (over) {
        const QRegularExpressionMatch match = status.match(over->value);
        if (!match.hasMatch() || match.captured(1).isEmpty())
            return refused(QStringLiteral("ONMOUSEOVER=") + Quoted(over->value) + QStringLiteral(" non previsto"));
        fields.txtTesto = match.captured(1);
    }
    // An ONMOUSEOUT is accepted only beside an ONMOUSEOVER, and only if it clears the message.
    if (out && (!over || !cleared.match(out->value).hasMatch()))
        return refused(QStringLiteral("ONMOUSEOUT=") + Quoted(out->value) + QStringLiteral(" non previsto"));
    return {fields, QString()};
}

QString RewriteLink(const EditedElement &link, const LinkFields &before, const LinkFields &after)
{
    return RewriteAttributes(link, LinkAttributes(before), LinkAttributes(after));
}
