#include "wizards/media/link_reading.h"

#include "wizards/source_edits.h"

#include <QRegularExpression>

ElementReading<LinkFields> readLink(const EditedElement &link)
{
    const SourceElement &tag = link.element;
    LinkFields fields;
    if (const SourceAttribute *href = tag.attribute("href")) {
        fields.path = href->value;
        for (const QString &scheme : linkSchemes()) {
            if (scheme != LocalScheme && href->value.startsWith(scheme, Qt::CaseInsensitive)) {
                fields.scheme = scheme;
                fields.path = href->value.mid(scheme.size());
                break;
            }
        }
    }
    if (const SourceAttribute *target = tag.attribute("target"))
        fields.target = target->value;
    static const QRegularExpression status(QStringLiteral("\\A\\s*window\\.status='(.*)';\\s*return true;?\\s*\\z"),
                                           QRegularExpression::DotMatchesEverythingOption);
    if (const SourceAttribute *over = tag.attribute("onmouseover"))
        fields.statusText = status.match(over->value).captured(1);
    return {fields, QString()};
}

QString rewriteLink(const EditedElement &link, const LinkFields &before, const LinkFields &after)
{
    return rewriteAttributes(link, linkAttributes(before), linkAttributes(after));
}
