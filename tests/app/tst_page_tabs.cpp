/*
 * Drives a main window from the test fixture through the menu entry that switches its pages
 * between windows and tabs, and checks what the user then sees. Qt Test runs init and cleanup
 * around each test function and each data row, so a case starts with a fresh fixture and three new
 * pages in m_pages, in opening order, the last one active. The small accessors look the window's
 * parts up again on each call, so they stay right after a restart or a change of mode. The cases
 * cover the stored option, window placement, closing by tab and keyboard walking.
 */
#include "documents/page.h"
#include "documents/page_tabs.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QtTest>

namespace {

// The page widget is a child of its QMdiSubWindow, and geometry and minimised or maximised state
// belong to that frame, not to the page. The result is null if the parent is of another type.
QMdiSubWindow *frameOf(DocumentWindow *window) { return qobject_cast<QMdiSubWindow *>(window->parentWidget()); }

} // namespace

// "Pagine a schede" (at the end of the Windows menu): the pages as tabs, each closed by its
// button or a middle click, cascade and tile disabled meanwhile, the windows back as they were
// when it goes off; and Ctrl+Tab, Ctrl+Shift+Tab through the pages in order in both modes.
class TestPageTabs : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_fixture = std::make_unique<MainWindowFixture>();
        MainWindow &w = m_fixture->start(MainWindow::StartPage::NamedPages);
        // Keyboard cases send keys to the focused widget, and Qt gives focus only inside an active
        // window, so activation is awaited before a page is opened.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        m_pages.clear();
        // A new page becomes the active one, so reading active() straight after the command pairs
        // each entry of m_pages with the page just made. After the loop m_pages.at(2) is active,
        // which later cases rely on.
        for (int i = 0; i < 3; ++i) {
            w.run(QStringLiteral("mnuFile(1)"));
            m_pages.append(m_fixture->active());
        }
    }
    void cleanup()
    {
        // These are plain pointers to pages living in the fixture's window, so they are dropped
        // before the fixture is destroyed.
        m_pages.clear();
        m_fixture.reset();
    }

    void offByDefaultAndKept();
    void tabsAndWindowsBack();
    void tabClosesItsPage_data();
    void tabClosesItsPage();
    void ctrlTabWalksThePagesInOrder_data();
    void ctrlTabWalksThePagesInOrder();

private:
    MainWindow &window() { return *m_fixture->window; }
    QMdiArea &area() { return *window().findChild<QMdiArea *>(QStringLiteral("mdiArea")); }
    // Found by name at the time of the call. It is null while the pages are windows, so callers
    // check it before use.
    QTabBar *tabBar() { return window().findChild<QTabBar *>(PageTabs::tabBarName()); }
    QAction &tabsEntry() { return *window().commands().action(QStringLiteral("mnuFinestre(9)")); }
    // Sends the key to the widget that has the focus, as a real keyboard would, so the shortcut
    // has to work from inside a page's editor and not just when the main window gets the key
    // itself.
    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && window().isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
    QList<DocumentWindow *> m_pages;
};

void TestPageTabs::offByDefaultAndKept()
{
    MainWindowFixture &f = *m_fixture;
    QVERIFY(!tabsEntry().isChecked());
    QCOMPARE(area().viewMode(), QMdiArea::SubWindowView);
    // Untouched, the option is not written at all.
    f.trigger(QStringLiteral("mnuOpz(12)"));
    QCOMPARE(f.settings.read("Preferenze", "PagineASchede"), QString());
    // Triggering the entry both switches the mode and writes the option at once, without waiting
    // for the program to close.
    tabsEntry().trigger();
    QCOMPARE(f.settings.read("Preferenze", "PagineASchede"), QString("1"));
    // The new window starts from the same settings. From here window(), area() and tabsEntry()
    // refer to it, while m_pages still names pages of the earlier run and is left alone.
    MainWindow &again = f.restart();
    QVERIFY(tabsEntry().isChecked());
    QCOMPARE(area().viewMode(), QMdiArea::TabbedView);
    // Like the rest of the Windows menu, it waits for a page; closing the last one keeps the
    // tiling entries disabled while tabbed.
    QVERIFY(!tabsEntry().isEnabled());
    again.run(QStringLiteral("mnuFile(1)"));
    QVERIFY(tabsEntry().isEnabled());
    QVERIFY(!again.commands().action(QStringLiteral("mnuFinestre(2)"))->isEnabled());
    // Going back to windows with a page open must enable tiling again, which shows that the mode,
    // not the page count, was holding it disabled.
    tabsEntry().trigger();
    QVERIFY(again.commands().action(QStringLiteral("mnuFinestre(2)"))->isEnabled());
    tabsEntry().trigger();
    QVERIFY(again.documents().closeActive());
    QVERIFY(!again.commands().action(QStringLiteral("mnuFinestre(2)"))->isEnabled());
    // The first page after an empty area passes through the enabling of the Windows menu again,
    // and the tabbed mode must still win over it.
    again.run(QStringLiteral("mnuFile(1)"));
    QVERIFY(!again.commands().action(QStringLiteral("mnuFinestre(2)"))->isEnabled());
    tabsEntry().trigger();
    // Switching off stores "0" instead of removing the key, unlike the untouched option above,
    // which reads as an empty string.
    QCOMPARE(f.settings.read("Preferenze", "PagineASchede"), QString("0"));
    f.restart();
    QCOMPARE(area().viewMode(), QMdiArea::SubWindowView);
}

