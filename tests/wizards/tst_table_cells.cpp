/*
 * Checks the data behind the table wizard's cell editor: how a typed row or column count is read,
 * how a cell's record converts to editor values and back, and how the grid addresses its cells. A
 * record that was never stored differs from one stored with defaults, though both load as the same
 * editor values. Positions count from 1, column before row.
 */
#include "wizards/structure/table_cells.h"

#include <QtTest>

// Needed for the test data below, whose rows carry whole CellEditorValues inside a QVariant.
Q_DECLARE_METATYPE(CellEditorValues)

class TestTableCells : public QObject {
    Q_OBJECT
private slots:
    void dimensionFromField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("cut"); // a number above the most, which the field is told of
        QTest::newRow("empty counts as 1") << "" << 1 << false;
        QTest::newRow("0 counts as 1") << "0" << 1 << false;
        QTest::newRow("only zeros count as 1") << "000" << 1 << false;
        QTest::newRow("1") << "1" << 1 << false;
        QTest::newRow("leading zeros dropped") << "007" << 7 << false;
        QTest::newRow("the most") << "200" << 200 << false;
        // Longer than three characters yet not cut, so the value decides and not the length of the
        // text.
        QTest::newRow("the most after a zero") << "0200" << 200 << false;
        QTest::newRow("one above the most is held") << "201" << 200 << true;
        QTest::newRow("four digits held") << "1000" << 200 << true;
        // Twenty digits do not fit an int; the reading must still end at the limit and report the
        // cut, without wrapping round.
        QTest::newRow("too many digits for an int held") << "99999999999999999999" << 200 << true;
        QTest::newRow("pasted digits then letters: the digits") << "12ab" << 12 << false;
        QTest::newRow("pasted letters count as 1") << "ab" << 1 << false;
    }

    void dimensionFromField()
    {
        QFETCH(QString, field);
        QFETCH(int, count);
        QFETCH(bool, cut);
        QCOMPARE(tableDimension(field), count);
        QCOMPARE(tableDimensionCut(field), cut);
    }

    void neverStoredCellLoadsTheDefaults()
    {
        const CellEditorValues loaded = editorValuesFor(TableCell());
        QCOMPARE(loaded.text, QString());
        QCOMPARE(loaded.backColor, SwatchGrey);
        QCOMPARE(loaded.textColor, ColorRef(0));
        QCOMPARE(loaded.align, QString());
        QCOMPARE(loaded.valign, QString());
        QCOMPARE(loaded.width, QString());
        QCOMPARE(loaded.widthPercent, false);
        // Compares the whole value as well, so a field added later with a different default is
        // caught even without a line of its own above.
        QVERIFY(loaded == CellEditorValues());
    }

    void storedCellHoldsBothColoursEvenUnchosen()
    {
        const TableCell stored = storedCell(CellEditorValues());
        // Storing fills both optional colours, grey
        QCOMPARE(stored.CellBackColor, std::optional<ColorRef>(SwatchGrey));
        QCOMPARE(stored.CellTextColor, std::optional<ColorRef>(0));
        // Storing marks the record even if the user chose nothing, which keeps it apart from a
        // cell that was never stored.
        QVERIFY(!(stored == TableCell()));
    }

    void storeThenLoadGivesTheEditorBack_data()
    {
        QTest::addColumn<CellEditorValues>("editor");
        QTest::newRow("defaults") << CellEditorValues();
        CellEditorValues all;
        all.text = QStringLiteral("Uno\nDue <B>tre</B>");
        // Its three bytes differ, so a colour whose parts were swapped on the way would not
        // compare equal.
        all.backColor = 0x123456;
        all.textColor = 0xFFFFFF;
        all.align = QStringLiteral("RIGHT");
        all.valign = QStringLiteral("BOTTOM");
        all.width = QStringLiteral("40");
        all.widthPercent = true;
        QTest::newRow("every field set") << all;
        CellEditorValues percentOnly;
        percentOnly.widthPercent = true;
        QTest::newRow("% ticked without a width") << percentOnly;
        CellEditorValues black;
        // Zero is a real colour here. Were it taken for "not set", loading would give the default
        // grey and the comparison would fail.
        black.backColor = 0;
        QTest::newRow("black background") << black;
    }

    void storeThenLoadGivesTheEditorBack()
    {
        QFETCH(CellEditorValues, editor);
        QVERIFY(editorValuesFor(storedCell(editor)) == editor);
    }

    void cellsAreAddressedByColumnThenRow()
    {
        // Unequal sides make a mix-up of column and row visible: (3, 1) exists in this table and
        // (1, 3) does not.
        TableCells cells(3, 2);
        QCOMPARE(cells.columns(), 3);
        QCOMPARE(cells.rows(), 2);
        // The whole table is written before anything is read back, so a record shared by two
        // positions would show the later text at the earlier one.
        for (int row = 1; row <= 2; ++row) {
            for (int column = 1; column <= 3; ++column)
                cells.at(column, row).CellText = QStringLiteral("%1,%2").arg(column).arg(row);
        }
        // Every cell kept its own text: no two positions share a record.
        for (int row = 1; row <= 2; ++row) {
            for (int column = 1; column <= 3; ++column)
                QCOMPARE(cells.at(column, row).CellText, QStringLiteral("%1,%2").arg(column).arg(row));
        }
    }

    void newTableHasOnlyEmptyCells()
    {
        const TableCells cells(MaxTableDimension, MaxTableDimension);
        QCOMPARE(cells.columns(), 200);
        QCOMPARE(cells.rows(), 200);
        // The four corners of the largest table, 200 by 200, stand for its 40000 cells and reach
        // both ends of each range.
        QVERIFY(cells.at(1, 1) == TableCell());
        QVERIFY(cells.at(200, 1) == TableCell());
        QVERIFY(cells.at(1, 200) == TableCell());
        QVERIFY(cells.at(200, 200) == TableCell());
    }
};

QTEST_GUILESS_MAIN(TestTableCells)
#include "tst_table_cells.moc"
