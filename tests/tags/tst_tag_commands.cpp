/*
 * Drives the main window through its actions, keys and mouse, and checks what tag commands do to
 * the page and how the current quick-tag group is shown. One window and one page serve the whole
 * run: init() puts the group, Toolbar3 and the dialog record back before each test or data row,
 * and loadPage() puts back the text, selection and modified mark where a test needs them. Groups
 * are numbered from 1 to 8, and the tables here are indexed by group minus one. Expected tags come
 * from data rows, and the expected page is built or written out around the word at offset 6.
 */
#include "main_window_fixture.h"
#include "quick_tag_table.h"

#include "app/status_panels.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// "word" stands at offsets 6 to 9.
const QString kPage = QStringLiteral("alpha word omega");
constexpr int kWordStart = 6;
constexpr int kWordLength = 4;

// In group order, as are kStatusTexts and the keys in choose(): group 5 is mnuStile, the TEXT
// STYLES panel and Ctrl+S. Reordering one of them breaks the match with the others.
const char *const kEntryArrays[] = {"mnuBody", "mnuHead", "mnuForm", "mnuList",
                                    "mnuStile", "mnuParagrafo", "mnuFrame", "mnuTab"};
const char *const kStatusTexts[] = {"Pop-up Menu: >> BODY <<",        "Pop-up Menu: >> HEAD <<",
                                    "Pop-up Menu: >> FORMS <<",       "Pop-up Menu: >> LIST <<",
                                    "Pop-up Menu: >> TEXT STYLES <<", "Pop-up Menu: >> PARAGRAPH <<",
                                    "Pop-up Menu: >> FRAMES <<",      "Pop-up Menu: >> TABLE <<"};

enum class Chooser { Menu, Toolbar, Shortcut };

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template; it lets a
// Chooser be used as a data column.
Q_DECLARE_METATYPE(Chooser)

class TestTagCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quickTagEntryAtCaret_data() { quickTagRows(); }
    void quickTagEntryAtCaret() { checkQuickTagEntry(false); }
    void quickTagEntryOnWord_data() { quickTagRows(); }
    void quickTagEntryOnWord() { checkQuickTagEntry(true); }

    void formatButton_data();
    void formatButton();
    void boldThenItalicNest();
    void colourCode_data();
    void colourCode();
    void cancelledColourInsertsNothing();

    void choosersStayInStep_data();
    void choosersStayInStep();
    void rechoosingTheCheckedGroupChangesNothing();
    void shortcutSwitchesGroupWithoutInserting();

    void rightClickOpensCurrentGroup_data();
    void rightClickOpensCurrentGroup();
    void popupEntryWrapsTheSelection();
    void otherButtonsOpenNoPopup_data();
    void otherButtonsOpenNoPopup();

private:
    QAction *action(const QString &name) const;
    EditControl &page() const;
    int modified() const;
    void loadPage(bool wordSelected);
    void choose(Chooser chooser, int group);
    void checkGroupShown(int group);
    void quickTagRows();
    void checkQuickTagEntry(bool wordSelected);
    QWidget *viewport() const;

    // One main window with one page for the whole run; each test starts from group 1 with
    // Toolbar3 hidden and no dialog call recorded.
    MainWindowFixture m_fixture;
    // Null until initTestCase() has run; action(), page() and modified() dereference it without a
    // check.
    MainWindow *m_window = nullptr;
    // Initialised from m_fixture, so it must stay declared after it: members are initialised in
    // order of declaration.
    ScriptedDialogs *m_dialogs = &m_fixture.dialogs;
};

void TestTagCommands::initTestCase()
{
    m_window = &m_fixture.start();
    // Key and focus handling depends on the window being active. A failure in initTestCase() keeps
    // the tests from running at all, so they don't fail one by one for this reason.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    action("mnuFile(1)")->trigger();
    // page() dereferences the active document, so one must exist before the first test.
    QVERIFY(m_window->documents().active());
}

void TestTagCommands::init()
{
    // QTest calls init() before each data row too, so rows don't inherit the group the previous
    // one chose.
    action("mnuQ(1)")->trigger();
    // Triggering toggles the option, so it is done only when checked; an unconditional trigger
    // would show Toolbar3 when it was hidden.
    if (action("mnuOpz(7)")->isChecked())
        action("mnuOpz(7)")->trigger();
    m_dialogs->clear();
}

