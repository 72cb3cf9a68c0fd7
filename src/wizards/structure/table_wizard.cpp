/*
 * Runs the table wizard: one tab for the table's options, and one with a grid and an editor for
 * the current cell. For a table already on the page, fillFrom first reads it into the fields and
 * m_cells. startConstruction then settles the size once and sizes m_cells and the grid alike; from
 * there ChangeCell stores the editor into the cell being left and loads the next one. The grid
 * model shows texts only, while m_cells holds the values that count, so the editor has to be
 * stored before m_cells is used, as onOk does before it builds or rewrites the markup.
 */
#include "wizards/structure/table_wizard.h"

#include "system/choose_color.h"
#include "widgets/dialog_kit.h"
#include "system/message_service.h"
#include "system/platform_services.h"
#include "widgets/plain_text_box.h"
#include "widgets/text_box_text.h"
#include "wizards/digits_only.h"
#include "wizards/drop_down_combo.h"
#include "wizards/kept_colour.h"
#include "wizards/structure/grid_text_model.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// In pixels; the table's colour swatch uses it too.
const int numberFieldWidth = 56;

// A caption that names the field beside it.
QLabel *label(const char *name, const QString &caption, QWidget *parent, QWidget *field)
{
    return captioning(named(new QLabel(caption, parent), QLatin1String(name)), field);
}

// The object name given here is also the name under which the constructor's setHelp list refers to
// the field.
QLineEdit *numberField(const char *name, const QString &text, QWidget *parent)
{
    auto *field = named(new QLineEdit(text, parent), QLatin1String(name));
    field->setMaximumWidth(numberFieldWidth);
    makeDigitsOnly(field);
    return field;
}

DropDownCombo *alignmentList(const char *name, const QStringList &items, QWidget *parent)
{
    auto *list = named(new DropDownCombo(parent), QLatin1String(name));
    list->setEditable(false);
    list->setRefuseTyping(true);
    list->addItems(items);
    // Adding items to an empty combo box makes the first one current, so the choice is cleared
    // afterwards. The list then starts with no alignment chosen instead of LEFT or TOP.
    list->setCurrentIndex(-1);
    return list;
}

// The note beside a dimension field, shown while the field's number is above the most the grid
// takes, which is then what counts. The field's description says the same to assistive
// technology, which is told as it changes.
QLabel *maximumNote(const char *name, QLineEdit *field, QWidget *parent)
{
    const QString text = QStringLiteral("Massimo %1").arg(MaxTableDimension);
    auto *note = named(new QLabel(text, parent), QLatin1String(name));
    QSizePolicy policy = note->sizePolicy();
    policy.setRetainSizeWhenHidden(true); // the dialog keeps one size: the note's room is kept for it
    note->setSizePolicy(policy);
    note->hide();
    QObject::connect(field, &QLineEdit::textChanged, note, [note, field, text](const QString &typed) {
        const bool cut = tableDimensionCut(typed);
        note->setVisible(cut);
        if (const QString description = cut ? text : QString(); field->accessibleDescription() != description)
            field->setAccessibleDescription(description); // told to a screen reader, so only when it changes
    });
    return note;
}

// The grid's lines halfway between the cells' ground and their text, so that they read on dark
// palettes as on light ones; everything else is the application's style.
class GridLinesFromPalette : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        // Without a widget there is no palette to take the two colours from, so that case goes to
        // the base style along with the other hints.
        if (hint != SH_Table_GridLineColor || !widget)
            return QProxyStyle::styleHint(hint, option, widget, returned);
        const QColor ground = widget->palette().color(QPalette::Base);
        const QColor ink = widget->palette().color(QPalette::Text);
        // The style hint is returned as an int holding an RGB value. White ground (255) with black
        // text (0) gives 127 for each channel, and so does black ground with white text.
        return int(qRgb((ground.red() + ink.red()) / 2, (ground.green() + ink.green()) / 2,
                        (ground.blue() + ink.blue()) / 2));
    }
};

// Column first, then row, the order TableCells::at takes them in too.
QString editorCaption(int column, int row)
{
    return QStringLiteral("Elemento Col: %1 Riga: %2").arg(column).arg(row);
}

} // namespace

