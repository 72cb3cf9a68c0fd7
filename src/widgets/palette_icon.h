#pragma once

#include <QIcon>
#include <QString>

class QPalette;

// A toolbar picture drawn for the palette it is shown on: its outlines and letters, drawn in
// dark slate, take the palette's text colour (their anti-aliased edges in step), so that they
// read on dark palettes as on light ones. Other colours stay, except that on a dark palette a
// dark colour becomes as light as it was dark, keeping its hue.
QIcon paletteIcon(const QString &resource, const QPalette &palette);
