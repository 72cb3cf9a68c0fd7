/*
 * Drives the Frames dialog through its controls, first alone on a WizardBench and then inside a
 * real main window. Controls are found by object name, so names such as optFrame3 or cmdBrowse(2)
 * must survive any change to the dialog. File and colour choosers are answered by ScriptedDialogs,
 * whose answers have to be queued before the click that opens the chooser. The markup is read from
 * result() after OK, or from the page itself once the main window has inserted it.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "resources/resources_init.h"
#include "screen_reader.h"
#include "tags/colours.h"
#include "wizard_bench.h"
#include "wizards/media/frames_wizard.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

class TestFramesWizard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to come before the first dialog is built: the opening test expects a picture in each
        // of the three layout labels.
        initZeltoResources();
        // Listening starts here so that the accessibility test can later ask what a screen reader
        // was told.
        QVERIFY(ScreenReader::listen());
    }
    void opensOnTheFirstLayoutAndTab();
    void layoutEnablesItsGroups_data();
    void layoutEnablesItsGroups();
    void slidersDriveTheirBoxes_data();
    void slidersDriveTheirBoxes();
    void typingIntoTheBoxesChangesNothing();
    void theBoxesAreReadOnlyDisplays_data();
    void theBoxesAreReadOnlyDisplays();
    void browseFillsTheFramesSource_data();
    void browseFillsTheFramesSource();
    void borderColourFromTheChooser_data();
    void borderColourFromTheChooser();
    void okBuildsFromTheControls_data();
    void okBuildsFromTheControls();
    void writesNoHelp();
    void insertsAtTheCaretOfThePage_data();
    void insertsAtTheCaretOfThePage();
    void cancelLeavesThePage();
};

namespace {

// The order of the members matters. They are initialised from top to bottom, and the dialog needs
// the bench's workspace; on destruction the dialog goes first, while the bench it refers to still
// exists.
struct Fixture {
    WizardBench bench;
    ScriptedDialogs &dialogs = bench.dialogs;
    FramesWizard dialog{bench.workspace};
    Fixture() { dialog.show(); }

    // W defaults to QWidget for callers that only need a place to point the mouse at. The bytes
    // from qPrintable live until the call has returned, which is long enough for the lookup.
    template <typename W = QWidget>
    W *at(const QString &name) { return control<W>(dialog, qPrintable(name)); }
    QString text(const QString &name) { return at<QLineEdit>(name)->text(); }
};

QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/wizards/") + name);
    // Opened without the Text flag, so the file's line ends reach the comparison unchanged.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read golden file %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Which of frmOrizz, frmVert, Frame2(1), Frame2(2), Frame2(3) are enabled, as five letters:
// "E" enabled, "-" disabled.
QString groupsEnabled(Fixture &f)
{
    QString state;
    for (const char *name : {"frmOrizz", "frmVert", "Frame2(1)", "Frame2(2)", "Frame2(3)"})
        state += f.at<QGroupBox>(QLatin1String(name))->isEnabled() ? QLatin1Char('E') : QLatin1Char('-');
    return state;
}

// Fills the dialog as in the two-column example: menu.html beside home.html, every option, red
// borders.
void fillTheExample(QWidget &d, ScriptedDialogs &dialogs)
{
    control<QSlider>(d, "Slider1")->setValue(30);
    control<QLineEdit>(d, "txtNome(1)")->setText(QStringLiteral("menu"));
    control<QLineEdit>(d, "txtFile(1)")->setText(QStringLiteral("menu.html"));
    control<QLineEdit>(d, "txtNome(2)")->setText(QStringLiteral("main"));
    control<QLineEdit>(d, "txtFile(2)")->setText(QStringLiteral("home.html"));
    for (const char *name : {"Check1", "Check2", "Check3"})
        control<QCheckBox>(d, name)->setChecked(true);
    // Queued before the click, because the chooser takes its answer while the click is being
    // handled.
    dialogs.enqueueColor(0x0000FF);
    control<QPushButton>(d, "Command1")->click();
}

} // namespace

void TestFramesWizard::opensOnTheFirstLayoutAndTab()
{
    Fixture f;
    QCOMPARE(f.dialog.objectName(), QStringLiteral("frmFinestre"));
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Frames"));
    auto *tabs = f.at<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Dimensioni"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Sorgenti"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Opzioni"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(f.at<QRadioButton>("optFrame1")->isChecked());
    QVERIFY(!f.at<QRadioButton>("optFrame2")->isChecked());
    QVERIFY(!f.at<QRadioButton>("optFrame3")->isChecked());
    // These labels count from 0, whereas the frame groups, names, sources and browse buttons count
    // from 1.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.at<QLabel>(QStringLiteral("Image1(%1)").arg(i))->pixmap().isNull());
    // The dialog opens with Frame2(3) enabled although the two-column layout is checked. Clicking
    // that same option gives "E-EE-", as the next test shows, so the opening state differs from
    // the clicked one.
    QCOMPARE(groupsEnabled(f), QStringLiteral("E-EEE"));
    QCOMPARE(f.at<QSlider>("Slider1")->value(), 0);
    QCOMPARE(f.at<QSlider>("Slider2")->value(), 0);
    QCOMPARE(f.text("txtLeft"), QStringLiteral("0"));
    QCOMPARE(f.text("txtRight"), QStringLiteral("100"));
    QCOMPARE(f.text("txtSopra"), QStringLiteral("0"));
    QCOMPARE(f.text("txtSotto"), QStringLiteral("100"));
    // The grey stands for "no colour chosen"; with it OK writes no BORDERCOLOR.
    QCOMPARE(f.dialog.borderColour(), SwatchGrey);
    QCOMPARE(f.at<QPushButton>("cmdBrowse(2)")->text(), QStringLiteral("File >>"));
    QVERIFY(f.at<QPushButton>("Command2")->isDefault());
    QVERIFY(f.at<QPushButton>("Command2")->font().bold());
}

void TestFramesWizard::layoutEnablesItsGroups_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("enabled");

    // optFrame1 is already checked when the dialog opens, so this click toggles nothing. The
    // groups still have to change from "E-EEE" to "E-EE-", which a handler tied to the toggled
    // signal alone would miss.
    QTest::newRow("two columns") << QStringList{"optFrame1"} << "E-EE-";
    QTest::newRow("two rows") << QStringList{"optFrame2"} << "-EEE-";
    QTest::newRow("top and columns") << QStringList{"optFrame3"} << "EEEEE";
    // The rows with two clicks make sure that nothing from the first layout lingers: after
    // optFrame3 and then optFrame1, both frmVert and Frame2(3) must be off again.
    QTest::newRow("three frames, then back to columns") << QStringList{"optFrame3", "optFrame1"} << "E-EE-";
    QTest::newRow("rows, then three frames") << QStringList{"optFrame2", "optFrame3"} << "EEEEE";
    QTest::newRow("columns, then rows") << QStringList{"optFrame1", "optFrame2"} << "-EEE-";
}

void TestFramesWizard::layoutEnablesItsGroups()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, enabled);
    Fixture f;
    for (const QString &option : clicks)
        QTest::mouseClick(f.at<QRadioButton>(option), Qt::LeftButton);
    QVERIFY(f.at<QRadioButton>(clicks.last())->isChecked());
    QCOMPARE(groupsEnabled(f), enabled);
}

void TestFramesWizard::slidersDriveTheirBoxes_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // The first box shows the slider's value and the second what remains of 100. An arrow key
    // moves by 1, a page key by 10, and End goes to 100, so three steps to the right give "3" and
    // "97".
    QTest::newRow("column split to the far end") << "Slider1" << QList<int>{Qt::Key_End} << 100 << "100" << "0";
    QTest::newRow("column split three steps") << "Slider1" << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
                                              << 3 << "3" << "97";
    QTest::newRow("column split one page") << "Slider1" << QList<int>{Qt::Key_PageUp} << 10 << "10" << "90";
    QTest::newRow("column split there and back")
        << "Slider1" << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << "0" << "100";
    QTest::newRow("row split to the far end") << "Slider2" << QList<int>{Qt::Key_End} << 100 << "100" << "0";
    // Counts down from the far end: 100 less one step is 99, leaving 1 for the lower frame.
    QTest::newRow("row split down from the end") << "Slider2" << QList<int>{Qt::Key_End, Qt::Key_Left} << 99 << "99"
                                                 << "1";
}

void TestFramesWizard::slidersDriveTheirBoxes()
{
    QFETCH(QString, slider);
    QFETCH(QList<int>, keys);
    QFETCH(int, value);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Fixture f;
    // A slider inside a disabled group takes no keys. Only this layout enables both split groups,
    // so the same steps serve either slider.
    QTest::mouseClick(f.at<QRadioButton>("optFrame3"), Qt::LeftButton); // both splits on
    auto *moved = f.at<QSlider>(slider);
    for (int key : keys)
        QTest::keyClick(moved, Qt::Key(key));
    QCOMPARE(moved->value(), value);

    // Picks the pair of boxes that belongs to the moved slider; the remaining pair must still read
    // 0 and 100, which shows that the sliders are not linked.
    const bool columns = slider == QLatin1String("Slider1");
    QCOMPARE(f.text(columns ? "txtLeft" : "txtSopra"), first);
    QCOMPARE(f.text(columns ? "txtRight" : "txtSotto"), second);
    // The other pair stays as it opened.
    QCOMPARE(f.text(columns ? "txtSopra" : "txtLeft"), QStringLiteral("0"));
    QCOMPARE(f.text(columns ? "txtSotto" : "txtRight"), QStringLiteral("100"));
}

void TestFramesWizard::typingIntoTheBoxesChangesNothing()
{
    Fixture f;
    // A value other than the opening one, so that a box falling back to its default would be
    // noticed.
    f.at<QSlider>("Slider1")->setValue(25);
    for (const char *name : {"txtLeft", "txtRight", "txtSopra", "txtSotto"}) {
        auto *box = f.at<QLineEdit>(QLatin1String(name));
        const QString before = box->text();
        // Digits are typed and then one is erased, since a box could turn away one kind of key and
        // accept the other.
        QTest::keyClicks(box, QStringLiteral("58"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), before);
    }
    f.at<QPushButton>("Command2")->click();
    // The markup must follow the slider: 25 gives "25%,75%" after all the typing.
    QVERIFY(f.dialog.result().text.contains(QStringLiteral("<FRAMESET COLS=\"25%,75%\">")));
}

// A box reads as a display: read-only, skipped by Tab, given no focus (so no caret) by a click,
// on the window's ground; a screen reader reads its caption and share and is told each new share
// as the slider moves.
void TestFramesWizard::theBoxesAreReadOnlyDisplays_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("moved"); // the share after one step to the right
    QTest::newRow("left") << "Slider1" << "txtLeft" << "Sinistra" << "1";
    QTest::newRow("right") << "Slider1" << "txtRight" << "Destra" << "99";
    QTest::newRow("top") << "Slider2" << "txtSopra" << "Alto" << "1";
    QTest::newRow("bottom") << "Slider2" << "txtSotto" << "Basso" << "99";
}

void TestFramesWizard::theBoxesAreReadOnlyDisplays()
{
    QFETCH(QString, slider);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, moved);
    Fixture f;
    QTest::mouseClick(f.at<QRadioButton>("optFrame3"), Qt::LeftButton); // both splits on
    auto *shown = f.at<QLineEdit>(box);
    QVERIFY(shown->isReadOnly());
    QVERIFY(!(shown->focusPolicy() & Qt::TabFocus));
    // Tab is ruled out by the policy above; a click is the other way to gain focus, so it is tried
    // for real.
    QTest::mouseClick(shown, Qt::LeftButton);
    QVERIFY(!shown->hasFocus());
    QCOMPARE(shown->palette().color(QPalette::Base), shown->palette().color(QPalette::Window));
    // Without this the previous check would prove little: a theme could paint editable boxes in
    // the window colour too. An ordinary input box has to look different.
    QVERIFY(shown->palette().color(QPalette::Base) != f.at<QLineEdit>("txtNome(1)")->palette().color(QPalette::Base));

    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(read);
    // What a screen reader sees is checked apart from the widget's own property, because it is the
    // accessible interface that assistive software asks.
    QVERIFY(read->state().readOnly);
    QCOMPARE(read->text(QAccessible::Name), caption);
    // Discards whatever was announced while the dialog opened and was clicked, so that an update
    // found below comes from the key press.
    ScreenReader::forget();
    auto *moving = f.at<QSlider>(slider);
    moving->setFocus();
    // One step from 0 to 1, hence "1" in the boxes for the left and top shares and "99" in those
    // for the right and bottom.
    QTest::keyClick(moving, Qt::Key_Right);
    QCOMPARE(read->text(QAccessible::Value), moved);
    QVERIFY(ScreenReader::toldOf(shown).contains(QAccessible::TextUpdated));
}

void TestFramesWizard::browseFillsTheFramesSource_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("source");

    // The chooser returns a full path and only its last part is kept:
    // "/home/sito/pagine/pagina.html" becomes "pagina.html".
    QTest::newRow("frame 1 takes the name without folder") << 1 << true << "pagina.html";
    QTest::newRow("frame 3 takes the name without folder") << 3 << true << "pagina.html";
    QTest::newRow("cancelled: frame 2 keeps its text") << 2 << false << "vecchia.htm";
}

void TestFramesWizard::browseFillsTheFramesSource()
{
    QFETCH(int, frame);
    QFETCH(bool, chosen);
    QFETCH(QString, source);
    Fixture f;
    // All three boxes start with the same old text, so a source landing in the wrong box, or a
    // cancel that empties one, shows up in the final loop.
    for (int i = 1; i <= 3; ++i)
        f.at<QLineEdit>(QStringLiteral("txtFile(%1)").arg(i))->setText(QStringLiteral("vecchia.htm"));
    // These settings exist before the button is pressed and can hold an earlier file name. The
    // dialog must empty it before showing the chooser, which is checked below.
    f.bench.cmdImg.settings().fileName = QStringLiteral("left over");
    if (chosen)
        f.dialogs.enqueueFile(QStringLiteral("/home/sito/pagine/pagina.html"));
    else
        f.dialogs.enqueueCancel();

    f.at<QPushButton>(QStringLiteral("cmdBrowse(%1)").arg(frame))->click();

    QCOMPARE(f.dialogs.calls().size(), 1);
    const CommonDialogSettings &shown = f.dialogs.calls().first().settings;
    QCOMPARE(f.dialogs.calls().first().kind, ScriptedDialogs::Kind::Open);
    QCOMPARE(shown.title, QStringLiteral("Open HTML File"));
    QCOMPARE(shown.filter, QStringLiteral("HTML file (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*"));
    QCOMPARE(shown.fileName, QString());
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(f.text(QStringLiteral("txtFile(%1)").arg(i)), i == frame ? source : QStringLiteral("vecchia.htm"));
}

void TestFramesWizard::borderColourFromTheChooser_data()
{
    // Signed, unlike the colours themselves, so that -1 can mean a cancel while 0 remains black.
    QTest::addColumn<QList<int>>("answers"); // a colour, or -1 for a cancel
    QTest::addColumn<quint32>("colour");

    QTest::newRow("a colour") << QList<int>{0x00FF00} << quint32(0x00FF00);
    QTest::newRow("black") << QList<int>{0} << quint32(0);
    QTest::newRow("cancelled: stays grey") << QList<int>{-1} << SwatchGrey;
    QTest::newRow("a colour, then a cancel keeps it") << QList<int>{0x0000FF, -1} << quint32(0x0000FF);
    // Choosing the very grey of the swatch counts as choosing nothing, so no BORDERCOLOR is
    // expected in the markup.
    QTest::newRow("the grey itself") << QList<int>{int(SwatchGrey)} << SwatchGrey;
}

void TestFramesWizard::borderColourFromTheChooser()
{
    QFETCH(QList<int>, answers);
    QFETCH(quint32, colour);
    Fixture f;
    // Follows the colour each chooser should start from. With the answers 0x0000FF and then a
    // cancel, the first chooser opens on none and the second on 0x0000FF. Black is kept as a real
    // value, distinct from none.
    std::optional<quint32> opensOn;  // none while the swatch is grey
    for (int answer : answers) {
        if (answer < 0)
            f.dialogs.enqueueCancel();
        else
            f.dialogs.enqueueColor(quint32(answer));
        f.at<QPushButton>("Command1")->click();
        // Compared before opensOn is updated, because a chooser opens on the colour chosen before
        // it, not on its own answer.
        QCOMPARE(f.dialogs.calls().last().settings.startColor, opensOn);
        if (answer >= 0)
            opensOn = quint32(answer) == SwatchGrey ? std::nullopt : std::optional<quint32>(quint32(answer));
    }
    QCOMPARE(f.dialogs.calls().last().kind, ScriptedDialogs::Kind::Color);
    QCOMPARE(f.dialogs.calls().last().settings.title, QStringLiteral("Colore Bordi"));
    QCOMPARE(f.dialog.borderColour(), colour);
    // The number keeps red in its lowest byte and blue in the third, so 0x0000FF has to paint the
    // swatch as QColor(255, 0, 0).
    QCOMPARE(f.at<QLineEdit>("txtColore")->palette().color(QPalette::Base),
             QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));

    f.at<QPushButton>("Command2")->click();
    QCOMPARE(f.dialog.result().text.contains(QStringLiteral("BORDERCOLOR")), colour != SwatchGrey);
}

void TestFramesWizard::okBuildsFromTheControls_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("goldenFile");

    QTest::newRow("the two-column example") << "optFrame1" << "frames_example.html";
    QTest::newRow("three frames, all filled") << "optFrame3" << "frames_three_full.html";
}

void TestFramesWizard::okBuildsFromTheControls()
{
    QFETCH(QString, layout);
    QFETCH(QString, goldenFile);
    Fixture f;
    // Filled while the opening layout is still in force. Choosing the layout afterwards must not
    // lose any of these values.
    fillTheExample(f.dialog, f.dialogs);
    QTest::mouseClick(f.at<QRadioButton>(layout), Qt::LeftButton);
    if (layout == QLatin1String("optFrame3")) {
        f.at<QSlider>("Slider1")->setValue(25);
        f.at<QSlider>("Slider2")->setValue(20);
        f.at<QLineEdit>("txtNome(3)")->setText(QStringLiteral("testa"));
        f.at<QLineEdit>("txtFile(3)")->setText(QStringLiteral("top.html"));
        // Replaces the red chosen by fillTheExample. The three bytes differ, red 0x12, green 0x34
        // and blue 0x56, so a mix-up in their order could not pass the comparison.
        f.dialogs.enqueueColor(0x563412);
        f.at<QPushButton>("Command1")->click();
    } else {
        // Frame 3 and the row split are filled too, and ignored.
        f.at<QLineEdit>("txtNome(3)")->setText(QStringLiteral("ignorato"));
        // The row split belongs to the other layouts; an 80 that found its way into the two-column
        // markup would break the match with the golden file.
        f.at<QSlider>("Slider2")->setValue(80);
    }
    f.at<QPushButton>("Command2")->click();

    QCOMPARE(f.dialog.result().kind, Insertion::Kind::Insert);
    // Compared byte for byte, so spacing and line ends count as much as the tags.
    QCOMPARE(f.dialog.result().text.toLatin1(), golden(goldenFile));
}

void TestFramesWizard::writesNoHelp()
{
    Fixture f;
    // The pointer moves below are meant for a window that is really on screen, so the test waits
    // for it.
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    auto *tabs = f.at<QTabWidget>("SSTab1");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Widgets on a tab that is not current are hidden, so each tab is brought forward before
        // its controls are visited.
        tabs->setCurrentIndex(tab);
        for (QWidget *w : tabs->widget(tab)->findChildren<QWidget *>())
            QTest::mouseMove(w, w->rect().center());
    }
    QTest::mouseMove(f.at("optFrame2"), QPoint(3, 3));
    QTest::mouseMove(&f.dialog, QPoint(1, 1));
    // Empty texts are accepted, as they show nothing to the user; any other text fails.
    for (const QString &text : f.bench.helpTexts)
        QCOMPARE(text, QString());
}

void TestFramesWizard::insertsAtTheCaretOfThePage_data()
{
    QTest::addColumn<QString>("launcher");
    // Both ways of opening the dialog must lead to the same insertion, so they share one test.
    QTest::newRow("Tools menu, F5") << "mnuAuto(5)";
    QTest::newRow("wizards toolbar") << "tlbforms.frames";
}

void TestFramesWizard::insertsAtTheCaretOfThePage()
{
    QFETCH(QString, launcher);
    MainWindowFixture fx;
    fx.start().run("mnuFile(1)");
    EditControl &page = fx.active()->editor();
    page.replaceSelection(QStringLiteral("<HTML>\r\n</HTML>"));
    // "<HTML>" and its line end take 6 + 2 = 8 characters, so the caret stands at the start of the
    // second line.
    page.setSelection(8, 0);
    QCOMPARE(fx.window->commands().action(QStringLiteral("mnuAuto(5)"))->shortcut(), QKeySequence(Qt::Key_F5));

    // Has to be set up before the trigger below, which does not return until the modal dialog has
    // closed. Capturing fx by reference is fine, as it outlives the dialog.
    whenModal(
        [&fx](QDialog &d) {
            QTest::mouseClick(control<QRadioButton>(d, "optFrame2"), Qt::LeftButton);
            control<QSlider>(d, "Slider2")->setValue(15);
            control<QLineEdit>(d, "txtNome(1)")->setText(QStringLiteral("alto"));
            // The answer for the browse button in the next line; the folder is cut off, leaving
            // "titolo.html" in the block.
            fx.dialogs.enqueueFile(QStringLiteral("/sito/titolo.html"));
            control<QPushButton>(d, "cmdBrowse(1)")->click();
            control<QLineEdit>(d, "txtNome(2)")->setText(QStringLiteral("basso"));
            control<QCheckBox>(d, "Check3")->setChecked(true);
            control<QPushButton>(d, "Command2")->click();
        },
        QStringLiteral("frmFinestre"));
    fx.trigger(launcher);

    // The 15 on the slider gives "15%,85%". The second frame was given no source, yet its SRC is
    // written, empty.
    const QString block = QStringLiteral("<!-- Inserire queste righe in una pagina SENZA la sezione BODY-->\r\n"
                                         "<FRAMESET ROWS=\"15%,85%\">\r\n"
                                         "<FRAME NAME=\"alto\" SRC=\"titolo.html\" SCROLLING=\"NO\" >\r\n"
                                         "<FRAME NAME=\"basso\" SRC=\"\" SCROLLING=\"NO\" >\r\n"
                                         "</FRAMESET>\r\n");
    QCOMPARE(page.text(), QStringLiteral("<HTML>\r\n") + block + QStringLiteral("</HTML>"));
    // The caret ends up behind the inserted block, at 8 plus its length, so typing goes on after
    // it.
    QCOMPARE(page.selStart(), 8 + int(block.size()));
    QCOMPARE(fx.modified(fx.active()), qint16(1));
}

void TestFramesWizard::cancelLeavesThePage()
{
    MainWindowFixture fx;
    fx.start().run("mnuFile(1)");
    EditControl &page = fx.active()->editor();
    page.replaceSelection(QStringLiteral("testo"));
    // Inserting the text has already marked the page as changed. Clearing that first is what lets
    // the final 0 show that cancelling changed nothing.
    fx.window->documents().markUnmodified(*fx.active());
    whenModal([](QDialog &d) {
        // Something is entered before cancelling, so the test covers a dialog with work in it and
        // not just an untouched one.
        control<QLineEdit>(d, "txtNome(1)")->setText(QStringLiteral("x"));
        control<QPushButton>(d, "Command3")->click();
    });
    fx.trigger(QStringLiteral("mnuAuto(5)"));
    QCOMPARE(page.text(), QStringLiteral("testo"));
    QCOMPARE(fx.modified(fx.active()), qint16(0));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestFramesWizard)
#include "tst_frames_wizard.moc"
