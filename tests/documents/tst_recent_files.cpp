/*
 * Checks how the list of four recent files changes when a file is opened. recentListAfterOpening
 * takes the menu captions, the stored values and the opened path, and returns the values to store.
 * RecentMenu feeds each result back into the next call, so one set of rows tests whole sequences
 * of openings. The other set calls the function once on lists that such a sequence would not
 * easily produce.
 */
#include "documents/recent_files.h"

#include <QtTest>

namespace {

// The File menu's four recent-file entries and the store behind them, updated the way the
// main window does: AddRecentFile's values are written, then LoadRecentFiles shows them.
struct RecentMenu {
    // The captions start as placeholders and the store as empty strings. Both lists need
    // RecentFileCount entries, because open() writes to them by index.
    QStringList captions{"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"};
    QStringList stored{"", "", "", ""};

    // Opening a and then b shows the cycle: the first call stores a in front and makes it the
    // first caption, and the second call returns b, a and two empty values. The captions must be
    // refreshed after each step because the next call looks for the path in them.
    void open(const QString &path)
    {
        const QStringList values = recentListAfterOpening(captions, stored, path);
        // On a mismatch the macro returns from open(), so the loops below do not index a list of
        // the wrong length.
        QCOMPARE(values.size(), RecentFileCount);
        for (int i = 0; i < RecentFileCount; ++i) {
            // An empty value leaves the stored one in place instead of erasing it.
            if (!values.at(i).isEmpty())
                stored[i] = values.at(i);
        }
        if (stored.at(0).isEmpty())
            return;
        for (int i = 0; i < RecentFileCount; ++i) {
            // A slot with nothing stored keeps its placeholder caption.
            if (!stored.at(i).isEmpty())
                captions[i] = stored.at(i);
        }
    }
};

} // namespace

class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    // The newest file goes in front and the fifth falls off the end. A path already shown changes
    // nothing, not even its position, and paths differing only in case are two files.
    void opening_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("stored");

        QTest::newRow("one file") << QStringList{"/w/a.html"} << QStringList{"/w/a.html", "", "", ""};
        QTest::newRow("five files keep the last four")
            << QStringList{"/w/a.html", "/w/b.html", "/w/c.html", "/w/d.html", "/w/e.html"}
            << QStringList{"/w/e.html", "/w/d.html", "/w/c.html", "/w/b.html"};
        QTest::newRow("a listed file does not move")
            << QStringList{"/w/a.html", "/w/b.html", "/w/c.html", "/w/d.html", "/w/e.html", "/w/b.html"}
            << QStringList{"/w/e.html", "/w/d.html", "/w/c.html", "/w/b.html"};
        QTest::newRow("the newest again changes nothing")
            << QStringList{"/w/a.html", "/w/b.html", "/w/b.html"} << QStringList{"/w/b.html", "/w/a.html", "", ""};
        QTest::newRow("letter case makes a new entry")
            << QStringList{"/w/a.html", "/w/b.html", "/w/A.html"}
            << QStringList{"/w/A.html", "/w/b.html", "/w/a.html", ""};
        QTest::newRow("a dropped file comes back on top")
            << QStringList{"/w/a.html", "/w/b.html", "/w/c.html", "/w/d.html", "/w/e.html", "/w/a.html"}
            << QStringList{"/w/a.html", "/w/e.html", "/w/d.html", "/w/c.html"};
    }

    // Only the final store is compared, but a wrong caption along the way would show up in it,
    // since captions decide whether a path counts as listed.
    void opening()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, stored);

        RecentMenu menu;
        for (const QString &path : opened)
            menu.open(path);
        QCOMPARE(menu.stored, stored);
    }

    void ruleOnGivenLists_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("result");

        const QStringList placeholders{"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"};
        // Missing stored values are read as empty, and the result is still four long. On the next
        // row the path is already listed, and the two-entry store comes back without being padded.
        QTest::newRow("store without keys") << placeholders << QStringList() << "/w/a.html"
                                            << QStringList{"/w/a.html", "", "", ""};
        QTest::newRow("listed path returns the store as given")
            << QStringList{"/w/b.html", "/w/a.html", "RecentFile3", "RecentFile4"}
            << QStringList{"/w/b.html", "/w/a.html"} << "/w/a.html" << QStringList{"/w/b.html", "/w/a.html"};
        // Only non-empty values move down, so a gap in the store is filled from above.
        QTest::newRow("gap in the store")
            << QStringList{"/w/a.html", "RecentFile2", "/w/c.html", "/w/d.html"}
            << QStringList{"/w/a.html", "", "/w/c.html", "/w/d.html"} << "/w/p.html"
            << QStringList{"/w/p.html", "/w/a.html", "/w/c.html", "/w/c.html"};
        // The comparison is with the menu's captions, not with the store.
        QTest::newRow("stored but not shown")
            << placeholders << QStringList{"/w/a.html", "", "", ""} << "/w/a.html"
            << QStringList{"/w/a.html", "/w/a.html", "", ""};
    }

    // In the gap row, p goes in front and a moves to the second slot. The empty second value does
    // not move, so the third slot keeps c, and c also moves down over d: p, a, c, c. In the last
    // row the captions do not show a, so it is added again and stands twice.
    void ruleOnGivenLists()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, stored);
        QFETCH(QString, path);
        QFETCH(QStringList, result);

        QCOMPARE(recentListAfterOpening(captions, stored, path), result);
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recent_files.moc"
