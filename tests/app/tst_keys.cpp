/*
 * Checks the keyboard commands from the table of keys to the running window. The first cases
 * compare that table with the menu's shortcuts in both sets; the next ones drive the keys dialog
 * alone, with scripted answers to its question about a key already taken. The last ones go the
 * whole way: keys chosen in the dialog reach the actions, tool tips and settings file and outlast
 * a restart, and keys pressed in a page run their commands. Settings are written before the window
 * that should read them is started, and answers are queued before the key press that asks for
 * them.
 */
#include "app/command_widgets.h"
#include "app/keyed_commands.h"
#include "app/keys_dialog.h"
#include "app/status_panels.h"
#include "widgets/key_capture_field.h"
#include "main_window_fixture.h"
#include "modal.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Stops the test program at an unknown name, so callers use the result without testing it for
// null.
QAction *action(MainWindow &w, const QString &name)
{
    QAction *a = w.findChild<QAction *>(name);
    if (!a)
        qFatal("no action %s", qPrintable(name));
    return a;
}

// An unknown name gives an empty command, which then fails the caller's comparison of the caption.
KeyedCommand keyedCommand(const QString &name)
{
    for (const KeyedCommand &command : keyedCommands()) {
        if (command.objectName == name)
            return command;
    }
    return {};
}

// Makes the row of `name` the chosen one of the dialog's list.
void chooseRow(QWidget &dialog, const QString &name)
{
    // A row carries its command's object name as user data in column 0; the visible texts are the
    // caption in column 0 and the key in column 1.
    auto *list = control<QTreeWidget>(dialog, "lstTasti");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == name) {
            list->setCurrentItem(list->topLevelItem(i));
            return;
        }
    }
    QFAIL(qPrintable("no row " + name));
}

QString shownRowKey(QWidget &dialog, const QString &name)
{
    auto *list = control<QTreeWidget>(dialog, "lstTasti");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == name)
            return list->topLevelItem(i)->text(1);
    }
    // Differs from the empty text of a row without a key, so a missing row cannot pass for one.
    return QStringLiteral("<no row>");
}

