/*
 * Checks the conversion between bytes and text in the Windows code page, in both directions. One
 * test takes all 256 bytes to text and back, a table pins chosen bytes to their characters, and
 * another covers text the page cannot hold. For each input the stored text, its length, the bytes
 * and the answer of eightBitHoldsAll have to agree with each other.
 */
#include "system/eight_bit_text.h"

#include <QtTest>

class TestEightBitText : public QObject {
    Q_OBJECT
private slots:
    void everyByteHasItsOwnCharacterAndComesBack()
    {
        QByteArray all;
        // The counter is an int because a char could not reach 256 and the loop would not end.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = eightBitText(all);
        QCOMPARE(text.size(), 256);
        // A set drops duplicates, so 256 entries mean that no two bytes show as the same
        // character.
        QCOMPARE(QSet<QChar>(text.cbegin(), text.cend()).size(), 256);
        QVERIFY(eightBitHoldsAll(text));
        QCOMPARE(eightBitStoredText(text), text);
        QCOMPARE(eightBitStoredLength(text), 256);
        QCOMPARE(eightBitBytes(text), all);
    }

    void bytesShowAsTheWindowsCodePage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("<P>a\r\n") << QStringLiteral("<P>a\r\n");
        // The length is given because a plain literal would end at its first zero byte and make an
        // empty array.
        QTest::newRow("NUL") << QByteArray(1, '\0') << QString(QChar(0));
        QTest::newRow("accented letters") << QByteArray("caff\xE8 citt\xE0") << QString::fromUtf8("caffè città");
        QTest::newRow("last byte") << QByteArray("\xFF") << QString::fromUtf8("ÿ");
        QTest::newRow("no-break space") << QByteArray("\xA0") << QString(QChar(0xA0));
        QTest::newRow("curly quotes, euro and dashes")
            << QByteArray("\x93\x80 5\x94 \x96 \x97 \x91x\x92 \x85")
            << QString::fromUtf8("“€ 5” – — ‘x’ …");
        // Every byte from 0x80 to 0x9F: the five the code page leaves undefined stand for the
        // control characters of their own number.
        QByteArray range;
        for (int b = 0x80; b <= 0x9F; ++b)
            range.append(char(b));
        QTest::newRow("0x80 to 0x9F")
            << range
            << QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    }
    void bytesShowAsTheWindowsCodePage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(eightBitText(bytes), text);
        QCOMPARE(eightBitBytes(text), bytes);
    }

    // What the page cannot hold becomes "&#N;" with N the code point in decimal.
    void storingText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("bytes");

        const QString grinning = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("empty") << QString() << QString() << QByteArray();
        QTest::newRow("held characters") << QString::fromUtf8("caffè ÿ\r\n") << QString::fromUtf8("caffè ÿ\r\n")
                                         << QByteArray("caff\xE8 \xFF\r\n");
        QTest::newRow("NUL") << QString(QChar(0)) << QString(QChar(0)) << QByteArray(1, '\0');
        // 0x100 is 256 in decimal, hence the digits of the reference.
        QTest::newRow("first character above one byte") << QString(QChar(0x100)) << QStringLiteral("&#256;")
                                                        << QByteArray("&#256;");
        // The byte literal is split after \x93 because a hex escape takes in all hex digits that
        // follow, and the 5 would become part of it.
        QTest::newRow("euro and curly quotes") << QString::fromUtf8("“5 €”") << QString::fromUtf8("“5 €”")
                                               << QByteArray("\x93" "5 \x80\x94");
        QTest::newRow("letters of the code page") << QString::fromUtf8("ŠšŒœŽžŸƒ") << QString::fromUtf8("ŠšŒœŽžŸƒ")
                                                  << QByteArray("\x8A\x9A\x8C\x9C\x8E\x9E\x9F\x83");
        // Bytes 0x80 and 0x93 show as the euro and an opening quote, so storing U+0080 and U+0093
        // as those bytes would change the characters. They become references instead.
        QTest::newRow("control characters the code page shows as something else")
            << QString::fromUtf8("\u0080\u0093") << QStringLiteral("&#128;&#147;") << QByteArray("&#128;&#147;");
        QTest::newRow("Latin letters outside the code page") << QString::fromUtf8("ĀČ") << QStringLiteral("&#256;&#268;")
                                                             << QByteArray("&#256;&#268;");
        // U+1F600 takes two UTF-16 units, which must be joined before the number is written:
        // 0x1F600 is 128512.
        QTest::newRow("astral character is one reference")
            << (QLatin1String("a") + grinning + QLatin1String("b")) << QStringLiteral("a&#128512;b")
            << QByteArray("a&#128512;b");
        QTest::newRow("two references side by side") << QString::fromUtf8("Ω") + grinning
                                                     << QStringLiteral("&#937;&#128512;")
                                                     << QByteArray("&#937;&#128512;");
        // With no partner to join, the unit is written under its own number: 0xD83D is 55357.
        QTest::newRow("lone surrogate at the end") << QString(QChar(0xD83D)) << QStringLiteral("&#55357;")
                                                   << QByteArray("&#55357;");
    }
    void storingText()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QByteArray, bytes);
        QCOMPARE(eightBitStoredText(text), stored);
        // The length is that of the stored form: "a", the emoji and "b" are 4 units as text but 11
        // once the reference is written out.
        QCOMPARE(eightBitStoredLength(text), stored.size());
        QCOMPARE(eightBitBytes(text), bytes);
        // Reading the bytes back gives the stored form and not the original text, as references
        // are not turned back into characters.
        QCOMPARE(eightBitText(bytes), stored);
        QCOMPARE(eightBitHoldsAll(text), stored == text);
    }
};

QTEST_GUILESS_MAIN(TestEightBitText)
#include "tst_eight_bit_text.moc"
