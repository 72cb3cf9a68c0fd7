#include "wizards/media/link_html.h"

const QStringList &linkSchemes()
{
    static const QStringList schemes = {QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("whois://"),
                                        QStringLiteral("mailto:"),  QStringLiteral("/"),       LocalScheme};
    return schemes;
}

AttributeTexts linkAttributes(const LinkFields &fields)
{
    const QString scheme = fields.scheme == LocalScheme ? QString() : fields.scheme;
    const auto when = [](bool condition, const QString &text) {
        return condition ? std::optional<QString>(text) : std::nullopt;
    };
    const bool status = !fields.statusText.isEmpty();
    return {
        {QStringLiteral("href"), QStringLiteral("HREF=\"") + scheme + fields.path + QLatin1Char('"')},
        {QStringLiteral("target"),
         when(!fields.target.isEmpty(), QStringLiteral("TARGET=\"") + fields.target + QLatin1Char('"'))},
        {QStringLiteral("onmouseover"), when(status, QStringLiteral("ONMOUSEOVER=\" window.status='") + fields.statusText +
                                                         QStringLiteral("';return true;\""))},
        {QStringLiteral("onmouseout"), when(status, QStringLiteral("ONMOUSEOUT=\"window.status='';return true;\""))},
    };
}

Insertion buildLinkHtml(const LinkFields &fields)
{
    QString opening = QStringLiteral("<A ");

    // A local file is written without a scheme, and its HREF carries a leading blank that the
    // other schemes do not have: "<A  HREF=" against "<A HREF=".
    if (fields.scheme == LocalScheme)
        opening += QStringLiteral(" HREF=\"") + fields.path + QLatin1Char('"');
    else
        opening += QStringLiteral("HREF=\"") + fields.scheme + fields.path + QLatin1Char('"');

    if (!fields.target.isEmpty())
        opening += QStringLiteral(" TARGET=\"") + fields.target + QLatin1Char('"');

    if (!fields.statusText.isEmpty())
        opening += QStringLiteral(" ONMOUSEOVER=\" window.status='") + fields.statusText
                   + QStringLiteral("';return true;\" ONMOUSEOUT=\"window.status='';return true;\"");

    opening += QLatin1Char('>');
    return Insertion::wrap(opening, QStringLiteral("</A>"));
}
