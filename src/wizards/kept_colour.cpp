#include "wizards/kept_colour.h"

#include "widgets/dialog_kit.h"

QColor SwatchShade(quint32 colour, const QString &asWritten)
{
    if (!asWritten.isEmpty() && QColor::isValidColorName(asWritten.trimmed()))
        return QColor::fromString(asWritten.trimmed());
    return qColorOf(colour);
}

void ShowSwatch(QLineEdit *swatch, quint32 colour, const QString &asWritten)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Base, SwatchShade(colour, asWritten));
    swatch->setPalette(palette);
    swatch->setText(asWritten);
}
