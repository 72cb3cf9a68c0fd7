#include "tags/syntax_palette.h"

#include <cmath>

namespace {

// Written as 0xRRGGBB for reading; stored as 0x00BBGGRR.
constexpr quint32 bgr(quint32 rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

// In the order of SyntaxClass; 0 stands for the page's text colour. A tag's marks take the colour
// of its name: one colour for "<p " where two would make twice the runs to lay out.
constexpr std::array<quint32, kSyntaxClassCount> kLight{
    0,        0x0033B3, 0x0033B3, 0xA03000, 0x067D17, 0x6E6E6E, 0xA0208C, 0x5C5C00, 0x8B4513,
    0x7A3E00, 0x0451A5, 0x1D6B2E, 0x09705A, 0xB0006A, 0xA31515, 0x6E6E6E, 0x8F00B8, 0xC80000,
    0,        0,        0x0000E0, 0xA31515, 0x09705A, 0x6E6E6E, 0x811F3F};
constexpr std::array<quint32, kSyntaxClassCount> kDark{
    0,        0x6CB0F0, 0x6CB0F0, 0xE8A878, 0x98C379, 0x9A9A9A, 0xE59CD8, 0xD0D080, 0xE0B070,
    0xD7BA7D, 0x9CDCFE, 0xB8D8A8, 0xA8E0C0, 0xF48FB1, 0xE09878, 0x9A9A9A, 0xD090E0, 0xFF7B7B,
    0,        0,        0x80B8FF, 0xE09878, 0xA8E0C0, 0x9A9A9A, 0xF08080};

double channel(quint32 value)
{
    const double c = double(value & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(quint32 colour)
{
    return 0.2126 * channel(colour) + 0.7152 * channel(colour >> 8) + 0.0722 * channel(colour >> 16);
}

// A step of the way from `colour` to `towards`, channel by channel.
quint32 mixed(quint32 colour, quint32 towards, double part)
{
    quint32 result = 0;
    for (int shift : {0, 8, 16}) {
        const double from = double((colour >> shift) & 0xFF);
        const double to = double((towards >> shift) & 0xFF);
        result |= quint32(std::lround(from + (to - from) * part)) << shift;
    }
    return result;
}

} // namespace

double contrastRatio(quint32 a, quint32 b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where black and white stand out equally: on either side one of them reaches 4.58:1, so every
// colour can be brought far enough towards it.
bool isDarkBackground(quint32 background) { return luminance(background) < 0.1791; }

SyntaxPalette syntaxPaletteFor(quint32 background, quint32 text)
{
    const bool dark = isDarkBackground(background);
    const std::array<quint32, kSyntaxClassCount> &base = dark ? kDark : kLight;
    const quint32 extreme = dark ? 0xFFFFFF : 0x000000;
    SyntaxPalette palette;
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (base[i] == 0) {
            palette.colours[i] = text & 0xFFFFFF;
            continue;
        }
        quint32 colour = bgr(base[i]);
        for (int step = 1; step <= 40 && contrastRatio(colour, background) < SyntaxPalette::kLeastContrast; ++step)
            colour = mixed(bgr(base[i]), extreme, step / 40.0);
        palette.colours[i] = colour;
    }
    return palette;
}
