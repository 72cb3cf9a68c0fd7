/*
 * Turns the values of the image wizard's fields into the texts of an IMG tag's attributes and
 * joins them into the start tag to insert. imageAttributes alone decides which attributes get a
 * text and how each is written; buildImageHtml only wraps its result.
 */
#include "wizards/media/image_html.h"

#include "wizards/source_edits.h"

namespace {

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

// An empty value gives no attribute text at all, rather than a bare name and equals sign.
std::optional<QString> bare(const char *name, const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    return QLatin1String(name) + QLatin1Char('=') + value;
}

std::optional<QString> inQuotes(const char *name, const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    return QLatin1String(name) + QLatin1Char('=') + quoted(value);
}

} // namespace

AttributeTexts imageAttributes(const ImageFields &f)
{
    // A map name such as menu yields two attributes, USEMAP="#menu" and CSIM; without a name
    // neither has a text.
    const bool map = !f.mapName.isEmpty();
    return {
        {QStringLiteral("src"), QStringLiteral("SRC=") + quoted(f.picturePrefix + f.pictureName)},
        {QStringLiteral("align"), bare("ALIGN", f.align)},
        {QStringLiteral("width"), bare("WIDTH", f.width)},
        {QStringLiteral("height"), bare("HEIGHT", f.height)},
        {QStringLiteral("border"), QStringLiteral("BORDER=") + f.border},
        {QStringLiteral("alt"), inQuotes("ALT", f.altText)},
        {QStringLiteral("hspace"), bare("HSPACE", f.hspace)},
        {QStringLiteral("vspace"), bare("VSPACE", f.vspace)},
        {QStringLiteral("lowsrc"), inQuotes("LOWSRC", f.lowSource)},
        {QStringLiteral("usemap"), map ? std::optional<QString>(QStringLiteral("USEMAP=") + quoted(QLatin1Char('#') + f.mapName))
                                       : std::nullopt},
        {QStringLiteral("csim"), map ? std::optional<QString>(QStringLiteral("CSIM")) : std::nullopt},
    };
}

Insertion buildImageHtml(const ImageFields &f)
{
    return Insertion::insert(startTagText(QStringLiteral("IMG"), imageAttributes(f)));
}
