/*
 * Checks the way from HTML to the wizard's fields and from changed fields back to HTML. A table is
 * found in its page by tableIn, turned into options and cells by readTable, changed by apply and
 * written by rewriteTable, which gets the reading as well as the new values. For tables built by
 * BuildTableHtml the result has to equal a fresh build; for hand-written ones the parts not
 * changed have to keep their exact source text. Further tests cover refusals, the values of single
 * fields and cells with spans.
 */
#include "element_fixture.h"
#include "wizards/structure/table_reading.h"

#include <QtTest>

Q_DECLARE_METATYPE(TableOptions)
Q_DECLARE_METATYPE(TableCells)

namespace {

TableCell stored(const QString &text, ColorRef back = SwatchGrey, ColorRef textColour = 0)
{
    TableCell cell;
    cell.CellText = text;
    cell.CellBackColor = back;
    cell.CellTextColor = textColour;
    return cell;
}

// The table around the start of the first cell of `html`, which must be there.
EditedElement tableIn(const QString &html)
{
    // The character class after the name keeps THEAD from matching as TH, which matters because a
    // table may open with a THEAD ahead of its first cell.
    static const QRegularExpression cell(QStringLiteral("<t[dh][\\s>]"), QRegularExpression::CaseInsensitiveOption);
    // Moves past the greater-than sign that ends the first cell's tag. This cell belongs to the
    // outer table, so a table nested in a later cell is not the one found.
    const qsizetype inside = html.indexOf(QLatin1Char('>'), html.indexOf(cell)) + 1;
    const auto found = findElementInPage([html](int from, int to) { return html.mid(from, to - from); },
                                         static_cast<int>(html.size()), static_cast<int>(inside),
                                         static_cast<int>(inside), {QStringLiteral("table")});
    if (!found)
        qFatal("no table in %s", qPrintable(html));
    return found->edited;
}

TableReading readOrFail(const EditedElement &table)
{
    const auto reading = readTable(table);
    // A refused table has no fields but a reason. qFatal stops the run here, so callers can use
    // the reading without a check; a test that expects a refusal calls readTable itself.
    if (!reading.fields)
        qFatal("refused: %s", qPrintable(reading.refusal));
    return *reading.fields;
}

TableOptions fullOptions()
{
    TableOptions options;
    options.border = QStringLiteral("2");
    // widthPercent keeps its default, true, so this is written as 80%.
    options.width = QStringLiteral("80");
    options.align = QStringLiteral("LEFT");
    options.title = QStringLiteral("Prezzi");
    options.colour = 0x112233;
    options.padding = QStringLiteral("4");
    options.spacing = QStringLiteral("0");
    options.noWrap = true;
    return options;
}

TableCells threeByTwo()
{
    TableCells cells(2, 3);
    // Listed row by row for two columns: the index (r - 1) * 2 + c - 1 gives 2, Tre, for row 2,
    // column 1 and 5, Sei, for row 3, column 2.
    const QStringList texts = {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            cells.at(c, r) = stored(texts.at((r - 1) * 2 + c - 1));
    return cells;
}

TableCells dressedCells()
{
    TableCells cells(3, 2);
    cells.at(1, 1) = stored(QStringLiteral("Nome"), SwatchGrey, 0x0000FF);
    cells.at(2, 1) = stored(QStringLiteral("Prezzo"), 0x00FFFF);
    cells.at(3, 1).CellAlign = QStringLiteral("CENTER");
    cells.at(3, 1).CellVAlign = QStringLiteral("BOTTOM");
    cells.at(1, 2) = stored(QStringLiteral("Pane\nfresco"));
    // The background 0xABCDEF is written as #EFCDAB and the text colour 0x123456 as #563412. As
    // the three bytes differ, a swap of red and blue would show.
    cells.at(2, 2) = stored(QStringLiteral("<b>2</b> &euro;"), 0xABCDEF, 0x123456);
    cells.at(2, 2).CellWidth = QStringLiteral("30");
    cells.at(2, 2).CellWidthPercent = true;
    // The nested table has a row and a cell of its own, which the reader has to leave inside this
    // cell's text and not count for the outer grid.
    cells.at(3, 2) = stored(QStringLiteral("<table><tr><td>dentro</td></tr></table>"));
    cells.at(3, 2).CellWidth = QStringLiteral("120");
    return cells;
}

// One change the wizard's user makes, by number, so the rows of a table can name it.
enum Change {
    Untouched,
    Border3,
    TextOfCell11,
    AddRow,
    AddColumn,
    DropRow,
    DropColumn,
    TextColour,
    NoCaption,
    CaptionTurni,
    AlignLeft,
    BackOfCell11
};

// Changes the fields in place. Cells are touched only at (1, 1) or at the bottom and right edges
// of the grid.
void apply(Change change, TableOptions &options, TableCells &cells)
{
    switch (change) {
    case Untouched:
        break;
    case Border3:
        options.border = QStringLiteral("3");
        break;
    case TextOfCell11:
        cells.at(1, 1).CellText = QStringLiteral("Nuovo");
        break;
    case AddRow:
        // resizedCells takes the columns before the rows. On the next line rows() is already the
        // grown count, so Z lands in the first cell of the added row and the rest of that row
        // stays empty.
        cells = resizedCells(cells, cells.columns(), cells.rows() + 1);
        cells.at(1, cells.rows()).CellText = QStringLiteral("Z");
        break;
    case AddColumn:
        cells = resizedCells(cells, cells.columns() + 1, cells.rows());
        break;
    case DropRow:
        cells = resizedCells(cells, cells.columns(), cells.rows() - 1);
        break;
    case DropColumn:
        cells = resizedCells(cells, cells.columns() - 1, cells.rows());
        break;
    case TextColour:
        cells.at(1, 1).CellTextColor = 0x00FF00;
        break;
    case NoCaption:
        options.title.clear();
        break;
    case CaptionTurni:
        options.title = QStringLiteral("Turni");
        break;
    case AlignLeft:
        options.align = QStringLiteral("LEFT");
        break;
    case BackOfCell11:
        cells.at(1, 1).CellBackColor = 0x0000FF;
        // The spelling taken from the source, such as Red, is emptied with the new value, so the
        // cell does not carry two different colours.
        cells.at(1, 1).CellBackColorAsWritten.clear();
        break;
    }
}

} // namespace

// The macro specialises a Qt template and must stand at global scope, yet Change has to be
// declared first, so it follows the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestTableReading : public QObject {
    Q_OBJECT
private slots:
    void aWizardTableReadsBackToItsFields_data();
    void aWizardTableReadsBackToItsFields();
    void anEditedWizardTableIsTheTableBuiltAnew_data();
    void anEditedWizardTableIsTheTableBuiltAnew();
    void aHandWrittenTableKeepsWhatWasNotChanged_data();
    void aHandWrittenTableKeepsWhatWasNotChanged();
    void whatCannotBeShownIsRefused_data();
    void whatCannotBeShownIsRefused();
    void cellsReadAsTheyAreWritten();
    void spannedCellsAreLaidOutAndKept_data();
    void spannedCellsAreLaidOutAndKept();
};

