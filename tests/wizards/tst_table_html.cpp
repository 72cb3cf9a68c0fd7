/*
 * Checks the HTML that BuildTableHtml makes from a TableOptions and a TableCells, by exact text
 * down to attribute order and CR LF line ends. One data-driven test compares whole fragments with
 * golden files; the others look at one part, using firstLine for the TABLE tag and tdLines for the
 * cells of a one-row table. Cells are addressed column first and count from 1. Colours have the
 * form 0x00BBGGRR, so red and blue change places on the way to the HTML.
 */
#include "wizards/structure/table_html.h"

#include <QFile>
#include <QtTest>

// addColumn and QFETCH need these types known to the meta-type system, and the macro has to stand
// at global scope ahead of the first use.
Q_DECLARE_METATYPE(TableOptions)
Q_DECLARE_METATYPE(TableCell)
Q_DECLARE_METATYPE(TableCells)

namespace {

// Without QIODevice::Text the bytes come back untranslated, so CR LF pairs reach the comparison. A
// missing file ends the whole run through qFatal, because QVERIFY returns void and cannot be used
// in a function with a result.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/wizards/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read golden file %s", qPrintable(file.fileName()));
    return file.readAll();
}

// A cell as the editor stores it: both colours present.
TableCell stored(const QString &text, ColorRef back = SwatchGrey, ColorRef textColour = 0)
{
    // The default colours, grey behind black text, add nothing to the HTML. A TableCell that was
    // never stored has no colours at all and must come out the same.
    TableCell cell;
    cell.CellText = text;
    cell.CellBackColor = back;
    cell.CellTextColor = textColour;
    return cell;
}

TableCells exampleCells()
{
    TableCells cells(2, 1);
    cells.at(1, 1) = stored(QStringLiteral("Uno"));
    cells.at(1, 1).CellAlign = QStringLiteral("CENTER");
    return cells;
}

TableOptions exampleOptions()
{
    TableOptions options;
    options.border = QStringLiteral("2");
    options.width = QStringLiteral("80");
    options.widthPercent = true;
    options.align = QStringLiteral("LEFT");
    options.title = QStringLiteral("Prezzi");
    options.padding = QStringLiteral("4");
    options.spacing = QStringLiteral("0");
    options.noWrap = true;
    return options;
}

TableCells twoRowsThreeColumns()
{
    // Three columns by two rows. Cell (3, 1) is never filled, so the first row ends in an
    // untouched cell.
    TableCells cells(3, 2);
    cells.at(1, 1) = stored(QStringLiteral("Nome"), SwatchGrey, 0x0000FF);
    cells.at(2, 1) = stored(QStringLiteral("Prezzo"), 0x00FFFF);
    cells.at(1, 2) = stored(QStringLiteral("Pane\nfresco"));
    cells.at(2, 2) = stored(QStringLiteral("2 &euro;"));
    cells.at(2, 2).CellAlign = QStringLiteral("RIGHT");
    cells.at(2, 2).CellWidth = QStringLiteral("30");
    cells.at(2, 2).CellWidthPercent = true;
    cells.at(3, 2) = stored(QStringLiteral("Tot"), 0x000080, 0xFFFFFF);
    cells.at(3, 2).CellVAlign = QStringLiteral("TOP");
    return cells;
}

TableOptions listinoOptions()
{
    TableOptions options;
    options.border = QStringLiteral("0");
    options.width = QStringLiteral("600");
    options.widthPercent = false;
    options.title = QStringLiteral("Listino \"2024\"");
    options.colour = 0x336699;
    options.spacing = QStringLiteral("2");
    return options;
}

QString firstLine(const QString &html) { return html.left(html.indexOf(QStringLiteral("\r\n"))); }

// The TD lines of a one-row table.
QString tdLines(const QString &html)
{
    // 6 is the length of the TR tag plus CR LF, so the cut starts at the first TD. It ends at the
    // first TR close from the top, which is why only a one-row table gives all its cells.
    const qsizetype from = html.indexOf(QStringLiteral("<TR>\r\n")) + 6;
    return html.mid(from, html.indexOf(QStringLiteral("</TR>")) - from);
}

} // namespace

class TestTableHtml : public QObject {
    Q_OBJECT
private slots:
    void wholeFragment_data()
    {
        QTest::addColumn<TableOptions>("options");
        QTest::addColumn<TableCells>("cells");
        QTest::addColumn<QString>("goldenFile");

        QTest::newRow("the options, a stored cell and one never visited")
            << exampleOptions() << exampleCells() << "table_example.html";
        // This row and the next share one golden file: a cell without colours and one stored in
        // grey and black must build identical bytes.
        QTest::newRow("defaults, nothing stored") << TableOptions() << TableCells() << "table_defaults.html";
        TableCells storedDefaults;
        storedDefaults.at(1, 1) = stored(QString());
        QTest::newRow("defaults, the grey and black editor stored")
            << TableOptions() << storedDefaults << "table_defaults.html";
        QTest::newRow("rows outside, columns inside, colours, quotes and line breaks")
            << listinoOptions() << twoRowsThreeColumns() << "table_two_rows_three_columns.html";
    }

