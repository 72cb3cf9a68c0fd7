/*
 * Checks that syntax colours stay readable on whatever background the user has chosen. Each row
 * gives a background and whether it counts as dark; the test builds a palette for it and measures
 * every colour that is not the user's own text colour. Colours are numbers with red in the lowest
 * byte, so 0x0000FF is red and 0x800000 navy.
 */
#include "tags/syntax_palette.h"

#include <QRandomGenerator>
#include <QtTest>

class TestSyntaxPalette : public QObject {
    Q_OBJECT
private slots:
    void everyColourStandsOutOfTheBackground_data();
    void everyColourStandsOutOfTheBackground();
    void contrastOfKnownPairs();
};

void TestSyntaxPalette::everyColourStandsOutOfTheBackground_data()
{
    QTest::addColumn<quint32>("background");
    QTest::addColumn<bool>("dark");
    // Near a mid grey only colours near black or white stand out enough, and some meet there.
    QTest::addColumn<bool>("distinct");
    QTest::newRow("white") << quint32(0xFFFFFF) << false << true;
    QTest::newRow("black") << quint32(0x000000) << true << true;
    QTest::newRow("light yellow") << quint32(0xCCFFFF) << false << true;
    QTest::newRow("navy") << quint32(0x800000) << true << true;
    // Either side of where black and white stand out as much, where the palettes must give most.
    QTest::newRow("mid grey, lighter") << quint32(0x777777) << false << false;
    QTest::newRow("mid grey, darker") << quint32(0x747474) << true << false;
    QTest::newRow("pure red") << quint32(0x0000FF) << false << true;
    QTest::newRow("pure blue") << quint32(0xFF0000) << true << true;
    // The fixed seed gives the same 200 colours on every run, so a failing row can be repeated.
    QRandomGenerator random(4);
    for (int i = 0; i < 200; ++i) {
        const quint32 colour = random.generate() & 0xFFFFFF;
        // The dark column comes from isDarkBackground itself, so these rows test the contrast
        // alone.
        QTest::addRow("random %06x", colour) << colour << isDarkBackground(colour) << false;
    }
}

void TestSyntaxPalette::everyColourStandsOutOfTheBackground()
{
    QFETCH(quint32, background);
    QFETCH(bool, dark);
    QFETCH(bool, distinct);
    QCOMPARE(isDarkBackground(background), dark);
    constexpr quint32 kText = 0x123456;
    const SyntaxPalette palette = syntaxPaletteFor(background, kText);
    for (int cls = 0; cls < kSyntaxClassCount; ++cls) {
        const quint32 colour = palette.colours[cls];
        // The text colour is passed through unadjusted, and on black this one reaches a contrast
        // of only about 1.9.
        if (colour == kText)
            continue;  // the user's own text colour
        QVERIFY2(contrastRatio(colour, background) >= SyntaxPalette::kLeastContrast,
                 qPrintable(QStringLiteral("class %1: %2 on %3").arg(cls).arg(colour, 6, 16).arg(background, 6, 16)));
    }
    QCOMPARE(palette.of(SyntaxClass::Text), kText);
    QCOMPARE(palette.of(SyntaxClass::JsCode), kText);
    if (!distinct)
        return;
    // The kinds of text a reader tells apart keep colours of their own.
    QVERIFY(palette.of(SyntaxClass::TagName) != palette.of(SyntaxClass::AttributeName));
    QVERIFY(palette.of(SyntaxClass::AttributeValue) != palette.of(SyntaxClass::Comment));
    QVERIFY(palette.of(SyntaxClass::JsKeyword) != palette.of(SyntaxClass::JsString));
}

void TestSyntaxPalette::contrastOfKnownPairs()
{
    // Ratios are compared to two decimals: black on white is 1.05 / 0.05 = 21, the largest
    // possible.
    QCOMPARE(qRound(contrastRatio(0x000000, 0xFFFFFF) * 100), 2100);
    QCOMPARE(qRound(contrastRatio(0x777777, 0xFFFFFF) * 100), 448);
    QCOMPARE(contrastRatio(0x336699, 0x336699), 1.0);
}

QTEST_APPLESS_MAIN(TestSyntaxPalette)
#include "tst_syntax_palette.moc"