void TestTagCommands::cleanup()
{
    // A test that fails between opening a menu and closing it returns early, and the open pop-up
    // would then take the next test's keys and mouse events.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // An answer queued for a dialog that was never asked for fails the test that queued it.
    QCOMPARE(m_dialogs->pending(), 0);
}

QAction *TestTagCommands::action(const QString &name) const
{
    // Searches all descendants of the window, so it also finds entries owned by menus. A missing
    // name ends the run with that name in the message, not with a null dereference in a caller.
    auto *found = m_window->findChild<QAction *>(name);
    if (!found)
        qFatal("no action %s", qPrintable(name));
    return found;
}

// Looked up afresh on each call, so it follows whichever document is active.
EditControl &TestTagCommands::page() const { return m_window->documents().active()->editor(); }

int TestTagCommands::modified() const
{
    // The mark is read from the document table by the active document's slot; the tests expect 0
    // for unmodified and 1 for modified.
    return m_window->documents().table().DocStates.at(m_window->documents().active()->slot()).Modified;
}

QWidget *TestTagCommands::viewport() const
{
    auto *view = page().findChild<QAbstractScrollArea *>();
    if (!view)
        qFatal("the page has no scroll area");
    // A scroll area receives its mouse events through the viewport, so simulated clicks and keys
    // are sent there and not to the outer control.
    return view->viewport();
}

void TestTagCommands::loadPage(bool wordSelected)
{
    page().setPageBytes(kPage.toUtf8());
    page().setSelection(kWordStart, wordSelected ? kWordLength : 0);
    page().setFocus();
    // Comes last, so that nothing done while loading can leave the mark set; tests then read 1 as
    // the work of the command alone.
    m_window->documents().markUnmodified(*m_window->documents().active());
}

// Picks a group by one of three routes. The group must be 1 to 8, since the shortcut route indexes
// the key table with group - 1: group 7 sends Ctrl+R.
void TestTagCommands::choose(Chooser chooser, int group)
{
    static const Qt::Key keys[] = {Qt::Key_B, Qt::Key_H, Qt::Key_F, Qt::Key_L,
                                   Qt::Key_S, Qt::Key_P, Qt::Key_R, Qt::Key_T};
    switch (chooser) {
    case Chooser::Menu:
        action(QStringLiteral("mnuQ(%1)").arg(group))->trigger();
        break;
    case Chooser::Toolbar:
        action(QStringLiteral("Toolbar3(%1)").arg(group))->trigger();
        break;
    case Chooser::Shortcut:
        // The keys are meant for the page, so it takes the focus first, wherever an earlier step
        // left it.
        page().setFocus();
        QTest::keyClick(viewport(), keys[group - 1], Qt::ControlModifier);
        break;
    }
}

// The four places that name the current group all name `group`.
void TestTagCommands::checkGroupShown(int group)
{
    // A failed QCOMPARE returns from this helper only: the calling test goes on, though it is
    // still reported as failed.
    QCOMPARE(m_window->state().CurrentQuickMenu, group);
    // Goes through all eight groups so that a second item left checked is caught, not just a
    // missing check on the chosen one.
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(action(QStringLiteral("mnuQ(%1)").arg(i))->isChecked(), i == group);
        QCOMPARE(action(QStringLiteral("Toolbar3(%1)").arg(i))->isChecked(), i == group);
    }
    QCOMPARE(m_window->statusPanels().panelText(3), QString(kStatusTexts[group - 1]));
}

void TestTagCommands::quickTagRows()
{
    addQuickTagRows();
}

