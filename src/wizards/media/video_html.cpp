/*
 * Writes a video as an IMG start tag. VideoAttributes pairs each attribute name with its finished
 * text, or with nothing when the field behind it gives no reason to write it, and BuildVideoHtml
 * makes the tag from these pairs and ends it with a line break.
 */
#include "wizards/media/video_html.h"

#include "wizards/source_edits.h"

namespace {

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

std::optional<QString> quotedIfAny(const char *name, const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    return QLatin1String(name) + QLatin1Char('=') + quoted(value);
}

} // namespace

AttributeTexts VideoAttributes(const VideoFields &f)
{
    const auto when = [](bool condition, const QString &text) {
        return condition ? std::optional<QString>(text) : std::nullopt;
    };
    // SRC depends on the file name alone: "img/" with "a.gif" gives SRC="img/a.gif", but a URL
    // without a name gives none. DYNSRC is written even when both its parts are empty. LOOP also
    // needs lstLoopTyped, and DELAY goes without quotes.
    return {
        {QStringLiteral("src"), when(!f.txtNomeFile.isEmpty(), QStringLiteral("SRC=") + quoted(f.lstURL + f.txtNomeFile))},
        {QStringLiteral("dynsrc"), QStringLiteral("DYNSRC=") + quoted(f.Combo1 + f.txtNomeFilmato)},
        {QStringLiteral("width"), quotedIfAny("WIDTH", f.txtWidth)},
        {QStringLiteral("height"), quotedIfAny("HEIGHT", f.txtHeigth)},
        {QStringLiteral("hspace"), quotedIfAny("HSPACE", f.txtHSpace)},
        {QStringLiteral("vspace"), quotedIfAny("VSPACE", f.txtVSpace)},
        {QStringLiteral("align"), quotedIfAny("ALIGN", f.lstAlign)},
        {QStringLiteral("border"), quotedIfAny("BORDER", f.lstBordo)},
        {QStringLiteral("start"), quotedIfAny("START", f.lstStart)},
        {QStringLiteral("loop"), f.lstLoopTyped ? quotedIfAny("LOOP", f.lstLoop) : std::nullopt},
        {QStringLiteral("delay"), when(!f.Combo3.isEmpty(), QStringLiteral("DELAY=") + f.Combo3)},
        {QStringLiteral("controls"), when(f.chkCon, QStringLiteral("CONTROLS"))},
    };
}

Insertion BuildVideoHtml(const VideoFields &f)
{
    return Insertion::insert(StartTagText(QStringLiteral("IMG"), VideoAttributes(f)) + QStringLiteral("\r\n"));
}
