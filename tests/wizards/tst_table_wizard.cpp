/*
 * Drives the table wizard through its widgets and checks the HTML, captions, help texts and
 * colours that come out. Nearly every test builds its own Fixture, so the cells and options of one
 * test cannot reach the next. The usual path is to type the dimensions, show the construction tab,
 * edit cells while moving about the grid, press OK and read dialog.result(). Answers for the
 * colour chooser have to be queued before the button that opens it is clicked. One test runs the
 * whole route from the main window instead, with the dialog opened by a key and its table landing
 * in a document.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "screen_reader.h"
#include "tags/colours.h"
#include "wizard_bench.h"
#include "wizards/structure/table_wizard.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

// Qt Test finds the tests through the private slots, so a test that is not declared here does not
// run. A slot ending in _data fills the rows for the slot of the same name without the ending,
// which then runs once per row.
class TestTableWizard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test, and a failure here stops the tests from running.
    // The checks on DescriptionChanged further down depend on this listener.
    void initTestCase() { QVERIFY(ScreenReader::listen()); }
    void opensOnTheOptionsWithTheDefaults();
    void constructionTabSizesTheGrid_data();
    void constructionTabSizesTheGrid();
    void optionsCannotBeReachedAgain();
    void captionFollowsTheCurrentCell();
    void walkStoresAndReloadsCells();
    void neverVisitedCellShowsTheDefaults();
    void textEchoesIntoTheGrid();
    void keysMoveTheCurrentCell();
    void coloursAndTheirTitles_data();
    void coloursAndTheirTitles();
    void okOnTheOptionsTabBuildsTheTypedSize_data();
    void okOnTheOptionsTabBuildsTheTypedSize();
    void cellTextKeepsEveryCharacter();
    void okStoresTheCellBeingEdited();
    void enterInTheCellTextAddsNoLine();
    void tabLeavesTheCellText();
    void aDimensionAboveTheMostSaysSo_data();
    void aDimensionAboveTheMostSaysSo();
    void enterInANumberFieldPressesOk();
    void lettersAreRefused_data();
    void lettersAreRefused();
    void fixedHelpTexts_data();
    void fixedHelpTexts();
    void helpNamesTheCurrentCell_data();
    void helpNamesTheCurrentCell();
    void tableLandsInThePage();
    void largestGridWalksToItsLastCell();
};

namespace {

// A shown wizard on its own bench, with helpers that address widgets by object name. Member order
// matters: the dialog is built from bench.workspace, so bench has to be constructed first and is
// destroyed last.
struct Fixture {
    WizardBench bench;
    ScriptedDialogs &dialogs = bench.dialogs;
    TableWizard dialog{bench.workspace};
    Fixture()
    {
        // Focus, visibility and mouse checks need a window that is really on screen, hence the
        // wait. qFatal ends the whole run, whereas a QVERIFY here would merely return from the
        // constructor and let the test go on.
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the table wizard did not show");
    }

    template <typename W>
    W *get(const char *name) { return control<W>(dialog, name); }
    QTableView *grid() { return get<QTableView>("grdTabella"); }
    QPlainTextEdit *text() { return get<QPlainTextEdit>("txtTesto"); }
    QString caption() { return get<QGroupBox>("Frame3")->title(); }

    // Fills in the dimensions and shows the construction tab.
    void construct(const QString &rows, const QString &columns)
    {
        // setText replaces the old value at once, without key events. The tab is then changed by a
        // real click, because it is the change of tab that reads the two fields and sizes the
        // grid.
        get<QLineEdit>("txtRighe")->setText(rows);
        get<QLineEdit>("txtColonne")->setText(columns);
        QTabBar *tabs = get<QTabWidget>("tblTable")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    }
    // Clicks the grid cell of table column `column` and row `row` (both from 1).
    void clickCell(int column, int row)
    {
        // The helpers take column first, as the caption does, while the model takes row first and
        // counts from 0. clickCell(2, 3) therefore becomes index(2, 1).
        const QModelIndex index = grid()->model()->index(row - 1, column - 1);
        // visualRect gives a place outside the viewport for a cell that is scrolled away, and the
        // click would miss it, so the cell is brought into view first.
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(index).center());
    }
    QString gridText(int column, int row)
    {
        return grid()->model()->index(row - 1, column - 1).data().toString();
    }
    // The cell's colours are read from the palette of the text box: Base is the background and
    // Text the ink.
    QColor textBack() { return text()->palette().color(QPalette::Base); }
    QColor textInk() { return text()->palette().color(QPalette::Text); }
    void ok() { get<QPushButton>("Command4(0)")->click(); }
};

// Help texts react to the pointer, so this sends a move to the middle of the widget. Moving again
// to the same place may not count as a new move; callers that repeat it go elsewhere in between.
void pointAt(QWidget *widget) { QTest::mouseMove(widget, widget->rect().center()); }

// Lines of the result end in CR LF. Without one, indexOf gives -1 and left(-1) returns the whole
// string.
QString firstLineOf(const QString &html) { return html.left(html.indexOf(QStringLiteral("\r\n"))); }

} // namespace

void TestTableWizard::opensOnTheOptionsWithTheDefaults()
{
    Fixture f;
    QCOMPARE(f.dialog.objectName(), QStringLiteral("frmtabella"));
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Autocostruzione tabella"));
    auto *tabs = f.get<QTabWidget>("tblTable");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Opzioni tabella"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Costruzione Tabella"));
    // Object name and opening text of each field. The border starts at 1, which is why the tables
    // expected below begin with BORDER=1 though no test typed it.
    const QList<std::pair<const char *, QString>> fields{{"txtRighe", "1"},  {"txtColonne", "1"}, {"Larghezza", ""},
                                                         {"Titolo", ""},     {"Bordo", "1"},      {"Padding", ""},
                                                         {"Spacing", ""},    {"txtCellWidth", ""}};
    for (const auto &[name, text] : fields)
        QCOMPARE(f.get<QLineEdit>(name)->text(), text);
    QVERIFY(f.get<QCheckBox>("Relativa")->isChecked());
    QVERIFY(!f.get<QCheckBox>("Wrap")->isChecked());
    QVERIFY(!f.get<QCheckBox>("chkCellRel")->isChecked());
    const QList<std::pair<const char *, QStringList>> lists{{"lsttbAlign", {"LEFT", "RIGHT", "TOP"}},
                                                            {"lstAlign", {"LEFT", "CENTER", "RIGHT"}},
                                                            {"lstValign", {"TOP", "MIDDLE", "BOTTOM"}}};
    for (const auto &[name, items] : lists) {
        auto *list = f.get<QComboBox>(name);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        QCOMPARE(texts, items);
        // The list has its three items but none is chosen, so the current text is empty. An
        // untouched list adds no ALIGN or VALIGN to the HTML.
        QCOMPARE(list->currentText(), QString());
    }
    // Grey stands for no colour chosen: the chooser opens without a start colour while it shows,
    // and a cell left grey gets no BGCOLOR.
    QCOMPARE(f.get<QLineEdit>("Colore")->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(f.textBack(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(f.textInk(), QColor(Qt::black));
    QCOMPARE(f.caption(), QStringLiteral("Elemento Col: 1 Riga: 1"));
    QCOMPARE(f.dialog.focusWidget(), f.get<QLineEdit>("txtRighe"));
    QCOMPARE(f.bench.help(), QString());
}

void TestTableWizard::constructionTabSizesTheGrid_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<int>("gridColumns");
    QTest::newRow("defaults: one cell") << "1" << "1" << 1 << 1;
    QTest::newRow("3 rows, 4 columns") << "3" << "4" << 3 << 4;
    // An empty field and a 0 both end as 1, so the grid has at least one cell whatever was typed.
    QTest::newRow("empty fields count as 1") << "" << "" << 1 << 1;
    QTest::newRow("0 counts as 1") << "0" << "2" << 1 << 2;
    // 99999999999 does not fit in 32 bits. It has to end at 200 like any other large number, not
    // wrap round or fall back to 1 because the conversion failed.
    QTest::newRow("above 200 held at 200") << "250" << "99999999999" << 200 << 200;
    QTest::newRow("leading zeros") << "007" << "200" << 7 << 200;
}

void TestTableWizard::constructionTabSizesTheGrid()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(int, gridRows);
    QFETCH(int, gridColumns);
    Fixture f;
    f.construct(rows, columns);
    QCOMPARE(f.get<QTabWidget>("tblTable")->currentIndex(), 1);
    // The table's cells, below a fixed header row and beside a fixed header column, both blank.
    QCOMPARE(f.grid()->model()->rowCount(), gridRows);
    QCOMPARE(f.grid()->model()->columnCount(), gridColumns);
    QVERIFY(f.grid()->horizontalHeader()->isVisible());
    QVERIFY(f.grid()->verticalHeader()->isVisible());
    QCOMPARE(f.grid()->model()->headerData(0, Qt::Horizontal).toString(), QString());
    QCOMPARE(f.grid()->model()->headerData(0, Qt::Vertical).toString(), QString());
    // The fields show the numbers used.
    QCOMPARE(f.get<QLineEdit>("txtRighe")->text(), QString::number(gridRows));
    QCOMPARE(f.get<QLineEdit>("txtColonne")->text(), QString::number(gridColumns));
    // The first cell is current as soon as the grid appears, so the other tests can type into the
    // cell text without clicking a cell first.
    QCOMPARE(f.grid()->currentIndex(), f.grid()->model()->index(0, 0));
    QCOMPARE(f.caption(), QStringLiteral("Elemento Col: 1 Riga: 1"));
}

void TestTableWizard::optionsCannotBeReachedAgain()
{
    Fixture f;
    f.construct(QStringLiteral("2"), QStringLiteral("2"));
    auto *tabs = f.get<QTabWidget>("tblTable");
    // Once the grid exists its size is fixed, and the way back is tried three ways: the tab's
    // enabled state, a click on it, and Ctrl+Tab, which would otherwise go round to the first tab.
    QVERIFY(!tabs->isTabEnabled(0));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(!f.get<QLineEdit>("txtRighe")->isVisible());
}

void TestTableWizard::captionFollowsTheCurrentCell()
{
    Fixture f;
    f.construct(QStringLiteral("3"), QStringLiteral("4"));
    // Column and row differ in both clicks, so a caption that swapped them would fail.
    f.clickCell(2, 3);
    QCOMPARE(f.caption(), QStringLiteral("Elemento Col: 2 Riga: 3"));
    f.clickCell(4, 1);
    QCOMPARE(f.caption(), QStringLiteral("Elemento Col: 4 Riga: 1"));
}

void TestTableWizard::walkStoresAndReloadsCells()
{
    Fixture f;
    f.construct(QStringLiteral("2"), QStringLiteral("2"));
    // Every property of cell (1, 1) gets a value other than its default, so each one that failed
    // to come back would show up in the checks after the return.
    QTest::keyClicks(f.text(), QStringLiteral("Uno"));
    f.get<QComboBox>("lstAlign")->setCurrentIndex(1);
    f.get<QComboBox>("lstValign")->setCurrentIndex(2);
    QTest::keyClicks(f.get<QLineEdit>("txtCellWidth"), QStringLiteral("40"));
    f.get<QCheckBox>("chkCellRel")->setChecked(true);
    // Chooser colours carry red in the lowest byte, the reverse of QColor's order: 0x0000FF comes
    // back as QColor(0xFF, 0, 0), pure red. The answer is queued first because click() runs the
    // chooser before it returns.
    f.dialogs.enqueueColor(0x0000FF);
    f.get<QPushButton>("Command2")->click();
    f.dialogs.enqueueColor(0xFFFFFF);
    f.get<QPushButton>("Command3")->click();

    // There is no button to save a cell. Leaving it for another one stores it, and coming back
    // loads it into the same controls.
    f.clickCell(2, 1);
    QTest::keyClicks(f.text(), QStringLiteral("Due"));
    f.clickCell(1, 1);

    QCOMPARE(f.text()->toPlainText(), QStringLiteral("Uno"));
    QCOMPARE(f.get<QComboBox>("lstAlign")->currentText(), QStringLiteral("CENTER"));
    QCOMPARE(f.get<QComboBox>("lstValign")->currentText(), QStringLiteral("BOTTOM"));
    QCOMPARE(f.get<QLineEdit>("txtCellWidth")->text(), QStringLiteral("40"));
    QVERIFY(f.get<QCheckBox>("chkCellRel")->isChecked());
    QCOMPARE(f.textBack(), QColor(0xFF, 0, 0));
    QCOMPARE(f.textInk(), QColor(0xFF, 0xFF, 0xFF));
    f.clickCell(2, 1);
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("Due"));
    // The grid shows the texts of the cells visited.
    QCOMPARE(f.gridText(1, 1), QStringLiteral("Uno"));
    QCOMPARE(f.gridText(2, 1), QStringLiteral("Due"));
}

void TestTableWizard::neverVisitedCellShowsTheDefaults()
{
    Fixture f;
    f.construct(QStringLiteral("2"), QStringLiteral("3"));
    // The first cell is filled in completely so that anything carried over to a cell not yet
    // visited can be told from a default.
    QTest::keyClicks(f.text(), QStringLiteral("x"));
    f.get<QComboBox>("lstAlign")->setCurrentIndex(0);
    f.get<QComboBox>("lstValign")->setCurrentIndex(0);
    QTest::keyClicks(f.get<QLineEdit>("txtCellWidth"), QStringLiteral("9"));
    f.get<QCheckBox>("chkCellRel")->setChecked(true);
    f.dialogs.enqueueColor(0x00FF00);
    f.get<QPushButton>("Command2")->click();
    f.dialogs.enqueueColor(0x0000FF);
    f.get<QPushButton>("Command3")->click();
    QCOMPARE(f.textBack(), QColor(0, 0xFF, 0));

    // Moving to a new cell has to reset text, both colours, both lists, the width and the check
    // box, since all cells share these controls.
    f.clickCell(3, 2);
    QCOMPARE(f.text()->toPlainText(), QString());
    QCOMPARE(f.textBack(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(f.textInk(), QColor(Qt::black));
    QCOMPARE(f.get<QComboBox>("lstAlign")->currentText(), QString());
    QCOMPARE(f.get<QComboBox>("lstValign")->currentText(), QString());
    QCOMPARE(f.get<QLineEdit>("txtCellWidth")->text(), QString());
    QVERIFY(!f.get<QCheckBox>("chkCellRel")->isChecked());
    QCOMPARE(f.gridText(3, 2), QString());
}

void TestTableWizard::textEchoesIntoTheGrid()
{
    Fixture f;
    f.construct(QStringLiteral("2"), QStringLiteral("2"));
    f.clickCell(2, 2);
    QTest::keyClicks(f.text(), QStringLiteral("ab"));
    // The grid follows each key while the cell is still being edited; it does not wait for the
    // cell to be left. The check on (1, 1) shows that the echo goes to the current cell alone.
    QCOMPARE(f.gridText(2, 2), QStringLiteral("ab"));
    QTest::keyClick(f.text(), Qt::Key_Backspace);
    QCOMPARE(f.gridText(2, 2), QStringLiteral("a"));
    QCOMPARE(f.gridText(1, 1), QString());
}

void TestTableWizard::keysMoveTheCurrentCell()
{
    Fixture f;
    f.construct(QStringLiteral("3"), QStringLiteral("3"));
    QTest::keyClicks(f.text(), QStringLiteral("Uno"));
    f.grid()->setFocus();
    // One step right and two down lead from (1, 1) over (2, 1) and (2, 2) to (2, 3). Each step is
    // a change of cell like a click, so it stores the text and loads the next cell's.
    QTest::keyClick(f.grid(), Qt::Key_Right);
    QTest::keyClick(f.grid(), Qt::Key_Down);
    QTest::keyClick(f.grid(), Qt::Key_Down);
    QCOMPARE(f.caption(), QStringLiteral("Elemento Col: 2 Riga: 3"));
    QCOMPARE(f.text()->toPlainText(), QString());
    // Ctrl+Home jumps back to the first cell in one move, and "Uno" must have survived the steps
    // taken by keyboard.
    QTest::keyClick(f.grid(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(f.caption(), QStringLiteral("Elemento Col: 1 Riga: 1"));
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("Uno"));
}

void TestTableWizard::coloursAndTheirTitles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("swatch"); // the control showing the colour
    QTest::addColumn<int>("role");
    QTest::addColumn<std::optional<quint32>>("opensOn"); // the first chooser's colour: grey is none
    // The titles differ in the capital of the second word, and the comparison is case sensitive,
    // so the two spellings must not be merged.
    QTest::newRow("table background") << "Command1" << "Scegli colore" << "Colore" << int(QPalette::Base)
                                      << std::optional<quint32>();
    QTest::newRow("cell background") << "Command2" << "Scegli Colore" << "txtTesto" << int(QPalette::Base)
                                     << std::optional<quint32>();
    // Black ink is a real colour and not an absent one, so this chooser opens on 0, unlike the two
    // grey backgrounds that pass an empty optional.
    QTest::newRow("cell text, black") << "Command3" << "Scegli Colore" << "txtTesto" << int(QPalette::Text)
                                      << std::optional<quint32>(0u);
}

void TestTableWizard::coloursAndTheirTitles()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, swatch);
    QFETCH(int, role);
    QFETCH(std::optional<quint32>, opensOn);
    Fixture f;
    // Command1 sits on the options tab; the other two buttons belong to a cell and need the
    // construction tab in front.
    if (button != QStringLiteral("Command1"))
        f.construct(QStringLiteral("1"), QStringLiteral("1"));
    QWidget *shown = f.dialog.findChild<QWidget *>(swatch);
    const QColor before = shown->palette().color(QPalette::ColorRole(role));
    auto *press = f.dialog.findChild<QPushButton *>(button);
    // By the byte order of the chooser, 0x336699 has red 0x99, green 0x66 and blue 0x33, which is
    // the QColor expected below.
    f.dialogs.enqueueColor(0x336699);
    press->click();
    QCOMPARE(f.dialogs.calls().last().settings.title, title);
    QCOMPARE(f.dialogs.calls().last().settings.startColor, opensOn);
    QCOMPARE(shown->palette().color(QPalette::ColorRole(role)), QColor(0x99, 0x66, 0x33));
    // The second opening is cancelled. It shows that the chooser starts from the colour picked
    // before, and that cancelling leaves that colour in place.
    f.dialogs.enqueueCancel();
    press->click();
    QCOMPARE(f.dialogs.calls().last().settings.startColor, std::optional<quint32>(0x336699u));
    QCOMPARE(shown->palette().color(QPalette::ColorRole(role)), QColor(0x99, 0x66, 0x33));
    // Makes sure the swatch did not already have the picked colour, in which case the checks above
    // would prove nothing.
    QVERIFY(before != QColor(0x99, 0x66, 0x33));
}

void TestTableWizard::okOnTheOptionsTabBuildsTheTypedSize_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("cells");
    // The last column is rows times columns, here 3 * 4 = 12, and is compared with the number of
    // empty cells in the HTML.
    QTest::newRow("3 x 4") << "3" << "4" << 12;
    QTest::newRow("2 x 1") << "2" << "1" << 2;
    QTest::newRow("the defaults") << "1" << "1" << 1;
}

// OK on the options tab gives what showing the grid and pressing OK at once gives.
void TestTableWizard::okOnTheOptionsTabBuildsTheTypedSize()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(int, cells);
    QString viaTheGrid;
    {
        // The block closes the first dialog and its bench before the second is made, so both runs
        // start from the same state. Only the text is carried out.
        Fixture f;
        f.get<QLineEdit>("Titolo")->setText(QStringLiteral("T"));
        f.construct(rows, columns);
        f.ok();
        viaTheGrid = f.dialog.result().text;
    }
    Fixture f;
    f.get<QLineEdit>("txtRighe")->setText(rows);
    f.get<QLineEdit>("txtColonne")->setText(columns);
    f.get<QLineEdit>("Titolo")->setText(QStringLiteral("T"));
    f.ok();
    QVERIFY(!f.dialog.isVisible());
    // The full insertion is compared, not just its size, so the two ways to OK cannot drift apart
    // in any tag or attribute.
    QCOMPARE(f.dialog.result(), Insertion::insert(viaTheGrid));
    QVERIFY(viaTheGrid.startsWith(QStringLiteral("<TABLE BORDER=1>\r\n<CAPTION>T</CAPTION>\r\n<TR>\r\n<TD></TD>\r\n")));
    // "<TR>" does not match the closing "</TR>", so the count equals the number of rows.
    QCOMPARE(viaTheGrid.count(QStringLiteral("<TR>")), rows.toInt());
    QCOMPARE(viaTheGrid.count(QStringLiteral("<TD></TD>\r\n")), cells);
}

// A no-break space or a line break pasted into a cell reaches the page as it was typed.
void TestTableWizard::cellTextKeepsEveryCharacter()
{
    Fixture f;
    f.construct(QStringLiteral("1"), QStringLiteral("2"));
    // The text is inserted directly because Enter adds no line in this box. QPlainTextEdit's
    // toPlainText() turns a no-break space into an ordinary one, so reading the cell that way
    // would fail here.
    f.text()->insertPlainText(QStringLiteral("a\u00A0b\nc"));
    // Going to the next cell and back sends the text through storing and reloading before OK, so
    // the characters have to survive both. The "\n" leaves as CR LF in the HTML.
    f.clickCell(2, 1);
    f.clickCell(1, 1);
    f.ok();
    QCOMPARE(f.dialog.result(), Insertion::insert(QStringLiteral("<TABLE BORDER=1>\r\n<TR>\r\n<TD>a\u00A0b\r\nc</TD>\r\n"
                                                                 "<TD></TD>\r\n</TR>\r\n</TABLE>\r\n")));
}

void TestTableWizard::okStoresTheCellBeingEdited()
{
    Fixture f;
    f.construct(QStringLiteral("1"), QStringLiteral("2"));
    f.clickCell(2, 1);
    QTest::keyClicks(f.text(), QStringLiteral("Due"));
    f.get<QComboBox>("lstAlign")->setCurrentIndex(2);
    f.dialogs.enqueueColor(0x0000FF);
    f.get<QPushButton>("Command3")->click();
    // OK is pressed while cell (2, 1) is still current. Its text, alignment and colour have not
    // been stored by a move, so OK has to store them itself.
    f.ok();
    QCOMPARE(f.dialog.result(),
             Insertion::insert(QStringLiteral("<TABLE BORDER=1>\r\n<TR>\r\n<TD></TD>\r\n"
                                              "<TD ALIGN=RIGHT><FONT COLOR=\"#FF0000\">Due</FONT>\r\n</TD>\r\n"
                                              "</TR>\r\n</TABLE>\r\n")));
}

void TestTableWizard::enterInTheCellTextAddsNoLine()
{
    Fixture f;
    f.construct(QStringLiteral("1"), QStringLiteral("1"));
    f.text()->setFocus();
    QTest::keyClicks(f.text(), QStringLiteral("a"));
    // Qt has two codes: Key_Return for the main key and Key_Enter for the keypad. Both must leave
    // the text as it is, and neither may press OK, which the visible dialog confirms.
    QTest::keyClick(f.text(), Qt::Key_Return);
    QTest::keyClick(f.text(), Qt::Key_Enter);
    QTest::keyClicks(f.text(), QStringLiteral("b"));
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("ab"));
    QVERIFY(f.dialog.isVisible());
}

void TestTableWizard::tabLeavesTheCellText()
{
    Fixture f;
    f.construct(QStringLiteral("1"), QStringLiteral("1"));
    f.text()->setFocus();
    QTest::keyClicks(f.text(), QStringLiteral("a"));
    // Tab has to move the focus and not put a tab character into the cell; Shift+Tab has to lead
    // straight back. The final "ab" also shows that returning does not select the old text, or "b"
    // would have replaced it.
    QTest::keyClick(f.text(), Qt::Key_Tab);
    QWidget *next = f.dialog.focusWidget();
    QVERIFY(next && next != f.text());
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.dialog.focusWidget(), f.text());
    QTest::keyClicks(f.text(), QStringLiteral("b"));
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("ab"));
}

// Typed above the most the grid takes, a dimension is told it will be the most: a note beside it
// and, for a screen reader, its description, both gone once the number fits again.
void TestTableWizard::aDimensionAboveTheMostSaysSo_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("told");
    // 200 is itself allowed, so the note starts at 201.
    QTest::newRow("rows at the most") << "txtRighe" << "lblMaxRighe" << "200" << false;
    QTest::newRow("rows above") << "txtRighe" << "lblMaxRighe" << "201" << true;
    QTest::newRow("columns far above") << "txtColonne" << "lblMaxColonne" << "99999" << true;
    QTest::newRow("columns below") << "txtColonne" << "lblMaxColonne" << "20" << false;
}

void TestTableWizard::aDimensionAboveTheMostSaysSo()
{
    QFETCH(QString, field);
    QFETCH(QString, note);
    QFETCH(QString, typed);
    QFETCH(bool, told);
    Fixture f;
    auto *box = f.get<QLineEdit>(qPrintable(field));
    auto *shown = f.get<QLabel>(qPrintable(note));
    QVERIFY(!shown->isVisible());
    box->setFocus();
    // The field opens with "1" in it. Without selecting it, typing could give "1200" in place of
    // "200" and turn the row that fits into one that does not.
    box->selectAll();
    // Comes after the focus change and right before typing, so that the announcements checked
    // below are those the typing caused.
    ScreenReader::forget();
    // Typed key by key, "201" passes through 2 and 20, which fit, and goes over the most at the
    // last digit.
    QTest::keyClicks(box, typed);
    QCOMPARE(shown->isVisible(), told);
    QCOMPARE(shown->text(), QStringLiteral("Massimo 200"));
    // The description is what assistive software reads out with the field. It must match the
    // visible note, and a DescriptionChanged event has to announce it, for the text alone would
    // not be noticed while the focus stays put.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(read->text(QAccessible::Description), told ? QStringLiteral("Massimo 200") : QString());
    QCOMPARE(ScreenReader::toldOf(box).contains(QAccessible::DescriptionChanged), told);
    if (told) {
        // The note has to start at or after the field's right edge, with both centred on the same
        // height. Positions are relative to the parent widget, so these checks need the note and
        // the field to share one.
        QVERIFY(shown->x() > box->x() + box->width() - 1); // beside the field
        QCOMPARE(shown->y() + shown->height() / 2, box->y() + box->height() / 2);
    }

    // Replacing the number with 5 takes the note and the description away again; for the rows that
    // were never told, nothing may appear.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("5"));
    QVERIFY(!shown->isVisible());
    QCOMPARE(read->text(QAccessible::Description), QString());
}

void TestTableWizard::enterInANumberFieldPressesOk()
{
    Fixture f;
    auto *bordo = f.get<QLineEdit>("Bordo");
    bordo->setFocus();
    // The field holds its default "1", so one Backspace empties it before the 3 is typed. Unlike
    // in the cell text, Return here accepts the dialog, and the typed value must already be in the
    // result.
    QTest::keyClick(bordo, Qt::Key_Backspace);
    QTest::keyClicks(bordo, QStringLiteral("3"));
    QTest::keyClick(bordo, Qt::Key_Return);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(firstLineOf(f.dialog.result().text), QStringLiteral("<TABLE BORDER=3>"));
}

void TestTableWizard::lettersAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onConstruction");
    for (const char *name : {"txtRighe", "txtColonne", "Larghezza", "Bordo", "Padding", "Spacing"})
        QTest::newRow(name) << name << false;
    QTest::newRow("lsttbAlign") << "lsttbAlign" << false;
    for (const char *name : {"txtCellWidth", "lstAlign", "lstValign"})
        QTest::newRow(name) << name << true;
}

void TestTableWizard::lettersAreRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, onConstruction);
    Fixture f;
    if (onConstruction)
        f.construct(QStringLiteral("1"), QStringLiteral("1"));
    QWidget *target = f.dialog.findChild<QWidget *>(name);
    QVERIFY(target);
    target->setFocus();
    if (auto *field = qobject_cast<QLineEdit *>(target)) {
        field->clear();
        // The letters, the minus sign and the blank are dropped one by one, and the digits around
        // them stay: "1a-L 2" leaves "12".
        QTest::keyClicks(field, QStringLiteral("1a-L 2"));
        QCOMPARE(field->text(), QStringLiteral("12"));
    } else {
        auto *list = qobject_cast<QComboBox *>(target);
        // These are the first letters of all the entries in the three lists. A combo box normally
        // jumps to an entry by its initial, so without the refusal one of them would become
        // current.
        QTest::keyClicks(list, QStringLiteral("LRTCMB"));
        QCOMPARE(list->currentText(), QString());
    }
}

void TestTableWizard::fixedHelpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onConstruction");
    QTest::addColumn<bool>("listOpened");
    // The two flags default to false, which suits a control on the options tab that shows its text
    // when pointed at. The first one asks for the construction tab, the second for opening the
    // list.
    const auto row = [](const char *name, const char *text, bool construction = false, bool list = false) {
        QTest::newRow(name) << name << QString::fromUtf8(text) << construction << list;
    };
    row("txtRighe", "Inserisci il numero di righe della tabella");
    row("txtColonne", "Inserisci il numero di colonne della tabella");
    row("Larghezza", "Inserisci la largezza della tabella");
    row("Relativa", "Attivare questa opzione per esprimere la larghezza in precentuale");
    row("Titolo", "Inserire il titolo della tabella");
    row("Bordo", "Digita l'altezza del bordo in pixels");
    row("Command1", "Scegli il colore di sfondo della tabella");
    row("Padding", "Digita la distanza tra testo e bordo in pixels");
    row("Spacing", "Digita lo spessore del bordo");
    row("Wrap", "Attivare questa opzione per adattare la tabella al testo");
    row("lsttbAlign", "Seleziona l'allineamento della tabella", false, true);
    row("grdTabella", "Selezionare la cella da elaborare", true);
    row("chkCellRel", "Selezionare questa opzione per esprimere la largezza in percentuale", true);
}

void TestTableWizard::fixedHelpTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, onConstruction);
    QFETCH(bool, listOpened);
    Fixture f;
    if (onConstruction)
        f.construct(QStringLiteral("2"), QStringLiteral("2"));
    QWidget *target = f.dialog.findChild<QWidget *>(name);
    QVERIFY(target);
    if (listOpened) {
        pointAt(target);
        QCOMPARE(f.bench.help(), QString()); // a list writes its text only when it opens
        qobject_cast<QComboBox *>(target)->showPopup();
        QCOMPARE(f.bench.help(), text);
        // An open popup takes the mouse for itself, so it is closed before the moves below.
        qobject_cast<QComboBox *>(target)->hidePopup();
    } else {
        pointAt(target);
        QCOMPARE(f.bench.help(), text);
    }
    // The tabbed control's own surface (beside the tabs) and the dialog's clear the line.
    auto *tabs = f.get<QTabWidget>("tblTable");
    // Four pixels in from the right edge and from the top is level with the tabs but past the last
    // one, so the move reaches the tab widget itself.
    QTest::mouseMove(tabs, QPoint(tabs->width() - 4, 4));
    QCOMPARE(f.bench.help(), QString());
    // Puts a text back on the line where pointing writes one, so the dialog's own surface has
    // something to clear.
    pointAt(target);
    QTest::mouseMove(&f.dialog, QPoint(2, f.dialog.height() - 2));
    QCOMPARE(f.bench.help(), QString());
    // Closing the dialog while the pointer rests on a control must not leave its text behind.
    // Lists are left out because pointing at them writes nothing that closing could clear.
    if (!listOpened) {
        pointAt(target);
        f.dialog.close();
        QCOMPARE(f.bench.help(), QString());
    }
}

void TestTableWizard::helpNamesTheCurrentCell_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("listOpened");
    // The prefixes stop where the cell's numbers begin. The row is named first and the column
    // second, the reverse of the caption above the cell's controls.
    QTest::newRow("txtTesto") << "txtTesto" << "Digita il testo contenuto in riga " << false;
    QTest::newRow("Command3") << "Command3" << "Colore del testo della cella in riga " << false;
    QTest::newRow("Command2") << "Command2" << "Colore di sfondo della cella in riga " << false;
    QTest::newRow("txtCellWidth") << "txtCellWidth" << "Digita la larghezza in pixels della cella in riga " << false;
    QTest::newRow("lstAlign") << "lstAlign" << "Seleziona l'allineamento orizzontale della cella in riga " << true;
    QTest::newRow("lstValign") << "lstValign" << "Seleziona l'allineamento verticale della cella in riga " << true;
}

void TestTableWizard::helpNamesTheCurrentCell()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(bool, listOpened);
    Fixture f;
    // With 12 rows and 3 columns, the cell used below has different numbers for row and column,
    // and a swapped pair would not pass.
    f.construct(QStringLiteral("12"), QStringLiteral("3"));
    QWidget *target = f.dialog.findChild<QWidget *>(name);
    const auto show = [&] {
        if (listOpened) {
            qobject_cast<QComboBox *>(target)->showPopup();
            qobject_cast<QComboBox *>(target)->hidePopup();
        } else {
            pointAt(f.grid()); // leave the control, so that coming back is a new move
            pointAt(target);
        }
    };
    show();
    QCOMPARE(f.bench.help(), prefix + QStringLiteral("1 e colonna 1"));
    f.clickCell(3, 12);
    // The text has to be made afresh each time it is shown: the same control names row 1, column 1
    // before the click and row 12, column 3 after it.
    show();
    QCOMPARE(f.bench.help(), prefix + QStringLiteral("12 e colonna 3"));
}

void TestTableWizard::tableLandsInThePage()
{
    MainWindowFixture tw;
    MainWindow &w = tw.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.run("mnuFile(1)");
    EditControl &editor = w.documents().active()->editor();
    editor.replaceSelection(QStringLiteral("prima\r\nVIA\r\ndopo"));
    // "prima" and its CR LF take 7 characters, so the selection starts at 7 and its 3 characters
    // are exactly "VIA", the part the table is to replace.
    editor.setSelection(7, 3);
    // Answers are used up in the order queued, so red has to come before green, just as the
    // callback clicks Command3 before Command2.
    tw.dialogs.enqueueColor(0x0000FF); // the text of cell (2, 1)
    tw.dialogs.enqueueColor(0x00FF00); // the background of cell (3, 2)
    // Set up before F4 is sent, because that key press does not return until the modal dialog is
    // closed. The callback works the dialog meanwhile and ends it with OK.
    whenModal(
        [](QDialog &d) {
            control<QLineEdit>(d, "txtRighe")->setText(QStringLiteral("2"));
            control<QLineEdit>(d, "txtColonne")->setText(QStringLiteral("3"));
            QTabBar *tabs = control<QTabWidget>(d, "tblTable")->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            auto *grid = control<QTableView>(d, "grdTabella");
            const auto click = [grid](int column, int row) {
                // No scrolling is needed as in clickCell, since a grid of 2 rows and 3 columns is
                // small.
                const QRect cell = grid->visualRect(grid->model()->index(row - 1, column - 1));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            };
            auto *text = control<QPlainTextEdit>(d, "txtTesto");
            click(2, 1);
            QTest::keyClicks(text, QStringLiteral("Rosso"));
            control<QPushButton>(d, "Command3")->click();
            click(3, 2);
            QTest::keyClicks(text, QStringLiteral("Verde"));
            control<QPushButton>(d, "Command2")->click();
            control<QPushButton>(d, "Command4(0)")->click();
        },
        QStringLiteral("frmtabella"));
    QWidget *focus = QApplication::focusWidget();
    // The key goes to whichever child of the editor really has the focus, as it would for someone
    // typing.
    QVERIFY(focus && editor.isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_F4);
    // The table ends in its own CR LF and the one that followed "VIA" is still there, hence the
    // empty line before "dopo".
    QCOMPARE(editor.text(), QStringLiteral("prima\r\n"
                                           "<TABLE BORDER=1>\r\n"
                                           "<TR>\r\n"
                                           "<TD></TD>\r\n"
                                           "<TD><FONT COLOR=\"#FF0000\">Rosso</FONT>\r\n</TD>\r\n"
                                           "<TD></TD>\r\n"
                                           "</TR>\r\n"
                                           "<TR>\r\n"
                                           "<TD></TD>\r\n"
                                           "<TD></TD>\r\n"
                                           "<TD BGCOLOR=\"#00FF00\">Verde</TD>\r\n"
                                           "</TR>\r\n"
                                           "</TABLE>\r\n"
                                           "\r\ndopo"));
    // Both queued colours must have been used; one left over would mean that a button never opened
    // its chooser.
    QCOMPARE(tw.dialogs.pending(), 0);
}

void TestTableWizard::largestGridWalksToItsLastCell()
{
    Fixture f;
    f.construct(QStringLiteral("200"), QStringLiteral("200"));
    QTest::keyClicks(f.text(), QStringLiteral("primo"));
    f.grid()->setFocus();
    // Ctrl+End goes from the first cell to the last in one move, so the cells in between are never
    // visited and must still come out as empty cells.
    QTest::keyClick(f.grid(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f.caption(), QStringLiteral("Elemento Col: 200 Riga: 200"));
    QTest::keyClicks(f.text(), QStringLiteral("ultimo"));
    QCOMPARE(f.gridText(200, 200), QStringLiteral("ultimo"));
    f.ok();
    const QString html = f.dialog.result().text;
    QVERIFY(html.startsWith(QStringLiteral("<TABLE BORDER=1>\r\n<TR>\r\n<TD>primo</TD>\r\n<TD></TD>\r\n")));
    QVERIFY(html.endsWith(QStringLiteral("<TD></TD>\r\n<TD>ultimo</TD>\r\n</TR>\r\n</TABLE>\r\n")));
    // "<TD" without the closing bracket also counts cells with attributes and skips "</TD>". The
    // largest table has to hold 200 * 200 = 40000 cells.
    QCOMPARE(html.count(QStringLiteral("<TD")), 200 * 200);
}

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestTableWizard)
#include "tst_table_wizard.moc"
