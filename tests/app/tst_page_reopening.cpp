/*
 * Checks what a restart brings back, by closing and restarting the main window or by writing the
 * remembered list into the settings before the first start. The tests cover the option's default,
 * the carets, scrolling and order of the pages, those that can no longer be opened, the start
 * page, and pages named at launch. The last test needs no window: it feeds damaged lists to the
 * loader and stores the result again. Files are written and settings prepared before the window
 * starts, because the list is read then.
 */
#include "app/status_panels.h"
#include "documents/opening_saving.h"
#include "documents/page.h"
#include "documents/preview_path.h"
#include "system/file_names.h"
#include "workspace/remembered_pages.h"
#include "main_window_fixture.h"

#include <QtTest>

namespace {

// Lines are numbered from 1 and each ends in a line feed; a count of 0 gives an empty text.
QByteArray numberedLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "<P>riga " + QByteArray::number(i) + "</P>\n";
    return text;
}

// Keeps the order of the windows, so comparing the result checks the order as well as the set of
// pages.
QStringList paths(const QList<DocumentWindow *> &windows)
{
    QStringList shown;
    for (const DocumentWindow *window : windows)
        shown.append(window->page().path());
    return shown;
}

} // namespace

// "Riapri le pagine all'avvio" (in "Aiuti alla scrittura"): the saved pages open at quit come
// back at the next start with their carets and first lines, the active one active; a page gone
// is named on the status bar; the start page opens only when nothing came back.
class TestPageReopening : public QObject {
    Q_OBJECT
private slots:
    // Writes the three pages but starts nothing, since each test picks its own settings and start
    // mode first. The first page has 300 lines so that it can be scrolled well down; the others
    // are a single line.
    void init()
    {
        m_fixture = std::make_unique<MainWindowFixture>();
        MainWindowFixture &f = *m_fixture;
        QVERIFY(f.writeFile(QStringLiteral("a.html"), numberedLines(300)));
        QVERIFY(f.writeFile(QStringLiteral("b.html"), "<P>b</P>\n"));
        QVERIFY(f.writeFile(QStringLiteral("c.html"), "<P>c</P>\n"));
    }
    void cleanup() { m_fixture.reset(); }

    void offByDefaultAndLeavesTheSettingsAlone();
    void savedPagesComeBackWithCaretAndFirstLine();
    void pagesGoneAreNamedOnce_data();
    void pagesGoneAreNamedOnce();
    void startPageOnlyWhenNothingCameBack_data();
    void startPageOnlyWhenNothingCameBack();
    void namedPagesOpenAfterTheReopenedOnes();
    void storedListReadsSafely_data();
    void storedListReadsSafely();

private:
    // Looked up at each call, so it follows the fixture's current window after a restart. The
    // window must have been started.
    QAction &reopenEntry() { return *m_fixture->window->commands().action(QStringLiteral("mnuAiuti(7)")); }
    void turnOn()
    {
        if (!reopenEntry().isChecked())
            reopenEntry().trigger();
        QVERIFY(reopenEntry().isChecked());
    }
    // Quits as the window's close button does, saying No to every prompt.
    void quit(int prompts)
    {
        // The count must be exact: an answer left in the queue fails the check on pending ones
        // below, so a prompt that no longer appears is noticed.
        for (int i = 0; i < prompts; ++i)
            m_fixture->messages.enqueue(MessageAnswer::No);
        QVERIFY(m_fixture->window->close());
        QCOMPARE(m_fixture->messages.pending(), 0);
    }
    // Stands in for an earlier session, so it must be called before the window starts. The active
    // page is an index from 0 into the names, or -1 for none, and the option is switched on along
    // with the list.
    void remember(const QStringList &names, int active = -1)
    {
        RememberedPages remembered;
        for (const QString &name : names)
            remembered.pages.append({m_fixture->path(name), 0, 0});
        remembered.active = active;
        storeRememberedPages(m_fixture->settings, remembered);
        m_fixture->settings.write("Preferenze", "RiapriPagine", "1");
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestPageReopening::offByDefaultAndLeavesTheSettingsAlone()
{
    MainWindowFixture &f = *m_fixture;
    f.start(MainWindow::StartPage::NamedPages);
    QVERIFY(!reopenEntry().isChecked());
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("b.html"))));
    f.trigger(QStringLiteral("mnuOpz(12)"));  // any option, so that the options are written
    quit(0);
    const QByteArray settings = f.readFile(QStringLiteral("settings.ini"));
    // The options have been written by now, yet an option still at its default leaves no key
    // behind, and no list is stored while the option is off.
    QVERIFY(!settings.contains("PagineAperte"));
    QVERIFY(!settings.contains("RiapriPagine"));
    QVERIFY(!settings.contains("PagineASchede"));
    f.restart();
    // The page open at quit stays closed.
    QCOMPARE(f.documentCount(), 0);

    // Once on, kept on.
    f.window->run(QStringLiteral("mnuFile(1)"));
    turnOn();
    // Stored as soon as the entry is ticked, with no quit needed.
    QCOMPARE(f.settings.read("Preferenze", "RiapriPagine"), QString("1"));
    f.restart();
    QVERIFY(reopenEntry().isChecked());
}

