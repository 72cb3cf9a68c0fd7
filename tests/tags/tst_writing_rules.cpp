/*
 * Checks two calculations on plain strings, without an editor: the indentation step read from a
 * page's lines, and the place from which a parse up to the text's end stays within a depth limit.
 * Each table row gives a text and the number expected.
 */
#include "tags/auto_indent.h"
#include "tags/markup_place.h"

#include <QtTest>

class TestWritingRules : public QObject {
    Q_OBJECT
private slots:
    void theIndentationStepIsTheCommonestRise_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("step");
        QTest::newRow("no lines") << "" << 2;
        QTest::newRow("flat") << "<p>\r\n<p>\r\n" << 2;
        QTest::newRow("four") << "<ul>\r\n    <li>\r\n    <li>\r\n</ul>\r\n<ol>\r\n    <li>" << 4;
        // The indentations are 0, 3, 6, 1, 2, 5, so the rises are 3, 3, 1 and 3; the fall from 6
        // to 1 is not counted.
        QTest::newRow("commonest wins") << "a\n   b\n      c\n a\n  b\n     c\n" << 3;
        QTest::newRow("tie: the smaller") << "a\n  b\nc\n    d\n" << 2;
        // The empty and blank lines are skipped, so the rise is taken from "a" straight to "b".
        QTest::newRow("blank lines pass") << "a\n\n   \n\r\n   b\n" << 3;
        QTest::newRow("tab lines say nothing") << "a\n\tb\n\t\tc\na\n    b\n" << 4;
    }
    void theIndentationStepIsTheCommonestRise()
    {
        QFETCH(QString, lines);
        QFETCH(int, step);
        QCOMPARE(indentationStep(lines), step);
    }

    // A parse from shallowFrom on meets no more than kShallowDepth levels, and starts as early
    // as that allows.
    void theShallowStartKeepsTheParseShallow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reach");
        QTest::addColumn<int>("shallowFrom");
        const QString deep = QStringLiteral("<div>").repeated(kShallowDepth + 500);
        // There are 500 levels too many, and each start tag is 5 characters long, so the parse
        // starts at 2500.
        QTest::newRow("deep: the last levels") << deep << 0 << 500 * 5;
        // The nesting allows an earlier start, but the reach given sets the limit.
        QTest::newRow("shallow: from the reach") << QStringLiteral("<p>a</p>").repeated(3000) << 8000 << 8000;
        QTest::newRow("closed levels count not") << QStringLiteral("<div></div>").repeated(3000) << 0 << 0;
        QTest::newRow("void elements open none") << QStringLiteral("<br>").repeated(3000) << 0 << 0;
        // The DIVs are all closed by the end, yet the parse would still pass through their full
        // depth.
        QTest::newRow("deep, then closed") << deep + QStringLiteral("</div>").repeated(kShallowDepth + 500) + QStringLiteral("<p>")
                                           << 0 << 500 * 5;
        QTest::newRow("no tag") << "only text" << 0 << -1;
    }
    void theShallowStartKeepsTheParseShallow()
    {
        QFETCH(QString, text);
        QFETCH(int, reach);
        QFETCH(int, shallowFrom);
        QCOMPARE(readMarkupAtEnd(text, false, reach).shallowFrom, shallowFrom);
    }
};

QTEST_MAIN(TestWritingRules)
#include "tst_writing_rules.moc"