    void wholeFragment()
    {
        QFETCH(TableOptions, options);
        QFETCH(TableCells, cells);
        QFETCH(QString, goldenFile);

        const Insertion result = BuildTableHtml(options, cells);

        QCOMPARE(result.kind, Insertion::Kind::Insert);
        // The golden file holds Latin-1 bytes, so line ends and attribute order count as much as
        // the words.
        QCOMPARE(result.text.toLatin1(), golden(goldenFile));
        QVERIFY(result.closing.isEmpty());
    }

    void tableTag_data()
    {
        QTest::addColumn<TableOptions>("options");
        QTest::addColumn<QString>("line");

        TableOptions o;
        o.border.clear();
        QTest::newRow("border emptied: no attribute at all") << o << "<TABLE>";
        // Assigning {} restores the defaults between rows. Where it is missing, as for the two
        // widths below, a row builds on the values of the one before.
        o = {};
        o.widthPercent = true;
        QTest::newRow("% ticked without a width: no WIDTH") << o << "<TABLE BORDER=1>";
        o.width = QStringLiteral("600");
        o.widthPercent = false;
        QTest::newRow("width in pixels") << o << "<TABLE BORDER=1 WIDTH=600>";
        o.widthPercent = true;
        QTest::newRow("width in percent") << o << "<TABLE BORDER=1 WIDTH=600%>";
        o = {};
        o.align = QStringLiteral("TOP");
        QTest::newRow("alignment TOP") << o << "<TABLE BORDER=1 ALIGN=TOP>";
        o = {};
        o.colour = 0;
        QTest::newRow("black background is a colour") << o << "<TABLE BORDER=1 BGCOLOR=\"#000000\">";
        // The lowest byte is red: 0xC0C0C1 gives C1 for red and C0 for green and blue. Only the
        // exact value of SwatchGrey means no colour.
        o.colour = 0xC0C0C1;
        QTest::newRow("one step off the grey is a colour") << o << "<TABLE BORDER=1 BGCOLOR=\"#C1C0C0\">";
        o.colour = SwatchGrey;
        QTest::newRow("the grey writes no BGCOLOR") << o << "<TABLE BORDER=1>";
        o = {};
        o.padding = QStringLiteral("0");
        QTest::newRow("padding 0 is written") << o << "<TABLE BORDER=1 CELLPADDING=0>";
        o = {};
        o.spacing = QStringLiteral("3");
        QTest::newRow("spacing") << o << "<TABLE BORDER=1 CELLSPACING=3>";
        o = {};
        o.border.clear();
        o.noWrap = true;
        QTest::newRow("no wrapping alone") << o << "<TABLE NOWRAP>";
        o = {};
        o.border = QStringLiteral("5");
        o.width = QStringLiteral("90");
        o.align = QStringLiteral("RIGHT");
        // The title must not show up in the expected tag, because it goes to a CAPTION line of its
        // own.
        o.title = QStringLiteral("T");
        o.colour = 0x0000FF;
        o.padding = QStringLiteral("1");
        o.spacing = QStringLiteral("2");
        o.noWrap = true;
        QTest::newRow("every attribute, in its order")
            << o << "<TABLE BORDER=5 WIDTH=90% ALIGN=RIGHT BGCOLOR=\"#FF0000\" CELLPADDING=1 CELLSPACING=2 NOWRAP>";
    }

    void tableTag()
    {
        QFETCH(TableOptions, options);
        QFETCH(QString, line);
        // A default TableCells still has one row and one column. They come after the first CR LF,
        // so the cut leaves just the tag.
        QCOMPARE(firstLine(BuildTableHtml(options, TableCells()).text), line);
    }

    // A browser shows the title of a CAPTION element, not of an attribute of TABLE.
    void titleIsACaptionLineWrittenAsTyped()
    {
        TableOptions options;
        options.title = QStringLiteral("a \"b\" <i>");
        QCOMPARE(BuildTableHtml(options, TableCells()).text,
                 QStringLiteral("<TABLE BORDER=1>\r\n<CAPTION>a \"b\" <i></CAPTION>\r\n<TR>\r\n<TD></TD>\r\n</TR>\r\n</TABLE>\r\n"));
    }

