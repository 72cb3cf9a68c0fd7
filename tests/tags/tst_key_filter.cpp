/*
 * Checks that AcceptDigitsOnly lets through the character codes of 0 to 9 and backspace, and turns
 * down a list of other codes.
 */
#include "tags/key_filter.h"

#include <QtTest>

class TestKeyFilter : public QObject {
    Q_OBJECT
private slots:
    void acceptDigitsOnly_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<bool>("accepted");

        for (int digit = '0'; digit <= '9'; ++digit)
            QTest::addRow("digit %c", digit) << digit << true;
        QTest::newRow("backspace") << 8 << true;

        // 47 and 58 sit just outside the digit range of 48 to 57. The codes raised by 256 would
        // pass if cut to eight bits, as 304 becomes 48, and the two foreign zeros would pass a
        // test for Unicode digits.
        const struct { const char *name; int code; } discarded[] = {
            {"slash, below 0", 47}, {"colon, above 9", 58}, {"nul", 0}, {"bell", 7}, {"tab", 9},
            {"enter", 13}, {"copy", 3}, {"paste", 22}, {"cut", 24}, {"escape", 27},
            {"space", 32}, {"minus", '-'}, {"plus", '+'}, {"decimal point", '.'}, {"comma", ','},
            {"letter a", 'a'}, {"letter A", 'A'}, {"letter e", 'e'}, {"delete", 127},
            {"digit 0 plus 256", 256 + '0'}, {"backspace plus 256", 256 + 8},
            {"arabic-indic zero", 0x0660}, {"fullwidth zero", 0xFF10}, {"negative", -1},
        };
        for (const auto &key : discarded)
            QTest::newRow(key.name) << key.code << false;
    }

    void acceptDigitsOnly()
    {
        QFETCH(int, keyCode);
        QFETCH(bool, accepted);
        QCOMPARE(AcceptDigitsOnly(keyCode), accepted);
    }
};

QTEST_GUILESS_MAIN(TestKeyFilter)
#include "tst_key_filter.moc"
