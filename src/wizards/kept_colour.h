#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

// What a colour swatch shows for a colour of the page kept as written (a name such as "red"): the
// colour the name means, or the grey of no colour where the toolkit knows no such name.
QColor swatchShade(quint32 colour, const QString &asWritten);
// Paints the swatch's ground with swatchShade and writes the kept value as its text, so that the
// field shows what it keeps.
void showSwatch(QLineEdit *swatch, quint32 colour, const QString &asWritten);