    void cellLines_data()
    {
        QTest::addColumn<TableCell>("cell");
        QTest::addColumn<QString>("lines");

        QTest::newRow("never stored") << TableCell() << "<TD></TD>\r\n";
        QTest::newRow("stored grey on black: no BGCOLOR, no FONT") << stored(QStringLiteral("x")) << "<TD>x</TD>\r\n";
        TableCell c = stored(QStringLiteral("x"));
        c.CellAlign = QStringLiteral("RIGHT");
        c.CellVAlign = QStringLiteral("BOTTOM");
        c.CellWidth = QStringLiteral("50");
        c.CellWidthPercent = true;
        c.CellBackColor = 0xFF0000;
        QTest::newRow("every attribute, in its order")
            << c << "<TD ALIGN=RIGHT VALIGN=BOTTOM WIDTH=50% BGCOLOR=\"#0000FF\">x</TD>\r\n";
        c = stored(QString());
        c.CellVAlign = QStringLiteral("MIDDLE");
        QTest::newRow("vertical alignment alone") << c << "<TD VALIGN=MIDDLE></TD>\r\n";
        c = stored(QString());
        c.CellWidth = QStringLiteral("120");
        QTest::newRow("width in pixels") << c << "<TD WIDTH=120></TD>\r\n";
        c = stored(QString());
        c.CellWidthPercent = true;
        QTest::newRow("% ticked without a width: no WIDTH") << c << "<TD></TD>\r\n";
        QTest::newRow("black background is a colour")
            << stored(QString(), 0) << "<TD BGCOLOR=\"#000000\"></TD>\r\n";
        // The FONT close brings its own CR LF, so a coloured cell takes two lines: the text within
        // its FONT, then the TD close.
        QTest::newRow("text colour opens FONT, its close on the text's line")
            << stored(QStringLiteral("Uno"), SwatchGrey, 0x00FF00)
            << "<TD><FONT COLOR=\"#00FF00\">Uno</FONT>\r\n</TD>\r\n";
        QTest::newRow("text colour on an empty text")
            << stored(QString(), SwatchGrey, 0x123456) << "<TD><FONT COLOR=\"#563412\"></FONT>\r\n</TD>\r\n";
        // Grey counts as no colour for a background only; for text the value that writes nothing
        // is 0, black.
        QTest::newRow("grey text is a text colour")
            << stored(QString(), SwatchGrey, SwatchGrey) << "<TD><FONT COLOR=\"#C0C0C0\"></FONT>\r\n</TD>\r\n";
        QTest::newRow("the user's HTML unescaped")
            << stored(QStringLiteral("<B>a & \"b\"</B>")) << "<TD><B>a & \"b\"</B></TD>\r\n";
        // A lone LF and a ready CR LF both become one CR LF; the second must not turn into CR CR
        // LF.
        QTest::newRow("line breaks as CR LF")
            << stored(QStringLiteral("a\nb\r\nc")) << "<TD>a\r\nb\r\nc</TD>\r\n";
    }

    void cellLines()
    {
        QFETCH(TableCell, cell);
        QFETCH(QString, lines);
        TableCells cells;
        cells.at(1, 1) = cell;
        QCOMPARE(tdLines(BuildTableHtml(TableOptions(), cells).text), lines);
    }

    void everyCellOnceInReadingOrder()
    {
        // Each cell gets a text of its own, row.column, so a skipped, doubled or swapped cell
        // shows. The figures below need MaxTableDimension to be 200.
        TableCells cells(MaxTableDimension, MaxTableDimension);
        for (int row = 1; row <= cells.rows(); ++row) {
            for (int column = 1; column <= cells.columns(); ++column)
                cells.at(column, row).CellText = QStringLiteral("%1.%2").arg(row).arg(column);
        }
        const QStringList lines = BuildTableHtml(TableOptions(), cells).text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 1 + 200 * 202 + 1 + 1); // the last CR LF leaves an empty piece
        QCOMPARE(lines.at(1), QStringLiteral("<TR>"));
        QCOMPARE(lines.at(2), QStringLiteral("<TD>1.1</TD>"));
        QCOMPARE(lines.at(201), QStringLiteral("<TD>1.200</TD>"));
        QCOMPARE(lines.at(202), QStringLiteral("</TR>"));
        QCOMPARE(lines.at(204), QStringLiteral("<TD>2.1</TD>"));
        QCOMPARE(lines.at(200 * 202 - 1), QStringLiteral("<TD>200.200</TD>"));
        QCOMPARE(lines.at(200 * 202 + 1), QStringLiteral("</TABLE>"));
        QCOMPARE(lines.last(), QString());
    }
};

// No widget is used, so a main with a plain QCoreApplication is enough. The moc file is included
// below because the Q_OBJECT class is declared in this source.
QTEST_GUILESS_MAIN(TestTableHtml)
#include "tst_table_html.moc"
