#include "documents/streamed_batches.h"

#include <QtTest>

#include <atomic>

class TestStreamedBatches : public QObject {
    Q_OBJECT
private slots:
    void firstAtOnceThenByWeight();
    void capStopsTheWork();
};

// The first item goes at once, the next wait until they weigh the most a batch may, and flush
// sends what is left; an empty flush sends nothing.
void TestStreamedBatches::firstAtOnceThenByWeight()
{
    QList<QList<int>> sent;
    StreamedBatches<int> batches(60000, 5, [&](QList<int> &&batch) { sent.append(batch); });
    batches.add(QList<int>{1, 2});
    QCOMPARE(sent, (QList<QList<int>>{{1, 2}}));
    batches.add(3, 2);
    batches.add(4, 2);
    QCOMPARE(sent.size(), 1);
    batches.add(5, 1);  // 5 of weight
    QCOMPARE(sent, (QList<QList<int>>{{1, 2}, {3, 4, 5}}));
    batches.add(QList<int>{6});
    batches.flush();
    batches.flush();
    QCOMPARE(sent, (QList<QList<int>>{{1, 2}, {3, 4, 5}, {6}}));
}

void TestStreamedBatches::capStopsTheWork()
{
    std::atomic_bool stop{false};
    FoundCap cap(5);
    QCOMPARE(cap.take(3, stop), 3);
    QVERIFY(!stop && !cap.full());
    QCOMPARE(cap.take(4, stop), 2);
    QVERIFY(stop && cap.full());
    QCOMPARE(cap.take(1, stop), 0);
}

QTEST_APPLESS_MAIN(TestStreamedBatches)
#include "tst_streamed_batches.moc"
