/*
 * Checks the functions that turn form field values into HTML fragments, and the option list that
 * feeds a SELECT element, without opening a window. All tests but one are tables: a _data slot
 * lists inputs and expected results, and its partner runs one row through the code. Fragments end
 * in CR LF, so a form is built by joining them, and formOkText then puts an owed closing tag at
 * the very end. The remaining test runs that whole chain against a golden file.
 */
#include "wizards/structure/form_html.h"
#include "wizards/structure/option_list.h"

#include <QFile>
#include <QtTest>

// Lets QtTest store these structs in table columns and fetch them back by type. The macro has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(FormTextBoxFields)
Q_DECLARE_METATYPE(FormCheckBoxFields)

namespace {

// Opened without the Text flag, so CR LF reaches the comparison unchanged, and Latin-1 maps each
// byte to one character. A file that can't be read stops the run instead of comparing against an
// empty string.
QString golden(const QString &name)
{
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/wizards/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read golden file %s", qPrintable(file.fileName()));
    return QString::fromLatin1(file.readAll());
}

// An option list built by AddOptionItem calls written "text|value|selected" ("1" selected).
OptionList optionsOf(const QStringList &adds)
{
    OptionList options;
    for (const QString &add : adds) {
        // Splitting keeps empty parts: "a||1" gives "a", "" and "1", which the rows about refused
        // items rely on. value() returns an empty string for a part that is absent, so a short
        // entry is simply unselected.
        const QStringList parts = add.split(QLatin1Char('|'));
        options.add(parts.value(0), parts.value(1), parts.value(2) == QLatin1String("1"));
    }
    return options;
}

} // namespace

class TestFormHtml : public QObject {
    Q_OBJECT
private slots:
    void header_data();
    void header();
    void textBox_data();
    void textBox();
    void select_data();
    void select();
    void textArea_data();
    void textArea();
    void checkBox_data();
    void checkBox();
    void button_data();
    void button();
    void okAppendsTheOwedClosingTag_data();
    void okAppendsTheOwedClosingTag();
    void theExampleFormLineByLine();
    void optionListRules_data();
    void optionListRules();
    void removingOptions_data();
    void removingOptions();
};

void TestFormHtml::header_data()
{
    QTest::addColumn<bool>("post");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("Post, prefix and document") << true << "/cgi-bin/" << "invia.pl"
                                               << "<FORM METHOD=Post ACTION=\"/cgi-bin/invia.pl\">\r\n";
    // METHOD and ACTION are written even with nothing filled in. The action is prefix and document
    // joined as they stand, with no separator added between them.
    QTest::newRow("Get, nothing filled in") << false << "" << "" << "<FORM METHOD=Get ACTION=\"\">\r\n";
    QTest::newRow("document without prefix") << false << "" << "a.asp" << "<FORM METHOD=Get ACTION=\"a.asp\">\r\n";
    QTest::newRow("prefix typed by hand, no document")
        << true << "mailto:io@example.com" << "" << "<FORM METHOD=Post ACTION=\"mailto:io@example.com\">\r\n";
    QTest::newRow("quotes left unescaped") << false << "http://" << "a\"b" << "<FORM METHOD=Get ACTION=\"http://a\"b\">\r\n";
}

void TestFormHtml::header()
{
    QFETCH(bool, post);
    QFETCH(QString, prefix);
    QFETCH(QString, action);
    QFETCH(QString, fragment);
    QCOMPARE(formHeaderFragment({post, prefix, action}), fragment);
}

void TestFormHtml::textBox_data()
{
    QTest::addColumn<FormTextBoxFields>("fields");
    QTest::addColumn<QString>("fragment");
    // Value-initialised fields are empty strings and false, which means a visible text box. NAME
    // and VALUE stay as empty attributes, while SIZE and MAXLENGTH are left out when empty.
    QTest::newRow("empty fields still give a text box")
        << FormTextBoxFields{} << "<INPUT TYPE=TEXT NAME=\"\" VALUE=\"\">\r\n";
    // The members run name, value, size, maximum, hidden. Size and maximum are strings and come
    // out unquoted, in that order, each independent of the other as the next two rows show.
    QTest::newRow("size and maximum")
        << FormTextBoxFields{"nome", "", "20", "40", false}
        << "<INPUT TYPE=TEXT NAME=\"nome\" VALUE=\"\" SIZE=20 MAXLENGTH=40>\r\n";
    QTest::newRow("size only") << FormTextBoxFields{"n", "t", "5", "", false}
                               << "<INPUT TYPE=TEXT NAME=\"n\" VALUE=\"t\" SIZE=5>\r\n";
    QTest::newRow("maximum only") << FormTextBoxFields{"n", "t", "", "9", false}
                                  << "<INPUT TYPE=TEXT NAME=\"n\" VALUE=\"t\" MAXLENGTH=9>\r\n";
    QTest::newRow("hidden") << FormTextBoxFields{"id", "42", "", "", true}
                            << "<INPUT TYPE=HIDDEN NAME=\"id\" VALUE=\"42\">\r\n";
}