// Chooses the entry from its pop-up menu's action and compares text, selection and the modified
// mark with what the entry's row says.
void TestTagCommands::checkQuickTagEntry(bool wordSelected)
{
    QFETCH(int, group);
    QFETCH(int, entry);
    QFETCH(QString, caption);
    QFETCH(Insertion::Kind, kind);
    QFETCH(QString, opening);
    QFETCH(QString, closing);

    QAction *item = action(QStringLiteral("%1(%2)").arg(kEntryArrays[group - 1]).arg(entry));
    // A separator shows as a line, not as its "-" caption.
    if (caption == QLatin1String("-"))
        QVERIFY(item->isSeparator() && item->text().isEmpty());
    else
        QCOMPARE(item->text(), caption);
    // The action must be owned by its pop-up menu, which ties the entry to the menu of its group
    // as well as to its own name.
    auto *popup = qobject_cast<QMenu *>(item->parent());
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("mnuQuick(%1)").arg(group));

    loadPage(wordSelected);
    item->trigger();

    const QString head = kPage.left(kWordStart);
    const QString word = wordSelected ? kPage.mid(kWordStart, kWordLength) : QString();
    // At a bare caret the word is empty, so the tail is "word omega"; with the word selected it is
    // " omega".
    const QString tail = kPage.mid(kWordStart + word.size());
    switch (kind) {
    case Insertion::Kind::Wrap:
        // The tags go round the selection, which stays selected: with "<B>" the word moves from 6
        // to 6 + 3 = 9 and keeps its length of 4. At a caret, the caret ends between the two tags.
        QCOMPARE(page().text(), head + opening + word + closing + tail);
        QCOMPARE(page().selStart(), kWordStart + opening.size());
        QCOMPARE(page().selLength(), word.size());
        QCOMPARE(modified(), 1);
        break;
    case Insertion::Kind::Insert:
        // An inserted tag replaces the selection, so the word is gone from the expected text and a
        // bare caret follows the tag.
        QCOMPARE(page().text(), head + opening + tail);
        QCOMPARE(page().selStart(), kWordStart + opening.size());
        QCOMPARE(page().selLength(), 0);
        QCOMPARE(modified(), 1);
        break;
    case Insertion::Kind::Nothing:
        // Separators are triggered like the other entries and must leave text, selection and
        // modified mark as they were.
        QVERIFY(item->isSeparator());
        QCOMPARE(page().text(), kPage);
        QCOMPARE(page().selStart(), kWordStart);
        QCOMPARE(page().selLength(), word.size());
        QCOMPARE(modified(), 0);
        break;
    }
}

void TestTagCommands::formatButton_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("wordSelected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");

    // Makes two rows from one button, one per starting state. The caret row always expects a
    // length of 0; the word row gives its own length.
    auto both = [](const char *key, const char *atCaret, int caret, const char *onWord, int wordStart,
                   int wordLength) {
        QTest::addRow("%s at caret", key) << QString(key) << false << QString(atCaret) << caret << 0;
        QTest::addRow("%s on word", key) << QString(key) << true << QString(onWord) << wordStart << wordLength;
    };
    both("bold", "alpha <B></B>word omega", 9, "alpha <B>word</B> omega", 9, 4);
    both("italic", "alpha <I></I>word omega", 9, "alpha <I>word</I> omega", 9, 4);
    both("under", "alpha <U></U>word omega", 9, "alpha <U>word</U> omega", 9, 4);
    both("center", "alpha <CENTER></CENTER>word omega", 14, "alpha <CENTER>word</CENTER> omega", 14, 4);
    // This button and the next two insert a single tag in place of the selected word, hence the
    // length of 0 even on the word; the others wrap it and keep its 4 characters selected.
    both("par", "alpha <P>word omega", 9, "alpha <P> omega", 9, 0);
    both("break", "alpha <BR>word omega", 10, "alpha <BR> omega", 10, 0);
    both("hr", "alpha <HR>word omega", 10, "alpha <HR> omega", 10, 0);
    both("h1", "alpha <H1></H1>word omega", 10, "alpha <H1>word</H1> omega", 10, 4);
    both("h2", "alpha <H2></H2>word omega", 10, "alpha <H2>word</H2> omega", 10, 4);
    both("h3", "alpha <H3></H3>word omega", 10, "alpha <H3>word</H3> omega", 10, 4);
    both("h4", "alpha <H4></H4>word omega", 10, "alpha <H4>word</H4> omega", 10, 4);
    both("h5", "alpha <H5></H5>word omega", 10, "alpha <H5>word</H5> omega", 10, 4);
}

