#include "widgets/palette_icon.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <algorithm>

namespace {

// The ink of the pictures is dark slate (#34495e in icons-src/*.svg): dark and little
// saturated. A pixel is ink as far as it is that dark, so the anti-aliased edges where ink meets
// a light fill change in step; the coloured fills are too saturated or too light to count.
constexpr int kInkLightness = 73;
constexpr int kPaperLightness = 128;
constexpr qreal kMostInkSaturation = 0.55;

// How much of the pixel is ink, from 0 to 1.
qreal inkShare(const QColor &pixel)
{
    if (pixel.hslSaturationF() > kMostInkSaturation || pixel.lightness() >= kPaperLightness)
        return 0;
    return std::min(1.0, qreal(kPaperLightness - pixel.lightness()) / (kPaperLightness - kInkLightness));
}

QRgb mixed(const QColor &pixel, const QColor &text, qreal share)
{
    const auto channel = [share](int from, int to) { return int(from + (to - from) * share + 0.5); };
    return qRgba(channel(pixel.red(), text.red()), channel(pixel.green(), text.green()),
                 channel(pixel.blue(), text.blue()), pixel.alpha());
}

} // namespace

QIcon paletteIcon(const QString &resource, const QPalette &palette)
{
    QImage image(resource);
    if (image.isNull())
        return QIcon(resource);
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const bool darkGround = palette.color(QPalette::Active, QPalette::Window).lightness() < kPaperLightness;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const QColor pixel = QColor::fromRgba(line[x]);
            if (const qreal share = inkShare(pixel); share > 0) {
                line[x] = mixed(pixel, text, share);
            } else if (darkGround && pixel.lightness() < kPaperLightness) {
                // A dark colour keeps its hue and takes the lightness it lacked.
                line[x] = QColor::fromHsl(pixel.hslHue(), pixel.hslSaturation(), 255 - pixel.lightness(),
                                          pixel.alpha()).rgba();
            }
        }
    }
    return QIcon(QPixmap::fromImage(image));
}