void TestTableReading::aWizardTableReadsBackToItsFields_data()
{
    QTest::addColumn<TableOptions>("options");
    QTest::addColumn<TableCells>("cells");
    QTest::newRow("defaults") << TableOptions() << TableCells();
    QTest::newRow("3 x 2 with texts") << TableOptions() << threeByTwo();
    QTest::newRow("every option") << fullOptions() << threeByTwo();
    TableOptions noBorder;
    noBorder.border.clear();
    noBorder.width = QStringLiteral("600");
    noBorder.widthPercent = false;
    QTest::newRow("no border, width in pixels") << noBorder << dressedCells();
}

// Built, read back and rewritten untouched: the same bytes, and the fields read build them too.
void TestTableReading::aWizardTableReadsBackToItsFields()
{
    QFETCH(TableOptions, options);
    QFETCH(TableCells, cells);
    const QString built = BuildTableHtml(options, cells).text;
    const QString page = QStringLiteral("<P>prima</P>\r\n") + built + QStringLiteral("<P>dopo</P>\r\n");
    const EditedElement table = tableIn(page);
    // The element ends at the TABLE close, while BuildTableHtml writes a CR LF after it.
    QCOMPARE(table.source + QStringLiteral("\r\n"), built);
    const TableReading reading = readOrFail(table);
    // Compares by building again and not field by field, since a cell without colours and one
    // stored in grey and black differ as fields but write the same HTML.
    QCOMPARE(BuildTableHtml(reading.options, reading.cells).text, built);
    QCOMPARE(rewriteTable(table, reading, reading.options, reading.cells), table.source);
}