void TestPageReopening::savedPagesComeBackWithCaretAndFirstLine()
{
    MainWindowFixture &f = *m_fixture;
    // Asks for a start page, so that finding only the three reopened pages later on means
    // something.
    f.settings.write("Preferenze", "PaginaAvvio", "1");
    MainWindow &w = f.start(MainWindow::StartPage::NamedPages);
    DocumentWindow *a = f.openThroughDialog(f.path(QStringLiteral("a.html")));
    // Ticked after the first page is open and before the other two; all three must come back, so
    // the list cannot depend on when a page was opened.
    turnOn();
    DocumentWindow *b = f.openThroughDialog(f.path(QStringLiteral("b.html")));
    DocumentWindow *c = f.openThroughDialog(f.path(QStringLiteral("c.html")));
    QVERIFY(a && b && c);
    w.run(QStringLiteral("mnuFile(1)"));
    f.active()->editor().replaceSelection(QStringLiteral("mai salvata"));  // untitled: recovery's
    // Offset 4 is just after the letter b, so the edit falls inside the paragraph.
    b->editor().setSelection(4, 0);
    b->editor().replaceSelection(QStringLiteral("modificata "));  // changed: its file comes back
    // The page is 4692 characters long, so the caret goes to 2346, on the 154th line. It is well
    // away from the first shown line, and so each of the two has to be restored on its own.
    const int aCaret = a->editor().textLength() / 2;
    a->editor().setSelection(aCaret, 0);
    // Scrolled after the caret is placed, and checked at once, so that a later mismatch can only
    // come from the restart.
    a->editor().showFromLine(120);
    QCOMPARE(a->editor().firstShownLine(), 120);
    c->editor().setSelection(3, 0);
    // The active page is made the first in order, not the last opened, so a restart that merely
    // left the last one active would fail.
    w.documents().bringForward(*a);
    // Two prompts: the untitled page and the changed b.html. The other two pages were only moved
    // around in.
    quit(2);

    MainWindow &again = f.restart();
    const QList<DocumentWindow *> open = again.documents().windowsInOrder();
    QCOMPARE(paths(open), (QStringList{f.path(QStringLiteral("a.html")), f.path(QStringLiteral("b.html")),
                                       f.path(QStringLiteral("c.html"))}));
    QCOMPARE(f.documentCount(), 3);  // no start page beside them
    // The order of the windows is the order of opening, although the first page was the active one
    // at quit.
    QCOMPARE(f.active(), open.at(0));
    QCOMPARE(open.at(0)->editor().selStart(), aCaret);
    QCOMPARE(open.at(0)->editor().selLength(), 0);
    // Retried, because the first line may settle only once the window has been laid out.
    QTRY_COMPARE(open.at(0)->editor().firstShownLine(), 120);
    // The changed page's edits were given up: its file as it is.
    QCOMPARE(open.at(1)->editor().text(), QString("<P>b</P>\n"));
    QCOMPARE(f.modified(open.at(1)), qint16(0));
    QCOMPARE(open.at(2)->editor().selStart(), 3);
    QCOMPARE(again.statusPanels().notice(), QString());
    // Pages already in the recent list keep its order, as any page opened again does.
    QCOMPARE(f.settings.read("Files Recenti", "RecentFile1"), f.path(QStringLiteral("c.html")));
    // The active page stays third: being brought forward does not move it up the list. The empty
    // fourth entry shows that the untitled page was never added.
    QCOMPARE(f.settings.read("Files Recenti", "RecentFile3"), f.path(QStringLiteral("a.html")));
    QCOMPARE(f.settings.read("Files Recenti", "RecentFile4"), QString());
    // The layout settles and the first line stays.
    QTest::qWait(50);
    QCOMPARE(open.at(0)->editor().firstShownLine(), 120);
    // Opened before the area had its size, the windows still cascade in the order they opened.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(open.at(i)->parentWidget()->pos(), QPoint(24 * i, 24 * i));
}

