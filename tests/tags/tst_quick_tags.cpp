/*
 * Compares the built-in quick tag groups with expected tables, and checks the reader of the
 * notation used for tag texts. One test covers the captions, shortcut and entry count of the eight
 * groups; another goes through the single entries and their insertions. Groups and entries are
 * numbered from 1 in the tables and from 0 in the lists, so the tests subtract 1.
 */
#include "quick_tag_table.h"
#include "tags/quick_tags.h"

#include <QKeySequence>
#include <QtTest>

class TestQuickTags : public QObject {
    Q_OBJECT
private slots:
    void notationReader_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QString>("text");
        // The rows added here must fill the two columns above in the same order.
        addNotationRows();
    }

    void notationReader()
    {
        QFETCH(QString, notation);
        QFETCH(QString, text);
        QCOMPARE(decodeNotation(notation), text);
    }

    void groups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("popupCaption");
        QTest::addColumn<QString>("entryArrayName");
        QTest::addColumn<QString>("chooserCaption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("statusCaption");
        QTest::addColumn<int>("entryCount");

        // The key is given without its modifier, and Ctrl is added for every group. Each letter is
        // used once: Ctrl+F belongs to Form, and Frames has Ctrl+R.
        auto add = [](int i, const char *popup, const char *array, const char *chooser, Qt::Key key,
                      const char *status, int count) {
            QTest::addRow("%d %s", i, popup) << i << QString(popup) << QString(array)
                << QString(chooser) << QKeySequence(Qt::CTRL | key) << QString(status) << count;
        };
        add(1, "Body", "mnuBody", "Body", Qt::Key_B, "Pop-up Menu: >> BODY <<", 7);
        add(2, "Head", "mnuHead", "Head", Qt::Key_H, "Pop-up Menu: >> HEAD <<", 5);
        add(3, "Form", "mnuForm", "Forms", Qt::Key_F, "Pop-up Menu: >> FORMS <<", 10);
        add(4, "Liste", "mnuList", "Liste", Qt::Key_L, "Pop-up Menu: >> LIST <<", 7);
        add(5, "Stili", "mnuStile", "Stili di testo", Qt::Key_S, "Pop-up Menu: >> TEXT STYLES <<", 6);
        add(6, "Paragrafo", "mnuParagrafo", "Paragrafi", Qt::Key_P, "Pop-up Menu: >> PARAGRAPH <<", 7);
        add(7, "Frames", "mnuFrame", "Frames", Qt::Key_R, "Pop-up Menu: >> FRAMES <<", 8);
        add(8, "Tabelle", "mnuTab", "Tabelle", Qt::Key_T, "Pop-up Menu: >> TABLE <<", 12);
    }

    void groups()
    {
        QFETCH(int, group);
        QFETCH(QString, popupCaption);
        QFETCH(QString, entryArrayName);
        QFETCH(QString, chooserCaption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, statusCaption);
        QFETCH(int, entryCount);

        // A failed comparison leaves the test, so a short list is reported here before at() is
        // reached.
        QCOMPARE(quickTagGroups().size(), 8);
        const QuickTagGroup &g = quickTagGroups().at(group - 1);
        QCOMPARE(g.popupCaption, popupCaption);
        QCOMPARE(g.entryArrayName, entryArrayName);
        QCOMPARE(g.chooserCaption, chooserCaption);
        // The group holds its shortcut as text. Parsing it as portable text makes the comparison
        // independent of the system's language.
        QCOMPARE(QKeySequence::fromString(g.shortcut, QKeySequence::PortableText), shortcut);
        QCOMPARE(g.statusCaption, statusCaption);
        // The entries test looks only at entries that have a row, so this count is what catches a
        // surplus one.
        QCOMPARE(g.entries.size(), entryCount);
    }

    void entries_data()
    {
        // The columns have to be declared in this call too, under the names and types that
        // entries() fetches.
        addQuickTagRows();
    }

    void entries()
    {
        QFETCH(int, group);
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(Insertion::Kind, kind);
        QFETCH(QString, opening);
        QFETCH(QString, closing);

        const QVector<QuickTagEntry> &list = quickTagGroups().at(group - 1).entries;
        // Entry numbers start at 1, so one equal to the size is the last entry.
        QVERIFY(entry <= list.size());
        const QuickTagEntry &e = list.at(entry - 1);
        QCOMPARE(e.caption, caption);
        QCOMPARE(e.insertion.kind, kind);
        QCOMPARE(e.insertion.text, opening);
        QCOMPARE(e.insertion.closing, closing);
    }
};

QTEST_GUILESS_MAIN(TestQuickTags)
#include "tst_quick_tags.moc"
