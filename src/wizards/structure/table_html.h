#pragma once

#include "tags/colours.h"
#include "tags/insertion_value.h"
#include "wizards/structure/table_cells.h"

#include <QString>

// The table-wide options of the table wizard frmtabella, named after their controls; the
// defaults are the ones the dialog opens with.
struct TableOptions {
    QString Bordo = QStringLiteral("1");
    QString Larghezza;
    bool Relativa = true;
    QString lsttbAlign;
    QString Titolo;
    ColorRef Colore = SwatchGrey; // the swatch's background; SwatchGrey means no colour
    QString Padding;
    QString Spacing;
    bool Wrap = false;
};

// The TABLE fragment for OK, to be inserted at the caret: one TR block per row, one TD per cell
// in reading order, every line ending in CR LF. Empty fields drop their attribute; the swatch
// grey writes no BGCOLOR; a cell's text colour other than black puts its text in a FONT
// element. Texts are written as typed, their line breaks as CR LF. The caller stores the cell
// being edited into `cells` first, so that it counts with its latest values.
Insertion BuildTableHtml(const TableOptions &options, const TableCells &cells);
