/*
 * Turns the fields collected by the dialog into the text of a new, empty HTML page, handed back as
 * an Insertion. The text grows from top to bottom in one string: the head with its title and META
 * lines, then the BODY tag with its attributes, then the closing tags. Optional parts depend only
 * on whether their field is present.
 */
#include "wizards/text/page_structure_html.h"

#include "tags/colours.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString metaLine(const QString &name, const QString &content)
{
    return QStringLiteral("<META NAME=\"") + name + QStringLiteral("\" CONTENT=\"") + content
           + QStringLiteral("\">") + crlf;
}

// Every attribute starts with a space; all but BACKGROUND and ALINK also end with one, which
// gives the double blanks between attributes that pages made by this wizard have always had.
QString colourAttribute(const char *name, const std::optional<quint32> &colour, bool trailingBlank)
{
    // Presence is tested, not the value: black is 0 and still gets its attribute, while an absent
    // colour adds nothing, not even its blanks.
    if (!colour)
        return QString();
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"#") + ColorToHex(*colour)
           + QLatin1Char('"') + (trailingBlank ? QStringLiteral(" ") : QString());
}

} // namespace

Insertion buildPageStructureHtml(const PageStructureFields &fields)
{
    QString html = QStringLiteral("<HTML>") + crlf + QStringLiteral("<HEAD>") + crlf
                   + QStringLiteral("<TITLE>") + fields.title + QStringLiteral("</TITLE>") + crlf;
    if (!fields.keywords.isEmpty())
        html += metaLine(QStringLiteral("KEYWORDS"), fields.keywords);
    if (!fields.description.isEmpty())
        html += metaLine(QStringLiteral("DESCRIPTION"), fields.description);
    html += QStringLiteral("</HEAD>") + crlf + crlf;

    // The blank belongs to the opening, so a page with nothing chosen gets BODY and one blank
    // before the closing bracket; with only ALINK chosen, two blanks come before ALINK.
    html += QStringLiteral("<BODY ");
    if (!fields.BackgroundImageName.isEmpty())
        html += QStringLiteral(" BACKGROUND=\"") + fields.BackgroundImageName + QLatin1Char('"');
    html += colourAttribute("BGCOLOR", fields.BackgroundColor, true);
    html += colourAttribute("TEXT", fields.TextColor, true);
    html += colourAttribute("LINK", fields.LinkColor, true);
    html += colourAttribute("VLINK", fields.VisitedLinkColor, true);
    html += colourAttribute("ALINK", fields.ActiveLinkColor, false);
    html += QStringLiteral("> ") + crlf + crlf + crlf;

    html += QStringLiteral("</BODY>") + crlf + QStringLiteral("</HTML>");
    return Insertion::insert(html);
}
