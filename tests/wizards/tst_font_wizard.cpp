/*
 * Works the font dialog through its named controls and checks the HTML tag pair it hands back, or
 * the text of a document once the dialog has run on it. Fixture shows the dialog without blocking
 * and gives access to a queue of scripted chooser answers, so an answer must be queued before the
 * click that uses it. The two document tests start a main window instead, register a callback for
 * the modal dialog and then trigger the menu action. A slot ending in _data supplies the rows for
 * the slot of the same name without that ending.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "tags/colours.h"
#include "main_window_fixture.h"
#include "wizard_bench.h"
#include "wizards/text/font_wizard.h"
#include "wizards/text/typeface_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class TestFontWizard : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheScreensTypefacesAndSevenSizes();
    void okWithoutAChoiceStaysOpen_data();
    void okWithoutAChoiceStaysOpen();
    void okWrapsWhatWasChosen_data();
    void okWrapsWhatWasChosen();
    void cancelledColourKeepsTheSwatch();
    void wrapsTheSelectionInTheDocument();
    void cancelLeavesTheDocument();
    void helpAndDropDown();
};

namespace {

// Member order matters: bench is built first, because dialogs refers into it and dialog is
// constructed from its workspace. Destruction runs the other way round, so the dialog goes before
// the bench.
struct Fixture {
    WizardBench bench;
    ScriptedDialogs &dialogs = bench.dialogs;
    FontWizard dialog{bench.workspace};
    Fixture() { dialog.show(); }
};

} // namespace

void TestFontWizard::opensWithTheScreensTypefacesAndSevenSizes()
{
    Fixture f;
    auto *lstAspetto = control<QListWidget>(f.dialog, "lstAspetto");
    QStringList names;
    for (int i = 0; i < lstAspetto->count(); ++i)
        names << lstAspetto->item(i)->text();
    // The expected list comes from the fonts installed on the machine, so no fixed font set is
    // needed. Order counts too, and the check below keeps two empty lists from passing as equal.
    QCOMPARE(names, plainTypefaceNames(QFontDatabase::families()));
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QVERIFY2(!name.contains(QLatin1Char('[')), qPrintable(name));  // no foundry tags
    QVERIFY(lstAspetto->selectedItems().isEmpty());
    // Only the frame captions are bold.
    QVERIFY(control<QWidget>(f.dialog, "Frame1")->font().bold());
    QVERIFY(control<QWidget>(f.dialog, "Frame2")->font().bold());
    QVERIFY(!control<QWidget>(f.dialog, "chkStile(0)")->font().bold());
    QVERIFY(!lstAspetto->font().bold());
    auto *size = control<QComboBox>(f.dialog, "cmbDimensione");
    QStringList sizes;
    for (int i = 0; i < size->count(); ++i)
        sizes << size->itemText(i);
    QCOMPARE(sizes, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // Seven sizes are on offer but none is shown at first, which is how the dialog tells that no
    // size was chosen.
    QCOMPARE(size->currentText(), QString());
    QCOMPARE(f.dialog.swatchColour(), SwatchGrey);
}

void TestFontWizard::okWithoutAChoiceStaysOpen_data()
{
    QTest::addColumn<bool>("ticks");
    QTest::addColumn<bool>("pickGrey");
    QTest::newRow("nothing") << false << false;
    QTest::newRow("only styles") << true << false;
    QTest::newRow("grey chosen counts as none") << true << true;
}

void TestFontWizard::okWithoutAChoiceStaysOpen()
{
    QFETCH(bool, ticks);
    QFETCH(bool, pickGrey);
    Fixture f;
    if (ticks) {
        for (const char *name : {"chkStile(0)", "chkStile(1)", "chkStile(2)"})
            control<QCheckBox>(f.dialog, name)->setChecked(true);
    }
    if (pickGrey) {
        // The answer holds acceptance first and the colour last. Accepting the swatch's own
        // starting grey must still leave OK with nothing to wrap.
        f.dialogs.enqueue({true, QString(), SwatchGrey});
        control<QPushButton>(f.dialog, "cmdColore")->click();
    }
    control<QPushButton>(f.dialog, "cmdOK")->click();
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(f.dialog.result().kind, Insertion::Kind::Nothing);
}

void TestFontWizard::okWrapsWhatWasChosen_data()
{
    QTest::addColumn<QString>("size");
    // A signed 64-bit column leaves room for -1 beside the 32-bit colours, which are cast to
    // quint32 when queued.
    QTest::addColumn<qint64>("colour"); // -1: none
    QTest::addColumn<QList<bool>>("styles");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::newRow("chosen size and bold") << "3" << qint64(-1) << QList<bool>{true, false, false}
                                          << "<B><FONT SIZE=3 >" << "</FONT></B>";
    QTest::newRow("typed size") << "+2" << qint64(-1) << QList<bool>{false, false, false}
                                << "<FONT SIZE=+2 >" << "</FONT>";
    // The low byte of a colour is red, so 0x0000FF comes out as #FF0000. The styles nest outwards
    // from FONT as bold, italic, underline and close in reverse. Spaces count: with no size, two
    // of them stand before COLOR.
    QTest::newRow("colour, all styles") << "" << qint64(0x0000FF) << QList<bool>{true, true, true}
                                        << "<U><I><B><FONT  COLOR=\"#FF0000\">"
                                        << "</FONT></B></I></U>";
}

void TestFontWizard::okWrapsWhatWasChosen()
{
    QFETCH(QString, size);
    QFETCH(qint64, colour);
    QFETCH(QList<bool>, styles);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    Fixture f;
    auto *cmb = control<QComboBox>(f.dialog, "cmbDimensione");
    // "3" is found in the list and picked by index, while "+2" is not found and is typed as a user
    // would. An empty size sends no keys and leaves the box blank.
    if (const int index = cmb->findText(size); index >= 0 && !size.isEmpty())
        cmb->setCurrentIndex(index);
    else
        QTest::keyClicks(cmb, size);
    if (colour >= 0) {
        f.dialogs.enqueue({true, QString(), quint32(colour)});
        control<QPushButton>(f.dialog, "cmdColore")->click();
        QCOMPARE(f.dialogs.calls().last().settings.title, QStringLiteral("Colore di Sfondo"));
    }
    for (int i = 0; i < 3; ++i)
        f.dialog.findChild<QCheckBox *>(QStringLiteral("chkStile(%1)").arg(i))->setChecked(styles[i]);
    control<QPushButton>(f.dialog, "cmdOK")->click();
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), Insertion::wrap(opening, closing));
}

void TestFontWizard::cancelledColourKeepsTheSwatch()
{
    Fixture f;
    // Answers are used up in order: the first click accepts 0x123456, the second is cancelled and
    // its 0 must not reach the swatch.
    f.dialogs.enqueue({true, QString(), 0x123456});
    f.dialogs.enqueue({false, QString(), 0});
    auto *cmdColore = control<QPushButton>(f.dialog, "cmdColore");
    cmdColore->click();
    cmdColore->click();
    // The first chooser opens in its default state (the grey is no colour), the second on the
    // colour chosen.
    QCOMPARE(f.dialogs.calls().at(0).settings.startColor, std::optional<quint32>());
    QCOMPARE(f.dialogs.calls().at(1).settings.startColor, std::optional<quint32>(0x123456u));
    QCOMPARE(f.dialog.swatchColour(), 0x123456u);
    // Read from the low byte up, 0x123456 is red 0x56, green 0x34 and blue 0x12, hence the
    // reversed look of the QColor arguments.
    QCOMPARE(control<QLineEdit>(f.dialog, "txtColore")->palette().color(QPalette::Base), QColor(0x56, 0x34, 0x12));
}

void TestFontWizard::wrapsTheSelectionInTheDocument()
{
    MainWindowFixture tw;
    MainWindow &w = tw.start();
    w.run("mnuFile(1)");
    EditControl &editor = w.documents().active()->editor();
    editor.replaceSelection(QStringLiteral("a word"));
    // Start and length: four characters from offset 2 of "a word" are "word".
    editor.setSelection(2, 4);
    // The callback must be in place before the action is triggered, since a modal dialog holds up
    // the code after trigger() until it closes.
    whenModal([](QDialog &d) {
        auto *faces = control<QListWidget>(d, "lstAspetto");
        QVERIFY(faces->count() > 0);
        faces->setCurrentRow(0);
        control<QPushButton>(d, "cmdOK")->click();
    });
    w.commands().action(QStringLiteral("mnuAuto(9)"))->trigger();
    const QString face = plainTypefaceNames(QFontDatabase::families()).value(0);
    const QString opening = QStringLiteral("<FONT  FACE=\"%1\" >").arg(face);
    QCOMPARE(editor.text(), QStringLiteral("a ") + opening + QStringLiteral("word</FONT>"));
    // The same word stays selected, moved right by the length of the opening tag, so another
    // wizard could wrap it again.
    QCOMPARE(editor.selStart(), 2 + int(opening.size()));
    QCOMPARE(editor.selectedText(), QStringLiteral("word"));
}

void TestFontWizard::cancelLeavesTheDocument()
{
    MainWindowFixture tw;
    MainWindow &w = tw.start();
    w.run("mnuFile(1)");
    EditControl &editor = w.documents().active()->editor();
    editor.replaceSelection(QStringLiteral("word"));
    whenModal([](QDialog &d) {
        // A size is typed first, so that OK would have had something to wrap; Command1 must drop
        // it.
        QTest::keyClicks(control<QComboBox>(d, "cmbDimensione"), QStringLiteral("4"));
        control<QPushButton>(d, "Command1")->click();
    });
    w.commands().action(QStringLiteral("mnuAuto(9)"))->trigger();
    QCOMPARE(editor.text(), QStringLiteral("word"));
}

void TestFontWizard::helpAndDropDown()
{
    WizardBench bench;
    FontWizard d(bench.workspace);
    QCOMPARE(bench.help(), QString());
    d.show();
    // Simulated pointer moves need a window that is really on screen, so the test waits for that
    // before the first one.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QWidget *colore = control<QWidget>(d, "cmdColore");
    QTest::mouseMove(colore, colore->rect().center());
    QCOMPARE(bench.help(), QStringLiteral("Clicca per scegliere il colore del testo evidenziato"));
    control<QComboBox>(d, "cmbDimensione")->showPopup();
    QCOMPARE(bench.help(), QStringLiteral("Scegli o inserisci il corpo del testo evidenziato"));
    control<QComboBox>(d, "cmbDimensione")->hidePopup();
    // A list view is a scroll area whose pointer events arrive at its viewport, not at the widget
    // itself.
    QWidget *faces = control<QListWidget>(d, "lstAspetto")->viewport();
    QTest::mouseMove(faces, QPoint(5, 5));
    QCOMPARE(bench.help(), QStringLiteral("Scegli l'aspetto del testo evidenziato"));
    // The dialog's surface and the typeface frame leave the line as it is.
    QTest::mouseMove(&d, QPoint(1, d.height() - 2));
    QCOMPARE(bench.help(), QStringLiteral("Scegli l'aspetto del testo evidenziato"));
    QWidget *frame = control<QWidget>(d, "Frame2");
    QTest::mouseMove(frame, QPoint(2, 2));
    QCOMPARE(bench.help(), QStringLiteral("Scegli l'aspetto del testo evidenziato"));
    d.close();
    QCOMPARE(bench.help(), QString());
}

// Creates the QApplication that widgets need. The .moc include after it is required because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFontWizard)
#include "tst_font_wizard.moc"
