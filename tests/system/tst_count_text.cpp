/*
 * Checks that forCount picks the first phrase for a count of 1 and the second for the other counts
 * tried, with the number put in place of %n.
 */
#include "system/count_text.h"

#include <QtTest>

class TestCountText : public QObject {
    Q_OBJECT
private slots:
    void singularForOneOnly_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("many");
        QTest::addColumn<QString>("words");
        QTest::newRow("one") << qint64(1) << "%n sostituzione" << "%n sostituzioni" << "1 sostituzione";
        QTest::newRow("none is plural") << qint64(0) << "%n sostituzione" << "%n sostituzioni" << "0 sostituzioni";
        QTest::newRow("two") << qint64(2) << "%n problema" << "%n problemi" << "2 problemi";
        // The number ends in 1 but still takes the plural, and its digits come out without group
        // separators.
        QTest::newRow("a large count") << qint64(1000001) << "%n problema" << "%n problemi"
                                                << "1000001 problemi";
        QTest::newRow("a phrase with no number") << qint64(1) << "questa pagina" << "queste pagine" << "questa pagina";
        // A count of 3 picks the second phrase, and both of its marks are replaced.
        QTest::newRow("the count twice") << qint64(3) << "%n di %n" << "%n su %n" << "3 su 3";
    }

    void singularForOneOnly()
    {
        QFETCH(qint64, count);
        QFETCH(QString, one);
        QFETCH(QString, many);
        QFETCH(QString, words);
        QCOMPARE(forCount(count, one, many), words);
    }
};

QTEST_MAIN(TestCountText)
#include "tst_count_text.moc"
