/*
 * Drives the list wizard through its real controls and checks the HTML insertion that comes out.
 * Many tests go through Fixture, which shows a ListWizard on a WizardBench workspace: text typed
 * into Testo becomes rows of Lista, the option buttons refill Combo1 with markers, and Command2(0)
 * closes the dialog and leaves an Insertion in result(). The last two tests start the wizard from
 * the main window's menu instead and look at the page afterwards. Controls are found by object
 * name, so renaming one in the wizard breaks the tests that ask for it.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "wizard_bench.h"
#include "wizards/structure/list_wizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// Qt Test pairs a slot with its _data slot by name, so the two have to be renamed together.
class TestListWizard : public QObject {
    Q_OBJECT
private slots:
    void opensUnorderedWithRound();
    void kindClicksRefillTheMarkers_data();
    void kindClicksRefillTheMarkers();
    void itemsAddedByButtonOrEnter();
    void emptyItemBoxAddsNothing();
    void clickCopiesAnItemBack();
    void deleteRemovesTheSelectedItem();
    void cancellaListaEmptiesTheList();
    void okBuildsTheList_data();
    void okBuildsTheList();
    void okWithoutItemsInsertsNothing();
    void pastedItemKeepsItsCharacters();
    void helpTexts_data();
    void helpTexts();
    void helpSurfaces_data();
    void helpSurfaces();
    void romanListInTheMainWindow();
    void emptyListLeavesTheSelection();
};

namespace {

// Members are built in the order they stand in: bench first, because dialog takes its workspace,
// then the pointers, which look their controls up in the finished dialog. Destruction runs the
// other way, so the dialog goes before the bench.
struct Fixture {
    WizardBench bench;
    ListWizard dialog{bench.workspace};
    QPlainTextEdit *testo = control<QPlainTextEdit>(dialog, "Testo");
    QListWidget *lista = control<QListWidget>(dialog, "Lista");
    QComboBox *combo = control<QComboBox>(dialog, "Combo1");
    Fixture()
    {
        dialog.show();
        dialog.activateWindow();
        // A QVERIFY here would merely leave the constructor and let the test run on with an
        // inactive window, so a failure ends the program through qFatal().
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("the list wizard did not become active");
    }
    // Looking the control up as QAbstractButton lets one helper serve option buttons and push
    // buttons alike. click() does nothing on a disabled button.
    void press(const char *name) { control<QAbstractButton>(dialog, name)->click(); }
    // Ends with Return, on which the wizard is expected to move the text to the list and empty the
    // box, so calls can follow each other without clearing anything.
    void type(const QString &item)
    {
        testo->setFocus();
        QTest::keyClicks(testo, item);
        QTest::keyClick(testo, Qt::Key_Return);
    }
    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < lista->count(); ++i)
            texts << lista->item(i)->text();
        return texts;
    }
    QStringList markers() const
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // An item view takes its mouse events on the viewport, and visualItemRect() answers in
    // viewport coordinates, so the two fit together. The row must exist, since item() returns null
    // past the end.
    void clickItem(int row)
    {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(row)).center());
    }
};

// The order counts: okBuildsTheList_data() picks these by index, and the first must be the current
// one after a click on the ordered kind.
const QStringList orderedMarkers{"Lett Maiuscole (A;B;C..)", "Lett Minuscole (a;b;c..)", "Numeri arabi (1;2;3..)",
                                 "Numeri romani (I;II;III..)"};

} // namespace

// The dialog is not shown and nothing is clicked, so these are the values its constructor leaves.
// The marker reads Round at this point, whereas a later click on the same option button gives
// Pallini.
void TestListWizard::opensUnorderedWithRound()
{
    WizardBench bench;
    ListWizard d(bench.workspace);
    QCOMPARE(d.windowTitle(), QStringLiteral("Creazione Liste"));
    QCOMPARE(bench.help(), QString());
    QVERIFY(control<QAbstractButton>(d, "Option1(0)")->isChecked());
    auto *combo = control<QComboBox>(d, "Combo1");
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("Round"));
    QCOMPARE(control<QListWidget>(d, "Lista")->count(), 0);
    QCOMPARE(control<QPlainTextEdit>(d, "Testo")->toPlainText(), QString());
    QCOMPARE(control<QPushButton>(d, "Ok(0)")->text(), QStringLiteral("Inserisci elemento"));
    QCOMPARE(control<QPushButton>(d, "Command2(0)")->text(), QStringLiteral("OK"));
    QVERIFY(control<QPushButton>(d, "Command2(0)")->font().bold());
    QCOMPARE(control<QPushButton>(d, "Command2(1)")->text(), QStringLiteral("Cancella lista"));
    QCOMPARE(control<QPushButton>(d, "Command2(2)")->text(), QStringLiteral("Annulla"));
}

void TestListWizard::kindClicksRefillTheMarkers_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("markers");
    QTest::newRow("Ordered") << QStringList{"Option1(1)"} << orderedMarkers;
    // The button is already checked, so click() emits clicked() but not toggled(); a refill tied
    // to toggled() would leave Round standing.
    QTest::newRow("Unordered while already chosen") << QStringList{"Option1(0)"} << QStringList{"Pallini"};
    QTest::newRow("Ordered and back") << QStringList{"Option1(1)", "Option1(0)"} << QStringList{"Pallini"};
    // A refill that appended to the old markers would show eight of them here instead of four.
    QTest::newRow("Ordered twice, no doubles") << QStringList{"Option1(1)", "Option1(1)"} << orderedMarkers;
}

void TestListWizard::kindClicksRefillTheMarkers()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, markers);
    Fixture f;
    // Text written into Combo1 before the click has to give way to the first marker of the new
    // set, which the last comparison checks.
    f.combo->setEditText(QStringLiteral("scritto"));
    for (const QString &click : clicks)
        f.press(qPrintable(click));
    QCOMPARE(f.markers(), markers);
    QCOMPARE(f.combo->currentText(), markers.first());
}

// Mixes both ways of adding so that the order of the rows shows. The ampersand and the tag must
// arrive as typed, and the second uno shows that duplicates are kept.
void TestListWizard::itemsAddedByButtonOrEnter()
{
    Fixture f;
    f.type(QStringLiteral("uno"));
    QCOMPARE(f.testo->toPlainText(), QString()); // the Enter left no line break behind
    QTest::keyClicks(f.testo, QStringLiteral("due & <b>"));
    f.press("Ok(0)");
    f.type(QStringLiteral("uno"));
    QCOMPARE(f.items(), (QStringList{"uno", "due & <b>", "uno"}));
    QCOMPARE(f.testo->toPlainText(), QString());
    QVERIFY(f.dialog.isVisible()); // Enter pressed no button
}

// type() sends Key_Return while the extra press is Key_Enter, a separate key code in Qt, so both
// are covered.
void TestListWizard::emptyItemBoxAddsNothing()
{
    Fixture f;
    f.type(QStringLiteral("uno"));
    QTest::keyClick(f.testo, Qt::Key_Enter); // a second Enter finds the box empty
    f.press("Ok(0)");
    QCOMPARE(f.items(), QStringList{"uno"});
    QCOMPARE(f.testo->toPlainText(), QString());
}

void TestListWizard::clickCopiesAnItemBack()
{
    Fixture f;
    f.type(QStringLiteral("uno"));
    f.type(QStringLiteral("due"));
    f.clickItem(1);
    QCOMPARE(f.testo->toPlainText(), QStringLiteral("due"));
    QTest::keyClick(f.lista, Qt::Key_Up); // choosing with the keys
    QCOMPARE(f.testo->toPlainText(), QStringLiteral("uno"));
    QTest::keyClick(f.lista, Qt::Key_Down);
    QCOMPARE(f.testo->toPlainText(), QStringLiteral("due"));
    // Adding after a copy back appends a row and does not replace the chosen one, so two items
    // become three.
    f.press("Ok(0)");
    QCOMPARE(f.items(), (QStringList{"uno", "due", "due"}));
}

void TestListWizard::deleteRemovesTheSelectedItem()
{
    Fixture f;
    for (const char *item : {"uno", "due", "tre"})
        f.type(QString::fromLatin1(item));
    // Focus can make a row current without selecting it. Delete has to go by the selection, or
    // this press would take uno away.
    f.lista->setFocus();
    QTest::keyClick(f.lista, Qt::Key_Delete); // nothing selected yet
    QCOMPARE(f.items().size(), 3);
    f.clickItem(0);
    QTest::keyClick(f.lista, Qt::Key_Delete);
    QCOMPARE(f.items(), (QStringList{"due", "tre"}));
    // The click had copied uno into the box. Deleting the row must empty the box and not fill it
    // with due, which moves up to row 0.
    QCOMPARE(f.testo->toPlainText(), QString());
    QTest::keyClick(f.lista, Qt::Key_Delete); // the removed item left no selection behind
    QCOMPARE(f.items(), (QStringList{"due", "tre"}));
}

// The reset touches the rows alone: the half-typed text and the chosen kind both survive it.
void TestListWizard::cancellaListaEmptiesTheList()
{
    Fixture f;
    f.type(QStringLiteral("uno"));
    f.press("Option1(1)");
    QTest::keyClicks(f.testo, QStringLiteral("resta"));
    f.press("Command2(1)");
    QCOMPARE(f.items(), QStringList());
    QCOMPARE(f.testo->toPlainText(), QStringLiteral("resta"));
    QVERIFY(control<QAbstractButton>(f.dialog, "Option1(1)")->isChecked());
    // With the rows gone, OK closes the wizard with nothing to insert, although resta is still in
    // the box.
    f.press("Command2(0)");
    QVERIFY(!f.dialog.isVisible());
    QVERIFY(f.dialog.result().isNothing());
}

void TestListWizard::okBuildsTheList_data()
{
    QTest::addColumn<QString>("kind"); // the option button clicked, or "" for none
    QTest::addColumn<int>("marker");   // Combo1 item picked; -1 leaves it as the click set it
    QTest::addColumn<QString>("typed"); // typed over Combo1's text
    QTest::addColumn<QString>("html");
    // Shared by the three unordered rows, because the marker has no effect on an unordered list.
    // For ordered lists it decides the type attribute: index 0 gives A, 1 gives a, 3 gives I, and
    // 2 leaves the attribute out.
    const QString ul = QStringLiteral("<UL>\r\n<LI>uno\r\n<LI>due\r\n</UL>\r\n");
    const QString items = QStringLiteral("<LI>uno\r\n<LI>due\r\n");
    QTest::newRow("unordered as opened (Round)") << "" << -1 << "" << ul;
    QTest::newRow("unordered after a click (Pallini)") << "Option1(0)" << -1 << "" << ul;
    QTest::newRow("ordered untouched takes the first style") << "Option1(1)" << -1 << ""
                                                             << "<OL type=A>\r\n" + items + "</OL>\r\n";
    QTest::newRow("small letters") << "Option1(1)" << 1 << "" << "<OL type=a>\r\n" + items + "</OL>\r\n";
    QTest::newRow("Arabic numbers") << "Option1(1)" << 2 << "" << "<OL>\r\n" + items + "</OL>\r\n";
    QTest::newRow("Roman numbers") << "Option1(1)" << 3 << "" << "<OL type=I>\r\n" + items + "</OL>\r\n";
    // Index 3 alone would give type=I. Typing over it leaves a text that matches no marker, and
    // the result falls back to type=A.
    QTest::newRow("a typed marker takes the first style")
        << "Option1(1)" << 3 << "quadratini" << "<OL type=A>\r\n" + items + "</OL>\r\n";
    QTest::newRow("a typed marker on an unordered list") << "Option1(0)" << -1 << "quadratini" << ul;
}

void TestListWizard::okBuildsTheList()
{
    QFETCH(QString, kind);
    QFETCH(int, marker);
    QFETCH(QString, typed);
    QFETCH(QString, html);
    Fixture f;
    f.type(QStringLiteral("uno"));
    f.type(QStringLiteral("due"));
    // The order of these steps matters: the click refills Combo1 and would undo a marker picked
    // earlier, and picking one would replace typed text.
    if (!kind.isEmpty())
        f.press(qPrintable(kind));
    if (marker >= 0)
        f.combo->setCurrentIndex(marker);
    if (!typed.isEmpty()) {
        // The line edit still holds the current marker, so it is cleared first. Keys sent to an
        // editable combo box are passed on to its line edit.
        f.combo->lineEdit()->clear();
        QTest::keyClicks(f.combo, typed);
    }
    f.press("Command2(0)");
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), Insertion::insert(html));
}

// OK does not pick up text still waiting in the item box, so the list counts as empty and no bare
// pair of list tags is produced.
void TestListWizard::okWithoutItemsInsertsNothing()
{
    Fixture f;
    QTest::keyClicks(f.testo, QStringLiteral("non aggiunto"));
    f.press("Option1(1)");
    f.press("Command2(0)");
    QVERIFY(!f.dialog.isVisible());
    QVERIFY(f.dialog.result().isNothing());
}

void TestListWizard::pastedItemKeepsItsCharacters()
{
    Fixture f;
    const QString nbsp(QChar(0x00A0));
    // setPlainText() stands in for pasting, as typing could not bring in the line break.
    // QPlainTextEdit::toPlainText() turns U+00A0 into an ordinary space, so an item read that way
    // would fail the comparison below.
    f.testo->setPlainText(QStringLiteral("uno") + nbsp + QStringLiteral("due\ntre"));
    f.press("Ok(0)");
    f.press("Command2(0)");
    // An item with a line break stays one LI, and the LF inside it comes out as CR LF like the
    // other line ends.
    QCOMPARE(f.dialog.result(),
             Insertion::insert(QStringLiteral("<UL>\r\n<LI>uno") + nbsp + QStringLiteral("due\r\ntre\r\n</UL>\r\n")));
}

void TestListWizard::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Testo") << "Testo" << "Digita il testo di un elemento e premi <ENTER> per inserirlo nella lista";
    QTest::newRow("Lista") << "Lista" << "Per eliminare un elemento della lista, selezionarlo e digitare <CANC>";
    QTest::newRow("Option1(0)") << "Option1(0)" << "Lista non ordinata";
    QTest::newRow("Option1(1)") << "Option1(1)" << "Lista ordinata";
    QTest::newRow("Command2(0)") << "Command2(0)" << "Inserisci la lista in pagina";
    QTest::newRow("Command2(1)") << "Command2(1)" << "Resetta i dati della lista";
    QTest::newRow("Command2(2)") << "Command2(2)" << "Annulla l'operazione";
}

void TestListWizard::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    Fixture f;
    QWidget *w = f.dialog.findChild<QWidget *>(name);
    QVERIFY(w);
    // Testo and Lista are scroll areas, whose viewport covers them and receives the mouse, so the
    // move has to be aimed there.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        w = area->viewport();
    QTest::mouseMove(w, QPoint(4, 4));
    QCOMPARE(f.bench.help(), text);
}

void TestListWizard::helpSurfaces_data()
{
    QTest::addColumn<QString>("surface");
    // True when the help line must still show the earlier text after the mouse has moved onto the
    // surface, false when it must be emptied.
    QTest::addColumn<bool>("keeps");
    QTest::newRow("dialog background clears") << "frmList" << false;
    QTest::newRow("Tipo lista frame keeps") << "Frame1" << true;
    QTest::newRow("Inserisci elemento keeps") << "Ok(0)" << true;
    QTest::newRow("a label keeps") << "Label1(0)" << true;
    QTest::newRow("the marker box keeps") << "Combo1" << true;
}

void TestListWizard::helpSurfaces()
{
    QFETCH(QString, surface);
    QFETCH(bool, keeps);
    Fixture f;
    // A known text has to stand in the help line first; otherwise keeping and clearing would both
    // end in an empty line.
    QTest::mouseMove(control<QPushButton>(f.dialog, "Command2(1)"), QPoint(4, 4));
    const QString shown = f.bench.help();
    QCOMPARE(shown, QStringLiteral("Resetta i dati della lista"));
    // frmList names the dialog itself, which findChild() does not return because it searches
    // descendants, so that row aims at the dialog directly, near its lower left corner.
    if (surface == QLatin1String("frmList"))
        QTest::mouseMove(&f.dialog, QPoint(2, f.dialog.height() - 2));
    else
        QTest::mouseMove(f.dialog.findChild<QWidget *>(surface), QPoint(2, 2));
    QCOMPARE(f.bench.help(), keeps ? shown : QString());
    // Hovering leaves the old text alone, but opening the marker list brings up a help text of its
    // own.
    if (surface == QLatin1String("Combo1")) {
        f.combo->showPopup();
        QCOMPARE(f.bench.help(), QStringLiteral("Scegliere i marcatori della lista"));
        f.combo->hidePopup();
    }
    f.dialog.close();
    QCOMPARE(f.bench.help(), QString());
}

void TestListWizard::romanListInTheMainWindow()
{
    MainWindowFixture tw;
    // Offset 8 skips the BODY tag and its CR LF, and length 7 selects vecchio, which the list must
    // replace.
    EditControl &editor = tw.newPageWith(QStringLiteral("<BODY>\r\nvecchio\r\n</BODY>"), 8, 7);
    // The handler is set up before the menu action is triggered, because it has to work the dialog
    // while trigger() is still running; the page is compared right after that call.
    whenModal([](QDialog &d) {
        auto *testo = control<QPlainTextEdit>(d, "Testo");
        for (const char *item : {"uno", "due", "tre"}) {
            QTest::keyClicks(testo, QString::fromLatin1(item));
            QTest::keyClick(testo, Qt::Key_Return);
        }
        control<QAbstractButton>(d, "Option1(1)")->click();
        control<QComboBox>(d, "Combo1")->setCurrentIndex(3);
        control<QPushButton>(d, "Command2(0)")->click();
    }, QStringLiteral("frmList"));
    tw.trigger(QStringLiteral("mnuAuto(3)"));
    // The inserted list ends in its own CR LF and the page's line break after vecchio stays, which
    // makes the empty line before the closing BODY tag.
    QCOMPARE(editor.text(), QStringLiteral("<BODY>\r\n<OL type=I>\r\n<LI>uno\r\n<LI>due\r\n<LI>tre\r\n</OL>\r\n\r\n</BODY>"));
}

void TestListWizard::emptyListLeavesTheSelection()
{
    MainWindowFixture tw;
    // Offset 6 and length 6 select questo. An empty result must not be inserted as empty text,
    // since that would delete the selected word.
    EditControl &editor = tw.newPageWith(QStringLiteral("tieni questo"), 6, 6);
    whenModal([](QDialog &d) {
        QTest::keyClicks(control<QPlainTextEdit>(d, "Testo"), QStringLiteral("non aggiunto"));
        control<QPushButton>(d, "Command2(0)")->click();
    }, QStringLiteral("frmList"));
    tw.trigger(QStringLiteral("mnuAuto(3)"));
    QCOMPARE(editor.text(), QStringLiteral("tieni questo"));
    QCOMPARE(editor.selectedText(), QStringLiteral("questo"));
}

QTEST_MAIN(TestListWizard)
#include "tst_list_wizard.moc"
