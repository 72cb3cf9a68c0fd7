/*
 * Checks the marker choices offered for each kind of list and the HTML that buildListHtml makes
 * from items, kind and marker. The table rows go through one test body that compares the complete
 * insertion, and a separate test covers the list without items, which must insert nothing.
 */
#include "wizards/structure/list_html.h"

#include <QtTest>

Q_DECLARE_METATYPE(ListKind)

class TestListHtml : public QObject {
    Q_OBJECT
private slots:
    void markerItemsOfEachKind()
    {
        // This text is in neither of the two item lists checked below, so it cannot be looked up
        // there.
        QCOMPARE(ListMarkerAtLoad, QStringLiteral("Round"));
        QCOMPARE(listMarkerItems(ListKind::Unordered), QStringList{QStringLiteral("Pallini")});
        QCOMPARE(listMarkerItems(ListKind::Ordered),
                 (QStringList{"Lett Maiuscole (A;B;C..)", "Lett Minuscole (a;b;c..)", "Numeri arabi (1;2;3..)",
                              "Numeri romani (I;II;III..)"}));
        // The tags stand in the same order as the four ordered markers above, so one index serves
        // both: 2 is Arabic numbers and a plain <OL>.
        QCOMPARE(OrderedListTags(), (QStringList{"<OL type=A>", "<OL type=a>", "<OL>", "<OL type=I>"}));
    }

    void list_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<ListKind>("kind");
        QTest::addColumn<int>("marker");
        QTest::addColumn<QString>("html");
        const QStringList unoDue{"uno", "due"};
        QTest::newRow("unordered") << unoDue << ListKind::Unordered << 0 << "<UL>\r\n<LI>uno\r\n<LI>due\r\n</UL>\r\n";
        // An unordered list has one marker, so index 3 must neither add an attribute nor run past
        // the end.
        QTest::newRow("unordered ignores a marker") << unoDue << ListKind::Unordered << 3
                                                    << "<UL>\r\n<LI>uno\r\n<LI>due\r\n</UL>\r\n";
        QTest::newRow("capital letters") << QStringList{"uno"} << ListKind::Ordered << 0
                                         << "<OL type=A>\r\n<LI>uno\r\n</OL>\r\n";
        QTest::newRow("small letters") << QStringList{"uno"} << ListKind::Ordered << 1
                                       << "<OL type=a>\r\n<LI>uno\r\n</OL>\r\n";
        QTest::newRow("Arabic numbers, no attribute") << QStringList{"uno"} << ListKind::Ordered << 2
                                                      << "<OL>\r\n<LI>uno\r\n</OL>\r\n";
        QTest::newRow("Roman numbers") << QStringList{"uno"} << ListKind::Ordered << 3
                                       << "<OL type=I>\r\n<LI>uno\r\n</OL>\r\n";
        // Index -1 is what a box without a choice gives, and it counts as 0.
        QTest::newRow("no marker chosen takes the first style") << QStringList{"uno"} << ListKind::Ordered << -1
                                                                << "<OL type=A>\r\n<LI>uno\r\n</OL>\r\n";
        // Items may hold HTML of their own, so neither the tags nor the ampersand are escaped.
        QTest::newRow("items as typed, duplicates kept")
            << QStringList{"<b>a & b</b>", "<b>a & b</b>"} << ListKind::Unordered << -1
            << "<UL>\r\n<LI><b>a & b</b>\r\n<LI><b>a & b</b>\r\n</UL>\r\n";
    }

    void list()
    {
        QFETCH(QStringList, items);
        QFETCH(ListKind, kind);
        QFETCH(int, marker);
        QFETCH(QString, html);
        QCOMPARE(buildListHtml({items, kind, marker, {}}), Insertion::insert(html));
    }

    void emptyListInsertsNothing_data()
    {
        QTest::addColumn<ListKind>("kind");
        QTest::newRow("unordered") << ListKind::Unordered;
        QTest::newRow("ordered") << ListKind::Ordered;
    }

    void emptyListInsertsNothing()
    {
        QFETCH(ListKind, kind);
        // Marker 2 is a valid style, so the missing items alone must account for the empty result.
        QVERIFY(buildListHtml({{}, kind, 2, {}}).isNothing());
    }
};

QTEST_GUILESS_MAIN(TestListHtml)
#include "tst_list_html.moc"