void TestPageReopening::pagesGoneAreNamedOnce_data()
{
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QString>("notice");  // %1, %2: the paths gone
    QTest::newRow("one missing") << QStringList{"x.html"} << "Pagina non riaperta: \"%1\"";
    // The path exists but is a folder, so checking for existence alone would not be enough.
    QTest::newRow("a folder in its place") << QStringList{"cartella.html"} << "Pagina non riaperta: \"%1\"";
    QTest::newRow("two") << QStringList{"x.html", "y.html"} << "2 pagine non riaperte: \"%1\", \"%2\"";
}

void TestPageReopening::pagesGoneAreNamedOnce()
{
    QFETCH(QStringList, gone);
    QFETCH(QString, notice);
    MainWindowFixture &f = *m_fixture;
    // Made for every row, though only the row that lists it is affected.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("cartella.html")));
    // The missing pages sit between two good ones, so skipping them must neither stop the
    // reopening nor change the order.
    remember(QStringList{"b.html"} + gone + QStringList{"c.html"}, 0);
    MainWindow &w = f.start();
    QCOMPARE(paths(w.documents().windowsInOrder()),
             (QStringList{f.path(QStringLiteral("b.html")), f.path(QStringLiteral("c.html"))}));
    QCOMPARE(f.active()->page().path(), f.path(QStringLiteral("b.html")));
    // Each call fills the lowest marker left, so the first path takes the place of %1 and the
    // second, when there is one, that of %2.
    QString expected = notice.arg(f.path(gone.at(0)));
    if (gone.size() > 1)
        expected = expected.arg(f.path(gone.at(1)));
    QCOMPARE(w.statusPanels().notice(), expected);
    // The status bar is the only place that tells: no message box may hold up the start.
    QCOMPARE(f.messages.calls().size(), 0);
}

// The count is 1 in three of the rows, whether the page is the start page or a reopened one, so
// the test also looks at whether it is untitled.
void TestPageReopening::startPageOnlyWhenNothingCameBack_data()
{
    QTest::addColumn<QStringList>("remembered");
    QTest::addColumn<int>("pages");
    QTest::newRow("nothing remembered") << QStringList{} << 1;
    QTest::newRow("every page gone") << QStringList{"x.html"} << 1;
    QTest::newRow("a page back") << QStringList{"b.html"} << 1;
    QTest::newRow("two pages back") << QStringList{"b.html", "c.html"} << 2;
}

void TestPageReopening::startPageOnlyWhenNothingCameBack()
{
    QFETCH(QStringList, remembered);
    QFETCH(int, pages);
    MainWindowFixture &f = *m_fixture;
    f.settings.write("Preferenze", "PaginaAvvio", "1");
    // No active page is remembered here, yet one must be active at the end.
    remember(remembered);
    MainWindow &w = f.start();
    QCOMPARE(f.documentCount(), pages);
    const bool untitled = isUntitledCaption(w.documents().windowsInOrder().at(0)->page().path());
    // The start page is expected when the list is empty or names only the missing file. The empty
    // case is tested first, which keeps the access to the first name within bounds.
    QCOMPARE(untitled, remembered.isEmpty() || remembered.at(0) == QLatin1String("x.html"));
    QVERIFY(f.active());
    QVERIFY(w.commands().action(QStringLiteral("mnuFile(3)"))->isEnabled());
}

