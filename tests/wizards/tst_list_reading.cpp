/*
 * Checks that a list in a page can be read into the list wizard's fields, changed and written
 * back. Each test marks the caret in a text, finds the surrounding UL or OL, and calls readList,
 * which gives either fields or a reason for refusing. Where there are fields, rewriteList gets
 * them together with the wanted ones. Lists built by the wizard must come out as if built anew,
 * and those written by hand must keep their own style wherever nothing changed.
 */
#include "element_fixture.h"
#include "wizards/structure/list_reading.h"

#include <QtTest>

Q_DECLARE_METATYPE(ListFields)

namespace {

// Both kinds are searched for, so a row may hold either. A row whose caret is in no list stops the
// whole run, as the table itself is then wrong.
EditedElement listIn(const QString &marked)
{
    const auto found = MarkedPage(marked).find({QStringLiteral("ul"), QStringLiteral("ol")});
    if (!found)
        qFatal("no list in %s", qPrintable(marked));
    return found->edited;
}

ListFields list(ListKind kind, int marker, const QStringList &items) { return {items, kind, marker, {}}; }

} // namespace

class TestListReading : public QObject {
    Q_OBJECT
private slots:
    void aWizardListReadsBackToItsFields_data();
    void aWizardListReadsBackToItsFields();
    void anEditedWizardListIsTheListBuiltAnew_data();
    void anEditedWizardListIsTheListBuiltAnew();
    void aHandWrittenListKeepsWhatWasNotChanged_data();
    void aHandWrittenListKeepsWhatWasNotChanged();
    void whatCannotBeShownIsRefused_data();
    void whatCannotBeShownIsRefused();
};

void TestListReading::aWizardListReadsBackToItsFields_data()
{
    QTest::addColumn<ListFields>("fields");
    QTest::newRow("unordered") << list(ListKind::Unordered, 0, {"Uno", "Due <B>forte</B>"});
    for (int marker = 0; marker < 4; ++marker)
        QTest::addRow("ordered, marker %d", marker) << list(ListKind::Ordered, marker, {"Primo", "Secondo"});
    // The line break inside the item must survive and not be taken for the end of the item.
    QTest::newRow("an item of two lines") << list(ListKind::Unordered, 0, {"Riga uno\r\nriga due", "Fine"});
}

void TestListReading::aWizardListReadsBackToItsFields()
{
    QFETCH(ListFields, fields);
    const QString built = buildListHtml(fields).text;
    // The paragraph in front makes the list start further into the page than position 0. Six
    // characters reach past "<UL>" and its line break, while in "<OL type=A>" the caret falls
    // inside the tag, and both must find the list.
    const EditedElement element = listIn(QStringLiteral("<P>x</P>\r\n") + built.left(6) + QLatin1Char('|') + built.mid(6));
    // The element ends with its closing tag, and the line break that the builder writes behind it
    // belongs to the page.
    QCOMPARE(element.source + QStringLiteral("\r\n"), built);
    const auto reading = readList(element);
    QVERIFY2(reading.fields, qPrintable(reading.refusal));
    QCOMPARE(reading.fields->items, fields.items);
    QCOMPARE(buildListHtml(*reading.fields).text, built);
    QCOMPARE(rewriteList(element, *reading.fields, *reading.fields), element.source);
}

void TestListReading::anEditedWizardListIsTheListBuiltAnew_data()
{
    QTest::addColumn<ListFields>("before");
    QTest::addColumn<ListFields>("after");
    const QStringList three = {"Uno", "Due", "Tre"};
    QTest::newRow("an item more") << list(ListKind::Unordered, 0, three)
                                  << list(ListKind::Unordered, 0, {"Uno", "Due", "Tre", "Quattro"});
    QTest::newRow("the middle item out") << list(ListKind::Unordered, 0, three)
                                         << list(ListKind::Unordered, 0, {"Uno", "Tre"});
    // What remains has moved up by one place, so comparing old and new items by position alone
    // would see a change in all three.
    QTest::newRow("the first out, one in") << list(ListKind::Ordered, 1, three)
                                           << list(ListKind::Ordered, 1, {"Due", "Tre", "Nuovo"});
    // Changing the kind has to replace the opening and the closing tag alike.
    QTest::newRow("unordered to ordered") << list(ListKind::Unordered, 0, three) << list(ListKind::Ordered, 3, three);
    QTest::newRow("another marker") << list(ListKind::Ordered, 0, three) << list(ListKind::Ordered, 2, three);
}

void TestListReading::anEditedWizardListIsTheListBuiltAnew()
{
    QFETCH(ListFields, before);
    QFETCH(ListFields, after);
    const QString built = buildListHtml(before).text;
    const EditedElement element = listIn(built.left(5) + QLatin1Char('|') + built.mid(5));
    const auto reading = readList(element);
    QVERIFY(reading.fields);
    // The rewrite covers the element alone, so the builder's last line break is added before the
    // two are compared.
    QCOMPARE(rewriteList(element, *reading.fields, after) + QStringLiteral("\r\n"), buildListHtml(after).text);
}