void TestTableReading::anEditedWizardTableIsTheTableBuiltAnew_data()
{
    QTest::addColumn<TableOptions>("options");
    QTest::addColumn<TableCells>("cells");
    QTest::addColumn<Change>("change");
    QTest::newRow("border") << fullOptions() << threeByTwo() << Border3;
    QTest::newRow("a cell's text") << fullOptions() << threeByTwo() << TextOfCell11;
    QTest::newRow("a row more") << fullOptions() << threeByTwo() << AddRow;
    QTest::newRow("a column more") << TableOptions() << threeByTwo() << AddColumn;
    QTest::newRow("a row less") << TableOptions() << threeByTwo() << DropRow;
    // Drops the column that holds the nested table, so the cut has to end at the outer cell's
    // close, not at the inner one.
    QTest::newRow("a column less") << TableOptions() << dressedCells() << DropColumn;
    QTest::newRow("a text colour") << TableOptions() << dressedCells() << TextColour;
    QTest::newRow("text in a coloured cell") << TableOptions() << dressedCells() << TextOfCell11;
    QTest::newRow("caption dropped") << fullOptions() << threeByTwo() << NoCaption;
    // With a single column the row has no gap between two cells to copy, yet the new cell has to
    // stand on a line of its own.
    QTest::newRow("a column more, one column") << TableOptions() << TableCells(1, 2) << AddColumn;
    QTest::newRow("caption added") << TableOptions() << threeByTwo() << CaptionTurni;
    QTest::newRow("caption changed") << fullOptions() << threeByTwo() << CaptionTurni;
}

void TestTableReading::anEditedWizardTableIsTheTableBuiltAnew()
{
    QFETCH(TableOptions, options);
    QFETCH(TableCells, cells);
    QFETCH(Change, change);
    const EditedElement table = tableIn(BuildTableHtml(options, cells).text);
    const TableReading reading = readOrFail(table);
    // Starts from the fields as read, not from those the table was built with, so that the change
    // is the only difference from the reading.
    TableOptions newOptions = reading.options;
    TableCells newCells = reading.cells;
    apply(change, newOptions, newCells);
    // A fresh build of the changed fields is the yardstick. chop(2) takes off its final CR LF,
    // which lies outside the element.
    QString expected = BuildTableHtml(newOptions, newCells).text;
    expected.chop(2);
    QCOMPARE(rewriteTable(table, reading, newOptions, newCells), expected);
}