void TestPageTabs::tabsAndWindowsBack()
{
    MainWindowFixture &f = *m_fixture;
    // Three different rectangles, so a window given back another one's place would be noticed.
    const QRect places[] = {QRect(5, 6, 300, 200), QRect(40, 30, 320, 210), QRect(70, 50, 340, 220)};
    for (int i = 0; i < 3; ++i)
        frameOf(m_pages.at(i))->setGeometry(places[i]);
    // One window is minimised and another brought forward, so that the state and the active page
    // have to survive the switch as well as the geometry.
    frameOf(m_pages.at(1))->showMinimized();
    f.window->documents().bringForward(*m_pages.at(2));

    tabsEntry().trigger();
    QCOMPARE(area().viewMode(), QMdiArea::TabbedView);
    QTabBar *bar = tabBar();
    QVERIFY(bar);
    QCOMPARE(bar->count(), 3);
    QVERIFY(bar->tabsClosable());
    QVERIFY(bar->isMovable());
    QVERIFY(!bar->accessibleName().isEmpty());
    // Tabs follow the opening order and show the page's path, so index i in the bar matches
    // m_pages.at(i).
    for (int i = 0; i < 3; ++i)
        QCOMPARE(bar->tabText(i), m_pages.at(i)->page().path());
    QCOMPARE(bar->currentIndex(), 2);
    QVERIFY(!f.window->commands().action(QStringLiteral("mnuFinestre(1)"))->isEnabled());
    QVERIFY(!f.window->commands().action(QStringLiteral("mnuFinestre(2)"))->isEnabled());
    // A page opened while tabbed is a tab of its own, and later a window placed as new ones are.
    f.window->run(QStringLiteral("mnuFile(1)"));
    QCOMPARE(bar->count(), 4);
    // This page has never had a place as a window, so there is no geometry to give back to it when
    // the tabs go.
    DocumentWindow *fourth = f.active();
    f.window->documents().bringForward(*m_pages.at(0));

    tabsEntry().trigger();
    QCOMPARE(area().viewMode(), QMdiArea::SubWindowView);
    // The bar is gone with the mode, so the pointer kept in bar is not used beyond this point.
    QVERIFY(!tabBar());
    QVERIFY(f.window->commands().action(QStringLiteral("mnuFinestre(1)"))->isEnabled());
    QVERIFY(f.window->commands().action(QStringLiteral("mnuFinestre(2)"))->isEnabled());
    QCOMPARE(frameOf(m_pages.at(0))->geometry(), places[0]);
    QVERIFY(frameOf(m_pages.at(1))->isMinimized());
    QCOMPARE(frameOf(m_pages.at(2))->geometry(), places[2]);
    QMdiSubWindow *placed = frameOf(fourth);
    QVERIFY(!placed->isMaximized() && !placed->isMinimized());
    // In tabbed mode a page fills the area. A width below the viewport's shows that the page did
    // not keep that size as a window.
    QVERIFY(placed->geometry().width() < area().viewport()->width());
    QCOMPARE(f.active(), m_pages.at(0));

    // A maximised window is maximised again.
    frameOf(m_pages.at(2))->showMaximized();
    // On and off again, so the maximised state goes through one full round of saving and
    // restoring.
    tabsEntry().trigger();
    tabsEntry().trigger();
    QVERIFY(frameOf(m_pages.at(2))->isMaximized());
}

