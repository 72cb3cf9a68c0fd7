#include "wizards/media/image_reading.h"

#include "wizards/source_edits.h"

namespace {

QString valueOf(const SourceElement &element, const char *name)
{
    const SourceAttribute *attribute = element.attribute(name);
    return attribute ? attribute->value : QString();
}

} // namespace

ElementReading<ImageFields> ReadImage(const EditedElement &image)
{
    const SourceElement &tag = image.element;
    if (tag.attribute("dynsrc"))
        return ElementReading<ImageFields>::refused(QStringLiteral("IMG con DYNSRC, un filmato"));
    ImageFields fields;
    const QString source = valueOf(tag, "src");
    const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
    fields.lstURL = source.left(slash + 1);
    fields.txtNomeFile = source.mid(slash + 1);
    fields.txtWidth = valueOf(tag, "width");
    fields.txtHeigth = valueOf(tag, "height");
    fields.lstAlign = valueOf(tag, "align");
    fields.txtHSpace = valueOf(tag, "hspace");
    fields.txtVSpace = valueOf(tag, "vspace");
    fields.lstBordo = valueOf(tag, "border");
    fields.Text2 = valueOf(tag, "alt");
    fields.txtLowSrc = valueOf(tag, "lowsrc");
    if (const SourceAttribute *map = tag.attribute("usemap")) {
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