void TestFormHtml::textBox()
{
    QFETCH(FormTextBoxFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(formTextBoxFragment(fields), fragment);
}

void TestFormHtml::select_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("adds");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("three items, the middle one selected")
        << "colore" << QStringList{"Rosso|r|0", "Verde|v|1", "Blu|b|0"} << golden(QStringLiteral("form_select.html"));
    // A list without items still gives a complete opening and closing pair, each on its own line.
    QTest::newRow("empty option list") << "vuota" << QStringList{} << "<SELECT NAME=\"vuota\">\r\n</SELECT>\r\n";
    QTest::newRow("no name") << "" << QStringList{"a|1|0"}
                             << "<SELECT NAME=\"\">\r\n<OPTION VALUE=\"1\">a</OPTION>\r\n</SELECT>\r\n";
}

void TestFormHtml::select()
{
    QFETCH(QString, name);
    QFETCH(QStringList, adds);
    QFETCH(QString, fragment);
    QCOMPARE(formSelectFragment(name, optionsOf(adds)), fragment);
}

void TestFormHtml::textArea_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cols");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("two lines of text") << "note" << "40" << "5" << "Prima riga\r\nseconda \"riga\" & <b>"
                                       << golden(QStringLiteral("form_textarea.html"));
    // A break follows the opening tag and another precedes the closing one, so empty text leaves
    // two breaks in a row. Unlike the text box sizes, COLS and ROWS stay when empty.
    QTest::newRow("empty fields keep COLS= and ROWS=")
        << "" << "" << "" << "" << "<TEXTAREA NAME=\"\" COLS= ROWS=>\r\n\r\n</TEXTAREA>\r\n";
}

void TestFormHtml::textArea()
{
    QFETCH(QString, name);
    QFETCH(QString, cols);
    QFETCH(QString, rows);
    QFETCH(QString, text);
    QFETCH(QString, fragment);
    QCOMPARE(formTextAreaFragment({name, cols, rows, text}), fragment);
}

void TestFormHtml::checkBox_data()
{
    QTest::addColumn<FormCheckBoxFields>("fields");
    QTest::addColumn<QString>("fragment");
    // The members run check box, name, label, value, checked. The label goes after the tag as page
    // text and the value is written without quotes.
    QTest::newRow("radio with label, value unquoted")
        << FormCheckBoxFields{false, "eta", "Fino a 20", "giovane", false}
        << "<INPUT TYPE=RADIO NAME=\"eta\" VALUE=giovane>Fino a 20\r\n";
    QTest::newRow("checked check box") << FormCheckBoxFields{true, "news", "Newsletter", "si", true}
                                       << "<INPUT TYPE=CHECKBOX NAME=\"news\" VALUE=si CHECKED>Newsletter\r\n";
    // The default false for the first member selects RADIO, so an untouched struct is a radio
    // button and not a check box.
    QTest::newRow("empty fields") << FormCheckBoxFields{} << "<INPUT TYPE=RADIO NAME=\"\" VALUE=>\r\n";
}

void TestFormHtml::checkBox()
{
    QFETCH(FormCheckBoxFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(formCheckBoxFragment(fields), fragment);
}

void TestFormHtml::button_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fragment");
    // The flag chooses between SUBMIT for false and RESET for true; name and value are treated
    // alike in both.
    QTest::newRow("submit") << false << "ok" << "Invia" << "<INPUT TYPE=SUBMIT NAME=\"ok\" VALUE=\"Invia\">\r\n";
    QTest::newRow("reset") << true << "" << "Cancella" << "<INPUT TYPE=RESET NAME=\"\" VALUE=\"Cancella\">\r\n";
}

void TestFormHtml::button()
{
    QFETCH(bool, reset);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, fragment);
    QCOMPARE(formButtonFragment({reset, name, value}), fragment);
}