void TestPageReopening::namedPagesOpenAfterTheReopenedOnes()
{
    MainWindowFixture &f = *m_fixture;
    // The first page is remembered as active, but the pages named at launch come later and take
    // over.
    remember({"a.html", "b.html"}, 0);
    MainWindow &w = f.start(MainWindow::StartPage::NamedPages);
    // As the program's start does with the pages named on its command line.
    openNamedDocuments(w.workspace(), {NamedFile{f.path(QStringLiteral("b.html")), true},
                                       NamedFile{f.path(QStringLiteral("c.html")), true}});
    // The page b.html is both remembered and named, and still has a single window, in its reopened
    // place.
    QCOMPARE(paths(w.documents().windowsInOrder()),
             (QStringList{f.path(QStringLiteral("a.html")), f.path(QStringLiteral("b.html")),
                          f.path(QStringLiteral("c.html"))}));
    // The last page named ends up active.
    QCOMPARE(f.active()->page().path(), f.path(QStringLiteral("c.html")));
}

// Keys count pages from 1 and the loaded list from 0, so a stored active page of 2 is expected as
// 1. An active value of -1 means none.
void TestPageReopening::storedListReadsSafely_data()
{
    QTest::addColumn<QStringList>("stored");  // key=value lines of "PagineAperte"
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("caret");
    QTest::newRow("as written") << QStringList{"Numero=2", "Attiva=2", "Pagina1=/a", "Pagina2=/b", "Cursore2=7"}
                                << 2 << 1 << 7;
    QTest::newRow("no count") << QStringList{"Pagina1=/a"} << 0 << -1 << 0;
    QTest::newRow("count not a number") << QStringList{"Numero=due", "Pagina1=/a"} << 0 << -1 << 0;
    // The first page has no path and is dropped, so the second moves to index 0 and the active
    // number has to follow it, from 2 to 0. The negative caret becomes 0.
    QTest::newRow("a page without a path") << QStringList{"Numero=2", "Attiva=2", "Pagina2=/b", "Cursore2=-5"}
                                           << 1 << 0 << 0;
    // Only one page is counted, so the ninth is not read even though its key exists, and no page
    // is active.
    QTest::newRow("active beyond the count") << QStringList{"Numero=1", "Attiva=9", "Pagina1=/a", "Pagina9=/b"}
                                             << 1 << -1 << 0;
    QTest::newRow("caret not a number") << QStringList{"Numero=1", "Attiva=1", "Pagina1=/a", "Cursore1=x"}
                                        << 1 << 0 << 0;
    // A gap in the numbers does not end the reading, as the row without a path shows, so the loss
    // of page 500 means that the count itself is limited below that.
    QTest::newRow("a huge count") << QStringList{"Numero=99999999", "Pagina1=/a", "Pagina500=/b"} << 1 << -1 << 0;
}

void TestPageReopening::storedListReadsSafely()
{
    QFETCH(QStringList, stored);
    QFETCH(int, pages);
    QFETCH(int, active);
    QFETCH(int, caret);
    MainWindowFixture &f = *m_fixture;
    // Splits at the first equals sign only: what follows it is the value, even if it holds
    // another.
    for (const QString &line : stored)
        f.settings.write("PagineAperte", line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    const RememberedPages read = loadRememberedPages(f.settings);
    QCOMPARE(read.pages.size(), pages);
    QCOMPARE(read.active, active);
    // The caret is looked up through the active page, so rows without one leave it unchecked.
    if (pages > 0 && active >= 0)
        QCOMPARE(read.pages.at(active).caret, caret);
    // What is stored reads back as it was.
    storeRememberedPages(f.settings, read);
    // Storing must also replace the damaged keys: after a row that loads as empty, a leftover page
    // path must not come back.
    QCOMPARE(loadRememberedPages(f.settings), read);
}

QTEST_MAIN(TestPageReopening)
#include "tst_page_reopening.moc"
