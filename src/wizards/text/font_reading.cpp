/*
 * Reads a FONT element of the page into the wizard's fields and later writes it back from two sets
 * of fields, those first read and those now chosen. The difference between the sets decides what
 * is rewritten.
 */
#include "wizards/text/font_reading.h"

#include "wizards/source_edits.h"

ElementReading<FontFields> readFont(const EditedElement &font)
{
    const SourceElement &tag = font.element;
    if (!tag.hasEndTag())
        return ElementReading<FontFields>::refused(QStringLiteral("manca </FONT>"));
    FontFields fields;
    if (const SourceAttribute *size = tag.attribute("size"))
        fields.size = size->value;
    if (const SourceAttribute *face = tag.attribute("face"))
        fields.typeface = face->value;
    const SwatchColour colour = readSwatchColour(tag.attribute("color"));
    fields.colour = colour.colour;
    fields.colourAsWritten = colour.asWritten;
    // Tested on the values, not on the attributes' presence: a FONT whose only attribute is an
    // empty SIZE is refused too.
    if (!fontHasChoice(fields))
        return ElementReading<FontFields>::refused(QStringLiteral("FONT senza SIZE, FACE n\u00e9 COLOR"));
    return {fields, QString()};
}

QString rewriteFont(const EditedElement &font, const FontFields &before, const FontFields &after)
{
    QString text = rewriteAttributes(font, fontAttributes(before), fontAttributes(after));
    static const char *const styleTags[] = {"B", "I", "U"};
    for (int i = 0; i < 3; ++i) {
        // Only a box that went from unticked to ticked adds a tag; each pass wraps the text built
        // so far, so U ends up outermost.
        if (!after.styles[i] || before.styles[i])
            continue;
        const QString tag = QLatin1String(styleTags[i]);
        text = QLatin1Char('<') + tag + QLatin1Char('>') + text + QStringLiteral("</") + tag + QLatin1Char('>');
    }
    return text;
}
