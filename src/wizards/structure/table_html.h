#pragma once

#include "tags/colours.h"
#include "tags/insertion_value.h"
#include "wizards/element_reading.h"
#include "wizards/structure/table_cells.h"

#include <QString>

// The table-wide options of the table wizard frmtabella, each holding what the control named in
// its comment shows; the defaults are the ones the dialog opens with.
struct TableOptions {
    QString border = QStringLiteral("1"); // Bordo
    QString width;                        // Larghezza
    bool widthPercent = true;             // Relativa "%"
    QString align;                        // lsttbAlign
    QString title;                        // Titolo
    ColorRef colour = SwatchGrey;         // Colore, the swatch's background; SwatchGrey means no colour
    QString colourAsWritten;              // a BGCOLOR of the page that is not "#RRGGBB", kept
    QString padding;                      // Padding
    QString spacing;                      // Spacing
    bool noWrap = false;                  // Wrap "Impedisci Wrapping"
};

// The TABLE fragment for OK, to be inserted at the caret: a CAPTION line for a title, one TR block per row, one TD per cell
// in reading order, every line ending in CR LF. Empty fields drop their attribute; the swatch
// grey writes no BGCOLOR; a cell's text colour other than black puts its text in a FONT
// element. Texts are written as typed, their line breaks as CR LF. The caller stores the cell
// being edited into `cells` first, so that it counts with its latest values.
Insertion BuildTableHtml(const TableOptions &options, const TableCells &cells);

// The pieces BuildTableHtml is made of, for rewriting a table already on the page.
// The attributes of the TABLE tag and of a TD tag, in the order they are written. The title is
// not among them: it is the CAPTION element.
AttributeTexts tableAttributes(const TableOptions &options);
AttributeTexts tableCellAttributes(const TableCell &cell);
// "<CAPTION>", the title, "</CAPTION>": the line after the TABLE start tag, without its break.
QString tableCaptionHtml(const QString &title);
// A text colour other than black puts the cell's text in a FONT element.
bool hasTextColour(const TableCell &cell);
// What goes between "<TD...>" and "</TD>".
QString tableCellContent(const TableCell &cell);
// One cell, and one TR block of the row `row`, each ending in CR LF.
QString buildTableCellHtml(const TableCell &cell);
QString buildTableRowHtml(const TableCells &cells, int row);
// A text box's line breaks (LF, or CR LF already) as the CR LF of generated HTML.
QString tableWithCrLf(QString text);
