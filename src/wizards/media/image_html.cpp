/*
 * Turns the fields of an image into the attributes of an IMG tag and the tag into an insertion.
 * ImageAttributes decides for each attribute whether it has a text and whether its value is
 * quoted; BuildImageHtml has StartTagText put the list together.
 */
#include "wizards/media/image_html.h"

#include "wizards/source_edits.h"

namespace {

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

// An empty value yields no attribute; "120" for WIDTH yields WIDTH=120.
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

AttributeTexts ImageAttributes(const ImageFields &f)
{
    // One field switches two attributes: "menu" gives USEMAP="#menu" and the lone word CSIM.
    const bool map = !f.txtMappa.isEmpty();
    // SRC and BORDER have a text even when their fields are empty.
    return {
        {QStringLiteral("src"), QStringLiteral("SRC=") + quoted(f.lstURL + f.txtNomeFile)},
        {QStringLiteral("align"), bare("ALIGN", f.lstAlign)},
        {QStringLiteral("width"), bare("WIDTH", f.txtWidth)},
        {QStringLiteral("height"), bare("HEIGHT", f.txtHeigth)},
        {QStringLiteral("border"), QStringLiteral("BORDER=") + f.lstBordo},
        {QStringLiteral("alt"), inQuotes("ALT", f.Text2)},
        {QStringLiteral("hspace"), bare("HSPACE", f.txtHSpace)},
        {QStringLiteral("vspace"), bare("VSPACE", f.txtVSpace)},
        {QStringLiteral("lowsrc"), inQuotes("LOWSRC", f.txtLowSrc)},
        {QStringLiteral("usemap"), map ? std::optional<QString>(QStringLiteral("USEMAP=") + quoted(QLatin1Char('#') + f.txtMappa))
                                       : std::nullopt},
        {QStringLiteral("csim"), map ? std::optional<QString>(QStringLiteral("CSIM")) : std::nullopt},
    };
}

Insertion BuildImageHtml(const ImageFields &f)
{
    return Insertion::insert(StartTagText(QStringLiteral("IMG"), ImageAttributes(f)));
}