void chooseCommonKeys(QWidget &dialog)
{
    auto *set = control<QComboBox>(dialog, "cmbTasti");
    // One step down leads from the original set to the common one. The check of the text catches a
    // list whose order has changed, which would otherwise choose the wrong set unnoticed.
    set->setFocus();
    QTest::keyClick(set, Qt::Key_Down);
    QCOMPARE(set->currentText(), QString("Tasti comuni"));
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // The key of a command in "Tasti originali" and in "Tasti comuni", as the tables give it
    // and as the menu shows it.
    void eachCommandsKeyInBothSets_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("common");
        QTest::newRow("save") << "mnuFile(3)" << "File › Salva" << "" << "Ctrl+S";
        // Where the common set gives a familiar key to a file or search command, the former holder
        // has to move: Ctrl+S goes to save, so the text styles take Alt+Shift+S further down.
        QTest::newRow("save as") << "mnuFile(4)" << "File › Salva come..." << "" << "Ctrl+Shift+S";
        QTest::newRow("open") << "mnuFile(2)" << "File › Apri" << "Ctrl+A" << "Ctrl+O";
        QTest::newRow("new page keeps its key") << "mnuFile(1)" << "File › Nuovo" << "Ctrl+N" << "Ctrl+N";
        QTest::newRow("close the page") << "mnuFile(11)" << "File › Chiudi" << "" << "Ctrl+W";
        QTest::newRow("find") << "mnuTrova(1)" << "Trova › Trova stringa" << "" << "Ctrl+F";
        QTest::newRow("find again") << "mnuTrova(2)" << "Trova › Ripeti trova" << "" << "F3";
        QTest::newRow("replace") << "mnuTrova(5)" << "Trova › Sostituisci..." << "" << "Ctrl+H";
        QTest::newRow("select all") << "mnuModifica(5)" << "Selezione › Seleziona tutto" << "" << "Ctrl+A";
        QTest::newRow("text styles") << "mnuQ(5)" << "QuickTags › Stili di testo" << "Ctrl+S" << "Alt+Shift+S";
        QTest::newRow("head") << "mnuQ(2)" << "QuickTags › Head" << "Ctrl+H" << "Alt+Shift+H";
        QTest::newRow("table wizard") << "mnuAuto(4)" << "Strumenti › Tabelle" << "F4" << "F4";
        // "Find again" needs F3 in the common set. The list wizard moves to F10, which the
        // original set leaves free.
        QTest::newRow("list wizard leaves F3") << "mnuAuto(3)" << "Strumenti › Liste" << "F3" << "F10";
        QTest::newRow("a helps entry") << "mnuAiuti(1)" << "Opzioni › Aiuti alla scrittura › Chiudi i tag" << ""
                                       << "";
        // Commands with no key in either set are in the table as well.
        QTest::newRow("a quick tag") << "mnuStile(1)" << "Quick › Stili › <> Bold" << "" << "";
    }
    void eachCommandsKeyInBothSets()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, original);
        QFETCH(QString, common);
        const KeyedCommand row = keyedCommand(command);
        QCOMPARE(row.caption, caption);
        QCOMPARE(row.originalKey, original);
        QCOMPARE(row.commonKey, common);

        MainWindowFixture t;
        // An empty text makes an empty QKeySequence, so the same comparison serves commands
        // without a key.
        QCOMPARE(action(t.start(), command)->shortcut(), QKeySequence(original));
        // The set goes to the store first, because the window that restart makes takes its keys
        // from there.
        t.settings.write("Tasti", "Insieme", "comuni");
        QCOMPARE(action(t.restart(), command)->shortcut(), QKeySequence(common));
    }

    void noKeyIsHeldTwiceInEitherSet()
    {
        const QVector<KeyedCommand> commands = keyedCommands();
        // With an empty or cut-off table the loops below would pass while checking little or
        // nothing.
        QVERIFY(commands.size() > 100);
        for (bool common : {false, true}) {
            QSet<QString> seen;
            for (const KeyedCommand &c : commands) {
                const QString key = common ? c.commonKey : c.originalKey;
                // Many commands have no key, and their empty text lands in the set too; the first
                // half of the condition keeps it from counting as a duplicate.
                QVERIFY2(key.isEmpty() || !seen.contains(key), qPrintable(key));
                seen.insert(key);
            }
        }
        // Each of them is a command of the window.
        MainWindowFixture t;
        MainWindow &w = t.start();
        for (const KeyedCommand &c : commands)
            QVERIFY2(w.commands().action(c.objectName), qPrintable(c.objectName));
    }

    // With the original keys the program is as it was: the tool tips name no key, and the
    // dialog accepted untouched writes nothing.
    void theOriginalKeysChangeNothing()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.run("mnuFile(1)");
        QCOMPARE(action(w, "Toolbar1.Salva")->toolTip(), QString("Salva pagina"));
        QCOMPARE(action(w, "tlbforms.table")->toolTip(), QString("Costruzione tabella"));
        // Taken just before the dialog opens, so a difference afterwards can come from the dialog
        // alone.
        const QByteArray before = t.readFile("settings.ini");
        // The click on OK is arranged before the command runs, since the comparison after w.run
        // needs the dialog already answered.
        whenModal([](QDialog &dialog) { control<QPushButton>(dialog, "cmdOK")->click(); }, "frmTasti");
        w.run("mnuOpz(15)");
        QCOMPARE(t.readFile("settings.ini"), before);
        // Equal contents would also result if the section had been there from the start; this
        // rules it out.
        QVERIFY(!before.contains("[Tasti]"));
    }

    void aTakenKeyIsRefusedUnlessMoved()
    {
        ScriptedMessages messages;
        KeysDialog dialog(KeyMap(keyedCommands()), messages);
        dialog.show();
        auto *field = control<KeyCaptureField>(dialog, "txtTasto");
        chooseRow(dialog, "mnuFile(3)");
        QCOMPARE(field->text(), QString());

        // The question comes up while the key press is being handled, so its answer must be
        // waiting already.
        messages.enqueue(MessageAnswer::No);
        QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).text,
                 QString("Il tasto Ctrl+B è già di «QuickTags › Body».\nLo sposto su «File › Salva»?"));
        QCOMPARE(shownRowKey(dialog, "mnuFile(3)"), QString());
        QCOMPARE(shownRowKey(dialog, "mnuQ(1)"), QString("Ctrl+B"));
        // After a No the field goes back to the key of the chosen row, here none, and does not
        // keep showing Ctrl+B.
        QCOMPARE(field->text(), QString());

        messages.enqueue(MessageAnswer::Yes);
        QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(shownRowKey(dialog, "mnuFile(3)"), QString("Ctrl+B"));
        // The move takes the key from the former holder's row as well, so the list never shows
        // Ctrl+B twice here.
        QCOMPARE(shownRowKey(dialog, "mnuQ(1)"), QString());
        QCOMPARE(field->text(), QString("Ctrl+B"));

        // A free key is given at once; a plain letter is no key; "Nessuno" takes it away.
        chooseRow(dialog, "mnuFile(6)");
        QTest::keyClick(field, Qt::Key_F10);
        QTest::keyClick(field, Qt::Key_X);
        // Still F10 after the X: a press that is no key leaves the earlier one in place and does
        // not clear it.
        QCOMPARE(shownRowKey(dialog, "mnuFile(6)"), QString("F10"));
        chooseRow(dialog, "mnuFile(1)");
        control<QPushButton>(dialog, "cmdNessuno")->click();
        QCOMPARE(shownRowKey(dialog, "mnuFile(1)"), QString());
        // Still the two questions about Ctrl+B. Neither the free key, the plain letter nor the
        // button that clears a key asked anything.
        QCOMPARE(messages.calls().size(), 2);

        control<QPushButton>(dialog, "cmdOK")->click();
        // Checked before it is dereferenced: QVERIFY leaves the function if the dialog gave back
        // no map.
        QVERIFY(dialog.accepted());
        QCOMPARE(dialog.accepted()->keyOf("mnuFile(3)"), QString("Ctrl+B"));
        QCOMPARE(dialog.accepted()->keyOf("mnuQ(1)"), QString());
        QCOMPARE(dialog.accepted()->keyOf("mnuFile(6)"), QString("F10"));
        QCOMPARE(dialog.accepted()->keyOf("mnuFile(1)"), QString());
    }

    // The filter narrows the list, and the keys alone walk what it shows.
    void theFilterNarrowsTheList()
    {
        ScriptedMessages messages;
        KeysDialog dialog(KeyMap(keyedCommands()), messages);
        dialog.show();
        // QApplication::focusWidget() is null while no window of the program is active, and the
        // Tab check at the end depends on it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *list = control<QTreeWidget>(dialog, "lstTasti");
        QTest::keyClicks(control<QLineEdit>(dialog, "txtFiltro"), "trova stringa");
        QStringList shown;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            // Rows that do not match stay in the tree and are merely hidden, so counting the items
            // would not show the filter's effect.
            if (!list->topLevelItem(i)->isHidden())
                shown.append(list->topLevelItem(i)->text(0));
        }
        QCOMPARE(shown, QStringList{"Trova › Trova stringa"});
        // The current row has to be one that is shown, since the key field works on the current
        // row.
        QCOMPARE(list->currentItem()->text(0), QString("Trova › Trova stringa"));
        // Each control is named for assistive technology.
        for (const char *name : {"cmbTasti", "txtFiltro", "lstTasti", "txtTasto", "cmdNessuno", "cmdOK", "cmdAnnulla"}) {
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control<QWidget>(dialog, name));
            QVERIFY2(spoken && !spoken->text(QAccessible::Name).isEmpty(), name);
        }
        // Tab reaches the list.
        control<QLineEdit>(dialog, "txtFiltro")->setFocus();
        // Tab is sent to the dialog and moves the focus on from the filter field, which the line
        // above made the starting point.
        QTest::keyClick(&dialog, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // Keys chosen in "Tasti..." are the commands' at once and at the next start; the tool tips
    // then name them.
    void chosenKeysAreKeptAcrossARestart()
    {
        MainWindowFixture t;
        MainWindow &w = t.start();
        w.run("mnuFile(1)");
        whenModal(
            [](QDialog &dialog) {
                // The set comes first: choosing one drops the changes made to single commands, so
                // in the other order Ctrl+Shift+A would be lost.
                chooseCommonKeys(dialog);
                chooseRow(dialog, "mnuFile(6)");
                QTest::keyClick(control<KeyCaptureField>(dialog, "txtTasto"), Qt::Key_A,
                                Qt::ControlModifier | Qt::ShiftModifier);
                control<QPushButton>(dialog, "cmdOK")->click();
            },
            "frmTasti");
        w.run("mnuOpz(15)");
        // Checked on the same window, before any restart: accepting the dialog changes the live
        // actions.
        QCOMPARE(action(w, "mnuFile(3)")->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(action(w, "mnuQ(5)")->shortcut(), QKeySequence("Alt+Shift+S"));
        // A button's tip names the key of the menu command it stands for: this one shows the
        // Ctrl+S of mnuFile(3), and the list button the F10 of mnuAuto(3).
        QCOMPARE(action(w, "Toolbar1.Salva")->toolTip(), QString("Salva pagina (Ctrl+S)"));
        QCOMPARE(action(w, "Toolbar1.Salva tutto")->toolTip(), QString("Salva tutto (Ctrl+Shift+A)"));
        QCOMPARE(action(w, "tlbforms.list")->toolTip(), QString("Costruzione lista (F10)"));
        QCOMPARE(action(w, "Toolbar3(5)")->toolTip(), QString("Stili di testo (Alt+Shift+S)"));
        QCOMPARE(t.settings.read("Tasti", "Insieme"), QString("comuni"));
        QCOMPARE(t.settings.read("Tasti", "mnuFile(6)"), QString("Ctrl+Shift+A"));

        // Read from the file itself at the next start.
        IniSettingsStore reread(t.path("settings.ini"));
        QCOMPARE(reread.read("Tasti", "mnuFile(6)"), QString("Ctrl+Shift+A"));
        MainWindow &again = t.restart();
        QCOMPARE(action(again, "mnuFile(6)")->shortcut(), QKeySequence("Ctrl+Shift+A"));
        QCOMPARE(action(again, "mnuFile(2)")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(action(again, "mnuQ(5)")->shortcut(), QKeySequence("Alt+Shift+S"));
    }

    // Pressed in a page, the common keys reach their commands, not the edit control.
    void commonKeysReachTheirCommandsFromAPage()
    {
        MainWindowFixture t;
        t.settings.write("Tasti", "Insieme", "comuni");
        QVERIFY(t.writeFile("a.html", "<P>uno</P>\r\n"));
        MainWindow &w = t.start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        DocumentWindow *page = t.openThroughDialog(t.path("a.html"));
        QVERIFY(page);
        EditControl &editor = page->editor();
        // The text has 12 characters, ten for the tags and the word and two for CR LF, so the
        // caret stands at the very end, on the second line.
        editor.setSelection(12, 0);
        QWidget *focus = QApplication::focusWidget();
        // The keys below go to the widget inside the page that has the focus, as a user's would,
        // so the edit control has its chance to take them.
        QVERIFY(focus && page->isAncestorOf(focus));
        QTest::keyClicks(focus, "due");

        // In the original set this key opens the text styles. Here the file must hold the typed
        // "due" and the page count as unmodified again.
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(t.readFile("a.html"), QByteArray("<P>uno</P>\r\ndue"));
        QCOMPARE(t.modified(page), qint16(0));

        QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
        // 5 is the index of the text styles entry, mnuQ(5).
        QCOMPARE(w.state().CurrentQuickMenu, qint16(5));
        QCOMPARE(w.statusPanels().panelText(3), QString("Pop-up Menu: >> TEXT STYLES <<"));

        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        // The 12 characters of the file and the 3 typed ones: the whole text is selected.
        QCOMPARE(editor.selLength(), 15);

        QString opened;
        // The handler notes which dialog came up and closes it, so that the key press below can
        // return.
        whenModal([&opened](QDialog &dialog) {
            opened = dialog.objectName();
            dialog.reject();
        });
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(opened, QString("frmTrova"));

        // With the whole text selected, a letter that got through to the edit control would have
        // replaced it.
        QCOMPARE(editor.text(), QString("<P>uno</P>\r\ndue"));
        // The window's own Ctrl+W gives way to the command's: two holders would leave it doing nothing.
        w.activateWindow();
        // A shortcut is matched in the active window, and the dialog just closed had taken that
        // place.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
        // The page was saved above and not changed since, so it closes with nothing left to save.
        QCOMPARE(t.documentCount(), 0);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
