#include "wizards/media/link_html.h"

Insertion BuildLinkHtml(const LinkFields &fields)
{
    QString opening = QStringLiteral("<A ");

    // A local file is written without a scheme, and its HREF carries a leading blank that the
    // other schemes do not have: "<A  HREF=" against "<A HREF=".
    if (fields.lstUrl == LocalScheme)
        opening += QStringLiteral(" HREF=\"") + fields.txtPercorso + QLatin1Char('"');
    else
        opening += QStringLiteral("HREF=\"") + fields.lstUrl + fields.txtPercorso + QLatin1Char('"');

    if (!fields.lstTarget.isEmpty())
        opening += QStringLiteral(" TARGET=\"") + fields.lstTarget + QLatin1Char('"');

    if (!fields.txtTesto.isEmpty())
        opening += QStringLiteral(" ONMOUSEOVER=\" window.status='") + fields.txtTesto
                   + QStringLiteral("';return true;\" ONMOUSEOUT=\"window.status='';return true;\"");

    opening += QLatin1Char('>');
    return Insertion::wrap(opening, QStringLiteral("</A>"));
}
