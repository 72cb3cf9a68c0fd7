/*
 * Drives the link wizard's dialog through its controls, which are looked up by object name. The
 * first three tests start it from the main window's menu command and check the text and selection
 * of the page afterwards. The others create LinkWizard directly on a WizardBench, which supplies
 * scripted file dialogs and the help line to look at. Button presses, typed keys and mouse moves
 * stand for the user.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "main_window_fixture.h"
#include "wizard_bench.h"
#include "wizards/media/link_wizard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TestLinkWizard : public QObject {
    Q_OBJECT
private slots:
    void okWrapsTheSelection();
    void okWithoutSelectionLeavesTheCaretInside();
    void cancelLeavesTheDocument();
    void chooserFillsThePath_data();
    void chooserFillsThePath();
    void schemeListRefusesTyping();
    void helpFollowsThePointer();
    void droppingAListWritesItsHelp();
};

void TestLinkWizard::okWrapsTheSelection()
{
    MainWindowFixture tw;
    EditControl &editor = tw.newPageWith(QStringLiteral("go Home now"), 3, 4);
    // The handler is set up before the command is triggered, because the dialog has to be answered
    // before the page can be checked in the lines after the trigger.
    whenModal([](QDialog &d) {
        control<QComboBox>(d, "lstUrl")->setCurrentIndex(4); // "/"
        control<QLineEdit>(d, "txtPercorso")->setText(QStringLiteral("pagine/index.html"));
        control<QComboBox>(d, "lstTarget")->setEditText(QStringLiteral("_BLANK"));
        control<QLineEdit>(d, "txtTesto")->setText(QStringLiteral("Vai"));
        control<QPushButton>(d, "Command1(0)")->click();
    });
    tw.window->commands().action(QStringLiteral("mnuAuto(6)"))->trigger();
    const QString opening = QStringLiteral(
        "<A HREF=\"/pagine/index.html\" TARGET=\"_BLANK\" ONMOUSEOVER=\" window.status='Vai';return true;\" "
        "ONMOUSEOUT=\"window.status='';return true;\">");
    QCOMPARE(editor.text(), QStringLiteral("go ") + opening + QStringLiteral("Home</A> now"));
    // The selection began at 3 and moves right by the length of the opening tag, so it still
    // covers Home and not the new tags.
    QCOMPARE(editor.selStart(), 3 + int(opening.size()));
    QCOMPARE(editor.selectedText(), QStringLiteral("Home"));
}

void TestLinkWizard::okWithoutSelectionLeavesTheCaretInside()
{
    MainWindowFixture tw;
    EditControl &editor = tw.newPageWith(QStringLiteral("ab"), 1, 0);
    whenModal([](QDialog &d) { control<QPushButton>(d, "Command1(0)")->click(); });
    tw.window->commands().action(QStringLiteral("mnuAuto(6)"))->trigger();
    QCOMPARE(editor.text(), QStringLiteral("a<A HREF=\"\"></A>b"));
    // One character for the a and eleven for the opening tag <A HREF=""> put the caret at 12,
    // between the two tags.
    QCOMPARE(editor.selStart(), 12);
    QCOMPARE(editor.selLength(), 0);
}

void TestLinkWizard::cancelLeavesTheDocument()
{
    MainWindowFixture tw;
    EditControl &editor = tw.newPageWith(QStringLiteral("Home"), 0, 4);
    whenModal([](QDialog &d) {
        // A field is filled in first, so that an unchanged page shows the cancel at work and not
        // an empty form.
        control<QLineEdit>(d, "txtPercorso")->setText(QStringLiteral("x.html"));
        control<QPushButton>(d, "Command1(1)")->click();
    });
    tw.window->commands().action(QStringLiteral("mnuAuto(6)"))->trigger();
    QCOMPARE(editor.text(), QStringLiteral("Home"));
}

void TestLinkWizard::chooserFillsThePath_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("before");
    // One answer for each press of the button: true picks the file, false cancels the dialog.
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("after");
    const QList<bool> ok{true}, twice{true, true}, cancel{false};
    // Entry 5 is "(locale)", the one choice here that replaces the text in the box. With it a
    // cancel empties the box, while with a scheme a cancel leaves the text alone.
    QTest::newRow("local takes the full path") << 5 << "old" << ok << "C:/site/a.html";
    QTest::newRow("local cancelled empties the box") << 5 << "old" << cancel << "";
    // With a scheme the file's folder is dropped and the name is put behind what is there:
    // "pagine/" and "C:/site/a.html" give "pagine/a.html".
    QTest::newRow("scheme appends the name") << 0 << "pagine/" << ok << "pagine/a.html";
    // Index -1 means that no entry is chosen, and it behaves like a scheme.
    QTest::newRow("no scheme appends the name") << -1 << "" << ok << "a.html";
    // No separator is put between the two names, and the first is not replaced.
    QTest::newRow("picked twice appends both") << 4 << "" << twice << "a.htmla.html";
    QTest::newRow("scheme cancelled keeps the text") << 0 << "pagine/" << cancel << "pagine/";
}

void TestLinkWizard::chooserFillsThePath()
{
    QFETCH(int, scheme);
    QFETCH(QString, before);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, after);
    WizardBench bench;
    ScriptedDialogs &dialogs = bench.dialogs;
    LinkWizard d(bench.workspace);
    control<QComboBox>(d, "lstUrl")->setCurrentIndex(scheme);
    control<QLineEdit>(d, "txtPercorso")->setText(before);
    for (bool ok : answers) {
        // The answer has to be queued before the click, since the click is what opens the file
        // dialog. The path is given even for a cancel, to show that it is then ignored.
        dialogs.enqueue({ok, QStringLiteral("C:/site/a.html"), 0});
        control<QPushButton>(d, "cmdScegli")->click();
    }
    QCOMPARE(control<QLineEdit>(d, "txtPercorso")->text(), after);
    // Every row has at least one answer, which last() relies on.
    QCOMPARE(dialogs.calls().last().settings.title, QStringLiteral("Choose file to link"));
}

void TestLinkWizard::schemeListRefusesTyping()
{
    WizardBench bench;
    LinkWizard d(bench.workspace);
    d.show();
    auto *lstUrl = control<QComboBox>(d, "lstUrl");
    QCOMPARE(lstUrl->count(), 6);
    QCOMPARE(lstUrl->itemText(5), QStringLiteral("(locale)"));
    // The characters / and ( begin entries 4 and 5. A plain combo box would jump to an entry on
    // such a key, but here nothing may become chosen.
    QTest::keyClicks(lstUrl, QStringLiteral("m/("));
    QCOMPARE(lstUrl->currentText(), QString());
    QTest::keyClick(lstUrl, Qt::Key_Down); // keys without a character still move through the list
    QCOMPARE(lstUrl->currentText(), QStringLiteral("http://"));
    auto *lstTarget = control<QComboBox>(d, "lstTarget");
    QTest::keyClicks(lstTarget, QStringLiteral("cornice"));
    QCOMPARE(lstTarget->currentText(), QStringLiteral("cornice"));
    // The start of a listed target is not completed to it, in any letter case.
    for (const QString &typed : {QStringLiteral("ma"), QStringLiteral("_b")}) {
        // Starts each round from an empty box, so that the text of the round before is not in
        // front of the typed one.
        lstTarget->clearEditText();
        QTest::keyClicks(lstTarget, typed);
        // Enter would accept a completion if one were offered, so the text is compared after it.
        QTest::keyClick(lstTarget, Qt::Key_Enter);
        QCOMPARE(lstTarget->currentText(), typed);
    }
}

void TestLinkWizard::helpFollowsThePointer()
{
    WizardBench bench;
    LinkWizard d(bench.workspace);
    d.show();
    // Mouse moves are sent to a window that is on the screen, so the test waits for it first.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(bench.help(), QString());

    const auto moveOver = [&d](const char *name) {
        QWidget *w = control<QWidget>(d, name);
        QTest::mouseMove(w, w->rect().center());
    };
    moveOver("txtPercorso");
    QCOMPARE(bench.help(), QStringLiteral("Inserisci il nome del file da linkare"));
    moveOver("Label1"); // a label leaves the line as it is
    QCOMPARE(bench.help(), QStringLiteral("Inserisci il nome del file da linkare"));
    moveOver("cmdScegli");
    QCOMPARE(bench.help(), QStringLiteral("Scegli il nome del file da linkare dall' hard disk"));
    QWidget *frame = control<QWidget>(d, "Frame1");
    // Three pixels in from the left and bottom edges is a spot on the frame itself. Its centre
    // could lie on one of the controls.
    QTest::mouseMove(frame, QPoint(3, frame->height() - 3)); // the frame, beside its controls
    QCOMPARE(bench.help(), QString());
    moveOver("txtTesto");
    QCOMPARE(bench.help(), QStringLiteral("Inserisci il messaggio da mostrare all'utente se muove il mouse sul link"));
    QTest::mouseMove(&d, QPoint(1, 1)); // the dialog's own surface
    QCOMPARE(bench.help(), QString());
    // Fills the help line again, so that the empty line after closing proves that the close
    // cleared it.
    moveOver("txtTesto");
    d.close();
    QCOMPARE(bench.help(), QString());
}

void TestLinkWizard::droppingAListWritesItsHelp()
{
    WizardBench bench;
    LinkWizard d(bench.workspace);
    d.show();
    // The list is dropped without moving the pointer, so the help must come from the opening of
    // the list.
    control<QComboBox>(d, "lstUrl")->showPopup();
    QCOMPARE(bench.help(), QStringLiteral("Scegli l'URL del link"));
    control<QComboBox>(d, "lstUrl")->hidePopup();
    control<QComboBox>(d, "lstTarget")->showPopup();
    QCOMPARE(bench.help(), QStringLiteral("Digita o scegli il nome del frame sul quale si linka"));
    control<QComboBox>(d, "lstTarget")->hidePopup();
}

QTEST_MAIN(TestLinkWizard)
#include "tst_link_wizard.moc"