// Builds both tabs before anything refers to their widgets, then connects, lays out and registers
// the help lines. The wizard opens as for a new table; for one of the page, fillFrom overwrites
// the starting values afterwards.
TableWizard::TableWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmtabella"), QStringLiteral("Autocostruzione tabella"), parent)
{
    m_tabs = named(new QTabWidget(this), QStringLiteral("tblTable"));
    m_tabs->addTab(optionsTab(), QStringLiteral("Opzioni tabella"));
    m_tabs->addTab(constructionTab(), QStringLiteral("&Costruzione Tabella"));
    m_tabs->setCurrentIndex(0);
    // Connected after both pages are in and the first is current, so filling the tab control does
    // not reach onTabChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TableWizard::onTabChanged);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(okCancelRow(QStringLiteral("Command4(0)"), QStringLiteral("Command4(1)")));

    // Returns a function instead of a finished text, so that row and column are looked up when the
    // help line is shown and not when the dialog is built. The prefix is kept as a pointer, which
    // holds because the callers pass string literals.
    const auto naming = [this](const char *prefix) {
        return [this, prefix] { return namingCurrentCell(QLatin1String(prefix)); };
    };
    const auto pointer = HelpEvent::PointerOver;
    const auto list = HelpEvent::ListOpened;
    // Each entry is tied to a widget by its object name, so a widget renamed in optionsTab or
    // constructionTab has to be renamed here too. Entries with an empty text and a function name
    // the current cell; the alignment lists show their line on opening and not under the pointer.
    setHelp({{QStringLiteral("txtRighe"), QStringLiteral("Inserisci il numero di righe della tabella")},
             {QStringLiteral("txtColonne"), QStringLiteral("Inserisci il numero di colonne della tabella")},
             {QStringLiteral("Larghezza"), QStringLiteral("Inserisci la largezza della tabella")},
             {QStringLiteral("Relativa"),
              QStringLiteral("Attivare questa opzione per esprimere la larghezza in precentuale")},
             {QStringLiteral("Titolo"), QStringLiteral("Inserire il titolo della tabella")},
             {QStringLiteral("Bordo"), QStringLiteral("Digita l'altezza del bordo in pixels")},
             {QStringLiteral("Command1"), QStringLiteral("Scegli il colore di sfondo della tabella")},
             {QStringLiteral("Padding"), QStringLiteral("Digita la distanza tra testo e bordo in pixels")},
             {QStringLiteral("Spacing"), QStringLiteral("Digita lo spessore del bordo")},
             {QStringLiteral("Wrap"), QStringLiteral("Attivare questa opzione per adattare la tabella al testo")},
             {QStringLiteral("lsttbAlign"), QStringLiteral("Seleziona l'allineamento della tabella"), list},
             {QStringLiteral("grdTabella"), QStringLiteral("Selezionare la cella da elaborare")},
             {QStringLiteral("txtTesto"), QString(), pointer, naming("Digita il testo contenuto in riga ")},
             {QStringLiteral("Command3"), QString(), pointer, naming("Colore del testo della cella in riga ")},
             {QStringLiteral("Command2"), QString(), pointer, naming("Colore di sfondo della cella in riga ")},
             {QStringLiteral("txtCellWidth"), QString(), pointer,
              naming("Digita la larghezza in pixels della cella in riga ")},
             {QStringLiteral("chkCellRel"),
              QStringLiteral("Selezionare questa opzione per esprimere la largezza in percentuale")},
             {QStringLiteral("lstAlign"), QString(), list,
              naming("Seleziona l'allineamento orizzontale della cella in riga ")},
             {QStringLiteral("lstValign"), QString(), list,
              naming("Seleziona l'allineamento verticale della cella in riga ")},
             // The tabbed control's own surface clears the line, as the dialog's does.
             {QStringLiteral("tblTable"), QString()}});
    m_rowCount->setFocus(); // the dimensions are typed first
    fixSizeAndPlace();
}

