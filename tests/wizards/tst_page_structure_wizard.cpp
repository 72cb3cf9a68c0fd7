/*
 * Exercises the page structure wizard both from the main window's menu and on its own through
 * Fixture. Colour and file dialogs are replaced by ScriptedDialogs: a test queues the answers
 * first, in the order the wizard will ask, and afterwards reads calls() to see how each dialog was
 * opened. The choices end up in the BODY attributes of the HTML that OK leaves in result().
 * Cancelling a second choice differs by control, as label colours survive it while the background
 * colour and picture are dropped.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "main_window_fixture.h"
#include "wizard_bench.h"
#include "wizards/text/page_structure_wizard.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

class TestPageStructureWizard : public QObject {
    Q_OBJECT
private slots:
    void okInsertsTheSkeletonAtTheCaret();
    void cancelInsertsNothing();
    void opensOnTheHeadTabAndClearsTheHelp();
    void labelColoursKeepTheFirstChoiceOnCancel();
    void labelColoursAreChosenWithTheKeyboard_data();
    void labelColoursAreChosenWithTheKeyboard();
    void cancelledBackgroundColourIsDropped();
    void cancelledPictureIsDropped();
    void enterIsRefusedAndTextKeptInTheMultiLineBoxes_data();
    void enterIsRefusedAndTextKeptInTheMultiLineBoxes();
    void placedByTheMainWindowsSize();
    void helpOnTheColoursTab();
};

namespace {

// The order of the members matters: dialogs refers into bench, and dialog is built on its
// workspace.
struct Fixture {
    WizardBench bench;
    ScriptedDialogs &dialogs = bench.dialogs;
    PageStructureWizard dialog{bench.workspace};

    void click(const char *name) { control<QPushButton>(dialog, name)->click(); }
    // A QLabel has no click(), so a real mouse event is sent.
    void clickLabel(int i)
    {
        QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("txtColor(%1)").arg(i));
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // Presses OK for good, so it belongs at the end of a test, after the other steps on the
    // dialog.
    QString okText()
    {
        click("Command1(0)");
        return dialog.result().text;
    }
    // Reads the palette and not the screen, so the dialog need not be shown.
    QColor previewBackground()
    {
        return control<QWidget>(dialog, "imgPage")->palette().color(QPalette::Window);
    }
};

// The BODY line when no attribute is written, which makes it the sign that a colour or picture was
// dropped.
const QString emptyBody = QStringLiteral("<BODY > \r\n\r\n\r\n</BODY>");

} // namespace

void TestPageStructureWizard::okInsertsTheSkeletonAtTheCaret()
{
    MainWindowFixture tw;
    MainWindow &w = tw.start();
    w.run("mnuFile(1)");
    EditControl &editor = w.documents().active()->editor();
    // The caret is put between the two brackets, so the final text shows that the skeleton went in
    // exactly there and left its surroundings alone.
    editor.replaceSelection(QStringLiteral("[]"));
    editor.setSelection(1, 0);
    // The first answer goes to the background button and the second to the text label, matching
    // the order of the clicks in the handler. Swapping either pair would exchange BGCOLOR and
    // TEXT.
    tw.dialogs.enqueue({true, QString(), 0xFFFFFF});
    tw.dialogs.enqueue({true, QString(), 0x000000});
    whenModal([](QDialog &d) {
        // The title box has the focus when the wizard opens: typing goes straight into it.
        QCOMPARE(d.focusWidget(), control<QLineEdit>(d, "txtTitolo"));
        QTest::keyClicks(d.focusWidget(), QStringLiteral("Casa"));
        control<QPushButton>(d, "Command2(0)")->click();
        QTest::mouseClick(control<QLabel>(d, "txtColor(0)"), Qt::LeftButton);
        control<QPushButton>(d, "Command1(0)")->click();
    });
    w.commands().action(QStringLiteral("mnuAuto(1)"))->trigger();
    QCOMPARE(editor.text(), QStringLiteral("[<HTML>\r\n<HEAD>\r\n<TITLE>Casa</TITLE>\r\n</HEAD>\r\n\r\n"
                                           "<BODY  BGCOLOR=\"#FFFFFF\"  TEXT=\"#000000\" > \r\n\r\n\r\n"
                                           "</BODY>\r\n</HTML>]"));
    QCOMPARE(tw.dialogs.calls().at(0).settings.title, QStringLiteral("Colore di Sfondo"));
    QCOMPARE(tw.dialogs.calls().at(1).settings.title, QStringLiteral("Struttura nuova pagina"));
}

void TestPageStructureWizard::cancelInsertsNothing()
{
    MainWindowFixture tw;
    MainWindow &w = tw.start();
    w.run("mnuFile(1)");
    EditControl &editor = w.documents().active()->editor();
    whenModal([](QDialog &d) {
        control<QLineEdit>(d, "txtTitolo")->setText(QStringLiteral("Casa"));
        d.close(); // the window frame's close button
    });
    w.commands().action(QStringLiteral("mnuAuto(1)"))->trigger();
    QCOMPARE(editor.text(), QString());
}

void TestPageStructureWizard::opensOnTheHeadTabAndClearsTheHelp()
{
    WizardBench bench;
    PageStructureWizard d(bench.workspace);
    // Comparing the whole list shows that opening the wizard sends a single, empty help text.
    QCOMPARE(bench.helpTexts, QStringList{QString()});
    QCOMPARE(control<QTabWidget>(d, "SSTab1")->currentIndex(), 0);
    QCOMPARE(control<QTabWidget>(d, "SSTab1")->tabText(1), QStringLiteral("Colori e sfondo"));
}

// After a green link colour and a cancelled second dialog, both the label and the LINK attribute
// must still be green. The background button behaves differently, see
// cancelledBackgroundColourIsDropped().
void TestPageStructureWizard::labelColoursKeepTheFirstChoiceOnCancel()
{
    Fixture f;
    f.dialogs.enqueue({true, QString(), 0x00FF00}); // link colour
    f.dialogs.enqueue({false, QString(), 0});        // second link colour cancelled
    f.clickLabel(1);
    f.clickLabel(1);
    const QLabel *link = control<QLabel>(f.dialog, "txtColor(1)");
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QVERIFY(f.okText().contains(QStringLiteral("<BODY  LINK=\"#00FF00\" > ")));
}

void TestPageStructureWizard::labelColoursAreChosenWithTheKeyboard_data()
{
    QTest::addColumn<int>("tabs"); // Tab presses from the background picture button
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("attribute");
    // One Tab reaches txtColor(0), two reach txtColor(1) and so on. The active link label comes
    // before the visited one, although VLINK precedes ALINK in the HTML.
    QTest::newRow("text, Space") << 1 << int(Qt::Key_Space) << QStringLiteral(" TEXT=");
    QTest::newRow("link, Return") << 2 << int(Qt::Key_Return) << QStringLiteral(" LINK=");
    QTest::newRow("active link, Enter") << 3 << int(Qt::Key_Enter) << QStringLiteral(" ALINK=");
    QTest::newRow("visited link, Space") << 4 << int(Qt::Key_Space) << QStringLiteral(" VLINK=");
}

void TestPageStructureWizard::labelColoursAreChosenWithTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, attribute);
    Fixture f;
    // Focus and Tab work on an active window, and the labels can take focus once their tab page is
    // the current one; hence show, wait, switch the tab, then set the focus.
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    control<QTabWidget>(f.dialog, "SSTab1")->setCurrentIndex(1);
    control<QPushButton>(f.dialog, "Command2(1)")->setFocus();
    // Every press goes to the widget that has the focus at that moment, so the loop walks the
    // dialog's real tab order.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(f.dialog.focusWidget(), Qt::Key_Tab);
    QWidget *label = f.dialog.focusWidget();
    // Three presses, for example, must land on txtColor(2), whose attribute is ALINK.
    QCOMPARE(label, control<QLabel>(f.dialog, QStringLiteral("txtColor(%1)").arg(tabs - 1).toLatin1().constData()));
    f.dialogs.enqueueColor(0x00FF00);
    QTest::keyClick(label, Qt::Key(key));
    QCOMPARE(f.dialogs.calls().size(), 1);
    QCOMPARE(f.dialogs.calls().at(0).kind, ScriptedDialogs::Kind::Color);
    // Return and Enter also trigger a dialog's default button if the focused widget lets them
    // through, so the label has to consume the key.
    QVERIFY2(f.dialog.isVisible(), "the key pressed OK as well");
    QVERIFY(f.okText().contains(attribute + QStringLiteral("\"#00FF00\"")));
}

void TestPageStructureWizard::cancelledBackgroundColourIsDropped()
{
    Fixture f;
    f.dialogs.enqueue({true, QString(), 0x0000FF});
    f.dialogs.enqueue({false, QString(), 0});
    f.click("Command2(0)");
    // 0x0000FF has its value in the low byte, which is red, hence QColor(255, 0, 0).
    QCOMPARE(f.previewBackground(), QColor(255, 0, 0));
    f.click("Command2(0)");
    // The first dialog opens without a start colour and the second with the earlier choice.
    // Cancelling that second one drops the colour from the HTML even though the preview keeps it.
    QCOMPARE(f.dialogs.calls().at(0).settings.startColor, std::optional<quint32>());
    QCOMPARE(f.dialogs.calls().at(1).settings.startColor, std::optional<quint32>(0x0000FFu));
    QCOMPARE(f.previewBackground(), QColor(255, 0, 0)); // the preview still shows it
    QVERIFY(f.okText().endsWith(emptyBody + QStringLiteral("\r\n</HTML>")));
}

void TestPageStructureWizard::cancelledPictureIsDropped()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sky.gif"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Qt has no GIF writer, so PNG bytes go under a .gif name. The preview therefore has to
    // recognise the picture by its content and not by its suffix.
    QVERIFY(picture.save(path, "PNG"));

    Fixture f;
    f.dialogs.enqueue({true, path, 0});
    f.click("Command2(1)");
    const QLabel *imgSfondo = control<QLabel>(f.dialog, "imgSfondo");
    QVERIFY(!imgSfondo->pixmap().isNull());
    QCOMPARE(f.dialogs.calls().last().settings.title, QStringLiteral("Get Image"));

    // A second wizard is needed because okText() presses OK, while f still has a cancelled dialog
    // to go through.
    Fixture g; // the name alone, without the folder
    g.dialogs.enqueue({true, path, 0});
    g.click("Command2(1)");
    QVERIFY(g.okText().contains(QStringLiteral("<BODY  BACKGROUND=\"sky.gif\"> ")));

    f.dialogs.enqueue({false, QString(), 0});
    f.click("Command2(1)");
    QVERIFY(!imgSfondo->pixmap().isNull()); // the preview keeps the first picture
    QVERIFY(f.okText().contains(emptyBody));
}

void TestPageStructureWizard::enterIsRefusedAndTextKeptInTheMultiLineBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("description") << "txtDescrizione";
    QTest::newRow("keywords") << "txtKeywords";
}

void TestPageStructureWizard::enterIsRefusedAndTextKeptInTheMultiLineBoxes()
{
    QFETCH(QString, box);
    Fixture f;
    f.dialog.show();
    auto *edit = f.dialog.findChild<QPlainTextEdit *>(box);
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("ab"));
    // Both key codes are sent, and the c typed after them must land directly behind ab.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QTest::keyClicks(edit, QStringLiteral("c"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc"));
    QVERIFY(f.dialog.isVisible()); // Enter did not press OK
    QCOMPARE(f.dialog.result().kind, Insertion::Kind::Nothing);

    // Tab moves on instead of typing a TAB; what was pasted keeps every character, and its line
    // breaks come out as CR LF.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc"));
    // Mixes a lone LF with a CR LF pair, and adds a no-break space and a tab. The text must come
    // out unchanged except that both breaks are CR LF; the pattern at the end looks for an LF with
    // no CR before it.
    edit->setPlainText(QStringLiteral("caff\u00e8\u00a0bar\ncity\r\nnight\t."));
    const QString html = f.okText();
    QVERIFY2(html.contains(QStringLiteral("CONTENT=\"caff\u00e8\u00a0bar\r\ncity\r\nnight\t.\">")), qPrintable(html));
    QVERIFY(!html.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

void TestPageStructureWizard::placedByTheMainWindowsSize()
{
    QWidget main;
    main.resize(1000, 800);
    WizardBench bench;
    PageStructureWizard d(bench.workspace, &main);
    const QSize frame = main.frameGeometry().size();
    // The position is half the difference between the two sizes, without the main window's own
    // position: a 400 x 300 dialog in a 1000 x 800 frame would go to (300, 250).
    QCOMPARE(d.pos(), QPoint((frame.width() - d.width()) / 2, (frame.height() - d.height()) / 2));
}

void TestPageStructureWizard::helpOnTheColoursTab()
{
    WizardBench bench;
    PageStructureWizard d(bench.workspace);
    // The colour labels sit on the second tab page, which has to be current before the mouse can
    // reach them.
    control<QTabWidget>(d, "SSTab1")->setCurrentIndex(1);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const auto moveOver = [&d](const char *name) {
        QWidget *w = control<QWidget>(d, name);
        QTest::mouseMove(w, w->rect().center());
    };
    // The moves build on each other: a text must be showing before the OK button can be seen to
    // keep it, or the picture and the tab bar to clear it.
    moveOver("txtColor(2)");
    QCOMPARE(bench.help(), QStringLiteral("Un click per scegliere il colore dei link attivi"));
    moveOver("Command1(0)"); // the OK button leaves the line as it is
    QCOMPARE(bench.help(), QStringLiteral("Un click per scegliere il colore dei link attivi"));
    QWidget *imgSfondo = control<QWidget>(d, "imgSfondo");
    QTest::mouseMove(imgSfondo, QPoint(2, 2)); // the picture, beside the labels
    QCOMPARE(bench.help(), QString());
    moveOver("Command2(1)");
    QCOMPARE(bench.help(), QStringLiteral("Un click per scegliere l'immagine di sfondo"));
    QTabWidget *tabs = control<QTabWidget>(d, "SSTab1");
    QTest::mouseMove(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
    QCOMPARE(bench.help(), QString());
}

QTEST_MAIN(TestPageStructureWizard)
#include "tst_page_structure_wizard.moc"
