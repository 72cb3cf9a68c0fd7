/*
 * Maps each format button's key to its effect on the page. Most keys carry ready tags; "colore"
 * and "immagine" carry only a kind, which the caller must act on, as no window is opened here.
 * WrapHeading uses headingTags too, so both routes write the same heading tags.
 */
#include "tags/format_effects.h"

Insertion headingTags(int level)
{
    const QString number = QString::number(level);
    return Insertion::wrap("<H" + number + ">", "</H" + number + ">");
}

namespace {

FormatEffect wrap(const char *opening, const char *closing)
{
    return {FormatEffectKind::Tags, Insertion::wrap(QString::fromLatin1(opening), QString::fromLatin1(closing))};
}

FormatEffect insert(const char *text) { return {FormatEffectKind::Tags, Insertion::insert(QString::fromLatin1(text))}; }

FormatEffect heading(int level) { return {FormatEffectKind::Tags, headingTags(level)}; }

} // namespace

FormatEffect formatEffectForKey(const QString &key)
{
    struct Button {
        const char *key;
        FormatEffect effect;
    };
    // Built once, at the first call; callers get a copy, so changing one leaves the table as it
    // was.
    static const Button buttons[] = {
        {"bold", wrap("<B>", "</B>")},
        {"italic", wrap("<I>", "</I>")},
        {"under", wrap("<U>", "</U>")},
        {"center", wrap("<CENTER>", "</CENTER>")},
        {"par", insert("<P>")},
        {"break", insert("<BR>")},
        {"hr", insert("<HR>")},
        {"h1", heading(1)},
        {"h2", heading(2)},
        {"h3", heading(3)},
        {"h4", heading(4)},
        {"h5", heading(5)},
        {"colore", {FormatEffectKind::ColourCode, {}}},
        {"immagine", {FormatEffectKind::ImageWindow, {}}},
    };
    for (const Button &button : buttons) {
        if (key == QLatin1StringView(button.key))
            return button.effect;
    }
    // "h6" and "Bold" end here too: the headings stop at 5 and case counts.
    return {FormatEffectKind::None, {}};
}