void TestTableReading::aHandWrittenTableKeepsWhatWasNotChanged_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("expected");
    // Rows are counted through THEAD and TBODY alike, so this is a grid of two by two with H at
    // (1, 1).
    const QString sections = QStringLiteral(
        "<table class=\"t\" border=1 style='color:red' onclick=\"go(1<2)\">\n"
        "  <thead><tr><th>H</th><th id=k>K</th></tr></thead>\n"
        "  <tbody>\n"
        "    <tr><td align=center>a</td><TD>b</TD></tr>\n"
        "  </tbody>\n"
        "</table>");
    QTest::newRow("untouched") << sections << Untouched << sections;
    // Only the changed attribute takes the wizard's upper-case form. It keeps its place, and its
    // neighbours keep their spelling and quotes.
    QTest::newRow("border") << sections << Border3 << QString(sections).replace("border=1", "BORDER=3");
    QTest::newRow("first cell's text") << sections << TextOfCell11 << QString(sections).replace("<th>H</th>", "<th>Nuovo</th>");
    // The new row goes in after the last one, inside the TBODY, and breaks its lines with CR LF
    // although this source has line feeds.
    QTest::newRow("a row more") << sections << AddRow
                                << QString(sections).replace("<TD>b</TD></tr>",
                                                             "<TD>b</TD></tr>\r\n<TR>\r\n<TD>Z</TD>\r\n<TD></TD>\r\n</TR>");
    QTest::newRow("a column more") << sections << AddColumn
                                   << QString(sections)
                                          .replace("<th id=k>K</th>", "<th id=k>K</th><TD></TD>")
                                          .replace("<TD>b</TD>", "<TD>b</TD><TD></TD>");
    QTest::newRow("a column less") << sections << DropColumn
                                   << QString(sections).replace("<th id=k>K</th>", "").replace("<TD>b</TD>", "");
    // The row goes together with the line feed and four spaces ahead of it, so no blank line stays
    // behind.
    QTest::newRow("a row less") << sections << DropRow
                                << QString(sections).replace("\n    <tr><td align=center>a</td><TD>b</TD></tr>", "");
    // A changed text colour replaces the whole FONT element with the wizard's form, including its
    // CR LF. In the next case only the text changes, and the FONT tag keeps its double space and
    // single quotes.
    QTest::newRow("text colour around the text")
        << "<TABLE><TR><TD><font color=#ff0000>x</font></TD></TR></TABLE>" << TextColour
        << "<TABLE><TR><TD><FONT COLOR=\"#00FF00\">x</FONT>\r\n</TD></TR></TABLE>";
    const QString coloured = QStringLiteral("<TABLE><TR><TD><font  color='#FF0000'>x</font></TD></TR></TABLE>");
    QTest::newRow("text inside a colour of its own")
        << coloured << TextOfCell11 << QString(coloured).replace(">x<", ">Nuovo<");
    // Values the fields do not offer are read as written and stay until their field changes.
    const QString odd = QStringLiteral("<table align=center width=\"50em\" bgcolor=silver cellpadding=\"4px\">"
                                       "<tr><td bgcolor=Red align=justify valign=baseline>a</td></tr></table>");
    QTest::newRow("odd values, untouched") << odd << Untouched << odd;
    // The table has no border attribute, so BORDER=3 is added at the end of the tag and not in the
    // first place that a fresh build gives it.
    QTest::newRow("odd values, the border") << odd << Border3 << QString(odd).replace("4px\">", "4px\" BORDER=3>");
    QTest::newRow("odd values, the alignment") << odd << AlignLeft << QString(odd).replace("align=center", "ALIGN=LEFT");
    QTest::newRow("odd values, a cell's text") << odd << TextOfCell11 << QString(odd).replace(">a<", ">Nuovo<");
    // The new value 0x0000FF is the same red that Red names, yet the attribute must be written
    // anew as #FF0000 in place of the old one.
    QTest::newRow("odd values, a cell's colour") << odd << BackOfCell11
                                                 << QString(odd).replace("bgcolor=Red", "BGCOLOR=\"#FF0000\"");
    // Cells and rows left open, as older pages write them.
    const QString open = QStringLiteral("<table>\n<tr><th>a\n<td>b\n<tr><td>c <td>d\n</table>");
    // Without closing tags a cell reaches to the next cell or row, or to the TABLE close. The line
    // feeds and the space at its end are not part of its text and must stay when the text changes.
    QTest::newRow("left open, untouched") << open << Untouched << open;
    QTest::newRow("left open, a cell's text") << open << TextOfCell11 << QString(open).replace("<th>a", "<th>Nuovo");
    QTest::newRow("left open, a cell's colour")
        << open << TextColour << QString(open).replace("<th>a", "<th><FONT COLOR=\"#00FF00\">a</FONT>\r\n");
    // Each dropped cell takes the gap ahead of it along: a line feed in row 1, a space in row 2.
    QTest::newRow("left open, a column less") << open << DropColumn << QString(open).remove("\n<td>b").remove(" <td>d");
    QTest::newRow("left open, a row more") << open << AddRow
                                           << QString(open).replace("<td>d\n", "<td>d\n<TR>\r\n<TD>Z</TD>\r\n<TD></TD>\r\n</TR>\n");
    // The gap ahead of a row's last cell is repeated for the new one: row 1 puts it after a line
    // feed, row 2 after a space.
    QTest::newRow("left open, a column more")
        << open << AddColumn << QString(open).replace("b\n", "b\n<TD></TD>\n").replace("<td>d", "<td>d <TD></TD>");
    const QString caption = QStringLiteral("<TABLE BORDER=1>\r\n<caption class=t>Orari</caption>\r\n<TR>\r\n<TD>a</TD>\r\n</TR>\r\n</TABLE>");
    QTest::newRow("caption, untouched") << caption << Untouched << caption;
    QTest::newRow("caption, another title") << caption << CaptionTurni << QString(caption).replace(">Orari<", ">Turni<");
    QTest::newRow("caption, dropped") << caption << NoCaption << QString(caption).remove("\r\n<caption class=t>Orari</caption>");
    // A title may also come from a CAPTION attribute of the TABLE tag. It stays as it is until the
    // title changes; then the attribute goes and a CAPTION line is written in its stead.
    const QString attribute = QStringLiteral("<TABLE BORDER=1 CAPTION=\"Orari\">\r\n<TR>\r\n<TD>a</TD>\r\n</TR>\r\n</TABLE>");
    QTest::newRow("caption attribute, untouched") << attribute << Untouched << attribute;
    QTest::newRow("caption attribute, another title")
        << attribute << CaptionTurni << "<TABLE BORDER=1>\r\n<CAPTION>Turni</CAPTION>\r\n<TR>\r\n<TD>a</TD>\r\n</TR>\r\n</TABLE>";
}

