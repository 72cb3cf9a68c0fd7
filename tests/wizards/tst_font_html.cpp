/*
 * Checks how font choices become a FONT element around the selection, which choices are enough to
 * write one, and how typeface names are tidied for a list. The tables build their FontFields with
 * fontFields(), and each wrapping row must first pass fontHasChoice(), the condition for OK to
 * act, before buildFontHtml() is compared. Expected tags are exact to the blank, so a change in
 * spacing or nesting shows up here.
 */
#include "wizards/text/font_html.h"
#include "wizards/text/typeface_names.h"

#include <QtTest>

// Lets FontFields travel in a QVariant, which the test table columns and QFETCH rely on. It has to
// stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(FontFields)

namespace {

// Equals 0xC0C0C0. This exact value means that no colour was chosen.
constexpr quint32 grey = 12632256;

// The colour holds red in its lowest byte and blue in the third, the reverse of HTML order: 255 is
// written as #FF0000.
FontFields fontFields(quint32 colour, const QString &size, const QString &face, bool bold = false,
                      bool italic = false, bool underlined = false)
{
    FontFields fields;
    fields.colour = colour;
    fields.size = size;
    fields.typeface = face;
    fields.styles = {bold, italic, underlined};
    return fields;
}

} // namespace

class TestFontHtml : public QObject {
    Q_OBJECT
private slots:
    void wrapsSelectionInFontAndStyles_data()
    {
        QTest::addColumn<FontFields>("fields");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");

        QTest::newRow("size 3 and bold")
            << fontFields(grey, "3", "", true) << "<B><FONT SIZE=3 >" << "</FONT></B>";
        QTest::newRow("size, typeface and colour: single blanks")
            << fontFields(255, "4", "Arial")
            << "<FONT SIZE=4 FACE=\"Arial\" COLOR=\"#FF0000\">" << "</FONT>";
        // The blank that follows the size is written even when there is no size, hence two after
        // FONT. The blank after the typeface appears only together with a typeface.
        QTest::newRow("typeface alone: two blanks after FONT, one before >")
            << fontFields(grey, "", "Times New Roman")
            << "<FONT  FACE=\"Times New Roman\" >" << "</FONT>";
        QTest::newRow("colour alone: two blanks after FONT, red first")
            << fontFields(16711680, "", "") << "<FONT  COLOR=\"#0000FF\">" << "</FONT>";
        // 1193046 is 0x123456: red 56, green 34, blue 12, written as #563412.
        QTest::newRow("size and colour")
            << fontFields(1193046, "2", "") << "<FONT SIZE=2 COLOR=\"#563412\">" << "</FONT>";
        // 3840 is 0x000F00; each channel has to be padded to two digits to give #000F00.
        QTest::newRow("typeface and colour")
            << fontFields(3840, "", "Verdana")
            << "<FONT  FACE=\"Verdana\" COLOR=\"#000F00\">" << "</FONT>";
        // Zero is a real colour here and must not be taken for an unset one.
        QTest::newRow("black is a colour")
            << fontFields(0, "", "") << "<FONT  COLOR=\"#000000\">" << "</FONT>";
        QTest::newRow("a grey one step off the swatch grey is a colour")
            << fontFields(0xC0C0C1, "", "") << "<FONT  COLOR=\"#C1C0C0\">" << "</FONT>";
        QTest::newRow("swatch grey writes no COLOR")
            << fontFields(grey, "5", "") << "<FONT SIZE=5 >" << "</FONT>";
        QTest::newRow("typed size written unchanged, unquoted")
            << fontFields(grey, "+2", "") << "<FONT SIZE=+2 >" << "</FONT>";
        QTest::newRow("italic alone")
            << fontFields(grey, "1", "", false, true) << "<I><FONT SIZE=1 >" << "</FONT></I>";
        QTest::newRow("underlined alone")
            << fontFields(grey, "1", "", false, false, true) << "<U><FONT SIZE=1 >" << "</FONT></U>";
        QTest::newRow("bold and underlined: underline outside")
            << fontFields(grey, "1", "", true, false, true)
            << "<U><B><FONT SIZE=1 >" << "</FONT></B></U>";
        // The closing tags run in the reverse order of the opening ones, so the elements nest
        // properly.
        QTest::newRow("all three styles: U, I, B from the outside in")
            << fontFields(65280, "7", "Courier", true, true, true)
            << "<U><I><B><FONT SIZE=7 FACE=\"Courier\" COLOR=\"#00FF00\">"
            << "</FONT></B></I></U>";
    }

    void wrapsSelectionInFontAndStyles()
    {
        QFETCH(FontFields, fields);
        QFETCH(QString, opening);
        QFETCH(QString, closing);

        QVERIFY(fontHasChoice(fields));
        const Insertion result = buildFontHtml(fields);

        QCOMPARE(result.kind, Insertion::Kind::Wrap);
        QCOMPARE(result.text, opening);
        QCOMPARE(result.closing, closing);
    }

    void okActsOnlyWithColourSizeOrTypeface_data()
    {
        QTest::addColumn<FontFields>("fields");
        QTest::addColumn<bool>("acts");

        // Default fields must count as no choice, so the colour they start with may not pass for a
        // chosen one.
        QTest::newRow("nothing chosen") << FontFields() << false;
        // Styles only add to a FONT element; ticked alone they do not make OK act.
        QTest::newRow("only the styles ticked")
            << fontFields(grey, "", "", true, true, true) << false;
        QTest::newRow("the swatch grey picked in the dialog") << fontFields(grey, "", "") << false;
        QTest::newRow("black") << fontFields(0, "", "") << true;
        QTest::newRow("a size") << fontFields(grey, "3", "") << true;
        QTest::newRow("a typeface") << fontFields(grey, "", "Arial") << true;
    }

    void okActsOnlyWithColourSizeOrTypeface()
    {
        QFETCH(FontFields, fields);
        QFETCH(bool, acts);

        QCOMPARE(fontHasChoice(fields), acts);
    }

    void typefacesListedOnceByTheirPlainNames()
    {
        // A bracketed ending is dropped whatever it holds, while brackets in the middle stay. Both
        // C059 entries shrink to the same name and are listed once, at the first one's place, so
        // six families give four names.
        const QStringList families{QStringLiteral("C059 [urw]"), QStringLiteral("DejaVu Sans"),
                                   QStringLiteral("D050000L [URW ]"), QStringLiteral("C059 [other]"),
                                   QStringLiteral("Noto [x] Sans"), QStringLiteral("DejaVu Sans")};
        QCOMPARE(plainTypefaceNames(families),
                 (QStringList{QStringLiteral("C059"), QStringLiteral("DejaVu Sans"), QStringLiteral("D050000L"),
                              QStringLiteral("Noto [x] Sans")}));
    }
};

QTEST_GUILESS_MAIN(TestFontHtml)
#include "tst_font_html.moc"
