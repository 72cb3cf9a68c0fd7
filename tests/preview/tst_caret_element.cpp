/*
 * Checks how a caret offset is turned into an element name and its count among elements of that
 * name. The element is the last one whose start tag opens before the caret, even if it has been
 * closed since. Pages are plain strings with a bar at the caret.
 */
#include "preview/caret_element.h"

#include <QtTest>

class TestCaretElement : public QObject {
    Q_OBJECT
private slots:
    void findsTheElementAgain_data()
    {
        QTest::addColumn<QString>("page");  // "|" marks the caret
        QTest::addColumn<QString>("name");  // empty: none
        QTest::addColumn<int>("index");
        QTest::newRow("before any tag") << "te|sto<p>" << "" << 0;
        QTest::newRow("inside the first") << "<p>a|</p>" << "p" << 0;
        // Names are compared without regard to case and given in small letters: the P is the third
        // p, so its index from 0 is 2.
        QTest::newRow("third of its name, others between") << "<p>1</p><div><p>2</p><P>3|</P>" << "p" << 2;
        QTest::newRow("in its start tag") << "<p>1</p><p cla|ss=x>" << "p" << 1;
        QTest::newRow("end tags and comments are passed over")
            << "<em>a</em><!-- <em> --><em>b</em>|" << "em" << 1;
        QTest::newRow("an unfinished comment hides the rest") << "<b>x<!-- <i>|" << "b" << 0;
        QTest::newRow("a < that opens no tag") << "<i>a < b|" << "i" << 0;
        QTest::newRow("names with digits and dashes") << "<h1>a</h1><my-el>|" << "my-el" << 0;
    }

    void findsTheElementAgain()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(int, index);
        // The bar's position is taken before it is removed and is then the caret's offset in the
        // clean page.
        const qsizetype caret = page.indexOf(QLatin1Char('|'));
        page.remove(caret, 1);
        const std::optional<CaretElement> found = caretElementAt(page, caret);
        if (name.isEmpty())
            QVERIFY(!found);
        else
            QCOMPARE(found, std::optional(CaretElement{name, index}));
    }
};

QTEST_GUILESS_MAIN(TestCaretElement)
#include "tst_caret_element.moc"
