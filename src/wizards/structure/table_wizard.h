#pragma once

#include "wizards/structure/table_cells.h"
#include "wizards/structure/table_html.h"
#include "wizards/structure/table_reading.h"
#include "wizards/wizard_dialog.h"

class DropDownCombo;
class GridTextModel;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

// frmtabella "Autocostruzione tabella": the table-wide options on a first tab; on the second a
// grid of the cells and a cell editor for the current one. Showing the second tab fixes the
// dimensions for good. OK inserts the TABLE fragment, of the typed size with empty cells when
// the grid was never shown.
// Filled from a table of the page, it starts from that table's options, size and cells; a size
// made smaller loses cells only once the user agrees, and OK gives the table rewritten. A table
// with spanned cells keeps its size; the grid shows each spanned cell as one, which the cell
// editor shows but does not edit.
class TableWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit TableWizard(Workspace &workspace, QWidget *parent = nullptr);

    static QStringList editedTags() { return {QStringLiteral("table")}; }
    // Shows `table`; when it cannot, changes nothing and answers why.
    QString fillFrom(const EditedElement &table);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *optionsTab();
    QWidget *constructionTab();
    void onTabChanged(int index);
    // False when the user would rather not lose the cells a smaller size leaves out.
    bool startConstruction();
    void showAllCellTexts();
    void ChangeCell(const QModelIndex &current);
    void StoreCellEditor();
    void LoadCellEditor(int column, int row);
    CellEditorValues cellEditor() const;
    // A colour of the page kept as written (a name) stays until a colour is chosen.
    void setCellColours(ColorRef back, ColorRef text, const QString &backAsWritten = QString());
    void setTableColour(ColorRef colour, const QString &asWritten = QString());
    // Whether the slot is a fixed cell of the table being edited.
    bool isFixed(int column, int row) const;
    void chooseTableColour();
    void chooseCellBackColour();
    void chooseCellTextColour();
    void echoCellText();
    // `prefix` followed by the grid's current row, " e colonna " and its current column.
    QString namingCurrentCell(const QString &prefix) const;
    TableOptions options() const;
    void onOk() override;

    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_rowCount = nullptr;
    QLineEdit *m_columnCount = nullptr;
    QLineEdit *m_tableWidth = nullptr;
    QCheckBox *m_tableWidthRelative = nullptr;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_border = nullptr;
    QLineEdit *m_tableColourSwatch = nullptr;
    QLineEdit *m_padding = nullptr;
    DropDownCombo *m_tableAlign = nullptr;
    QLineEdit *m_spacing = nullptr;
    QCheckBox *m_noWrap = nullptr;
    QTableView *m_grid = nullptr;
    GridTextModel *m_gridTexts = nullptr;
    QGroupBox *m_cellFrame = nullptr;
    QPlainTextEdit *m_cellText = nullptr;
    DropDownCombo *m_cellAlign = nullptr;
    DropDownCombo *m_cellValign = nullptr;
    QLineEdit *m_cellWidth = nullptr;
    QCheckBox *m_cellWidthRelative = nullptr;

    TableCells m_cells;
    int m_currentColumn = 1; // CurrentCell
    int m_currentRow = 1;
    ColorRef m_tableColour = SwatchGrey;
    ColorRef m_cellBackColour = SwatchGrey;
    ColorRef m_cellTextColour = 0;
    QString m_tableColourAsWritten;
    QString m_cellBackColourAsWritten;
    bool m_constructing = false; // the construction tab has been shown
    bool m_sizingGrid = false;   // the grid's current cell moves while it takes its size
    std::optional<EditedElement> m_edited; // the table of the page being edited, if any
    std::optional<TableReading> m_reading; // what was read from it
};
