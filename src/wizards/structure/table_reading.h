#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/structure/table_cells.h"
#include "wizards/structure/table_html.h"

// A TABLE already on the page as the table wizard shows it: the table-wide options and every
// cell. Rows are the TR elements of the table and of its THEAD, TBODY and TFOOT; cells are their
// TD and TH elements. A cell's content is its text, nested markup (a table too) included; a
// content that is exactly a FONT element with a colour "#RRGGBB" gives the cell's text colour.
struct TableReading {
    TableOptions options;
    TableCells cells;
};

// Refused, with the reason: a missing end tag of the table, a row or a cell; merged cells; rows
// of unequal length; more than MaxTableDimension rows or columns; an attribute value the wizard's
// fields cannot hold (a colour by name, ALIGN=CENTER on the table).
ElementReading<TableReading> ReadTable(const EditedElement &table);

// The table rewritten with `options` and `cells`, where `before` is what ReadTable gave: only the
// attributes and cell contents that changed are written anew; rows and cells beyond the new size
// go with the white space before them, new ones follow the last ones. Everything else, unknown
// attributes, TH cells, THEAD and TBODY included, stays as it was.
QString RewriteTable(const EditedElement &table, const TableReading &before, const TableOptions &options,
                     const TableCells &cells);
