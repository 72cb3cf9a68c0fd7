#pragma once

#include "tags/insertion_value.h"

#include <QString>

// Tags: the button's insertion (a wrap or an insert). ColourCode: choose a colour titled
// "Scegli colore"; unless cancelled, wrap the selection in "#" + ColorToHex(colour) and an empty
// closing text. ImageWindow: show the image preview window. None: an unknown key.
enum class FormatEffectKind { None, Tags, ColourCode, ImageWindow };

struct FormatEffect {
    FormatEffectKind kind;
    Insertion tags;  // empty unless kind is Tags
};

// The effect of the format toolbar button with this key (exact, case-sensitive); None for an unknown key.
FormatEffect formatEffectForKey(const QString &key);

// WrapHeading's two texts for a level: "<H3>" and "</H3>".
Insertion headingTags(int level);
