#pragma once

#include "tags/quick_tags.h"

#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(Insertion::Kind)

// Reads a text written the way the menu tables are written: quoted pieces in which a doubled
// double quote stands for one double quote, the words CR LF for a line break, pieces joined by
// ", ". An empty notation is the empty text. Malformed notation stops the test run.
QString decodeNotation(const QString &notation);

// Rows (notation, text) that check decodeNotation itself.
void addNotationRows();

// The columns group, entry, caption, kind, opening, closing, and one row per quick-tag entry
// (texts decoded).
void addQuickTagRows();
