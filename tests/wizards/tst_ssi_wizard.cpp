/*
 * Drives the SSI dialog as a user would and checks its controls, its help line, the text it gives
 * back and where that text lands in a page. Most tests build a Fixture, which shows the dialog on
 * a WizardBench, act on controls found by object name and then read the dialog's result. The last
 * two go through the main window: they register a handler for the modal dialog first, then trigger
 * the command that opens it, and finally inspect the editor. Scripts of steps run by act let the
 * data rows describe whole sequences of user actions.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "wizard_bench.h"
#include "wizards/media/ssi_wizard.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

// Qt Test pairs a slot with the one of the same name plus "_data", so both must be renamed
// together or the test loses its rows.
class TestSsiWizard : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheDateTab();
    void infoOptionEnablesTheLists_data();
    void infoOptionEnablesTheLists();
    void formatListsRefuseTyping();
    void okOfEachTab_data();
    void okOfEachTab();
    void enterPressesTheOkOfTheTabOnShow_data();
    void enterPressesTheOkOfTheTabOnShow();
    void chooserFillsTheFileName_data();
    void chooserFillsTheFileName();
    void pathKindEnablesThePath();
    void everyAnnullaClosesWithNothing_data();
    void everyAnnullaClosesWithNothing();
    void helpTexts();
    void pageInformationInsertsAtOnce_data();
    void pageInformationInsertsAtOnce();
    void directivesReachThePage_data();
    void directivesReachThePage();
};

namespace {

// A click near the left end, where an option button's circle is: a button stretched by its
// layout takes no click in the empty stretch right of its caption.
void clickOn(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Member order matters: dialogs refers into bench and the dialog is built on bench.workspace, so
// bench must come first. Destruction runs the other way, and the dialog is gone before the bench
// it uses. The dialog is shown at once because the tests send it mouse and key events and check
// its visibility.
struct Fixture {
    WizardBench bench;
    ScriptedDialogs &dialogs = bench.dialogs;
    SsiWizard dialog{bench.workspace};
    Fixture() { dialog.show(); }

    template <typename W = QWidget>
    W *at(const QString &name) { return control<W>(dialog, qPrintable(name)); }
    void click(const QString &name) { clickOn(at<QAbstractButton>(name)); }
};

QStringList items(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// A little script of user actions on the dialog: "click:<name>", "text:<name>=<text>",
// "item:<name>=<index>", "tab:<index>".
void act(QWidget &d, const QStringList &steps)
{
    // Looked up before the loop, so a script can be run only on a dialog that has SSTab1.
    auto *tabs = control<QTabWidget>(d, "SSTab1");
    for (const QString &step : steps) {
        // For "text:txtPath=/comune/" this gives what "text", name "txtPath" and value "/comune/".
        // The second section runs to the end of the string, so later colons or equals signs stay
        // in the value.
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const QString rest = step.section(QLatin1Char(':'), 1);
        const QString name = rest.section(QLatin1Char('='), 0, 0);
        const QString value = rest.section(QLatin1Char('='), 1);
        // Clicks are real mouse events, so the tab with the button has to be brought to the front
        // by an earlier "tab" step. The "text" and "item" steps set the control directly and work
        // on a hidden or disabled one too.
        if (what == QLatin1String("tab"))
            tabs->setCurrentIndex(rest.toInt());
        else if (what == QLatin1String("click"))
            clickOn(control<QAbstractButton>(d, qPrintable(name)));
        else if (what == QLatin1String("text"))
            control<QLineEdit>(d, qPrintable(name))->setText(value);
        else if (what == QLatin1String("item"))
            control<QComboBox>(d, qPrintable(name))->setCurrentIndex(value.toInt());
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

} // namespace

void TestSsiWizard::opensOnTheDateTab()
{
    Fixture f;
    // These object names are what the tests and the modal handler look controls and dialogs up by,
    // so they are part of what is checked.
    QCOMPARE(f.dialog.objectName(), QStringLiteral("frmSSI"));
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Comandi SSI"));
    auto *tabs = f.at<QTabWidget>("SSTab1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    QCOMPARE(captions, (QStringList{"Data/Ora", "Informazioni pagina", "Includi sorgente HTML",
                                    "Esegui comando di sistema"}));
    QCOMPARE(tabs->currentIndex(), 0);
    // All four tabs show whole, without scroll buttons.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->tabBar()->tabRect(i).right() <= tabs->tabBar()->width());

    // Option 2 means date and time, which is why both lists must be enabled further down.
    QVERIFY(f.at<QRadioButton>("optInfo(2)")->isChecked());
    auto *cmbOra = f.at<QComboBox>("cmbOra");
    auto *cmbData = f.at<QComboBox>("cmbData");
    QCOMPARE(items(cmbOra), (QStringList{"23.15.24 (00-24h)", "11.15.24 p.m. (00-12h)"}));
    QCOMPARE(items(cmbData), (QStringList{"Sunday, May 28 1998", "May 28 1998", "05 28 98"}));
    QCOMPARE(cmbOra->currentIndex(), 0);
    QCOMPARE(cmbData->currentIndex(), 0);
    QVERIFY(cmbOra->isEnabled() && cmbData->isEnabled());

    // Option 1 is the absolute path and option 0 the relative one; the path field is enabled for
    // the absolute kind.
    QVERIFY(f.at<QRadioButton>("optPercorso(1)")->isChecked());
    QVERIFY(!f.at<QRadioButton>("optPercorso(0)")->isChecked());
    QVERIFY(f.at<QLineEdit>("txtPath")->isEnabled());
    for (const char *box : {"txtFile", "txtPath", "txtComando"})
        QCOMPARE(f.at<QLineEdit>(QLatin1String(box))->text(), QString());

    // With the date tab in front, Enter belongs to that tab's OK. The page information tab has no
    // OK of its own, hence three buttons here but four Annulla below.
    QVERIFY(f.at<QPushButton>("cmdEcho")->isDefault());
    for (const char *ok : {"cmdEcho", "cmdInclude", "cmdExec"}) {
        QCOMPARE(f.at<QPushButton>(QLatin1String(ok))->text(), QStringLiteral("OK"));
        QVERIFY(f.at<QPushButton>(QLatin1String(ok))->font().bold());
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.at<QPushButton>(QStringLiteral("Command1(%1)").arg(i))->text(), QStringLiteral("Annulla"));
}

void TestSsiWizard::infoOptionEnablesTheLists_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("date");

    QTest::newRow("time only") << QStringList{"optInfo(0)"} << true << false;
    QTest::newRow("date only") << QStringList{"optInfo(1)"} << false << true;
    QTest::newRow("date and time") << QStringList{"optInfo(2)"} << true << true;
    // The last two rows click twice, to show that a list disabled by one option is enabled again
    // by the next and that the latest click decides.
    QTest::newRow("time only, then date and time") << QStringList{"optInfo(0)", "optInfo(2)"} << true << true;
    QTest::newRow("date only, then time only") << QStringList{"optInfo(1)", "optInfo(0)"} << true << false;
}

void TestSsiWizard::infoOptionEnablesTheLists()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, time);
    QFETCH(bool, date);
    Fixture f;
    for (const QString &option : clicks)
        f.click(option);
    QCOMPARE(f.at<QComboBox>("cmbOra")->isEnabled(), time);
    QCOMPARE(f.at<QComboBox>("cmbData")->isEnabled(), date);
}

void TestSsiWizard::formatListsRefuseTyping()
{
    Fixture f;
    for (const char *name : {"cmbOra", "cmbData"}) {
        auto *list = f.at<QComboBox>(QLatin1String(name));
        // A QComboBox that is not editable normally jumps to the item whose beginning is typed, as
        // "Ma" would to "May 28 1998". The index must stay at 0 in spite of that.
        QTest::keyClicks(list, QStringLiteral("Ma05 1"));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->currentText(), list->itemText(0));
        QTest::keyClick(list, Qt::Key_Down); // keys without a character still move through the list
        QCOMPARE(list->currentIndex(), 1);
    }
}

void TestSsiWizard::okOfEachTab_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("html");

    const QString echo = QStringLiteral("<!--#echo var=\"Date_Local\" --> \r\n");
    QTest::newRow("date and time at opening")
        << QStringList{"click:cmdEcho"} << "<!--#config timefmt=\"%x %A %B %d %Y %H\" -->\r\n" + echo;
    // Time alone ends in its own echo line, without the space before "-->", so the shared echo
    // string does not fit here.
    QTest::newRow("time only, second time item")
        << QStringList{"click:optInfo(0)", "item:cmbOra=1", "click:cmdEcho"}
        << "<!--#config timefmt=\"%X %I %p\" -->\r\n<!--#echo var=\"Date_Local\"--> \r\n";
    // The time item is chosen before option 1 disables that list; the choice must not show up in a
    // date-only directive.
    QTest::newRow("date only, third date item; the disabled time list keeps its choice unused")
        << QStringList{"item:cmbOra=1", "click:optInfo(1)", "item:cmbData=2", "click:cmdEcho"}
        << "<!--#config timefmt=\"%x %m %d %y\" -->\r\n" + echo;
    QTest::newRow("date and time, second items")
        << QStringList{"item:cmbOra=1", "item:cmbData=1", "click:cmdEcho"}
        << "<!--#config timefmt=\"%x %B %d %Y %I %p\" -->\r\n" + echo;
    QTest::newRow("absolute include")
        << QStringList{"tab:2", "text:txtPath=/comune/", "text:txtFile=menu.html", "click:cmdInclude"}
        << "<!--#include virtual=\"/comune/menu.html\" -->\r\n";
    QTest::newRow("relative include ignores the path typed earlier")
        << QStringList{"tab:2", "text:txtPath=/comune/", "text:txtFile=menu.html", "click:optPercorso(0)",
                       "click:cmdInclude"}
        << "<!--#include file=\"menu.html\" -->\r\n";
    // The path is set while its field is disabled, which setText allows, and it counts again once
    // the absolute kind is chosen.
    QTest::newRow("relative, then absolute again")
        << QStringList{"tab:2", "click:optPercorso(0)", "text:txtPath=/x/", "click:optPercorso(1)",
                       "text:txtFile=a.shtml", "click:cmdInclude"}
        << "<!--#include virtual=\"/x/a.shtml\" -->\r\n";
    QTest::newRow("empty include") << QStringList{"tab:2", "click:cmdInclude"} << "<!--#include virtual=\"\" -->\r\n";
    QTest::newRow("exec")
        << QStringList{"tab:3", "text:txtComando=ls -la /tmp", "click:cmdExec"}
        << "<!--#exec cmd=\"ls -la /tmp\" -->\r\n";
    QTest::newRow("empty exec") << QStringList{"tab:3", "click:cmdExec"} << "<!--#exec cmd=\"\" -->\r\n";
}

void TestSsiWizard::okOfEachTab()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, html);
    Fixture f;
    act(f.dialog, steps);
    // The wizard's own result() hides the one of QDialog, so the accept code needs the qualified
    // call two lines down.
    QCOMPARE(f.dialog.result(), Insertion::insert(html));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.QDialog::result(), int(QDialog::Accepted));
}

void TestSsiWizard::enterPressesTheOkOfTheTabOnShow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("html");

    // The absolute kind is preset and the other field is empty, so "typed" alone fills the
    // attribute whether it was entered as path or as file name.
    QTest::newRow("file name of the include tab") << 2 << "txtFile" << "<!--#include virtual=\"typed\" -->\r\n";
    QTest::newRow("path of the include tab") << 2 << "txtPath" << "<!--#include virtual=\"typed\" -->\r\n";
    QTest::newRow("command of the exec tab") << 3 << "txtComando" << "<!--#exec cmd=\"typed\" -->\r\n";
}

void TestSsiWizard::enterPressesTheOkOfTheTabOnShow()
{
    QFETCH(int, tab);
    QFETCH(QString, field);
    QFETCH(QString, html);
    Fixture f;
    // Changing the tab must also move the default button. If cmdEcho kept that role, Enter would
    // give a date directive instead of the expected one.
    f.at<QTabWidget>("SSTab1")->setCurrentIndex(tab);
    auto *box = f.at<QLineEdit>(field);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("typed"));
    // Sent to the field and not to a button: the line edit passes Return on, and the dialog
    // presses its default button.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f.dialog.result(), Insertion::insert(html));
}

void TestSsiWizard::chooserFillsTheFileName_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("file");

    // Each answer stands for one opening of the file chooser: true picks the file, false cancels.
    QTest::newRow("a file: its name without folder") << QList<bool>{true} << "menu.shtml";
    QTest::newRow("cancelled: the text stays") << QList<bool>{false} << "scritto.html";
    // The cancel must leave the name from the first round, not bring back the text that was there
    // before it.
    QTest::newRow("a file, then a cancel") << QList<bool>{true, false} << "menu.shtml";
}

void TestSsiWizard::chooserFillsTheFileName()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QString, file);
    Fixture f;
    f.at<QLineEdit>("txtFile")->setText(QStringLiteral("scritto.html"));
    for (bool chosen : answers) {
        // Planted so that the check of shown.fileName below proves something: the wizard has to
        // clear the name left in the shared settings before it opens the chooser.
        f.bench.cmdImg.settings().fileName = QStringLiteral("left over");
        // The answer must be queued before the click that uses it. A cancelled one carries a file
        // name as well, so the wizard has to go by the flag and not by the name.
        f.dialogs.enqueue({chosen, QStringLiteral("/srv/www/comune/menu.shtml"), 0});
        // click() works although the include tab is not in front; a simulated mouse click would
        // need the button on show.
        f.at<QPushButton>("Command2")->click();
        const CommonDialogSettings &shown = f.dialogs.calls().last().settings;
        QCOMPARE(shown.title, QStringLiteral("Open HTML File"));
        QCOMPARE(shown.filter, QStringLiteral("HTML file (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*"));
        QCOMPARE(shown.fileName, QString());
    }
    QCOMPARE(f.at<QLineEdit>("txtFile")->text(), file);
}

void TestSsiWizard::pathKindEnablesThePath()
{
    Fixture f;
    f.at<QTabWidget>("SSTab1")->setCurrentIndex(2);
    auto *txtPath = f.at<QLineEdit>("txtPath");
    const QString kindHelp = QStringLiteral("Selezionare il tipo di percorso specificato");
    const struct {
        const char *option;
        // Option 0 comes twice to show that clicking the chosen kind again does not toggle the
        // path field back on.
        bool pathEnabled;
    } clicks[] = {{"optPercorso(0)", false}, {"optPercorso(0)", false}, {"optPercorso(1)", true}};
    for (const auto &click : clicks) {
        // Emptied before each click, so the help text found afterwards was written in this round
        // and is not left from the one before.
        f.bench.helpTexts.clear();
        f.click(QLatin1String(click.option));
        QCOMPARE(txtPath->isEnabled(), click.pathEnabled);
        QCOMPARE(f.bench.help(), kindHelp);
    }
}

void TestSsiWizard::everyAnnullaClosesWithNothing_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("cancel");
    // The indexes do not follow the tab order: tabs 0, 1, 2 and 3 hold Command1(2), (0), (1) and
    // (3).
    QTest::newRow("date tab") << 0 << "Command1(2)";
    QTest::newRow("page information tab") << 1 << "Command1(0)";
    QTest::newRow("include tab") << 2 << "Command1(1)";
    QTest::newRow("exec tab") << 3 << "Command1(3)";
}

void TestSsiWizard::everyAnnullaClosesWithNothing()
{
    QFETCH(int, tab);
    QFETCH(QString, cancel);
    Fixture f;
    // Both texts are filled in so that the test shows them being dropped; an untouched dialog
    // would have little to lose.
    act(f.dialog, {"tab:" + QString::number(tab), "text:txtFile=a.html", "text:txtComando=ls"});
    QVERIFY(f.at<QPushButton>(cancel)->isVisible()); // on the tab it belongs to
    f.click(cancel);
    QVERIFY(!f.dialog.isVisible());
    // Rejected is also the value a QDialog starts with, so the visibility check above is what
    // shows that the button closed the dialog.
    QCOMPARE(f.dialog.QDialog::result(), int(QDialog::Rejected));
    QVERIFY(f.dialog.result().isNothing());
}

void TestSsiWizard::helpTexts()
{
    Fixture f;
    // Mouse moves are reliable once the window is really on screen, so the test waits for that
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    QCOMPARE(f.bench.help(), QString());
    auto *tabs = f.at<QTabWidget>("SSTab1");
    const auto moveOver = [&f](const QString &name) {
        QWidget *w = f.at(name);
        QTest::mouseMove(w, w->rect().center());
    };
    // A group frame, beside its controls.
    const auto moveBeside = [&f](const QString &name) {
        QWidget *w = f.at(name);
        QTest::mouseMove(w, QPoint(3, w->height() - 3));
    };
    const QString infoHelp = QStringLiteral("Scegli le informazioni da inserire");
    for (int i = 0; i < 3; ++i) {
        // Passing over the frame empties the line between two options. All three share one text,
        // so without this step a text left by the first would hide a silent second or third.
        moveBeside(i == 1 ? "Frame1" : "Frame2");
        QCOMPARE(f.bench.help(), QString());
        moveOver(QStringLiteral("optInfo(%1)").arg(i));
        QCOMPARE(f.bench.help(), infoHelp);
    }

    // Opening the list is what writes its help text here, without a pointer move over it.
    f.at<QComboBox>("cmbOra")->showPopup();
    QCOMPARE(f.bench.help(), QStringLiteral("Scegli il formato dell'ora"));
    f.at<QComboBox>("cmbOra")->hidePopup();
    f.at<QComboBox>("cmbData")->showPopup();
    QCOMPARE(f.bench.help(), QStringLiteral("Scegli il formato della data"));
    f.at<QComboBox>("cmbData")->hidePopup();

    // The tab control's tabs clear the line.
    moveOver("optInfo(0)");
    QTabBar *bar = tabs->tabBar();
    QTest::mouseMove(bar, bar->tabRect(1).center());
    QCOMPARE(f.bench.help(), QString());

    tabs->setCurrentIndex(2);
    moveOver("txtFile");
    QCOMPARE(f.bench.help(), QStringLiteral("Digita il nome del file da includere nel sorgente"));
    moveOver("Command2");
    QCOMPARE(f.bench.help(), QStringLiteral("Scegli dall'hard disk il file da includere nel sorgente"));
    moveBeside("Frame4");
    QCOMPARE(f.bench.help(), QString());
    // The server path writes its text when a button is pressed on it, not when the pointer passes.
    QWidget *page = tabs->currentWidget();
    QTest::mouseMove(page, QPoint(page->width() / 2, page->height() - 3));
    QCOMPARE(f.bench.help(), QString());
    // Press and release are sent apart so that the text is checked while the button is still down.
    // The release then ends the press before the pointer moves on.
    QTest::mousePress(f.at("txtPath"), Qt::LeftButton);
    QCOMPARE(f.bench.help(), QStringLiteral("Digita il percorso sul server del file da includere"));
    QTest::mouseRelease(f.at("txtPath"), Qt::LeftButton);

    tabs->setCurrentIndex(3);
    moveOver("txtComando");
    QCOMPARE(f.bench.help(), QStringLiteral("Digita il comando di sistema da eseguire"));
    QTest::mouseMove(&f.dialog, QPoint(1, 1));
    QCOMPARE(f.bench.help(), QString());

    // Again a text is set up first, this time to show that closing the dialog clears it.
    moveOver("txtComando");
    f.dialog.close();
    QCOMPARE(f.bench.help(), QString());
}

void TestSsiWizard::pageInformationInsertsAtOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    QTest::newRow("name") << "cmdName" << "<!--#echo var=\"Document_Name\" -->\r\n";
    QTest::newRow("URL") << "cmdURI" << "<!--#echo var=\"Document_URI\" -->\r\n";
    QTest::newRow("last change") << "cmdModified" << "<!--#echo var=\"Last_Modified\" -->\r\n";
}

void TestSsiWizard::pageInformationInsertsAtOnce()
{
    QFETCH(QString, button);
    QFETCH(QString, line);
    MainWindowFixture fx;
    fx.start().run("mnuFile(1)");
    EditControl &page = fx.active()->editor();
    page.replaceSelection(QStringLiteral("<P>Pagina: </P>"));
    // "<P>Pagina: " is 11 characters long, so the caret sits right before "</P>".
    page.setSelection(11, 0);

    // Starts as false and is set inside the handler, so the test also fails if the dialog never
    // came up.
    bool closedAtOnce = false;
    // Must be registered before the trigger, because a modal dialog holds up the triggering call
    // until it closes. Capturing closedAtOnce by reference is sound since this function is still
    // running then.
    whenModal(
        [button, &closedAtOnce](QDialog &d) {
            control<QTabWidget>(d, "SSTab1")->setCurrentIndex(1);
            clickOn(control<QPushButton>(d, qPrintable(button)));
            closedAtOnce = !d.isVisible();
        },
        QStringLiteral("frmSSI"));
    fx.trigger(QStringLiteral("mnuAuto(10)"));

    QVERIFY(closedAtOnce);
    QCOMPARE(page.text(), QStringLiteral("<P>Pagina: ") + line + QStringLiteral("</P>"));
    // The caret ends up behind the inserted line. For Document_Name the line has 35 characters
    // with its CR LF, which gives 46.
    QCOMPARE(page.selStart(), 11 + int(line.size()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestSsiWizard::directivesReachThePage_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("html");

    QTest::newRow("date only, from the Tools menu (F11)")
        << "mnuAuto(10)" << QStringList{"click:optInfo(1)", "item:cmbData=1", "click:cmdEcho"}
        << "<!--#config timefmt=\"%x %B %d %Y\" -->\r\n<!--#echo var=\"Date_Local\" --> \r\n";
    // The toolbar button and the menu entry must open the same dialog, as one handler waiting for
    // frmSSI serves both launchers.
    QTest::newRow("include, from the wizards toolbar")
        << "tlbforms.ssi" << QStringList{"tab:2", "text:txtPath=/comune/", "text:txtFile=menu.html", "click:cmdInclude"}
        << "<!--#include virtual=\"/comune/menu.html\" -->\r\n";
    QTest::newRow("exec, from the Tools menu")
        << "mnuAuto(10)" << QStringList{"tab:3", "text:txtComando=date", "click:cmdExec"}
        << "<!--#exec cmd=\"date\" -->\r\n";
}

void TestSsiWizard::directivesReachThePage()
{
    QFETCH(QString, launcher);
    QFETCH(QStringList, steps);
    QFETCH(QString, html);
    MainWindowFixture fx;
    fx.start().run("mnuFile(1)");
    // The shortcut is compared, not pressed; the dialog is opened through the launcher of the row.
    QCOMPARE(fx.window->commands().action(QStringLiteral("mnuAuto(10)"))->shortcut(), QKeySequence(Qt::Key_F11));
    EditControl &page = fx.active()->editor();
    page.replaceSelection(QStringLiteral("ab"));
    // The caret between "a" and "b" makes a misplaced insertion show. For the exec row the
    // directive has 26 characters, so the caret must finish at 27.
    page.setSelection(1, 0);
    whenModal([steps](QDialog &d) { act(d, steps); }, QStringLiteral("frmSSI"));
    fx.trigger(launcher);
    QCOMPARE(page.text(), QStringLiteral("a") + html + QStringLiteral("b"));
    QCOMPARE(page.selStart(), 1 + int(html.size()));
}

QTEST_MAIN(TestSsiWizard)
#include "tst_ssi_wizard.moc"