void TestTableReading::aHandWrittenTableKeepsWhatWasNotChanged()
{
    QFETCH(QString, html);
    QFETCH(Change, change);
    QFETCH(QString, expected);
    const EditedElement table = tableIn(html);
    const TableReading reading = readOrFail(table);
    TableOptions options = reading.options;
    TableCells cells = reading.cells;
    apply(change, options, cells);
    QCOMPARE(rewriteTable(table, reading, options, cells), expected);
}

void TestTableReading::whatCannotBeShownIsRefused_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing </TABLE>") << "<table><tr><td>a</td></tr><p>x" << "manca </TABLE>";
    QTest::newRow("caption left open") << "<table><caption>T<tr><td>a</td></tr></table>" << "manca </CAPTION>";
    // 150 and 60 columns make 210, over the limit of 200 although each span alone is within it.
    QTest::newRow("too wide") << "<table><tr><td colspan=150>a</td><td colspan=60>b</td></tr></table>"
                              << "più di 200 righe o colonne";
}

void TestTableReading::whatCannotBeShownIsRefused()
{
    QFETCH(QString, html);
    QFETCH(QString, reason);
    const auto reading = readTable(tableIn(html));
    QVERIFY(!reading.fields);
    QCOMPARE(reading.refusal, reason);
}

void TestTableReading::cellsReadAsTheyAreWritten()
{
    // Names in mixed case and values in single, double or no quotes must read alike.
    const TableReading reading = readOrFail(tableIn(QStringLiteral(
        "<Table Border='2' Width=\"75%\" nowrap bgcolor=#0000ff><tr>"
        "<td valign=top align=\"right\" width=10><font color=\"#00ff00\">verde</font></td>"
        "<th bgcolor=\"#FF0000\">T<i>h</i></th></tr></table>")));
    QCOMPARE(reading.options.border, QStringLiteral("2"));
    QCOMPARE(reading.options.width, QStringLiteral("75"));
    QVERIFY(reading.options.widthPercent);
    QVERIFY(reading.options.noWrap);
    QCOMPARE(reading.options.colour, ColorRef(0xFF0000)); // blue, as 0x00BBGGRR
    const TableCell &first = reading.cells.at(1, 1);
    QCOMPARE(first.CellAlign, QStringLiteral("RIGHT"));
    QCOMPARE(first.CellVAlign, QStringLiteral("TOP"));
    QCOMPARE(first.CellWidth, QStringLiteral("10"));
    QVERIFY(!first.CellWidthPercent);
    QCOMPARE(first.CellText, QStringLiteral("verde"));
    QCOMPARE(first.CellTextColor, std::optional<ColorRef>(0x00FF00));
    const TableCell &second = reading.cells.at(2, 1);
    QCOMPARE(second.CellText, QStringLiteral("T<i>h</i>"));
    QCOMPARE(second.CellBackColor, std::optional<ColorRef>(0x0000FF));
}

