#pragma once

#include <QStringList>

// The typeface list of the font wizard: each family once, by its plain name. The font database
// tags a family that several foundries provide with the foundry ("C059 [urw]", "D050000L [URW ]");
// FACE takes the plain name. The order of first appearance is kept.
QStringList plainTypefaceNames(const QStringList &families);