// Builds the first tab with the values of a new table: one row, one column, a border of 1 and a
// width in percent. options() reads these fields back, and fillFrom replaces their contents for a
// table of the page.
QWidget *TableWizard::optionsTab()
{
    // Made without a parent; the tab control takes ownership when the constructor adds the page.
    auto *page = new QWidget;

    auto *frame1 = named(new QGroupBox(QStringLiteral(" Dimensioni "), page), QStringLiteral("Frame1"));
    m_rowCount = numberField("txtRighe", QStringLiteral("1"), frame1);
    m_columnCount = numberField("txtColonne", QStringLiteral("1"), frame1);
    m_tableWidth = numberField("Larghezza", QString(), frame1);
    m_tableWidthRelative = spoken(named(new QCheckBox(QStringLiteral("%"), frame1), QStringLiteral("Relativa")),
                                  QStringLiteral("Larghezza in percentuale"));
    // The same state readTable gives for a table without a WIDTH.
    m_tableWidthRelative->setChecked(true);
    auto *dimensions = new QGridLayout(frame1);
    dimensions->addWidget(label("Label1", QStringLiteral("Righe"), frame1, m_rowCount), 0, 0);
    dimensions->addWidget(m_rowCount, 0, 1);
    dimensions->addWidget(maximumNote("lblMaxRighe", m_rowCount, frame1), 0, 2);
    dimensions->addWidget(label("Label2", QStringLiteral("Colonne"), frame1, m_columnCount), 1, 0);
    dimensions->addWidget(m_columnCount, 1, 1);
    dimensions->addWidget(maximumNote("lblMaxColonne", m_columnCount, frame1), 1, 2);
    dimensions->addWidget(label("Label3", QStringLiteral("Larghezza"), frame1, m_tableWidth), 2, 0);
    dimensions->addWidget(m_tableWidth, 2, 1);
    dimensions->addWidget(m_tableWidthRelative, 2, 2);
    // The empty row below takes the spare height and keeps the three fields together at the top.
    dimensions->setRowStretch(3, 1);

    auto *frame2 = named(new QGroupBox(QStringLiteral(" Opzioni "), page), QStringLiteral("Frame2"));
    m_caption = named(new QLineEdit(frame2), QStringLiteral("Titolo"));
    m_border = numberField("Bordo", QStringLiteral("1"), frame2);
    auto *tableColourButton = named(new QPushButton(QStringLiteral("Colore >>"), frame2), QStringLiteral("Command1"));
    m_tableColourSwatch = spoken(named(new QLineEdit(frame2), QStringLiteral("Colore")), QStringLiteral("Colore della tabella"));
    // The line edit serves only to show a colour: nothing can be typed in it, and Tab passes it
    // by.
    m_tableColourSwatch->setReadOnly(true);
    m_tableColourSwatch->setFocusPolicy(Qt::NoFocus);
    m_tableColourSwatch->setMaximumWidth(numberFieldWidth);
    // Sets the stored colour and paints the swatch in one go, so the swatch has to exist by now.
    setTableColour(SwatchGrey);
    m_padding = numberField("Padding", QString(), frame2);
    m_tableAlign = alignmentList("lsttbAlign", {QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("TOP")},
                                 frame2);
    m_spacing = numberField("Spacing", QString(), frame2);
    m_noWrap = named(new QCheckBox(QStringLiteral("Impedisci Wrapping"), frame2), QStringLiteral("Wrap"));
    auto *optionsGrid = new QGridLayout(frame2);
    optionsGrid->addWidget(label("Label4", QStringLiteral("Titolo"), frame2, m_caption), 0, 0);
    optionsGrid->addWidget(m_caption, 0, 1, 1, 4);
    optionsGrid->addWidget(label("Label5", QStringLiteral("Spessore Bordo"), frame2, m_border), 1, 0);
    optionsGrid->addWidget(m_border, 1, 1);
    optionsGrid->addWidget(tableColourButton, 1, 3);
    optionsGrid->addWidget(m_tableColourSwatch, 1, 4);
    optionsGrid->addWidget(label("Label6", QStringLiteral("Distanza Testo/Cella"), frame2, m_padding), 2, 0);
    optionsGrid->addWidget(m_padding, 2, 1);
    optionsGrid->addWidget(label("Label12", QStringLiteral("Allineamento"), frame2, m_tableAlign), 2, 3);
    optionsGrid->addWidget(m_tableAlign, 2, 4);
    optionsGrid->addWidget(label("Label7", QStringLiteral("Distanza Cella/Cella"), frame2, m_spacing), 3, 0);
    optionsGrid->addWidget(m_spacing, 3, 1);
    optionsGrid->addWidget(m_noWrap, 3, 3, 1, 2);
    // Column 2 holds no widget; it is the gap between the number fields on the left and the colour
    // and alignment on the right.
    optionsGrid->setColumnMinimumWidth(2, 16);
    optionsGrid->setRowStretch(4, 1);

    connect(tableColourButton, &QPushButton::clicked, this, &TableWizard::chooseTableColour);

    auto *layout = new QHBoxLayout(page);
    layout->addWidget(frame1);
    layout->addWidget(frame2, 1);
    return page;
}

