/*
 * Checks how a FORM found in page text is split into source text and closing tag, that a rewrite
 * differing in line breaks alone keeps the page's own text, and that an unclosed form is refused
 * with a reason.
 */
#include "element_fixture.h"
#include "wizards/structure/form_reading.h"

#include <QtTest>

class TestFormReading : public QObject {
    Q_OBJECT
private slots:
    void theSourceBoxHoldsTheFormUpToItsEndTag();
    void onlyAnotherLineBreakKeepsTheForm_data();
    void onlyAnotherLineBreakKeepsTheForm();
    void aFormLeftOpenIsRefused();
};

namespace {

// The | marks a position in the page and is no part of it. Finding no FORM there stops the run, so
// callers always get an element.
EditedElement formIn(const QString &marked)
{
    const auto found = MarkedPage(marked).find({QStringLiteral("form")});
    if (!found)
        qFatal("no FORM in %s", qPrintable(marked));
    return found->edited;
}

} // namespace

void TestFormReading::theSourceBoxHoldsTheFormUpToItsEndTag()
{
    const auto reading = readForm(formIn(QStringLiteral("<form method=post>\n<input |name=a>\n</Form >\n")));
    QVERIFY(reading.fields);
    QCOMPARE(reading.fields->sourceBox, QStringLiteral("<form method=post>\n<input name=a>\n"));
    // The closing tag keeps the page's own spelling, with its capital and space.
    QCOMPARE(reading.fields->closeTag, QStringLiteral("</Form >"));
}

void TestFormReading::onlyAnotherLineBreakKeepsTheForm_data()
{
    QTest::addColumn<QString>("okText");
    QTest::addColumn<QString>("expected");
    // The breaks are mixed on purpose: LF, then CR LF. Only an untouched original can return that
    // mixture.
    const QString form = QStringLiteral("<form>\n<input name=a>\r\n</form>");
    QTest::newRow("CR LF for LF") << "<form>\r\n<input name=a>\r\n</form>" << form;
    QTest::newRow("a change") << "<form>\r\n<input name=b>\r\n</form>" << "<form>\r\n<input name=b>\r\n</form>";
}

void TestFormReading::onlyAnotherLineBreakKeepsTheForm()
{
    QFETCH(QString, okText);
    QFETCH(QString, expected);
    QCOMPARE(rewriteForm(formIn(QStringLiteral("<form>\n<input |name=a>\r\n</form>")), okText), expected);
}

void TestFormReading::aFormLeftOpenIsRefused()
{
    const auto reading = readForm(formIn(QStringLiteral("<div><form>\n<input |name=a>\n</div>")));
    QVERIFY(!reading.fields);
    QCOMPARE(reading.refusal, QStringLiteral("manca </FORM>"));
}

QTEST_APPLESS_MAIN(TestFormReading)
#include "tst_form_reading.moc"
