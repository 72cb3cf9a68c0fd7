#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/structure/table_cells.h"
#include "wizards/structure/table_html.h"

// A TABLE already on the page as the table wizard shows it: the table-wide options and every
// cell. Rows are the TR elements of the table and of its THEAD, TBODY and TFOOT; cells are their
// TD and TH elements. A cell's content is its text, nested markup (a table too) included; a
// content that is exactly a FONT element with a colour "#RRGGBB" gives the cell's text colour.
// The title is the table's CAPTION element, or the CAPTION attribute of older pages. The grid is
// laid out as a browser lays the table out: a cell with COLSPAN or ROWSPAN fills its slots, and
// the cell is kept at its top left slot.
// A value the fields do not offer (ALIGN=center on the table, a width in em, a colour by name) is
// read as written, so that it stays unless its field is changed.
// A cell spanning several slots, and a slot no cell fills.
struct FixedCell {
    int column;
    int row;
    int columns = 1;
    int rows = 1;
};
struct TableReading {
    TableOptions options;
    TableCells cells;
    // Parts of the grid the wizard shows and leaves as they stand; a table with any keeps its size.
    QVector<FixedCell> fixedCells;
};

// A cell left open (no </TD>) holds its text up to the white space before the next tag.
// Refused, with the reason: a missing end tag of the table or of its caption; no cell at all;
// more than MaxTableDimension rows or columns.
ElementReading<TableReading> readTable(const EditedElement &table);
// Whether the slot (column, row) lies in one of the reading's fixed cells.
bool isFixedCell(const TableReading &reading, int column, int row);

// The table rewritten with `options` and `cells`, where `before` is what readTable gave: only the
// attributes and cell contents that changed are written anew; rows and cells beyond the new size
// go with the white space before them, new ones follow the last ones. A table with fixed cells
// keeps its size and its fixed cells. Everything else, unknown attributes, TH cells, THEAD and
// TBODY included, stays as it was.
QString rewriteTable(const EditedElement &table, const TableReading &before, const TableOptions &options,
                     const TableCells &cells);
