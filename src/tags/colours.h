#pragma once

#include <QString>

#include <optional>

// A colour is 0x00BBGGRR (red in the low byte).
using ColorRef = quint32;

// The starting light grey of the font, table and frames wizards' colour swatches; a swatch still
// holding it means that no colour was chosen.
inline constexpr ColorRef SwatchGrey = 12632256; // 0xC0C0C0

// The colour a chooser opens on to change a swatch: the swatch's colour, none while it holds no
// colour (the grey), so that the chooser opens in its default state, on white.
inline std::optional<ColorRef> swatchStartColour(ColorRef swatch)
{
    return swatch == SwatchGrey ? std::nullopt : std::optional<ColorRef>(swatch);
}

// Six upper-case hexadecimal digits RRGGBB, to be written after a "#".
// Only the low 24 bits are read: a value above 0xFFFFFF (a system colour code) loses its top byte.
QString ColorToHex(ColorRef colour);
