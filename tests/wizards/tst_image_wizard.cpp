/*
 * Exercises the dialog for a new image, partly on its own with a WizardBench and partly through
 * the menu of a MainWindowFixture. Answers for the file chooser are queued first, then a double
 * click or a key on the preview opens it, and the boxes, the preview and the recorded messages
 * show the outcome. The bench also gives the help text, which the tests follow as the pointer and
 * the lists change it. OK yields an Insertion with the tag, or puts the tag in the page when run
 * from the menu, while Command2 leaves the page alone.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "page_with_caret.h"
#include "picture_fixtures.h"
#include "picture_frame_probe.h"
#include "editor/edit_control.h"
#include "wizard_bench.h"
#include "wizards/media/image_wizard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TestImageWizard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pickingAPictureFillsNameAndSize_data();
    void pickingAPictureFillsNameAndSize();
    void cancelledChooserChangesNothing();
    void theKeyboardPicksAPictureFromThePreview_data();
    void theKeyboardPicksAPictureFromThePreview();
    void undecodablePictureSaysSoAndKeepsTheBoxes_data();
    void undecodablePictureSaysSoAndKeepsTheBoxes();
    void startsFromTheDesignDefaults();
    void okInsertsTheTagAtTheCaret();
    void annullaInsertsNothing();
    void enterInATextBoxPressesOk();
    void helpFollowsThePointer_data();
    void helpFollowsThePointer();
    void listsAndAlignmentWriteTheirHelp();

private:
    QString picture(const QByteArray &format, QSize size);
    // Shared by the tests of this class; the folder and the pictures in it are removed when the
    // object is destroyed.
    QTemporaryDir m_dir;
};

void TestImageWizard::initTestCase() { QVERIFY(m_dir.isValid()); }

// Builds the file name from the size and format, so a 60 by 30 GIF becomes pic-60x30.gif, a name
// that cancelledChooserChangesNothing relies on. Returns an empty string when the file cannot be
// written.
QString TestImageWizard::picture(const QByteArray &format, QSize size)
{
    const QString path = m_dir.filePath(QStringLiteral("pic-%1x%2.%3").arg(size.width()).arg(size.height()).arg(format));
    return writeBytes(path, makePicture(format, size)) ? path : QString();
}

void TestImageWizard::pickingAPictureFillsNameAndSize_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("GIF 60 wide, not 59") << QByteArray("gif") << QSize(60, 45);
    QTest::newRow("GIF 120 x 60") << QByteArray("gif") << QSize(120, 60);
    QTest::newRow("JPEG 100 x 99") << QByteArray("jpg") << QSize(100, 99);
    // PNG is not in the chooser's filter, yet a file of that kind handed back by the chooser must
    // load like the others.
    QTest::newRow("PNG 59 x 1") << QByteArray("png") << QSize(59, 1);
}

void TestImageWizard::pickingAPictureFillsNameAndSize()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    const QString path = picture(format, size);
    WizardBench bench;
    ImageWizard d(bench.workspace);
    d.show();
    // Queued before the double click, because the answer has to be there when the chooser is
    // asked.
    bench.dialogs.enqueueFile(path);
    doubleClickPreview(d);
    QCOMPARE(bench.dialogs.calls().size(), 1);
    const CommonDialogSettings asked = bench.dialogs.calls().first().settings;
    QCOMPARE(asked.title, QStringLiteral("Get Image"));
    QCOMPARE(asked.filter, QStringLiteral("Web Pictures (*.gif;*.jpg)|*.gif;*.jpg"));
    QCOMPARE(lineText(d, "txtNomeFile"), QFileInfo(path).fileName());
    QCOMPARE(lineText(d, "txtWidth"), QString::number(size.width()));
    QCOMPARE(lineText(d, "txtHeigth"), QString::number(size.height()));
    QVERIFY(previewShowsAPicture(d));
    // A picture that loads must not raise the message about an invalid format.
    QVERIFY(bench.messages.calls().isEmpty());
}

void TestImageWizard::theKeyboardPicksAPictureFromThePreview_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestImageWizard::theKeyboardPicksAPictureFromThePreview()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WizardBench bench;
    ImageWizard d(bench.workspace);
    d.show();
    // The Tab step depends on keyboard focus, so the window has to be active first.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    control<QLineEdit>(d, "txtNomeFile")->setFocus();
    QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    // The preview must be the next stop after the file name box, or it could not be reached this
    // way from the keyboard.
    QCOMPARE(d.focusWidget(), control<QWidget>(d, "imgBox"));
    bench.dialogs.enqueueFile(picture("png", QSize(30, 20)));
    QTest::keyClick(d.focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(bench.dialogs.calls().size(), 1);
    QCOMPARE(lineText(d, "txtWidth"), QStringLiteral("30"));
    QVERIFY(previewShowsAPicture(d));
    // Return and Enter normally press a dialog's default button, so the preview has to use up the
    // key itself.
    QVERIFY2(d.isVisible(), "the key pressed OK as well");
    // Other keys leave the chooser shut.
    QTest::keyClick(d.focusWidget(), Qt::Key_A);
    QCOMPARE(bench.dialogs.calls().size(), 1);
}

void TestImageWizard::cancelledChooserChangesNothing()
{
    WizardBench bench;
    ImageWizard d(bench.workspace);
    d.show();
    bench.dialogs.enqueueFile(picture("gif", QSize(60, 30)));
    doubleClickPreview(d);
    // Differs from the picture's own width of 60, so filling the boxes again from the earlier file
    // would show up.
    control<QLineEdit>(d, "txtWidth")->setText(QStringLiteral("61"));
    bench.dialogs.enqueueCancel();
    doubleClickPreview(d);
    QCOMPARE(bench.dialogs.calls().size(), 2);
    QCOMPARE(lineText(d, "txtNomeFile"), QStringLiteral("pic-60x30.gif"));
    QCOMPARE(lineText(d, "txtWidth"), QStringLiteral("61"));
    QCOMPARE(lineText(d, "txtHeigth"), QStringLiteral("30"));
    QVERIFY(previewShowsAPicture(d));
}

void TestImageWizard::undecodablePictureSaysSoAndKeepsTheBoxes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray png = makePicture("png", QSize(60, 30));
    // Starts like a real PNG and breaks off halfway, so recognising the format from the first
    // bytes is not enough.
    QTest::newRow("truncated PNG") << png.left(png.size() / 2);
    // The signature and screen descriptor of a GIF take 13 bytes, so 12 stop one short.
    QTest::newRow("GIF cut inside its header") << makeGif(QSize(60, 30)).left(12);
    // The header announces 3.6 billion pixels, about 14 GB at four bytes each, with no data behind
    // it; this must end in the message too.
    QTest::newRow("huge PNG header without data") << pngHeaderOnly(QSize(60000, 60000));
    QTest::newRow("a text named .gif") << QByteArray("GIF? no.");
}

void TestImageWizard::undecodablePictureSaysSoAndKeepsTheBoxes()
{
    QFETCH(QByteArray, bytes);
    // The rows share this name, so the PNG bytes also arrive under a .gif ending.
    const QString broken = m_dir.filePath(QStringLiteral("broken.gif"));
    QVERIFY(writeBytes(broken, bytes));
    WizardBench bench;
    ImageWizard d(bench.workspace);
    d.show();
    // A good picture goes in first, so that there are boxes and a preview to lose when the broken
    // one is refused.
    bench.dialogs.enqueueFile(picture("jpg", QSize(80, 40)));
    doubleClickPreview(d);
    bench.dialogs.enqueueFile(broken);
    doubleClickPreview(d);
    QCOMPARE(bench.messages.calls().size(), 1);
    const ScriptedMessages::Call message = bench.messages.calls().first();
    QCOMPARE(message.text, QStringLiteral("Attenzione, formato immagine non valido"));
    QCOMPARE(message.title, QStringLiteral("Pelmu's Zelto"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::None);
    // Name, size and preview still belong to the JPEG: a refused file must not leave the dialog
    // half updated.
    QCOMPARE(lineText(d, "txtNomeFile"), QStringLiteral("pic-80x40.jpg"));
    QCOMPARE(lineText(d, "txtWidth"), QStringLiteral("80"));
    QCOMPARE(lineText(d, "txtHeigth"), QStringLiteral("40"));
    QVERIFY(previewShowsAPicture(d));
}

void TestImageWizard::startsFromTheDesignDefaults()
{
    WizardBench bench;
    ImageWizard d(bench.workspace);
    QCOMPARE(d.windowTitle(), QStringLiteral("Inserisci immagine"));
    auto *align = control<QComboBox>(d, "lstAlign");
    QStringList items;
    for (int i = 0; i < align->count(); ++i)
        items << align->itemText(i);
    QCOMPARE(items, (QStringList{"BOTTOM", "LEFT", "MIDDLE", "RIGHT", "TOP"}));
    // The list has five entries but starts with none chosen, so ALIGN appears in a tag only after
    // a choice.
    QCOMPARE(align->currentText(), QString());
    auto *border = control<QComboBox>(d, "lstBordo");
    QCOMPARE(border->count(), 7);
    // The seven entries end at 6, and the box starts at 0, which is why an untouched dialog still
    // writes BORDER=0.
    QCOMPARE(border->itemText(6), QStringLiteral("6"));
    QCOMPARE(border->currentText(), QStringLiteral("0"));
    QCOMPARE(control<QComboBox>(d, "lstURL")->count(), 0);
    QVERIFY(!previewShowsAPicture(d));
    // Building the dialog must not write any help by itself.
    QCOMPARE(bench.help(), QString());
}

void TestImageWizard::okInsertsTheTagAtTheCaret()
{
    const QString logo = m_dir.filePath(QStringLiteral("logo.gif"));
    QVERIFY(writeBytes(logo, makeGif(QSize(120, 60))));
    MainWindowFixture f;
    EditControl &page = pageWithCaret(f);
    f.dialogs.enqueueFile(logo);
    // Set up before the menu command is triggered, since the action has to be ready when the modal
    // dialog opens.
    whenModal([](QDialog &d) {
        // Typed before the picture is picked: the pick fills in the file name and must leave this
        // folder alone. The two are joined in SRC as immagini/logo.gif.
        control<QComboBox>(d, "lstURL")->setEditText(QStringLiteral("immagini/"));
        doubleClickPreview(d);
        control<QComboBox>(d, "lstAlign")->setCurrentIndex(1);  // LEFT
        control<QLineEdit>(d, "Text2")->setText(QStringLiteral("Logo"));
        control<QLineEdit>(d, "txtMappa")->setText(QStringLiteral("menu"));
        control<QPushButton>(d, "Command1")->click();
    }, QStringLiteral("frmImage"));
    f.trigger(QStringLiteral("mnuAuto(7)"));
    // The tag lands between a and b, where the caret stood. WIDTH and HEIGHT come from the picked
    // file, the map name gains a # and CSIM, and the boxes left empty write no attribute.
    QCOMPARE(page.text(), QStringLiteral("a<IMG SRC=\"immagini/logo.gif\" ALIGN=LEFT WIDTH=120 HEIGHT=60 BORDER=0 "
                                         "ALT=\"Logo\" USEMAP=\"#menu\" CSIM>b"));
}

void TestImageWizard::annullaInsertsNothing()
{
    MainWindowFixture f;
    MainWindow &w = f.start();
    w.run("mnuFile(1)");
    EditControl &page = f.active()->editor();
    page.replaceSelection(QStringLiteral("keep"));
    // All four characters are selected, so an insertion would replace the word; both the text and
    // the selection must outlast the cancelled dialog.
    page.setSelection(0, 4);
    whenModal([](QDialog &d) {
        control<QLineEdit>(d, "txtNomeFile")->setText(QStringLiteral("x.gif"));
        control<QPushButton>(d, "Command2")->click();
    }, QStringLiteral("frmImage"));
    w.commands().action(QStringLiteral("mnuAuto(7)"))->trigger();
    QCOMPARE(page.text(), QStringLiteral("keep"));
    QCOMPARE(page.selLength(), 4);
}

void TestImageWizard::enterInATextBoxPressesOk()
{
    WizardBench bench;
    ImageWizard d(bench.workspace);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *name = control<QLineEdit>(d, "txtNomeFile");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("a.gif"));
    QTest::keyClick(name, Qt::Key_Return);
    // Typing a name does not load a picture, so the size boxes stay empty and write nothing.
    // BORDER=0 comes from the starting value of its list.
    QCOMPARE(d.result(), Insertion::insert(QStringLiteral("<IMG SRC=\"a.gif\" BORDER=0>")));
    QVERIFY(!d.isVisible());
}

// The first column holds the object name by which the test finds the control, so it must match the
// dialog's spelling, as in txtHeigth.
void TestImageWizard::helpFollowsThePointer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("help");
    QTest::newRow("txtNomeFile") << "txtNomeFile"
                                 << "Inserisci il nome del file o sceglilo cliccando sull'anteprima a destra";
    QTest::newRow("imgBox") << "imgBox" << "Fare un doppio click per scegliere un'immagine dal vostro hard disk";
    QTest::newRow("txtWidth") << "txtWidth" << "Lunghezza in pixels dell'immagine";
    QTest::newRow("txtHeigth") << "txtHeigth" << "Altezza in pixels dell'immagine";
    QTest::newRow("txtHSpace") << "txtHSpace" << "Inserisci la distanza in pixel dal bordo sinistro del browser";
    QTest::newRow("txtVSpace") << "txtVSpace" << "Inserisci la distanza in pixel dal bordo in alto del browser";
    QTest::newRow("Text2") << "Text2" << "Inserisci la stringa alternativa all'immagine";
    QTest::newRow("txtMappa") << "txtMappa" << "Inserire il nome della mappa";
    QTest::newRow("txtLowSrc") << "txtLowSrc" << "Inserire l'immagine da caricare come anteprima";
}

void TestImageWizard::helpFollowsThePointer()
{
    QFETCH(QString, control);
    QFETCH(QString, help);
    WizardBench bench;
    ImageWizard d(bench.workspace);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QWidget *w = d.findChild<QWidget *>(control);
    QVERIFY(w);
    QTest::mouseMove(w, w->rect().center());
    QCOMPARE(bench.help(), help);
    // The pointer returns to the control in each round, so there is help to clear before it moves
    // onto the next frame.
    for (const char *frame : {"Frame1", "Frame2", "Frame3"}) {
        QTest::mouseMove(w, w->rect().center());
        // The leading :: is needed because the fetched variable named control hides the helper
        // function here.
        QWidget *group = ::control<QWidget>(d, frame);
        // Three pixels in from the lower left corner, to hit the frame itself and not a control
        // inside it.
        QTest::mouseMove(group, QPoint(3, group->height() - 3));
        QCOMPARE(bench.help(), QString());
    }
    QTest::mouseMove(w, w->rect().center());
    QTest::mouseMove(&d, QPoint(1, 1));
    QCOMPARE(bench.help(), QString());
    QTest::mouseMove(w, w->rect().center());
    // Closed while the pointer is still over the control, so the help must be cleared by the
    // closing and not by a move.
    d.close();
    QCOMPARE(bench.help(), QString());
}

void TestImageWizard::listsAndAlignmentWriteTheirHelp()
{
    WizardBench bench;
    ImageWizard d(bench.workspace);
    d.show();
    QCOMPARE(bench.help(), QString());
    // Opens and shuts the list at once; the help written on opening must still be there
    // afterwards, as the comparisons come later.
    const auto drop = [&d](const char *name) {
        control<QComboBox>(d, name)->showPopup();
        control<QComboBox>(d, name)->hidePopup();
    };
    drop("lstURL");
    QCOMPARE(bench.help(), QStringLiteral("Scegli o digita l'URL dell'immagine"));
    drop("lstBordo");
    QCOMPARE(bench.help(), QStringLiteral("Scegli o digita lo spessore del bordo"));
    auto *align = control<QComboBox>(d, "lstAlign");
    QTest::keyClicks(align, QStringLiteral("T"));
    QCOMPARE(bench.help(), QStringLiteral("Seleziona l'allineamento dell'immagine"));
    // Puts the help of another list in place, so the next comparison cannot pass on text left by
    // the key press.
    drop("lstURL");
    // Index 4 is TOP. Set without a key or an open list, it must bring up the alignment help all
    // the same.
    align->setCurrentIndex(4);
    QCOMPARE(bench.help(), QStringLiteral("Seleziona l'allineamento dell'immagine"));
}

QTEST_MAIN(TestImageWizard)
#include "tst_image_wizard.moc"