// Builds the second tab: the grid above, the editor of the current cell below. The grid is for
// choosing a cell and showing the texts; typing happens in the editor, and echoCellText copies it
// up. The page is complete before the size is known, and startConstruction sizes the grid when the
// tab is first needed.
QWidget *TableWizard::constructionTab()
{
    auto *page = new QWidget;

    m_gridTexts = new GridTextModel(this);
    m_grid = spoken(named(new QTableView(page), QStringLiteral("grdTabella")), QStringLiteral("Celle della tabella"));
    m_grid->setModel(m_gridTexts);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells are not edited in place: a text typed straight into the grid would not reach the
    // editor, and it is the editor that StoreCellEditor reads.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next field instead of stepping through the cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
    m_grid->setCornerButtonEnabled(false);
    // The header row and column are fixed, blank cells: they neither select nor resize.
    for (QHeaderView *header : {m_grid->horizontalHeader(), m_grid->verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    // QWidget::setStyle does not take ownership, so the style is made a child of the grid and goes
    // away with it.
    auto *lines = new GridLinesFromPalette;
    lines->setParent(m_grid);
    m_grid->setStyle(lines);
    m_grid->horizontalHeader()->setDefaultSectionSize(72);
    m_grid->verticalHeader()->setFixedWidth(24);
    m_grid->setMinimumSize(520, 170);
    m_sizingGrid = true;
    m_grid->setCurrentIndex(m_gridTexts->index(0, 0));
    m_sizingGrid = false;
    // The selection model belongs to the model set above. Setting another model on the grid would
    // bring a new selection model, and this connection would have to be made again.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TableWizard::ChangeCell);

    m_cellFrame = named(new QGroupBox(editorCaption(1, 1), page), QStringLiteral("Frame3"));
    m_cellText = named(new PlainTextBox(m_cellFrame), QStringLiteral("txtTesto"));
    m_cellText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cellText->setTabChangesFocus(true); // a cell's text holds no tab; Tab goes on to the next field
    m_cellText->setMinimumWidth(220);
    // Lets eventFilter see the keys before the text box does.
    m_cellText->installEventFilter(this);
    m_cellAlign = alignmentList("lstAlign", {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")},
                               m_cellFrame);
    m_cellValign = alignmentList("lstValign", {QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM")},
                                m_cellFrame);
    m_cellWidth = numberField("txtCellWidth", QString(), m_cellFrame);
    m_cellWidthRelative = spoken(named(new QCheckBox(QStringLiteral("%"), m_cellFrame), QStringLiteral("chkCellRel")),
                                 QStringLiteral("Larghezza cella in percentuale"));
    auto *cellTextColourButton = named(new QPushButton(QStringLiteral("<< Colore del Testo"), m_cellFrame),
                                       QStringLiteral("Command3"));
    auto *cellBackColourButton = named(new QPushButton(QStringLiteral("<< Colore Di Sfondo "), m_cellFrame),
                                       QStringLiteral("Command2"));
    // The button's text ends in a space, which the spoken name leaves out.
    spoken(cellBackColourButton, cellBackColourButton->text().trimmed());
    // Colours m_cellText itself, so it has to come after the text box is made.
    setCellColours(SwatchGrey, 0);

    auto *width = new QHBoxLayout;
    width->addWidget(m_cellWidth);
    width->addWidget(m_cellWidthRelative);
    width->addStretch();
    auto *colourButtons = new QHBoxLayout;
    colourButtons->addWidget(cellTextColourButton);
    colourButtons->addWidget(cellBackColourButton);
    auto *editor = new QGridLayout(m_cellFrame);
    editor->addWidget(label("Label8", QStringLiteral("Testo"), m_cellFrame, m_cellText), 0, 0);
    // Spans the four rows that the alignments, the width and the colour buttons take up beside it.
    editor->addWidget(m_cellText, 1, 0, 4, 1);
    editor->addWidget(label("Label9", QStringLiteral("Allineamento Orizzontale"), m_cellFrame, m_cellAlign), 1, 1);
    editor->addWidget(m_cellAlign, 1, 2);
    editor->addWidget(label("Label10", QStringLiteral("Allineamento Verticale"), m_cellFrame, m_cellValign), 2, 1);
    editor->addWidget(m_cellValign, 2, 2);
    editor->addWidget(label("Label11", QStringLiteral("Larghezza Cella"), m_cellFrame, m_cellWidth), 3, 1);
    editor->addLayout(width, 3, 2);
    editor->addLayout(colourButtons, 4, 1, 1, 2);
    editor->setColumnStretch(0, 1);

    // Fires for setPlainText too, so loading a cell into the editor also writes its text to the
    // grid.
    connect(m_cellText, &QPlainTextEdit::textChanged, this, &TableWizard::echoCellText);
    connect(cellBackColourButton, &QPushButton::clicked, this, &TableWizard::chooseCellBackColour);
    connect(cellTextColourButton, &QPushButton::clicked, this, &TableWizard::chooseCellTextColour);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_cellFrame);
    return page;
}

// Returns the reason when the table cannot be read, with the dialog left as it was, and an empty
// string on success. The options go straight into their fields; the cells wait in m_cells until
// startConstruction puts them in the grid.
QString TableWizard::fillFrom(const EditedElement &table)
{
    const ElementReading<TableReading> reading = readTable(table);
    if (!reading.fields)
        return reading.refusal;
    const TableOptions &options = reading.fields->options;
    m_rowCount->setText(QString::number(reading.fields->cells.rows()));
    m_columnCount->setText(QString::number(reading.fields->cells.columns()));
    m_tableWidth->setText(options.width);
    m_tableWidthRelative->setChecked(options.widthPercent);
    m_caption->setText(options.title);
    m_border->setText(options.border);
    setTableColour(options.colour, options.colourAsWritten);
    m_padding->setText(options.padding);
    m_tableAlign->showChoice(options.align);
    m_spacing->setText(options.spacing);
    m_noWrap->setChecked(options.noWrap);
    // A table with fixed cells keeps its shape, and so its size.
    const bool fixedShape = !reading.fields->fixedCells.isEmpty();
    // With the size fields locked, the dimensions read in startConstruction are those of the table
    // itself, and the spans set there fit the grid.
    m_rowCount->setReadOnly(fixedShape);
    m_columnCount->setReadOnly(fixedShape);
    m_cells = reading.fields->cells;
    // m_edited and m_reading are set together: onOk asks for the first and then uses both, and
    // rewriteTable needs the element and the reading to belong to each other.
    m_edited = table;
    m_reading = reading.fields;
    return QString();
}

void TableWizard::onTabChanged(int index)
{
    // Index 1 is the construction tab, by the order the constructor adds them. Coming back to it
    // later does not start over, which would lose what was typed.
    if (index == 1 && !m_constructing)
        startConstruction();
}

// The dimensions are read once, when the construction tab is first shown; the options tab is
// closed from then on, so they cannot change under the grid.
bool TableWizard::startConstruction()
{
    // A number above the maximum comes back cut to it, as the note beside the field says.
    const int columns = tableDimension(m_columnCount->text());
    const int rows = tableDimension(m_rowCount->text());
    // m_cells still has the size read from the page here. With 3 rows read and 2 typed, 2 < 3
    // brings the question up; a new table has no cells to lose and is not asked about.
    if (m_reading && (columns < m_cells.columns() || rows < m_cells.rows())) {
        const MessageAnswer answer = workspace().services().messages.show(
            this, QStringLiteral("Le celle oltre la nuova dimensione andranno perse. Continuo?"), QString(),
            MessageButtons::YesNo, MessageIcon::Warning);
        if (answer != MessageAnswer::Yes) {
            // m_constructing is still false, so the next try asks again with whatever size is
            // typed by then. The false tells onOk to leave the dialog open.
            m_tabs->setCurrentIndex(0);
            return false;
        }
    }
    // Has to be set before the options tab is disabled. When onOk gets here that tab may still be
    // the current one, and Qt then moves to the other tab; onTabChanged would start the
    // construction a second time if the flag were not up.
    m_constructing = true;
    m_tabs->setTabEnabled(0, false);
    // Writes back the numbers that count, which may differ from those typed.
    m_columnCount->setText(QString::number(columns));
    m_rowCount->setText(QString::number(rows));
    // A table of the page keeps the cells that its new size still holds.
    m_cells = m_reading ? resizedCells(m_cells, columns, rows) : TableCells(columns, rows);
    // The grid keeps (1, 1) current, as the editor does.
    m_sizingGrid = true;
    // A change of the current cell during the resizing would reach ChangeCell, which would store
    // the still empty editor over a cell of m_cells. m_sizingGrid holds it off.
    m_gridTexts->resizeBlank(columns, rows);
    m_grid->setCurrentIndex(m_gridTexts->index(0, 0));
    m_sizingGrid = false;
    if (m_reading) {
        // Gaps are fixed cells too, but of one slot, and need no span. setSpan counts from 0 and
        // takes the row first: a fixed cell at column 2, row 1 with 2 columns and 1 row becomes
        // setSpan(0, 1, 1, 2).
        for (const FixedCell &fixed : m_reading->fixedCells)
            if (fixed.columns > 1 || fixed.rows > 1)
                m_grid->setSpan(fixed.row - 1, fixed.column - 1, fixed.rows, fixed.columns);
        showAllCellTexts();
        // Loads without storing first, because the editor holds nothing of this table yet.
        LoadCellEditor(m_currentColumn, m_currentRow);
    }
    // Gives the current grid cell the editor's text, for a new table as well.
    echoCellText();
    return true;
}

void TableWizard::showAllCellTexts()
{
    // m_cells counts from 1 and the model from 0, hence the - 1 on both.
    for (int row = 1; row <= m_cells.rows(); ++row)
        for (int column = 1; column <= m_cells.columns(); ++column)
            m_gridTexts->setText(m_gridTexts->index(row - 1, column - 1), m_cells.at(column, row).CellText);
}

// Moves the editor from one cell to another. When this runs the grid already stands on the new
// cell, while m_currentColumn and m_currentRow still name the old one.
void TableWizard::ChangeCell(const QModelIndex &current)
{
    if (m_sizingGrid || !current.isValid())
        return;
    const int column = current.column() + 1;
    const int row = current.row() + 1;
    // The caption changes at every step. A frame of fixed size keeps that change from laying the
    // whole dialog out again, which on a large grid costs more than the step itself.
    if (m_cellFrame->isVisible() && m_cellFrame->minimumSize() != m_cellFrame->maximumSize())
        m_cellFrame->setFixedSize(m_cellFrame->size());
    m_cellFrame->setTitle(editorCaption(column, row));
    // The order matters: StoreCellEditor writes to the cell m_currentColumn and m_currentRow name,
    // so these may change only after it. Going from column 2 to column 3 stores into 2, loads 3
    // and then makes 3 current; changing them first would put the text of 2 into 3.
    StoreCellEditor();
    LoadCellEditor(column, row);
    m_currentColumn = column;
    m_currentRow = row;
}

// Takes the editor's state as it stands, without touching m_cells. The colours come from members,
// as the text box merely displays them.
CellEditorValues TableWizard::cellEditor() const
{
    CellEditorValues values;
    values.text = textAsTyped(*m_cellText);
    values.backColor = m_cellBackColour;
    values.textColor = m_cellTextColour;
    values.align = m_cellAlign->currentText();
    values.valign = m_cellValign->currentText();
    values.width = m_cellWidth->text();
    values.widthPercent = m_cellWidthRelative->isChecked();
    values.backColorAsWritten = m_cellBackColourAsWritten;
    return values;
}

// A new table has no reading, and so no fixed cells.
bool TableWizard::isFixed(int column, int row) const { return m_reading && isFixedCell(*m_reading, column, row); }

void TableWizard::StoreCellEditor()
{
    // A fixed cell keeps the values it was read with, since its editor is disabled and only shows
    // them.
    if (!isFixed(m_currentColumn, m_currentRow))
        m_cells.at(m_currentColumn, m_currentRow) = storedCell(cellEditor());
}

// Fills the editor from m_cells. Setting the text echoes it to the grid's current cell, so the
// grid has to stand on this cell already; ChangeCell and startConstruction both see to that. The
// current column and row are left to the caller.
void TableWizard::LoadCellEditor(int column, int row)
{
    const CellEditorValues values = editorValuesFor(m_cells.at(column, row));
    // A fixed cell is shown, not edited.
    m_cellFrame->setEnabled(!isFixed(column, row));
    m_cellText->setPlainText(values.text);
    setCellColours(values.backColor, values.textColor, values.backColorAsWritten);
    m_cellAlign->showChoice(values.align);
    m_cellValign->showChoice(values.valign);
    m_cellWidth->setText(values.width);
    m_cellWidthRelative->setChecked(values.widthPercent);
}

// Keeps the two colours and the background's original wording in members for cellEditor, and shows
// them on the text box: the background as the palette's Base, the text colour as its Text.
void TableWizard::setCellColours(ColorRef back, ColorRef text, const QString &backAsWritten)
{
    m_cellBackColour = back;
    m_cellTextColour = text;
    m_cellBackColourAsWritten = backAsWritten;
    QPalette palette = m_cellText->palette();
    palette.setColor(QPalette::Base, swatchShade(back, backAsWritten));
    palette.setColor(QPalette::Text, qColorOf(text));
    m_cellText->setPalette(palette);
}

// The one place that changes the table's colour, so that the members options() reads and the
// swatch on show stay in step.
void TableWizard::setTableColour(ColorRef colour, const QString &asWritten)
{
    m_tableColour = colour;
    m_tableColourAsWritten = asWritten;
    showSwatch(m_tableColourSwatch, colour, asWritten);
}

void TableWizard::chooseTableColour()
{
    // No colour comes back when the choice is given up, and the old one stays.
    if (const auto colour = ChooseColor(cmdImg(), QStringLiteral("Scegli colore"), swatchStartColour(m_tableColour)))
        setTableColour(*colour);
}

void TableWizard::chooseCellBackColour()
{
    if (const auto colour = ChooseColor(cmdImg(), QStringLiteral("Scegli Colore"), swatchStartColour(m_cellBackColour)))
        setCellColours(*colour, m_cellTextColour);
}

void TableWizard::chooseCellTextColour()
{
    if (const auto colour = ChooseColor(cmdImg(), QStringLiteral("Scegli Colore"), swatchStartColour(m_cellTextColour)))
        setCellColours(m_cellBackColour, *colour, m_cellBackColourAsWritten);
}

// Reaches the grid's display alone. The text enters m_cells when StoreCellEditor runs.
void TableWizard::echoCellText() { m_gridTexts->setText(m_grid->currentIndex(), textAsTyped(*m_cellText)); }

QString TableWizard::namingCurrentCell(const QString &prefix) const
{
    const QModelIndex current = m_grid->currentIndex();
    // The grid's current index counts from 0: row 1, column 2 there reads as "2 e colonna 3" after
    // the prefix. The stored position stands in when the grid has no current cell.
    const int row = current.isValid() ? current.row() + 1 : m_currentRow;
    const int column = current.isValid() ? current.column() + 1 : m_currentColumn;
    return prefix + QString::number(row) + QStringLiteral(" e colonna ") + QString::number(column);
}

bool TableWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cellText && event->type() == QEvent::KeyPress) {
        // key() leaves out the modifiers, so Shift+Enter is held back as well.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // Enter adds no line to a cell's text, and does not press OK either
    }
    return WizardDialog::eventFilter(watched, event);
}

// The counterpart of fillFrom. An option filled in there but not read back here would look like a
// change made by the user, and rewriteTable would write it to the page.
TableOptions TableWizard::options() const
{
    TableOptions options;
    options.border = m_border->text();
    options.width = m_tableWidth->text();
    options.widthPercent = m_tableWidthRelative->isChecked();
    options.align = m_tableAlign->currentText();
    options.title = m_caption->text();
    options.colour = m_tableColour;
    options.colourAsWritten = m_tableColourAsWritten;
    options.padding = m_padding->text();
    options.spacing = m_spacing->text();
    options.noWrap = m_noWrap->isChecked();
    return options;
}

// Settles the size if that is still to be done, stores the cell in the editor and hands over the
// markup. If the user declines to lose cells, nothing is inserted and the dialog stays open.
void TableWizard::onOk()
{
    // The rows and columns typed on the options tab count even if the grid was never shown.
    if (!m_constructing && !startConstruction())
        return;
    // The last cell worked on is still only in the editor, since ChangeCell stores a cell on
    // leaving it. This has to follow startConstruction, which gives m_cells its size.
    StoreCellEditor();
    // A table of the page is rewritten in its own source, where what did not change stays as
    // written; a new one is built whole.
    if (m_edited)
        acceptWith(Insertion::insert(rewriteTable(*m_edited, *m_reading, options(), m_cells)));
    else
        acceptWith(BuildTableHtml(options(), m_cells));
}