void TestTagCommands::formatButton()
{
    QFETCH(QString, key);
    QFETCH(bool, wordSelected);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);

    loadPage(wordSelected);
    action("Toolbar2." + key)->trigger();
    QCOMPARE(page().text(), text);
    QCOMPARE(page().selStart(), start);
    QCOMPARE(page().selLength(), length);
    QCOMPARE(modified(), 1);
}

void TestTagCommands::boldThenItalicNest()
{
    loadPage(true);
    action("Toolbar2.bold")->trigger();
    // Relies on the selection the first button left: the word alone is still selected, so the
    // second pair of tags lands inside the first.
    action("Toolbar2.italic")->trigger();
    QCOMPARE(page().text(), QString("alpha <B><I>word</I></B> omega"));
    QCOMPARE(page().selectedText(), QString("word"));
}

void TestTagCommands::colourCode_data()
{
    QTest::addColumn<bool>("wordSelected");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("black at caret") << false << 0u << "alpha #000000word omega" << 13 << 0;
    // The lowest byte of the colour is red and is written first: 0x00FF8040 has 40, 80 and FF from
    // the bottom up, giving #4080FF. The seven characters move the word from 6 to 13, and it stays
    // selected instead of being replaced.
    QTest::newRow("colour in front of the word") << true << 0x00FF8040u << "alpha #4080FFword omega" << 13 << 4;
}

void TestTagCommands::colourCode()
{
    QFETCH(bool, wordSelected);
    QFETCH(quint32, colour);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);

    loadPage(wordSelected);
    // The answer must be queued before the trigger, because the command asks for the colour while
    // it runs.
    m_dialogs->enqueueColor(colour);
    action("Toolbar2.colore")->trigger();
    QCOMPARE(m_dialogs->calls().size(), 1);
    QCOMPARE(m_dialogs->calls().at(0).kind, ScriptedDialogs::Kind::Color);
    QCOMPARE(m_dialogs->calls().at(0).settings.title, QString("Scegli colore"));
    QCOMPARE(page().text(), text);
    QCOMPARE(page().selStart(), start);
    QCOMPARE(page().selLength(), length);
}

void TestTagCommands::cancelledColourInsertsNothing()
{
    loadPage(true);
    m_dialogs->enqueueCancel();
    action("Toolbar2.colore")->trigger();
    // Shows that the dialog was really asked for, so the unchanged page is due to the cancel and
    // not to a button that did nothing.
    QCOMPARE(m_dialogs->calls().size(), 1);
    QCOMPARE(page().text(), kPage);
    QCOMPARE(page().selStart(), kWordStart);
    QCOMPARE(page().selLength(), kWordLength);
    QCOMPARE(modified(), 0);
    // Even an empty undo step would fail here; this also needs loadPage() to leave none behind.
    QVERIFY(!page().canUndo());
}

void TestTagCommands::choosersStayInStep_data()
{
    QTest::addColumn<Chooser>("chooser");
    QTest::addColumn<int>("group");
    const struct {
        Chooser chooser;
        const char *name;
    } choosers[] = {{Chooser::Menu, "menu"}, {Chooser::Toolbar, "toolbar"}, {Chooser::Shortcut, "shortcut"}};
    for (const auto &c : choosers) {
        for (int group = 1; group <= 8; ++group)
            QTest::addRow("%s %d", c.name, group) << c.chooser << group;
    }
}

// Each chooser, starting from a group other than the target, leaves all four indicators on it,
// whether or not Toolbar3 is showing.
void TestTagCommands::choosersStayInStep()
{
    QFETCH(Chooser, chooser);
    QFETCH(int, group);

    // Checks the starting point that init() set up, with Toolbar3 still hidden.
    checkGroupShown(1);
    // Keeps the start different from the target, so each choice is a real change: target 3 starts
    // from 6, any other target from 3.
    const int other = group == 3 ? 6 : 3;
    choose(Chooser::Toolbar, other);
    checkGroupShown(other);
    choose(chooser, group);
    checkGroupShown(group);

    action("mnuOpz(7)")->trigger();  // show Toolbar3
    QVERIFY(m_window->findChild<QToolBar *>("Toolbar3")->isVisible());
    // Goes away from the target again, since choosing the group already shown would prove nothing
    // about the visible toolbar.
    choose(Chooser::Menu, other);
    checkGroupShown(other);
    choose(chooser, group);
    checkGroupShown(group);
}

