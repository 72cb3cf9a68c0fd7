/*
 * Translates between an IMG of the page and the image wizard's fields. Reading either fills all
 * the fields or stops with a reason for the user. Rewriting compares the attribute texts of the
 * old and new fields, so both sides come from ImageAttributes.
 */
#include "wizards/media/image_reading.h"

#include "wizards/source_edits.h"

#include <tuple>

ElementReading<ImageFields> ReadImage(const EditedElement &image)
{
    const SourceElement &tag = image.element;
    if (tag.attribute("dynsrc"))
        return ElementReading<ImageFields>::refused(QStringLiteral("IMG con DYNSRC, un filmato"));
    ImageFields fields;
    std::tie(fields.lstURL, fields.txtNomeFile) = SplitPath(tag.value("src"));
    fields.txtWidth = tag.value("width");
    fields.txtHeigth = tag.value("height");
    fields.lstAlign = tag.value("align");
    fields.txtHSpace = tag.value("hspace");
    fields.txtVSpace = tag.value("vspace");
    fields.lstBordo = tag.value("border");
    fields.Text2 = tag.value("alt");
    fields.txtLowSrc = tag.value("lowsrc");
    if (const SourceAttribute *map = tag.attribute("usemap")) {
        // "#menu" gives the map name "menu". A lone "#" and a reference such as "mappe.html#menu"
        // are refused, because the field holds only a name within the page.
        if (!map->value.startsWith(QLatin1Char('#')) || map->value.size() < 2)
            return ElementReading<ImageFields>::refused(QStringLiteral("USEMAP=") + Quoted(map->value) +
                                                        QStringLiteral(" non previsto"));
        fields.txtMappa = map->value.mid(1);
    }
    return {fields, QString()};
}

QString RewriteImage(const EditedElement &image, const ImageFields &before, const ImageFields &after)
{
    return RewriteAttributes(image, ImageAttributes(before), ImageAttributes(after));
}
