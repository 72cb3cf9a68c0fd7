/*
 * Drives the whole main window through its named actions and through real key and mouse events.
 * The cases follow a page's life: the commands and bars that depend on an open page, the numbered
 * slots pages take and give back, caret and overtype reports to the status panels, and closing
 * with or without a refusal. Others check shortcuts, wizards, option ticks, the window list and
 * the placing of pages in the area. Each case builds its own fixture, with settings written before
 * start() where they matter; cases that need focus or geometry first wait for the window to be
 * active or exposed.
 */
#include "app/help_line.h"
#include "app/status_panels.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "widgets/help_filter.h"
#include "editor/edit_control.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {

// An unknown name ends the run here with the name in the message, instead of a crash later at a
// null pointer.
QAction *action(MainWindow &w, const QString &name)
{
    QAction *a = w.findChild<QAction *>(name);
    if (!a)
        qFatal("no action %s", qPrintable(name));
    return a;
}

QWidget *widget(MainWindow &w, const QString &name) { return w.findChild<QWidget *>(name); }

// The captions come in the order of openWindows(), and callers compare the whole list, so an extra
// or missing page shows up too.
QStringList captions(MainWindow &w)
{
    QStringList result;
    for (DocumentWindow *d : w.documents().openWindows())
        result.append(d->caption());
    return result;
}

// These menus and entries need a page to work on; verifyDocumentCommands expects them enabled when
// there is one and disabled when there is none.
const QStringList kDocumentMenus = {"mnuFun(2)", "mnuFun(3)", "mnuFun(4)", "mnuFun(5)", "mnuFun(6)", "mnuFun(7)"};
const QStringList kDocumentEntries = {"mnuFile(3)", "mnuFile(4)", "mnuFile(6)", "Toolbar1.Salva",
                                      "Toolbar1.Salva tutto", "Toolbar1.Salva con nome", "Toolbar1.Taglia",
                                      "Toolbar1.Copia", "Toolbar1.Incolla", "Toolbar1.Trova",
                                      "Toolbar1.Aumenta", "Toolbar1.Diminuisci"};

