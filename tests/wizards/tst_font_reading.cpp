/*
 * Checks the way back from a FONT element in a page to the wizard's fields, and the rewriting of
 * that element after a change. A test marks the caret with | in a piece of HTML, gets the element
 * around it from fontIn(), reads it with readFont() and hands the old and new fields to
 * rewriteFont(). What the wizard wrote must survive the round trip unchanged, handwritten markup
 * keeps all that was not changed, and an element that cannot be shown yields a refusal text and no
 * fields.
 */
#include "element_fixture.h"
#include "wizards/text/font_reading.h"

#include <QtTest>

Q_DECLARE_METATYPE(FontFields)

namespace {

EditedElement fontIn(const QString &marked)
{
    // A missing FONT is a mistake in the test data, so it ends the whole run and callers need not
    // check for it.
    const auto found = MarkedPage(marked).find({QStringLiteral("font")});
    if (!found)
        qFatal("no FONT in %s", qPrintable(marked));
    return found->edited;
}

// The default colour is the one that counts as none, so rows without a colour argument ask for no
// COLOR.
FontFields font(const QString &size, const QString &face, ColorRef colour = SwatchGrey)
{
    FontFields fields;
    fields.size = size;
    fields.typeface = face;
    fields.colour = colour;
    return fields;
}

} // namespace

class TestFontReading : public QObject {
    Q_OBJECT
private slots:
    void aWizardFontReadsBackToItsFields_data();
    void aWizardFontReadsBackToItsFields();
    void changesTouchOnlyWhatChanged_data();
    void changesTouchOnlyWhatChanged();
    void whatCannotBeShownIsRefused_data();
    void whatCannotBeShownIsRefused();
};

void TestFontReading::aWizardFontReadsBackToItsFields_data()
{
    QTest::addColumn<FontFields>("fields");
    QTest::newRow("everything") << font("3", "Arial", 0x0000FF);
    QTest::newRow("size only") << font("+2", "");
    QTest::newRow("face and colour") << font("", "Times New Roman", 0x123456);
}

void TestFontReading::aWizardFontReadsBackToItsFields()
{
    QFETCH(FontFields, fields);
    const Insertion wrap = buildFontHtml(fields);
    const EditedElement element = fontIn(wrap.text + QStringLiteral("te|sto") + wrap.closing);
    // The caret mark must be gone from the source: "te|sto" is read as "testo".
    QCOMPARE(element.source, wrap.text + QStringLiteral("testo") + wrap.closing);
    const auto reading = readFont(element);
    QVERIFY(reading.fields);
    QCOMPARE(buildFontHtml(*reading.fields), wrap);
    // With equal fields before and after, the rewrite has to return the source letter for letter.
    QCOMPARE(rewriteFont(element, *reading.fields, *reading.fields), element.source);
}

void TestFontReading::changesTouchOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<FontFields>("after");
    QTest::addColumn<QString>("expected");
    // Lower case, single quotes, an unquoted class and an inner B are things buildFontHtml() does
    // not write; each row shows that they outlive a change elsewhere.
    const QString hand = QStringLiteral("<font class=k face='Verdana' size=2>a <b>b|</b></font>");
    // Only the changed attribute takes the wizard's spelling, and it stays in its old place.
    QTest::newRow("size") << hand << font("4", "Verdana") << QString(hand).replace("size=2", "SIZE=4");
    // An attribute that was not there before goes after the last one. 0xFF0000 is blue, as red
    // sits in the lowest byte.
    QTest::newRow("colour, new") << hand << font("2", "Verdana", 0xFF0000)
                                 << QString(hand).replace("size=2>", "size=2 COLOR=\"#0000FF\">");
    // The blank in front goes together with the attribute, so no double blank remains.
    QTest::newRow("face gone") << hand << font("2", "") << QString(hand).replace(" face='Verdana'", "");
    FontFields bold = font("2", "Verdana");
    bold.styles = {true, false, true};
    // The styles go around the untouched FONT, underline outermost. The inner B covers only part
    // of the text, so the new one is still added.
    QTest::newRow("bold and underlined") << hand << bold << "<U><B>" + hand + "</B></U>";
    // A colour by name stays as written while no colour is chosen.
    const QString named = QStringLiteral("<font color=red size=2>a|</font>");
    FontFields keptRed = font("2", "");
    // The name is carried beside a colour that stays at the swatch grey. The last row leaves it
    // empty and picks a colour, which then replaces color=red.
    keptRed.colourAsWritten = QStringLiteral("red");
    QTest::newRow("by name, untouched") << named << keptRed << named;
    keptRed.size = QStringLiteral("4");
    QTest::newRow("by name, another size") << named << keptRed << QString(named).replace("size=2", "SIZE=4");
    QTest::newRow("by name, a colour chosen") << named << font("2", "", 0xFF0000)
                                              << QString(named).replace("color=red", "COLOR=\"#0000FF\"");
}

void TestFontReading::changesTouchOnlyWhatChanged()
{
    QFETCH(QString, marked);
    QFETCH(FontFields, after);
    QFETCH(QString, expected);
    const EditedElement element = fontIn(marked);
    const auto reading = readFont(element);
    QVERIFY(reading.fields);
    // The expected strings were made from the marked text and still hold the caret mark, which has
    // to go before comparing.
    QCOMPARE(rewriteFont(element, *reading.fields, after), expected.remove(QLatin1Char('|')));
}

void TestFontReading::whatCannotBeShownIsRefused_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing the wizard sets") << "<font style='x'>t|</font>" << "FONT senza SIZE, FACE n\u00e9 COLOR";
    // The paragraph ends before any closing FONT tag, so the element has no end of its own to
    // rewrite up to.
    QTest::newRow("left open") << "<p><font size=2>t|t</p>" << "manca </FONT>";
}

void TestFontReading::whatCannotBeShownIsRefused()
{
    QFETCH(QString, marked);
    QFETCH(QString, reason);
    const auto reading = readFont(fontIn(marked));
    QVERIFY(!reading.fields);
    QCOMPARE(reading.refusal, reason);
}

// No application object is created; reading and rewriting are tested here on strings alone.
QTEST_APPLESS_MAIN(TestFontReading)
#include "tst_font_reading.moc"