void TestTagCommands::rechoosingTheCheckedGroupChangesNothing()
{
    choose(Chooser::Menu, 5);
    checkGroupShown(5);
    // A plain checkable QAction unchecks itself when triggered a second time; here the group must
    // stay checked, from the menu and from the toolbar alike.
    choose(Chooser::Menu, 5);
    checkGroupShown(5);
    choose(Chooser::Toolbar, 5);
    checkGroupShown(5);
}

void TestTagCommands::shortcutSwitchesGroupWithoutInserting()
{
    // Starts away from group 1, so the switch made by Ctrl+B can be seen.
    choose(Chooser::Menu, 4);
    // A selected word would reveal Ctrl+B also acting as a bold command, since the text would gain
    // tags.
    loadPage(true);
    QTest::keyClick(viewport(), Qt::Key_B, Qt::ControlModifier);
    checkGroupShown(1);
    QCOMPARE(page().text(), kPage);
    QCOMPARE(page().selStart(), kWordStart);
    QCOMPARE(page().selLength(), kWordLength);
}

void TestTagCommands::rightClickOpensCurrentGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("wordSelected");
    for (int group = 1; group <= 8; ++group) {
        QTest::addRow("%d caret", group) << group << false;
        QTest::addRow("%d word", group) << group << true;
    }
}

// The pop-up opens over the page at the pointer and leaves the caret and selection alone, even
// where the click lands far from them.
void TestTagCommands::rightClickOpensCurrentGroup()
{
    QFETCH(int, group);
    QFETCH(bool, wordSelected);

    choose(Chooser::Menu, group);
    loadPage(wordSelected);
    // Near the bottom right corner, away from the short text at the top of the page, so a caret
    // that followed the click would show.
    const QPoint where(viewport()->width() - 20, viewport()->height() - 20);
    // Press and release are sent apart because the menu must open on the press. The call also has
    // to return while the menu is open; one run with exec() would block here.
    QTest::mousePress(viewport(), Qt::RightButton, {}, where);
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("mnuQuick(%1)").arg(group));
    QCOMPARE(page().selStart(), kWordStart);
    QCOMPARE(page().selLength(), wordSelected ? kWordLength : 0);
    popup->close();
    // Sent after the menu has closed, so the page itself gets the release, which must not move the
    // caret or selection either.
    QTest::mouseRelease(viewport(), Qt::RightButton, {}, where);
    QCOMPARE(page().selStart(), kWordStart);
    QCOMPARE(page().selLength(), wordSelected ? kWordLength : 0);
    QCOMPARE(page().text(), kPage);
}

// The whole way a user goes: select, right click, pick "<> Bold" with the keyboard.
void TestTagCommands::popupEntryWrapsTheSelection()
{
    choose(Chooser::Menu, 5);
    loadPage(true);
    QTest::mousePress(viewport(), Qt::RightButton, {}, QPoint(5, 5));
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(popup);
    // With no entry active yet, the first Down selects the first one, which in group 5 is "<>
    // Bold".
    QTest::keyClick(popup, Qt::Key_Down);
    QCOMPARE(popup->activeAction()->text(), QString("<> Bold"));
    QTest::keyClick(popup, Qt::Key_Return);
    // Return must both close the menu and run the entry; the checks below cover the second part.
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(page().text(), QString("alpha <B>word</B> omega"));
    QCOMPARE(page().selStart(), 9);
    QCOMPARE(page().selectedText(), QString("word"));
    QCOMPARE(modified(), 1);
}

void TestTagCommands::otherButtonsOpenNoPopup_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestTagCommands::otherButtonsOpenNoPopup()
{
    QFETCH(Qt::MouseButton, button);
    loadPage(true);
    QTest::mouseClick(viewport(), button, {}, QPoint(5, 5));
    QVERIFY(!QApplication::activePopupWidget());
    // The selection isn't compared, as a left click may place the caret on its own account.
    QCOMPARE(page().text(), kPage);
}

QTEST_MAIN(TestTagCommands)
#include "tst_tag_commands.moc"
