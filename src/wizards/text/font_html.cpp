/*
 * Turns the font wizard's fields into markup in two forms: a complete set of wrapping tags for a
 * new FONT, and a list of separate attribute texts that lets a FONT already on the page be
 * compared and rewritten piece by piece. An empty string or SwatchGrey means that the field adds
 * nothing.
 */
#include "wizards/text/font_html.h"

#include "tags/colours.h"

// A colour kept as written counts by itself, even while the numeric colour is still SwatchGrey.
bool fontHasChoice(const FontFields &fields)
{
    return fields.colour != SwatchGrey || !fields.colourAsWritten.isEmpty() || !fields.size.isEmpty()
           || !fields.typeface.isEmpty();
}

// An attribute without a value is carried as an empty optional, not left out, so the list has the
// same three entries for whatever fields.
AttributeTexts fontAttributes(const FontFields &fields)
{
    const auto when = [](bool condition, const QString &text) {
        return condition ? std::optional<QString>(text) : std::nullopt;
    };
    return {
        {QStringLiteral("size"), when(!fields.size.isEmpty(), QStringLiteral("SIZE=") + fields.size)},
        {QStringLiteral("face"),
         when(!fields.typeface.isEmpty(), QStringLiteral("FACE=\"") + fields.typeface + QLatin1Char('"'))},
        {QStringLiteral("color"), swatchColourText(QStringLiteral("COLOR"), fields.colour, fields.colourAsWritten)},
    };
}

Insertion buildFontHtml(const FontFields &fields)
{
    // The parts are joined without separators of their own except the one blank before the
    // colour part, so a missing part leaves its neighbours' blanks behind ("<FONT  FACE=...").
    const QString size = fields.size.isEmpty()
                             ? QString()
                             : QStringLiteral("SIZE=") + fields.size;
    const QString face = fields.typeface.isEmpty()
                             ? QString()
                             : QStringLiteral(" FACE=\"") + fields.typeface + QLatin1Char('"');
    const QString colour = fields.colour == SwatchGrey
                               ? QString()
                               : QStringLiteral("COLOR=\"#") + ColorToHex(fields.colour)
                                     + QLatin1Char('"');

    // Size 4 and typeface Arial without a colour give FONT SIZE=4 FACE="Arial" and one blank
    // before the closing bracket.
    QString opening = QStringLiteral("<FONT ") + size + face + QLatin1Char(' ') + colour
                      + QLatin1Char('>');
    QString closing = QStringLiteral("</FONT>");

    // Each later style wraps the earlier ones: B innermost, U outermost.
    static const char *const styleTags[] = {"B", "I", "U"};
    // With Bold and Underlined ticked, the tags open as U, B, FONT and close as FONT, B, U, so
    // they stay properly nested.
    for (int i = 0; i < 3; ++i) {
        if (!fields.styles[i])
            continue;
        const QString tag = QLatin1String(styleTags[i]);
        opening = QLatin1Char('<') + tag + QLatin1Char('>') + opening;
        closing += QStringLiteral("</") + tag + QLatin1Char('>');
    }
    return Insertion::wrap(opening, closing);
}
