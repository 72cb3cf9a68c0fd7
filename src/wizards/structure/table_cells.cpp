/*
 * Keeps the cell records of the table being built, converts them to and from the cell editor's
 * values, and reads the dimension fields. The cells lie row by row in one vector, while callers
 * address them by column and row from 1.
 */
#include "wizards/structure/table_cells.h"

#include <QtGlobal>

TableCell storedCell(const CellEditorValues &editor)
{
    // The values are matched by position, so their order must follow the members of TableCell;
    // swapping two strings such as align and valign would still compile.
    return {editor.text, editor.backColor, editor.textColor, editor.align,
            editor.valign, editor.width,    editor.widthPercent, editor.backColorAsWritten};
}

CellEditorValues editorValuesFor(const TableCell &cell)
{
    CellEditorValues values;
    values.text = cell.CellText;
    values.backColor = cell.CellBackColor.value_or(SwatchGrey);
    values.textColor = cell.CellTextColor.value_or(0);
    values.align = cell.CellAlign;
    values.valign = cell.CellVAlign;
    values.width = cell.CellWidth;
    values.widthPercent = cell.CellWidthPercent;
    values.backColorAsWritten = cell.CellBackColorAsWritten;
    return values;
}

// Sizes below 1 become 1, so there is always at least one cell.
TableCells::TableCells(int columns, int rows)
    : m_columns(qMax(columns, 1)), m_rows(qMax(rows, 1)), m_cells(qsizetype(m_columns) * m_rows)
{
}

int TableCells::indexOf(int column, int row) const
{
    Q_ASSERT(column >= 1 && column <= m_columns && row >= 1 && row <= m_rows);
    // With 3 columns, column 2 of row 2 is (2 - 1) * 3 + (2 - 1) = 4.
    return (row - 1) * m_columns + (column - 1);
}

TableCell &TableCells::at(int column, int row) { return m_cells[indexOf(column, row)]; }

const TableCell &TableCells::at(int column, int row) const { return m_cells.at(indexOf(column, row)); }

TableCells resizedCells(const TableCells &cells, int columns, int rows)
{
    TableCells resized(columns, rows);
    for (int row = 1; row <= qMin(rows, cells.rows()); ++row)
        for (int column = 1; column <= qMin(columns, cells.columns()); ++column)
            resized.at(column, row) = cells.at(column, row);
    return resized;
}

namespace {

// The number the leading digits of `field` spell, or MaxTableDimension + 1 for any above it.
int leadingNumber(const QString &field)
{
    int value = 0;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        // Stopping here keeps a long digit string from overflowing int: "99999999999" returns 201
        // at its third digit.
        if (value > MaxTableDimension)
            return MaxTableDimension + 1;
    }
    return value;
}

} // namespace

// "12px" gives 12, an empty field or "-5" reads as 0 and gives 1, and "250" reads as 201 and gives
// 200.
int tableDimension(const QString &field) { return qBound(1, leadingNumber(field), MaxTableDimension); }

bool tableDimensionCut(const QString &field) { return leadingNumber(field) > MaxTableDimension; }
