#include "tags/format_effects.h"

FormatEffect headingTags(int level)
{
    const QString number = QString::number(level);
    return {FormatEffectKind::Wrap, "<H" + number + ">", "</H" + number + ">"};
}

FormatEffect formatEffectForKey(const QString &key)
{
    struct Button {
        const char *key;
        FormatEffect effect;
    };
    static const Button buttons[] = {
        {"bold", {FormatEffectKind::Wrap, "<B>", "</B>"}},
        {"italic", {FormatEffectKind::Wrap, "<I>", "</I>"}},
        {"under", {FormatEffectKind::Wrap, "<U>", "</U>"}},
        {"center", {FormatEffectKind::Wrap, "<CENTER>", "</CENTER>"}},
        {"par", {FormatEffectKind::Insert, "<P>", {}}},
        {"break", {FormatEffectKind::Insert, "<BR>", {}}},
        {"hr", {FormatEffectKind::Insert, "<HR>", {}}},
        {"h1", headingTags(1)},
        {"h2", headingTags(2)},
        {"h3", headingTags(3)},
        {"h4", headingTags(4)},
        {"h5", headingTags(5)},
        {"colore", {FormatEffectKind::ColourCode, {}, {}}},
        {"immagine", {FormatEffectKind::ImageWindow, {}, {}}},
    };
    for (const Button &button : buttons) {
        if (key == QLatin1StringView(button.key))
            return button.effect;
    }
    return {FormatEffectKind::None, {}, {}};
}