void TestTableReading::spannedCellsAreLaidOutAndKept_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("grid"); // row by row, "|" between rows: the text of each slot's cell, "*" for a fixed slot
    QTest::addColumn<QString>("changed"); // the cells' texts, all changed: only the slots not fixed are written
    // The heading fills both slots of row 1, and Lun fills column 1 of rows 2 and 3, so only 9-12
    // and 14-18 can be changed.
    QTest::newRow("a heading over two columns, a day over two rows")
        << "<table border=1>\n<tr><th colspan=2>Orari</th></tr>\n<tr><td rowspan=2>Lun</td><td>9-12</td></tr>\n"
           "<tr><td>14-18</td></tr>\n</table>"
        << "* *|* 9-12|* 14-18"
        << "<table border=1>\n<tr><th colspan=2>Orari</th></tr>\n<tr><td rowspan=2>Lun</td><td>x</td></tr>\n"
           "<tr><td>x</td></tr>\n</table>";
    // The first cell reaches down into row 2, which moves d to column 2. Column 3 of row 2 has no
    // cell in the source; it counts as fixed too, so the x given to it is not written and no cell
    // is added.
    QTest::newRow("a short row, ROWSPAN=0 to the last row")
        << "<TABLE><TR><TD ROWSPAN=0>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD>d</TD></TR></TABLE>"
        << "* b c|* d *"
        << "<TABLE><TR><TD ROWSPAN=0>a</TD><TD>x</TD><TD>x</TD></TR><TR><TD>x</TD></TR></TABLE>";
    // A span of 1 and one that is not a number leave the cell in its single slot, so it can be
    // edited and the attribute stays as written.
    QTest::newRow("spans of one and odd numbers are no spans")
        << "<table><tr><td colspan=1>a</td><td rowspan=x>b</td></tr></table>" << "a b"
        << "<table><tr><td colspan=1>x</td><td rowspan=x>x</td></tr></table>";
}

void TestTableReading::spannedCellsAreLaidOutAndKept()
{
    QFETCH(QString, html);
    QFETCH(QString, grid);
    QFETCH(QString, changed);
    const EditedElement table = tableIn(html);
    const TableReading reading = readOrFail(table);
    QStringList rows;
    for (int r = 1; r <= reading.cells.rows(); ++r) {
        QStringList row;
        for (int c = 1; c <= reading.cells.columns(); ++c)
            row << (isFixedCell(reading, c, r) ? QStringLiteral("*") : reading.cells.at(c, r).CellText);
        rows << row.join(QLatin1Char(' '));
    }
    QCOMPARE(rows.join(QLatin1Char('|')), grid);
    TableCells cells = reading.cells;
    // Fixed slots are given the x as well, and rewriteTable has to ignore it there, since such a
    // slot has no cell of its own in the source.
    for (int r = 1; r <= cells.rows(); ++r)
        for (int c = 1; c <= cells.columns(); ++c)
            cells.at(c, r).CellText = QStringLiteral("x");
    QCOMPARE(rewriteTable(table, reading, reading.options, cells), changed);
    QCOMPARE(rewriteTable(table, reading, reading.options, reading.cells), table.source);
}

// Only strings are worked on, so this main creates no application object.
QTEST_APPLESS_MAIN(TestTableReading)
#include "tst_table_reading.moc"