// Call it with true while at least one page is open and with false when none is. It covers both
// the actions and the two bars that come and go with the pages.
void verifyDocumentCommands(MainWindow &w, bool enabled)
{
    for (const QString &name : kDocumentMenus + kDocumentEntries)
        QVERIFY2(action(w, name)->isEnabled() == enabled, qPrintable(name));
    // These have to work without a page as well, among them the ways to get one and to leave the
    // program, so `enabled` plays no part here.
    for (const char *name : {"mnuFile(1)", "mnuFile(2)", "mnuFile(8)", "Toolbar1.Nuovo", "Toolbar1.Apri",
                                "Toolbar1.Info"})
        QVERIFY2(action(w, name)->isEnabled(), name);
    // isVisibleTo answers whether the bar would show together with the window. isVisible() would
    // be false for any bar as long as the window itself is not shown.
    QCOMPARE(widget(w, "tlbforms")->isVisibleTo(&w), enabled);
    QCOMPARE(widget(w, "Toolbar2")->isVisibleTo(&w), enabled);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void firstRunStartsEmptyWithTheDocumentCommandsOff()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        QCOMPARE(w.objectName(), QString("mdiMain"));
        QCOMPARE(w.windowTitle(), QString("Pelmu's Zelto"));
        QCOMPARE(w.documents().table().DocumentCount, 0);
        // A first run writes its defaults to the store; colours are kept there as decimal text.
        QCOMPARE(t.settings.read("Preferenze", "ColSfondo"), QString("16777215"));
        verifyDocumentCommands(w, false);
        QVERIFY(widget(w, "Toolbar1")->isVisibleTo(&w));
        QVERIFY(!widget(w, "Toolbar3")->isVisibleTo(&w));
        QVERIFY(!widget(w, "Bar")->isVisibleTo(&w));
        // The entries for recent files, 0 to 4, exist from the start and stay hidden while there
        // is no file to name. action() would stop the run if one were missing.
        for (int i = 0; i <= 4; ++i)
            QVERIFY(!action(w, QString("mnuRecentFile(%1)").arg(i))->isVisible());
        QVERIFY(action(w, "mnuQ(1)")->isChecked());
        QVERIFY(action(w, "mnuOpz(4)")->isChecked() && action(w, "mnuOpz(6)")->isChecked());
        // Entries 7 and 8 belong to Toolbar3 and Bar, both hidden above: tick and bar must agree
        // from the start.
        QVERIFY(!action(w, "mnuOpz(7)")->isChecked() && !action(w, "mnuOpz(8)")->isChecked());
        QCOMPARE(w.statusPanels().panelText(3), QString("Pop-up Menu: >> BODY <<"));
        // The number, the ticked mnuQ(1) and the panel text are three views of the same choice,
        // the BODY group.
        QCOMPARE(w.state().CurrentQuickMenu, 1);
        // The quick-tag pop-ups are not in the menu bar.
        QStringList bar;
        for (QAction *a : w.menuBar()->actions())
            bar.append(a->text());
        QCOMPARE(bar, QStringList({"&File", "&Selezione", "&Trova", "St&rumenti", "&QuickTags", "&Opzioni",
                                   "&Finestre"}));
        // The pop-ups still exist as menus of the window, ready for the right mouse button in a
        // page.
        QVERIFY(w.findChild<QMenu *>("mnuQuick(8)"));

        action(w, "mnuFile(1)")->trigger();
        QCOMPARE(captions(w), QStringList{"Senza titolo [1].html"});
        verifyDocumentCommands(w, true);
    }

    void aBlankPageAtStartWhenTheStoreAsksForIt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("pages");
        // "1" and "True" both open a page; "0" and a text that is neither open none.
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("garbage") << "??" << 0;
    }
    void aBlankPageAtStartWhenTheStoreAsksForIt()
    {
        QFETCH(QString, stored);
        QFETCH(int, pages);
        MainWindowFixture t;
        t.settings.write("Preferenze", "PaginaAvvio", stored);
        // Two different values, so that text and background colour taken for each other would be
        // noticed.
        t.settings.write("Preferenze", "ColText", "255");
        t.settings.write("Preferenze", "ColSfondo", "65535");
        MainWindow &w = t.start();
        QCOMPARE(int(w.documents().table().DocumentCount), pages);
        verifyDocumentCommands(w, pages == 1);
        if (pages == 1) {
            QCOMPARE(captions(w), QStringList{"Senza titolo [1].html"});
            EditControl &editor = w.documents().active()->editor();
            QCOMPARE(editor.typingColour(), 255u);
            QCOMPARE(editor.backgroundColour(), 65535u);
            // typingColour tells what the next text will get; one character is put in to see the
            // colour arrive in the text itself.
            editor.replaceSelection("x");
            QCOMPARE(editor.colourAt(0), 255u);
            QCOMPARE(editor.fontSize(), 10);
        }
        // A later run leaves a store that has "PaginaAvvio" as it was.
        QCOMPARE(t.settings.read("Preferenze", "PaginaAvvio"), stored);
    }

    void closingTheLastPageHidesTheToolbarsEvenWhenTicked()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.run("mnuFile(1)");
        w.run("mnuFile(1)");
        QVERIFY(w.documents().closeActive());
        // One of two pages is gone and nothing may change yet: commands and bars go off with the
        // last page.
        verifyDocumentCommands(w, true);
        QVERIFY(w.documents().closeActive());
        QCOMPARE(w.documents().table().DocumentCount, 0);
        verifyDocumentCommands(w, false);
        // With no page the panels keep their labels and lose the numbers.
        QCOMPARE(w.statusPanels().panelText(1), QString("LINEA: "));
        QCOMPARE(w.statusPanels().panelText(2), QString("POS: "));
        // The entry of the wizard bar stays ticked although the bar is hidden. The tick holds the
        // user's choice, the bar also needs a page, and so it can return with the next one.
        QVERIFY(action(w, "mnuOpz(5)")->isChecked());
    }

    void slotsAreReusedAndTheTablesShrink()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        for (int i = 0; i < 3; ++i)
            action(w, "Toolbar1.Nuovo")->trigger();
        QCOMPARE(captions(w), QStringList({"Senza titolo [1].html", "Senza titolo [2].html", "Senza titolo [3].html"}));
        // The page in the middle is closed. Its slot is marked with -1 and kept, because page 3
        // must go on being found at index 3.
        QVERIFY(w.documents().close(*w.documents().table().Documents[2]->window()));
        QCOMPARE(w.documents().table().DocStates[2].Closed, -1);
        w.run("mnuFile(1)");
        // The new page takes the free slot 2, not a fourth one, and its caption follows the slot
        // number.
        QCOMPARE(w.documents().active()->caption(), QString("Senza titolo [2].html"));
        QCOMPARE(w.documents().active()->property("Tag").toString(), QString("2"));
        while (w.documents().table().DocumentCount > 0)
            QVERIFY(w.documents().closeActive());
        w.run("mnuFile(1)");
        QCOMPARE(captions(w), QStringList{"Senza titolo [1].html"});
        // Slots count from 1, so a size of 2 means room for one page, at index 1. The entries of
        // the former pages 2 and 3 are gone.
        QCOMPARE(w.documents().table().DocStates.size(), 2);
        QCOMPARE(w.documents().table().Documents.size(), 2);
    }

    void typingMarksThePageAndMovesTheCaretPanels()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.show();
        // Without an active window there is no focus widget, and the key presses below would have
        // nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        DocumentWindow &page = w.documents().NewDocument();
        QCOMPARE(w.statusPanels().panelText(1), QString("LINEA: 1"));
        QCOMPARE(w.statusPanels().panelText(2), QString("POS: 1"));
        QCOMPARE(w.documents().table().DocStates[page.slot()].Modified, 0);
        QWidget *focus = QApplication::focusWidget();
        // The focus must be inside the new page without a click: opening a page puts the caret in
        // it.
        QVERIFY(focus && page.isAncestorOf(focus));
        QTest::keyClicks(focus, "ab");
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClicks(focus, "c");
        QCOMPARE(page.editor().text(), QString("ab\r\nc"));
        QCOMPARE(w.documents().table().DocStates[page.slot()].Modified, 1);
        QCOMPARE(w.statusPanels().panelText(1), QString("LINEA: 2"));
        // Before the caret stand "ab", CR LF and "c", 2 + 2 + 1 = 5 characters; the position
        // counts from 1, so it is 6.
        QCOMPARE(w.statusPanels().panelText(2), QString("POS: 6"));  // CR LF counts two
        QTest::keyClick(focus, Qt::Key_Left);
        QTest::keyClick(focus, Qt::Key_Left);
        QCOMPARE(w.statusPanels().panelText(1), QString("LINEA: 1"));
        QCOMPARE(w.statusPanels().panelText(2), QString("POS: 3"));
        // Undo and redo stay with the page.
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        // One undo takes back the whole typing, line break included, although it was made with
        // several key presses and the caret moved afterwards.
        QCOMPARE(page.editor().text(), QString());
        QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(page.editor().text(), QString("ab\r\nc"));
        // INS follows the overtype mode.
        QVERIFY(!w.statusPanels().indicatorOn(6));
        QTest::keyClick(focus, Qt::Key_Insert);
        QVERIFY(w.statusPanels().indicatorOn(6));
    }

    void theProgramShortcutsWinOverThePage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("command");  // the entry whose command the key runs; empty: none
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "mnuFile(2)";
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "mnuFile(1)";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << "mnuFile(8)";
        // The position gives the entry: Key_S at index 4 belongs to mnuQ(5). These are the
        // original keys, in which Ctrl+S opens the text styles and does not save.
        const int groupKeys[] = {Qt::Key_B, Qt::Key_H, Qt::Key_F, Qt::Key_L, Qt::Key_S, Qt::Key_P, Qt::Key_R, Qt::Key_T};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("group %d", i + 1) << groupKeys[i] << ctrl << QString("mnuQ(%1)").arg(i + 1);
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << "mnuOpz(1)";
        QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << "mnuOpz(2)";
        // F1 to F9 follow each other in Qt's key codes and in the menu, so index 0 pairs F1 with
        // mnuAuto(1) and index 8 pairs F9 with mnuAuto(9).
        for (int i = 0; i < 9; ++i)
            QTest::addRow("F%d", i + 1) << int(Qt::Key_F1) + i << 0 << QString("mnuAuto(%1)").arg(i + 1);
        // Here the even count breaks off: F10 runs nothing, and the tenth wizard sits on F11.
        QTest::newRow("F10 is free") << int(Qt::Key_F10) << 0 << "";
        QTest::newRow("F11") << int(Qt::Key_F11) << 0 << "mnuAuto(10)";
    }
    void theProgramShortcutsWinOverThePage()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, command);
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        DocumentWindow &page = w.documents().NewDocument();
        // The text gives the page something to lose: Ctrl+A or a stray letter reaching the edit
        // control would show in the last two checks.
        page.editor().replaceSelection("text");
        // Every command only says that it ran.
        QStringList ran;
        // Without this Ctrl+Q would close the window, and a wizard's key would wait in its modal
        // dialog.
        w.commands().runWith([&ran](const CommandHandler &, QAction &action) { ran.append(action.objectName()); });
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && page.isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The whole list is compared, so a key that runs its command twice, or a second command as
        // well, fails too.
        QCOMPARE(ran, command.isEmpty() ? QStringList() : QStringList{command});
        QCOMPARE(page.editor().text(), QString("text"));
        QCOMPARE(page.editor().selLength(), 0);
    }

    // Each wizard has its Tools menu entry and its toolbar button, and both open its dialog.
    void everyWizardHasItsEntryButtonAndDialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("dialog");
        // The column is declared as QKeySequence and QFETCH needs exactly that type, so the plain
        // key code is converted here for each row.
        auto row = [](const char *name, const char *entry, const char *caption, Qt::Key key, const char *button,
                      const char *toolTip, const char *dialog) {
            QTest::newRow(name) << entry << QString::fromUtf8(caption) << QKeySequence(key) << button
                                << QString::fromUtf8(toolTip) << dialog;
        };
        row("page structure", "mnuAuto(1)", "Struttura &nuova pagina", Qt::Key_F1, "tlbforms.body",
            "Struttura nuova pagina", "frmBody");
        row("form", "mnuAuto(2)", "&Elementi di form", Qt::Key_F2, "tlbforms.form", "Elementi di Form", "frmForm");
        row("list", "mnuAuto(3)", "L&iste", Qt::Key_F3, "tlbforms.list", "Costruzione lista", "frmList");
        row("table", "mnuAuto(4)", "&Tabelle", Qt::Key_F4, "tlbforms.table", "Costruzione tabella", "frmtabella");
        row("frames", "mnuAuto(5)", "F&rames", Qt::Key_F5, "tlbforms.frames", "Impostazioni frames", "frmFinestre");
        row("link", "mnuAuto(6)", "&Link", Qt::Key_F6, "tlbforms.link", "Link", "frmLink");
        row("image", "mnuAuto(7)", "&Immagine", Qt::Key_F7, "tlbforms.image", "Inserimento immagine", "frmImage");
        row("video", "mnuAuto(8)", "&Video", Qt::Key_F8, "tlbforms.video", "Inserimento file AVI", "frmAvi");
        row("font", "mnuAuto(9)", "F&ont", Qt::Key_F9, "tlbforms.font", "Proprietà testo", "FrmFonte");
        row("SSI", "mnuAuto(10)", "Comandi &SSI", Qt::Key_F11, "tlbforms.ssi", "Inserimento comandi SSI", "frmSSI");
    }
    void everyWizardHasItsEntryButtonAndDialog()
    {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        QFETCH(QString, button);
        QFETCH(QString, toolTip);
        QFETCH(QString, dialog);
        MainWindowFixture t;
        MainWindow &w = t.start();
        // A page comes first because the wizard bar is hidden while none is open.
        w.run("mnuFile(1)");
        QCOMPARE(action(w, entry)->text(), caption);
        QCOMPARE(action(w, entry)->shortcut(), key);
        QCOMPARE(action(w, button)->toolTip(), toolTip);
        QVERIFY(!action(w, button)->icon().isNull());
        // The menu entry and the button are separate actions; each must lead to the dialog on its
        // own.
        for (const QString &name : {entry, button}) {
            QString opened;
            QStringList unmatchedHelp;  // the frames wizard has no contextual help
            // Set before trigger(), which does not return while the modal dialog is open. The
            // timer then fires in the dialog's own event loop, notes its name and closes it. If no
            // dialog comes up, `opened` stays empty and the comparison fails.
            QTimer::singleShot(0, [&opened, &unmatchedHelp] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    opened = modal->objectName();
                    if (auto *help = modal->findChild<HelpFilter *>())
                        unmatchedHelp = help->unmatchedNames();
                    modal->close();
                }
            });
            action(w, name)->trigger();
            QCOMPARE(opened, dialog);
            QCOMPARE(unmatchedHelp, QStringList());  // every help entry names a control of the wizard
        }
    }

    // The wizard buttons stand in the Tools menu's order, in groups, with the preview last.
    void theWizardButtonsAreGrouped()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        QStringList keys;
        // A button's data holds its short key, such as "body", while separators have none and are
        // written as "-". The joined text then shows order and grouping in one comparison.
        for (QAction *a : w.findChild<QToolBar *>("tlbforms")->actions())
            keys.append(a->isSeparator() ? QStringLiteral("-") : a->data().toString());
        QCOMPARE(keys.join(' '), QString("body - form list table frames - link - image video font - ssi - anteprima"));
    }

    void theRightButtonOpensTheGroupWithoutMovingTheSelection()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        EditControl &editor = w.documents().NewDocument().editor();
        editor.replaceSelection("one two three");
        // Start 4 and length 3 select "two" in "one two three".
        editor.setSelection(4, 3);
        // Chooses group 4, which decides the pop-up the right button opens below.
        w.run("mnuQ(4)");
        // In a scroll area the viewport is the widget that receives the mouse, so the events are
        // sent there.
        QWidget *surface = editor.findChild<QAbstractScrollArea *>()->viewport();
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!QApplication::activePopupWidget());
        // The left click opened no pop-up, but it placed the caret and so undid the selection; it
        // is set again for the right button.
        editor.setSelection(4, 3);
        // The press alone must open the pop-up. The point lies near the top left corner, away from
        // the selected word, so a caret that followed the mouse would be noticed.
        QTest::mousePress(surface, Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(editor.selStart(), 4);
        QCOMPARE(editor.selLength(), 3);
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QString("mnuQuick(4)"));
        popup->close();
    }

    void exitClosesEveryPageThenTheProgram()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.show();
        for (int i = 0; i < 3; ++i)
            w.run("mnuFile(1)");
        // Of the three pages just the second is changed, so it alone has unsaved text to ask
        // about.
        w.documents().table().Documents[2]->window()->editor().replaceSelection("changed");
        QStringList asked;
        // The function stands in for the question about unsaved text: it notes the page, and true
        // lets the page close.
        w.documents().setConfirmSaveOnClose([&asked](DocumentWindow &d) {
            asked.append(d.caption());
            return true;
        });
        action(w, "mnuFile(8)")->trigger();
        // The two unchanged pages closed without a question, and the changed one was asked about
        // once.
        QCOMPARE(asked, QStringList{"Senza titolo [2].html"});
        QCOMPARE(w.documents().table().DocumentCount, 0);
        QVERIFY(!w.isVisible());
    }

    // The window's parts go in the order they were made, the page area first: the pages it
    // deactivates as it goes report no caret and no overtype to parts that went before it.
    void theAreaGoesWithoutReportingItsPages()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.run("mnuFile(1)");
        w.run("mnuFile(1)");
        QSignalSpy carets(&w.documents(), &DocumentWindows::caretMoved);
        QSignalSpy overtypes(&w.documents(), &DocumentWindows::overtypeChanged);
        w.documents().active()->editor().replaceSelection("x");
        // Shows that the spy does hear the reports; otherwise the zeros at the end would prove
        // nothing.
        QCOMPARE(carets.count(), 1);
        // From here on, what is counted comes from taking the window down.
        carets.clear();
        // Destroys the main window and its parts. The spies are objects of this function, so they
        // can still be read when their sender is gone.
        t.window.reset();
        QCOMPARE(carets.count(), 0);
        QCOMPARE(overtypes.count(), 0);
    }

    void aPageThatRefusesToCloseKeepsTheProgramOpen()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.show();
        w.run("mnuFile(1)");
        w.run("mnuFile(1)");
        w.documents().active()->editor().replaceSelection("unsaved");
        // False means the page may not close, as when the user cancels the question.
        w.documents().setConfirmSaveOnClose([](DocumentWindow &) { return false; });
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // The unchanged page is still open too: one refusal leaves the whole set of pages as it
        // was.
        QCOMPARE(w.documents().table().DocumentCount, 2);
    }

    void optionsTickAndShowTheirBars_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("bar");
        QTest::newRow("file") << "mnuOpz(4)" << "Toolbar1";
        QTest::newRow("wizards") << "mnuOpz(5)" << "tlbforms";
        QTest::newRow("format") << "mnuOpz(6)" << "Toolbar2";
        QTest::newRow("quick tags") << "mnuOpz(7)" << "Toolbar3";
        QTest::newRow("help") << "mnuOpz(8)" << "Bar";
    }
    void optionsTickAndShowTheirBars()
    {
        QFETCH(QString, entry);
        QFETCH(QString, bar);
        MainWindowFixture t;
        MainWindow &w = t.start();
        // The wizard and format bars are hidden without a page whatever their ticks say, so one is
        // opened before tick and bar are compared.
        w.run("mnuFile(1)");
        // The rows start differently, the quick tags and the help line unticked and the rest
        // ticked, so the checks are relative to this value.
        const bool before = action(w, entry)->isChecked();
        QCOMPARE(widget(w, bar)->isVisibleTo(&w), before);
        action(w, entry)->trigger();
        QCOMPARE(action(w, entry)->isChecked(), !before);
        QCOMPARE(widget(w, bar)->isVisibleTo(&w), !before);
        action(w, entry)->trigger();
        QCOMPARE(widget(w, bar)->isVisibleTo(&w), before);
    }

    void barsAreDockedInOrder()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.run("mnuFile(1)");
        // The quick tag bar and the help line start hidden; they are switched on so that they have
        // a place to compare.
        action(w, "mnuOpz(7)")->trigger();
        action(w, "mnuOpz(8)")->trigger();
        w.show();
        // The positions mean something once the window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto top = [&](const char *name) { return widget(w, name)->geometry().top(); };
        QVERIFY(top("Toolbar1") < top("tlbforms"));
        QVERIFY(top("tlbforms") < top("Toolbar2"));
        QVERIFY(top("Toolbar2") < top("mdiArea"));
        QVERIFY(top("mdiArea") < top("Bar"));
        QVERIFY(top("Bar") < top("Toolbar3"));
        QVERIFY(top("Toolbar3") < top("StatusBar1"));
        w.SetHelpText("aiuto");
        QCOMPARE(w.findChild<HelpLine *>("Bar")->helpText(), QString("aiuto"));
    }

    void theWindowMenuListsAndActivatesPages()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.show();
        w.run("mnuFile(1)");
        w.run("mnuFile(1)");
        QMenu *menu = w.findChild<QMenu *>("mnuFun(7)");
        // The list of pages is made when the menu is about to show. Sending the signal by hand
        // does that without opening a menu, and windowList(1) can be looked up afterwards.
        emit menu->aboutToShow();
        QAction *first = action(w, "windowList(1)");
        QCOMPARE(first->text(), QString("&1 Senza titolo [1].html"));
        // The page opened last is the active one, and its entry carries the tick.
        QVERIFY(action(w, "windowList(2)")->isChecked());
        first->trigger();
        QCOMPARE(w.documents().active()->caption(), QString("Senza titolo [1].html"));
        emit menu->aboutToShow();  // rebuilt, not appended
        // Two pages are open, so a third entry could come only from adding to the old list.
        QVERIFY(!w.findChild<QAction *>("windowList(3)"));

        w.run("mnuFile(1)");
        w.run("mnuFinestre(1)");
        auto *area = w.findChild<QMdiArea *>("mdiArea");
        // The frames are taken in the order they were made, because the loop expects each one
        // directly below its predecessor.
        const QList<QMdiSubWindow *> frames = area->subWindowList(QMdiArea::CreationOrder);
        // Every frame is as wide as the area and starts where the one before ends. QRect::bottom()
        // is top + height - 1, so adding 1 means neither gap nor overlap.
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i]->width(), area->viewport()->width());
            if (i > 0)
                QCOMPARE(frames[i]->y(), frames[i - 1]->geometry().bottom() + 1);
        }
    }

    // New pages fall on the first free step of a cascade that stays inside the area: never on
    // top of another page, never past the bottom; the page at start is as large as the others.
    void newPagesStepInsideTheArea()
    {
        MainWindowFixture t;
        // The page opened at start is the first of the cascade, and its size is measured against
        // that of a page opened later.
        t.settings.write("Preferenze", "PaginaAvvio", "1");
        MainWindow &w = t.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *area = w.findChild<QMdiArea *>("mdiArea");
        const QRect inside(QPoint(0, 0), area->viewport()->size());
        const QSize firstSize = area->subWindowList().value(0)->size();
        for (int i = 0; i < 3; ++i)
            action(w, "mnuFile(1)")->trigger();
        QCOMPARE(area->subWindowList().value(1)->size(), firstSize);
        QList<QPoint> places;
        for (QMdiSubWindow *frame : area->subWindowList())
            places.append(frame->pos());
        // Four pages, one from the start and three from the menu, each 24 pixels further right and
        // down than the one before.
        QCOMPARE(places, (QList<QPoint>{{0, 0}, {24, 24}, {48, 48}, {72, 72}}));
        // After a page in the middle closes, the next one takes its free step.
        area->setActiveSubWindow(area->subWindowList(QMdiArea::CreationOrder).at(1));
        QVERIFY(w.documents().closeActive());
        action(w, "mnuFile(1)")->trigger();
        // Page 2 stood at (24, 24). The new page fills that gap instead of going on to (96, 96).
        QCOMPARE(area->currentSubWindow()->pos(), QPoint(24, 24));
        // However many pages open, none runs past the area.
        for (int i = 0; i < 12; ++i)
            action(w, "mnuFile(1)")->trigger();
        // Sixteen pages are open now. Steps that simply went on would put the last one 15 × 24 =
        // 360 pixels down, where it would no longer fit, so the cascade has to find other places.
        for (QMdiSubWindow *frame : area->subWindowList())
            QVERIFY2(inside.contains(frame->geometry()), qPrintable(frame->windowTitle()));
    }

    // In a small main window with every bar shown the area is smaller than the least size of a
    // new page: the page then takes the whole area, not more.
    void newPageFitsASmallArea()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.resize(640, 480);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Opening a page brings up the bars that depend on one, which take their share of the
        // small window.
        action(w, "mnuFile(1)")->trigger();
        for (const char *bar : {"mnuOpz(7)", "mnuOpz(8)"})
            action(w, bar)->trigger();
        // This is the page under test: it is opened when all bars are in place and the area has
        // shrunk.
        action(w, "mnuFile(1)")->trigger();
        auto *area = w.findChild<QMdiArea *>("mdiArea");
        // Makes sure the area really is as low as the case needs. The layout may settle a little
        // later, so the check is repeated for a while.
        QTRY_VERIFY(area->viewport()->height() < 320);
        const QRect inside(QPoint(0, 0), area->viewport()->size());
        QVERIFY(inside.contains(area->currentSubWindow()->geometry()));
    }

    void cascadeKeepsPagesLarge()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 3; ++i)
            action(w, "mnuFile(1)")->trigger();
        auto *area = w.findChild<QMdiArea *>("mdiArea");
        // A maximised page among the three: the cascade must bring it back to normal size before
        // placing it.
        area->subWindowList().at(0)->showMaximized();
        action(w, "mnuFinestre(2)")->trigger();
        const QSize inside = area->viewport()->size();
        const QList<QMdiSubWindow *> frames = area->subWindowList(QMdiArea::CreationOrder);
        for (int k = 0; k < frames.size(); ++k) {
            QVERIFY(!frames.at(k)->isMaximized());
            // Frame k stands k steps of 24 pixels in from the corner, so the third is at (48, 48).
            QCOMPARE(frames.at(k)->pos(), QPoint(24 * k, 24 * k));
            // 48 is the offset of the last of three pages. With that much taken off, its far
            // corner falls exactly on the corner of the area: 48 + (width - 48) = width.
            QCOMPARE(frames.at(k)->size(), QSize(inside.width() - 48, inside.height() - 48));
        }
    }

    void aMaximisedPageIsAllText()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        action(w, "mnuFile(1)")->trigger();
        DocumentWindow *page = w.documents().active();
        // The page lies inside a QMdiSubWindow, and that frame is what gets maximised, not the
        // page itself.
        qobject_cast<QMdiSubWindow *>(page->parentWidget())->showMaximized();
        // Equal sizes mean that no margin or border is left around the text. The new sizes arrive
        // through events, hence the repeated check.
        QTRY_COMPARE(page->editor().size(), page->size());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
