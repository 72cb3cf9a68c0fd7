/*
 * Turns a VideoFields into the text of an IMG tag. videoAttributes holds the rules for which
 * fields are written and how; a left-out attribute keeps its place in the list as an entry without
 * text. buildVideoHtml joins the list into a new tag, while rewriting an existing tag compares two
 * such lists place by place, so the entries must stay fixed in number and order.
 */
#include "wizards/media/video_html.h"

#include "wizards/source_edits.h"

namespace {

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

// Width "320" gives WIDTH="320"; an empty width gives no text at all, so startTagText skips it.
std::optional<QString> quotedIfAny(const char *name, const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    return QLatin1String(name) + QLatin1Char('=') + quoted(value);
}

} // namespace

AttributeTexts videoAttributes(const VideoFields &f)
{
    const auto when = [](bool condition, const QString &text) {
        return condition ? std::optional<QString>(text) : std::nullopt;
    };
    return {
        {QStringLiteral("src"), when(!f.pictureName.isEmpty(), QStringLiteral("SRC=") + quoted(f.picturePrefix + f.pictureName))},
        {QStringLiteral("dynsrc"), QStringLiteral("DYNSRC=") + quoted(f.moviePrefix + f.movieName)},
        {QStringLiteral("width"), quotedIfAny("WIDTH", f.width)},
        {QStringLiteral("height"), quotedIfAny("HEIGHT", f.height)},
        {QStringLiteral("hspace"), quotedIfAny("HSPACE", f.hspace)},
        {QStringLiteral("vspace"), quotedIfAny("VSPACE", f.vspace)},
        {QStringLiteral("align"), quotedIfAny("ALIGN", f.align)},
        {QStringLiteral("border"), quotedIfAny("BORDER", f.border)},
        {QStringLiteral("start"), quotedIfAny("START", f.start)},
        {QStringLiteral("loop"), f.loopTyped ? quotedIfAny("LOOP", f.loop) : std::nullopt},
        {QStringLiteral("delay"), when(!f.movieDelay.isEmpty(), QStringLiteral("DELAY=") + f.movieDelay)},
        {QStringLiteral("controls"), when(f.showControls, QStringLiteral("CONTROLS"))},
    };
}

Insertion buildVideoHtml(const VideoFields &f)
{
    return Insertion::insert(startTagText(QStringLiteral("IMG"), videoAttributes(f)) + QStringLiteral("\r\n"));
}