void TestFormHtml::okAppendsTheOwedClosingTag_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("nothing at all") << "" << "" << "";
    // The break before the closing tag comes from the header fragment. The tag itself gets none
    // after it, so the inserted text ends at ">".
    QTest::newRow("header owed, nothing after the tag") << "<FORM METHOD=Get ACTION=\"\">\r\n" << "</FORM>"
                                                        << "<FORM METHOD=Get ACTION=\"\">\r\n</FORM>";
    QTest::newRow("elements without a header") << "<INPUT TYPE=TEXT NAME=\"\" VALUE=\"\">\r\n" << ""
                                               << "<INPUT TYPE=TEXT NAME=\"\" VALUE=\"\">\r\n";
    // No break is put in before the tag when the last line lacks one: "b" and "</FORM>" end up on
    // the same line.
    QTest::newRow("hand-typed last line without break") << "a\r\nb" << "</FORM>" << "a\r\nb</FORM>";
}

void TestFormHtml::okAppendsTheOwedClosingTag()
{
    QFETCH(QString, source);
    QFETCH(QString, pending);
    QFETCH(QString, inserted);
    QCOMPARE(formOkText(source, pending), inserted);
}

void TestFormHtml::theExampleFormLineByLine()
{
    const QString source = formHeaderFragment({true, QStringLiteral("/cgi-bin/"), QStringLiteral("invia.pl")})
                           + formTextBoxFragment({QStringLiteral("nome"), QString(), QStringLiteral("20"),
                                                  QStringLiteral("40"), false})
                           + formButtonFragment({false, QStringLiteral("ok"), QStringLiteral("Invia")});
    // The form dialog's own test in the main window compares with the same golden file, so a
    // change to it has to suit both.
    QCOMPARE(formOkText(source, FormCloseTag), golden(QStringLiteral("form_example.html")));
}

void TestFormHtml::optionListRules_data()
{
    QTest::addColumn<QStringList>("adds");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("flags");
    // Flags run in step with the items, and no more than one is "1". Adding a gives 1, adding b
    // moves the flag to give 0,1, and the unselected c only appends a 0.
    QTest::newRow("a later selected item takes the flag; an unselected one keeps it")
        << QStringList{"a|1|1", "b|2|1", "c|3|0"} << QStringList{"a", "b", "c"} << QStringList{"1", "2", "3"}
        << QStringList{"0", "1", "0"};
    // The first two entries ask for the flag but lack a text or a value, so neither is stored.
    // Just b remains, with flag 0.
    QTest::newRow("empty text or value adds nothing")
        << QStringList{"|1|1", "a||1", "b|2|0"} << QStringList{"b"} << QStringList{"2"} << QStringList{"0"};
    QTest::newRow("a refused selected item leaves the flag where it was")
        << QStringList{"a|1|1", "|2|1"} << QStringList{"a"} << QStringList{"1"} << QStringList{"1"};
    QTest::newRow("equal items are both kept") << QStringList{"a|1|0", "a|1|0"} << QStringList{"a", "a"}
                                               << QStringList{"1", "1"} << QStringList{"0", "0"};
}

void TestFormHtml::optionListRules()
{
    QFETCH(QStringList, adds);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);
    QFETCH(QStringList, flags);
    const OptionList options = optionsOf(adds);
    QCOMPARE(options.texts(), texts);
    QCOMPARE(options.values(), values);
    QCOMPARE(options.flags(), flags);
}

void TestFormHtml::removingOptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("flags");
    // The starting list is a, b, c with b selected at index 1. Once b is gone no neighbour
    // inherits the flag, so both remaining ones are 0.
    QTest::newRow("the selected item") << 1 << QStringList{"a", "c"} << QStringList{"0", "0"};
    QTest::newRow("the last item") << 2 << QStringList{"a", "b"} << QStringList{"0", "1"};
    // 3 is one past the last index, and -1 in the next row is what a list view reports with no row
    // chosen. Both must leave the list alone.
    QTest::newRow("out of range") << 3 << QStringList{"a", "b", "c"} << QStringList{"0", "1", "0"};
    QTest::newRow("none") << -1 << QStringList{"a", "b", "c"} << QStringList{"0", "1", "0"};
}

void TestFormHtml::removingOptions()
{
    QFETCH(int, index);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, flags);
    OptionList options = optionsOf({"a|va|0", "b|vb|1", "c|vc|0"});
    options.remove(index);
    QCOMPARE(options.texts(), texts);
    QCOMPARE(options.flags(), flags);
    QStringList values;
    // The values were built as "v" plus the text, so the expected ones can be derived: a and c
    // give va and vc. This proves that the value list shrinks at the same index as the texts.
    for (const QString &text : texts)
        values << QStringLiteral("v") + text;
    QCOMPARE(options.values(), values);
}

// These tests need no widgets, so a QCoreApplication is enough and they run without a display.
QTEST_GUILESS_MAIN(TestFormHtml)
#include "tst_form_html.moc"
