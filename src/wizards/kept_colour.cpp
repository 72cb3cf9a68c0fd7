/*
 * Colours a swatch field by the name kept from the page, or by the numeric colour when the name is
 * empty or unknown.
 */
#include "wizards/kept_colour.h"

#include "widgets/dialog_kit.h"

QColor swatchShade(quint32 colour, const QString &asWritten)
{
    // Trimmed only to look the name up; showSwatch writes the text with its blanks.
    if (!asWritten.isEmpty() && QColor::isValidColorName(asWritten.trimmed()))
        return QColor::fromString(asWritten.trimmed());
    return qColorOf(colour);
}

void showSwatch(QLineEdit *swatch, quint32 colour, const QString &asWritten)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Base, swatchShade(colour, asWritten));
    swatch->setPalette(palette);
    swatch->setText(asWritten);
}
