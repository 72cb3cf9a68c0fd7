#pragma once

#include "tags/colours.h"

#include <QString>
#include <QVector>

#include <optional>

// One cell of the table being built, as the cell editor last stored it. A cell never stored has
// empty texts, no colours and no percentage.
struct TableCell {
    QString CellText;
    std::optional<ColorRef> CellBackColor; // present once the cell has been stored
    std::optional<ColorRef> CellTextColor; // present once the cell has been stored
    QString CellAlign;                     // "", "LEFT", "CENTER" or "RIGHT"
    QString CellVAlign;                    // "", "TOP", "MIDDLE" or "BOTTOM"
    QString CellWidth;                     // digits as typed, or empty
    bool CellWidthPercent = false;
    QString CellBackColorAsWritten;        // a BGCOLOR of the page that is not "#RRGGBB", kept

    friend bool operator==(const TableCell &, const TableCell &) = default;
};

// What the cell editor shows: the text box with its background and text colours, the two
// alignment lists, the width and its "%" box.
struct CellEditorValues {
    QString text;
    ColorRef backColor = SwatchGrey;
    ColorRef textColor = 0;
    QString align;
    QString valign;
    QString width;
    bool widthPercent = false;
    QString backColorAsWritten; // a background of the page kept as written until one is chosen

    friend bool operator==(const CellEditorValues &, const CellEditorValues &) = default;
};

// The record the editor's values make (StoreCellEditor): both colours are present from then on,
// even when the user chose none.
TableCell storedCell(const CellEditorValues &editor);
// The editor's values for a cell (LoadCellEditor): a colour the cell lacks gives the editor's
// default, so a cell never stored shows an empty text in black on grey.
CellEditorValues editorValuesFor(const TableCell &cell);

// The cells of the table: columns 1..columns() and rows 1..rows(), every cell empty at first.
class TableCells {
public:
    explicit TableCells(int columns = 1, int rows = 1);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // Column and row count from 1; both must be inside the table.
    TableCell &at(int column, int row);
    const TableCell &at(int column, int row) const;

private:
    int indexOf(int column, int row) const;

    int m_columns;
    int m_rows;
    QVector<TableCell> m_cells;
};

// `cells` at a new size: the cells both sizes share keep their records, new ones are empty.
TableCells resizedCells(const TableCells &cells, int columns, int rows);

// The most rows, and the most columns, the construction grid is given.
inline constexpr int MaxTableDimension = 200;

// The number of rows or columns that the text of a dimension field gives: the number its leading
// digits spell, where nothing or 0 counts as 1 and anything above MaxTableDimension (however
// many digits) as MaxTableDimension.
int tableDimension(const QString &field);
// Whether the field's number is above MaxTableDimension, so tableDimension cuts it down.
bool tableDimensionCut(const QString &field);
