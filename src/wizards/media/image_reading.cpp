/*
 * Converts an IMG of the page into the wizard's fields and turns changed fields back into tag
 * text.
 */
#include "wizards/media/image_reading.h"

#include "wizards/media/picture_placement.h"
#include "wizards/source_edits.h"

ElementReading<ImageFields> readImage(const EditedElement &image)
{
    const SourceElement &tag = image.element;
    if (tag.attribute("dynsrc"))
        return ElementReading<ImageFields>::refused(QStringLiteral("IMG con DYNSRC, un filmato"));
    ImageFields fields;
    readPicturePlacement(tag, fields);
    fields.altText = tag.value("alt");
    fields.lowSource = tag.value("lowsrc");
    if (const SourceAttribute *map = tag.attribute("usemap")) {
        // The value needs a # and at least one more character: #menu gives menu, a lone # is
        // refused.
        if (!map->value.startsWith(QLatin1Char('#')) || map->value.size() < 2)
            return ElementReading<ImageFields>::refused(QStringLiteral("USEMAP=") + Quoted(map->value) +
                                                        QStringLiteral(" non previsto"));
        fields.mapName = map->value.mid(1);
    }
    return {fields, QString()};
}

QString rewriteImage(const EditedElement &image, const ImageFields &before, const ImageFields &after)
{
    // Both sides pass through imageAttributes, so a field left alone gives the same text twice.
    return rewriteAttributes(image, imageAttributes(before), imageAttributes(after));
}
