#pragma once

#include <QString>

// Wrap: WrapSelection(opening, closing). Insert: InsertAtCaret(opening).
// ColourCode: choose a colour titled "Scegli colore"; unless cancelled, WrapSelection with
// "#" + ColorToHex(colour) and an empty closing text. ImageWindow: show the image preview window.
// The texts are empty for None, ColourCode and ImageWindow.
enum class FormatEffectKind { None, Wrap, Insert, ColourCode, ImageWindow };

struct FormatEffect {
    FormatEffectKind kind;
    QString opening;
    QString closing;
};

// The effect of the format toolbar button with this key (exact, case-sensitive); None for an unknown key.
FormatEffect formatEffectForKey(const QString &key);

// WrapHeading's two texts for a level: {"<H3>", "</H3>"}.
FormatEffect headingTags(int level);
