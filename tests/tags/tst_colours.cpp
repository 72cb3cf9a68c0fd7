/*
 * Checks ColorToHex against a table of colours: the low byte comes out first, as the red pair, in
 * six upper-case digits padded with zeros.
 */
#include "tags/colours.h"

#include <QtTest>

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void colorToHex_data()
    {
        QTest::addColumn<ColorRef>("colour");
        QTest::addColumn<QString>("hex");

        QTest::newRow("pure red") << ColorRef(255) << "FF0000";
        QTest::newRow("pure green") << ColorRef(65280) << "00FF00";
        QTest::newRow("pure blue") << ColorRef(16711680) << "0000FF";
        // 1193046 is 0x123456: the outer bytes 12 and 56 change places and 34 stays.
        QTest::newRow("bytes swap, middle stays") << ColorRef(1193046) << "563412";
        // 655360 is 0xA0000; the missing leading digit must not shift the pairs.
        QTest::newRow("five digits") << ColorRef(655360) << "00000A";
        QTest::newRow("three digits") << ColorRef(3840) << "000F00";
        QTest::newRow("black") << ColorRef(0) << "000000";
        QTest::newRow("swatch grey") << ColorRef(12632256) << "C0C0C0";
        QTest::newRow("white") << ColorRef(16777215) << "FFFFFF";
        QTest::newRow("lower-case digits come out upper case") << ColorRef(0xABCDEF) << "EFCDAB";
        // Above 0xFFFFFF only the low 24 bits count.
        QTest::newRow("top byte dropped") << ColorRef(0x01FF0000) << "0000FF";
        // Only 0x000005 is left of the value, and its low byte 05 leads.
        QTest::newRow("system colour code") << ColorRef(0x80000005) << "050000";
        QTest::newRow("all bits") << ColorRef(0xFFFFFFFF) << "FFFFFF";
    }

    void colorToHex()
    {
        QFETCH(ColorRef, colour);
        QFETCH(QString, hex);
        QCOMPARE(ColorToHex(colour), hex);
    }
};

QTEST_GUILESS_MAIN(TestColours)
#include "tst_colours.moc"
