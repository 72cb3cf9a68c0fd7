#pragma once

#include "tags/syntax_scanner.h"

#include <array>

// The colour of each class of byte on a page (0x00BBGGRR): one palette for light backgrounds and
// one for dark, chosen by the page's background, each colour made darker or lighter where it
// must be to keep a contrast of at least kLeastContrast against that background. Text, and the
// names and marks of CSS and JavaScript, take the page's text colour.
struct SyntaxPalette {
    static constexpr double kLeastContrast = 4.5;
    std::array<quint32, kSyntaxClassCount> colours{};

    quint32 of(SyntaxClass cls) const { return colours[std::size_t(cls)]; }
    bool operator==(const SyntaxPalette &) const = default;
};

SyntaxPalette syntaxPaletteFor(quint32 background, quint32 text);
// The contrast ratio of two colours, from 1 to 21, as the accessibility guidelines reckon it.
double contrastRatio(quint32 a, quint32 b);
// Whether the palette for dark backgrounds is the one for `background`.
bool isDarkBackground(quint32 background);