void TestListReading::aHandWrittenListKeepsWhatWasNotChanged_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<ListFields>("after");
    QTest::addColumn<QString>("expected");
    // Differs from the wizard's own style in lower case, closed items, indentation, bare line
    // feeds and a nested list, whose item must not be counted as one of the outer list.
    const QString hand = QStringLiteral("<ul class=menu>\n  <li><a href=a.html>A</a></li>\n  <li id=b>B\n    <ul><li>b1</li></ul>\n  </li>\n</ul>");
    const QString marked = QString(hand).replace(QStringLiteral(">A<"), QStringLiteral(">|A<"));
    // The second item without the white space before its </li>. The rows must spell it like this
    // for the item to count as unchanged.
    const QString nested = QStringLiteral("B\n    <ul><li>b1</li></ul>");
    QTest::newRow("untouched") << marked << list(ListKind::Unordered, 0, {"<a href=a.html>A</a>", nested}) << hand;
    // The new item takes over the indentation, the line feed and the closing tag of its
    // neighbours, but its tags are in capitals.
    QTest::newRow("an item more") << marked << list(ListKind::Unordered, 0, {"<a href=a.html>A</a>", nested, "C"})
                                  << QString(hand).replace("  </li>\n</ul>", "  </li>\n  <LI>C</LI>\n</ul>");
    // The line break and the indentation before the item go with it, so no blank line is left
    // behind.
    QTest::newRow("the first out") << marked << list(ListKind::Unordered, 0, {nested})
                                   << QString(hand).replace("\n  <li><a href=a.html>A</a></li>", "");
    // The opening tag "<ul class=menu>" has 15 characters and "</ul>" has 5, so mid() cuts out all
    // that lies between and must stay as it was. The class is kept and the type goes behind it.
    QTest::newRow("ordered") << marked << list(ListKind::Ordered, 0, {"<a href=a.html>A</a>", nested})
                             << "<OL class=menu type=A>" + hand.mid(15, hand.size() - 15 - 5) + "</OL>";
    // A marker the wizard has no name for is kept, as the marker after the kind's own.
    ListFields square = list(ListKind::Unordered, 1, {"a"});
    // The unordered kind has one marker of its own, index 0, so the kept one is index 1.
    square.keptType = QStringLiteral("square");
    QTest::newRow("square, untouched") << "<ul type=square><li>a|</li></ul>" << square << "<ul type=square><li>a</li></ul>";
    // The row above holds its own copy, so adding an item here does not change it.
    square.items << QStringLiteral("b");
    // This list has no line break to copy, so the one before the new item is a carriage return and
    // line feed.
    QTest::newRow("square, an item more") << "<ul type=square><li>a|</li></ul>" << square
                                          << "<ul type=square><li>a</li>\r\n<LI>b</LI></ul>";
    // The ordered markers take 0 to 3, so the kept one is 4.
    ListFields lowerRoman = list(ListKind::Ordered, 4, {"a"});
    lowerRoman.keptType = QStringLiteral("i");
    QTest::newRow("lower roman, untouched") << "<ol type=i><li>a|</ol>" << lowerRoman << "<ol type=i><li>a</ol>";
    QTest::newRow("lower roman to upper") << "<ol type=i><li>a|</ol>" << list(ListKind::Ordered, 3, {"a"})
                                          << "<ol type=I><li>a</ol>";
}

void TestListReading::aHandWrittenListKeepsWhatWasNotChanged()
{
    QFETCH(QString, marked);
    QFETCH(ListFields, after);
    QFETCH(QString, expected);
    const EditedElement element = listIn(marked);
    const auto reading = readList(element);
    // Shows the reason for a refusal if a row is unexpectedly turned down.
    QVERIFY2(reading.fields, qPrintable(reading.refusal));
    QCOMPARE(rewriteList(element, *reading.fields, after), expected);
}

void TestListReading::whatCannotBeShownIsRefused_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("left open") << "<ul><li>a|</li>" << "manca </UL>";
    // A list without items is refused when read, just as the builder makes nothing from one.
    QTest::newRow("no items") << "<ul>|</ul>" << "lista senza voci";
    QTest::newRow("a paragraph in it") << "<ul><li>a|</li><p>b</p></ul>" << "<P> fuori dalle voci <LI>";
    QTest::newRow("text before the items") << "<ul>testo<li>a|</li></ul>" << "testo fuori dalle voci <LI>";
}

void TestListReading::whatCannotBeShownIsRefused()
{
    QFETCH(QString, marked);
    QFETCH(QString, reason);
    const auto reading = readList(listIn(marked));
    QVERIFY(!reading.fields);
    // The reason is compared word for word, so a change to its wording has to be made in the table
    // too.
    QCOMPARE(reading.refusal, reason);
}

QTEST_APPLESS_MAIN(TestListReading)
#include "tst_list_reading.moc"
