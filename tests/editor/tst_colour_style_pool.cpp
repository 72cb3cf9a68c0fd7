#include "editor/colour_style_pool.h"

#include <QtTest>

class TestColourStylePool : public QObject {
    Q_OBJECT
private slots:
    void aColourKeepsItsStyleAndNewColoursSkipTheReservedNumbers()
    {
        ColourStylePool pool;
        const ColourStylePool::Style red = pool.styleFor(0x0000FF);
        QCOMPARE(red.number, 1);
        QVERIFY(!red.defined);
        const ColourStylePool::Style again = pool.styleFor(0x0000FF);
        QCOMPARE(again.number, 1);
        QVERIFY(again.defined);

        QList<int> numbers;
        for (quint32 colour = 1; colour <= 40; ++colour)
            numbers.append(pool.styleFor(colour).number);
        QCOMPARE(numbers.at(29), 31);  // colours 1..30 take styles 2..31
        QCOMPARE(numbers.at(30), 40);  // 32..39 are never handed out
        QCOMPARE(numbers.last(), 49);
    }

    void whenEveryStyleIsTakenTheOldestChangesColour()
    {
        ColourStylePool pool;
        const int capacity = (ColourStylePool::kLast - ColourStylePool::kFirst + 1)
                           - (ColourStylePool::kLastReserved - ColourStylePool::kFirstReserved + 1);
        for (int i = 0; i < capacity; ++i)
            QVERIFY(!pool.styleFor(0x100000 + quint32(i)).defined);
        QCOMPARE(pool.inUse().size(), capacity);
        QCOMPARE(pool.inUse().last(), ColourStylePool::kLast);

        // One colour more: the first style made goes to it, and its former colour is forgotten.
        const ColourStylePool::Style newcomer = pool.styleFor(0xABCDEF);
        QCOMPARE(newcomer.number, ColourStylePool::kFirst);
        QVERIFY(!newcomer.defined);
        QCOMPARE(pool.inUse().size(), capacity);
        QCOMPARE(pool.inUse().last(), ColourStylePool::kFirst);

        // The evicted colour comes back in the next oldest style, which it must define again.
        const ColourStylePool::Style returning = pool.styleFor(0x100000);
        QCOMPARE(returning.number, ColourStylePool::kFirst + 1);
        QVERIFY(!returning.defined);
        // Colours not evicted keep their styles.
        QCOMPARE(pool.styleFor(0x100000 + quint32(capacity - 1)).number, ColourStylePool::kLast);
        QVERIFY(pool.styleFor(0xABCDEF).defined);
    }
};

QTEST_MAIN(TestColourStylePool)
#include "tst_colour_style_pool.moc"
