/*
 * Checks two pieces of window bookkeeping without opening a window: which slot of the state table
 * a new document gets, and what size the edit control takes within its window. The slot test runs
 * one table through a sequence of openings and closings, so each step depends on those before it.
 */
#include "documents/document_slots.h"
#include "documents/edit_geometry.h"

#include <QtTest>

class TestDocumentSlots : public QObject {
    Q_OBJECT
private slots:
    void closedSlotsAreReusedLowestFirstAndTheTableShrinksWhenEmpty()
    {
        QVector<DocState> states;
        QCOMPARE(takeDocumentSlot(states, 0), 1);
        QCOMPARE(takeDocumentSlot(states, 1), 2);
        QCOMPARE(takeDocumentSlot(states, 2), 3);
        // Slot 0 is never handed out here, so three documents make a table of four.
        QCOMPARE(states.size(), 4);
        states[2].Closed = -1;
        states[1].Closed = -1;
        QCOMPARE(takeDocumentSlot(states, 1), 1);
        // The caller marks the slot as taken; left at -1, it would still count as free for the
        // next call.
        states[1].Closed = 0;
        QCOMPARE(takeDocumentSlot(states, 2), 2);
        states[2].Closed = 0;
        QCOMPARE(takeDocumentSlot(states, 3), 4);
        QCOMPARE(states.size(), 5);
        // Nothing open: back to slots 0 and 1, slot 1's old state is kept for the caller to reset.
        QCOMPARE(takeDocumentSlot(states, 0), 1);
        QCOMPARE(states.size(), 2);
        QCOMPARE(untitledCaption(3), QString("Senza titolo [3].html"));
    }

    void editControlFollowsTheWindow_data()
    {
        QTest::addColumn<QList<int>>("input");  // window w, h, current w, h
        QTest::addColumn<QList<int>>("expected");  // w, h, right margin or -1
        // Width 6000 - 100, height 4000 - 400, right margin 5900 - 400.
        QTest::newRow("large") << QList<int>{6000, 4000, 10, 10} << QList<int>{5900, 3600, 5500};
        // 100 - 100 leaves no width, so the current 777 stays, and the margin follows it: 777 -
        // 400 = 377.
        QTest::newRow("narrow keeps width") << QList<int>{100, 4000, 777, 10} << QList<int>{777, 3600, 377};
        QTest::newRow("low keeps height") << QList<int>{6000, 400, 10, 55} << QList<int>{5900, 55, 5500};
        // Both sizes are still positive, 400 and 100, but the margin would be 400 - 400 = 0, so
        // none is set.
        QTest::newRow("no margin at 400") << QList<int>{500, 500, 0, 0} << QList<int>{400, 100, -1};
    }
    void editControlFollowsTheWindow()
    {
        QFETCH(QList<int>, input);
        QFETCH(QList<int>, expected);
        const EditGeometry g = fitEditControl(input[0], input[1], input[2], input[3]);
        QCOMPARE(g.width, expected[0]);
        QCOMPARE(g.height, expected[1]);
        QCOMPARE(g.rightMargin.value_or(-1), expected[2]);
    }
};

QTEST_GUILESS_MAIN(TestDocumentSlots)
#include "tst_document_slots.moc"