void TestPageTabs::tabClosesItsPage_data()
{
    QTest::addColumn<bool>("middleClick");
    QTest::addColumn<bool>("changed");
    QTest::newRow("close button") << false << false;
    QTest::newRow("middle click") << true << false;
    QTest::newRow("close button, changed page") << false << true;
    QTest::newRow("middle click, changed page") << true << true;
}

void TestPageTabs::tabClosesItsPage()
{
    QFETCH(bool, middleClick);
    QFETCH(bool, changed);
    MainWindowFixture &f = *m_fixture;
    tabsEntry().trigger();
    QTabBar *bar = tabBar();
    QVERIFY(bar);
    if (changed)
        m_pages.at(1)->editor().replaceSelection(QStringLiteral("x"));
    // Acts on the middle tab, so that a neighbour on either side remains to show that the right
    // page went. The tab is looked up when the lambda runs, which lets the changed case use it
    // twice.
    const auto closeTab = [&] {
        if (middleClick)
            QTest::mouseClick(bar, Qt::MiddleButton, {}, bar->tabRect(1).center());
        else
            QTest::mouseClick(bar->tabButton(1, QTabBar::RightSide), Qt::LeftButton);
    };
    if (changed) {
        // Asked to save: Cancel keeps the page.
        f.messages.enqueue(MessageAnswer::Cancel);
        closeTab();
        QCOMPARE(f.messages.calls().size(), 1);
        QVERIFY(f.messages.calls().constLast().text.contains(m_pages.at(1)->page().path()));
        QCOMPARE(bar->count(), 3);
        QCOMPARE(f.documentCount(), 3);
        f.messages.enqueue(MessageAnswer::No);
    }
    // Read before closing, since the page may no longer exist afterwards.
    const QString second = m_pages.at(1)->page().path();
    closeTab();
    QCOMPARE(f.messages.pending(), 0);
    // A changed page asks twice, once answered Cancel and once No. An unchanged page closes
    // without a question.
    QCOMPARE(f.messages.calls().size(), changed ? 2 : 0);
    // Retried while events run, because the tab may disappear only after the click has returned.
    QTRY_COMPARE(bar->count(), 2);
    QCOMPARE(f.documentCount(), 2);
    QCOMPARE(bar->tabText(0), m_pages.at(0)->page().path());
    QCOMPARE(bar->tabText(1), m_pages.at(2)->page().path());
    QVERIFY(bar->tabText(1) != second);
}

void TestPageTabs::ctrlTabWalksThePagesInOrder_data()
{
    QTest::addColumn<bool>("tabbed");
    QTest::newRow("windows") << false;
    QTest::newRow("tabs") << true;
}

void TestPageTabs::ctrlTabWalksThePagesInOrder()
{
    QFETCH(bool, tabbed);
    MainWindowFixture &f = *m_fixture;
    if (tabbed)
        tabsEntry().trigger();
    // The walk starts on the last page, so the first step forward already has to wrap round to the
    // first.
    QCOMPARE(f.active(), m_pages.at(2));
    // Onwards through every page, round past the last; not back and forth between two.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.active(), m_pages.at(0));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.active(), m_pages.at(1));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.active(), m_pages.at(2));
    // Back, as the keyboard sends Shift+Tab, and round past the first.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.active(), m_pages.at(1));
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.active(), m_pages.at(0));
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.active(), m_pages.at(2));
    // The page's text is untouched and keeps the focus.
    for (DocumentWindow *page : m_pages)
        QCOMPARE(page->editor().text(), QString());
    // Changing page must also move the focus into the new page, or the next key press would still
    // go to the old one.
    QVERIFY(f.active()->isAncestorOf(QApplication::focusWidget()));
    if (!tabbed)
        return;
    // Tabs moved: their new order is the order walked.
    tabBar()->moveTab(0, 2);  // 2, 3, 1
    // The active page, m_pages.at(2), now sits at index 1. The next step goes to index 2, which is
    // m_pages.at(0), and the one after wraps to index 0, which is m_pages.at(1).
    QCOMPARE(tabBar()->tabText(2), m_pages.at(0)->page().path());
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.active(), m_pages.at(0));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.active(), m_pages.at(1));
    QCOMPARE(tabBar()->currentIndex(), 0);
}

QTEST_MAIN(TestPageTabs)
#include "tst_page_tabs.moc"
