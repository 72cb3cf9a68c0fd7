/*
 * Drives the video wizard through its named controls and checks what reaches the page, the chooser
 * boxes and the help line. The insertion tests open it modally from the menu of a real main window
 * and read the page text afterwards. The others build a VideoWizard directly on a WizardBench,
 * whose scripted dialogs, recorded messages and help text can be read at once. File choices are
 * queued before the click that uses them, and a modal callback is registered before the menu
 * action that blocks on the dialog.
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
#include "wizards/media/video_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TestVideoWizard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void untouchedDialogInsertsTheBareTag();
    void filledDialogInsertsEveryAttribute();
    void annullaInsertsNothing();
    void choosersFillTheirBoxes();
    void cancelledChoosersEmptyTheirBoxes();
    void undecodablePictureSaysSoAndKeepsTheName();
    void loopIsWrittenOnceTypedInto_data();
    void loopIsWrittenOnceTypedInto();
    void helpFollowsThePointer_data();
    void helpFollowsThePointer();
    void listsAndHeightWriteTheirHelp();

private:
    // Lives as long as the test object, so m_clip stays readable for all the tests and the folder
    // is removed at the end.
    QTemporaryDir m_dir;
    QString m_clip;
};

void TestVideoWizard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath(QStringLiteral("clip.gif"));
    // A real, decodable GIF, since the preview has to load it. Its 160x120 size also shows later
    // that choosing a picture does not fill the size boxes.
    QVERIFY(writeBytes(m_clip, makeGif(QSize(160, 120))));
}

void TestVideoWizard::untouchedDialogInsertsTheBareTag()
{
    MainWindowFixture f;
    EditControl &page = pageWithCaret(f);
    // Registered first because the trigger below does not return until the dialog has closed; the
    // callback presses OK from inside.
    whenModal([](QDialog &d) { control<QPushButton>(d, "cmdOKAvi")->click(); }, QStringLiteral("frmAvi"));
    f.trigger(QStringLiteral("mnuAuto(8)"));
    // The page holds "ab" with the caret between the letters, so the tag and its CRLF split them.
    QCOMPARE(page.text(), QStringLiteral("a<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\nb"));
}

void TestVideoWizard::filledDialogInsertsEveryAttribute()
{
    MainWindowFixture f;
    EditControl &page = pageWithCaret(f);
    // Answers are handed out in queue order: the picture for the double click, then the movie for
    // Command3. Swapping the two clicks would put each file in the wrong box.
    f.dialogs.enqueueFile(m_clip);
    f.dialogs.enqueueFile(QStringLiteral("/home/u/film/clip.avi"));
    whenModal([](QDialog &d) {
        doubleClickPreview(d);
        // Typed before the movie is chosen, to show that the chooser fills in the name and leaves
        // this prefix alone: "video/" and "clip.avi" join as "video/clip.avi".
        control<QComboBox>(d, "Combo1")->setEditText(QStringLiteral("video/"));
        control<QPushButton>(d, "Command3")->click();
        control<QLineEdit>(d, "txtWidth")->setText(QStringLiteral("160"));
        control<QLineEdit>(d, "txtHeigth")->setText(QStringLiteral("120"));
        control<QCheckBox>(d, "chkCon")->setChecked(true);
        control<QPushButton>(d, "cmdOKAvi")->click();
    }, QStringLiteral("frmAvi"));
    f.window->commands().action(QStringLiteral("mnuAuto(8)"))->trigger();
    QCOMPARE(page.text(), QStringLiteral("a<IMG SRC=\"clip.gif\" DYNSRC=\"video/clip.avi\" WIDTH=\"160\" HEIGHT=\"120\" "
                                         "BORDER=\"0\" START=\"MOUSEOVER\" CONTROLS>\r\nb"));

    // Moves the caret to the start of the page, so the second tag lands in front of the "a" and
    // the first tag stays behind it.
    page.setSelection(0, 0);
    // A fresh dialog: the size and the controls box set in the first run are not carried over, as
    // the expected tag has no WIDTH, HEIGHT or CONTROLS.
    whenModal([](QDialog &d) {
        control<QComboBox>(d, "lstURL")->setEditText(QStringLiteral("img/"));
        control<QLineEdit>(d, "txtNomeFile")->setText(QStringLiteral("alt.jpg"));
        control<QLineEdit>(d, "txtNomeFilmato")->setText(QStringLiteral("a.avi"));
        control<QLineEdit>(d, "txtHSpace")->setText(QStringLiteral("5"));
        control<QLineEdit>(d, "txtVSpace")->setText(QStringLiteral("6"));
        control<QComboBox>(d, "lstAlign")->setEditText(QStringLiteral("LEFT"));
        // Emptying the border list drops BORDER from the tag, where leaving it alone would write
        // "0".
        control<QComboBox>(d, "lstBordo")->setEditText(QString());
        control<QComboBox>(d, "lstStart")->setEditText(QStringLiteral("FILEOPEN"));
        control<QComboBox>(d, "Combo3")->setEditText(QStringLiteral("250"));
        control<QPushButton>(d, "cmdOKAvi")->click();
    }, QStringLiteral("frmAvi"));
    f.window->commands().action(QStringLiteral("mnuAuto(8)"))->trigger();
    // The expected start runs on to "a<IMG", which proves that the new tag went in before the old
    // text and replaced none of it.
    QVERIFY(page.text().startsWith(QStringLiteral(
        "<IMG SRC=\"img/alt.jpg\" DYNSRC=\"a.avi\" HSPACE=\"5\" VSPACE=\"6\" ALIGN=\"LEFT\" START=\"FILEOPEN\" "
        "DELAY=250>\r\na<IMG")));
}

void TestVideoWizard::annullaInsertsNothing()
{
    MainWindowFixture f;
    EditControl &page = pageWithCaret(f);
    whenModal([](QDialog &d) {
        // Something is typed first, so that an unchanged page shows the input was dropped rather
        // than that there was none.
        control<QLineEdit>(d, "txtNomeFilmato")->setText(QStringLiteral("a.avi"));
        control<QPushButton>(d, "Command2")->click();
    }, QStringLiteral("frmAvi"));
    f.window->commands().action(QStringLiteral("mnuAuto(8)"))->trigger();
    QCOMPARE(page.text(), QStringLiteral("ab"));
}

// The two choosers put the bare file name in their boxes, while moviePath keeps the full path of
// the movie. The recorded calls then show which titles and filter the file dialogs were given.
void TestVideoWizard::choosersFillTheirBoxes()
{
    WizardBench bench;
    VideoWizard d(bench.workspace);
    d.show();
    bench.dialogs.enqueueFile(m_clip);
    doubleClickPreview(d);
    QCOMPARE(lineText(d, "txtNomeFile"), QStringLiteral("clip.gif"));
    QVERIFY(previewShowsAPicture(d));
    QCOMPARE(lineText(d, "txtWidth"), QString());  // the size boxes stay as they were
    QCOMPARE(lineText(d, "txtHeigth"), QString());
    bench.dialogs.enqueueFile(QStringLiteral("/home/u/film/clip.avi"));
    control<QPushButton>(d, "Command3")->click();
    QCOMPARE(lineText(d, "txtNomeFilmato"), QStringLiteral("clip.avi"));
    QCOMPARE(d.moviePath(), QStringLiteral("/home/u/film/clip.avi"));
    const QList<ScriptedDialogs::Call> calls = bench.dialogs.calls();
    // One call per chooser, in the order they were used, so index 0 is the picture and index 1 the
    // movie.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].settings.title, QStringLiteral("Get Image"));
    QCOMPARE(calls[1].settings.title, QStringLiteral("Choose movie"));
    QCOMPARE(calls[1].settings.filter, QStringLiteral("Files AVI (*.avi)|*.avi"));
}

// Both choices are made successfully first, so the later cancels have a name, a preview and a path
// to clear.
void TestVideoWizard::cancelledChoosersEmptyTheirBoxes()
{
    WizardBench bench;
    VideoWizard d(bench.workspace);
    d.show();
    bench.dialogs.enqueueFile(m_clip);
    doubleClickPreview(d);
    bench.dialogs.enqueueFile(QStringLiteral("/home/u/clip.avi"));
    control<QPushButton>(d, "Command3")->click();
    bench.dialogs.enqueueCancel();
    doubleClickPreview(d);
    QCOMPARE(lineText(d, "txtNomeFile"), QString());
    QVERIFY(!previewShowsAPicture(d));
    bench.dialogs.enqueueCancel();
    control<QPushButton>(d, "Command3")->click();
    QCOMPARE(lineText(d, "txtNomeFilmato"), QString());
    QCOMPARE(d.moviePath(), QString());
    // Cancelling is an ordinary answer, not an error, so no message box appears.
    QVERIFY(bench.messages.calls().isEmpty());
}

// A good picture is chosen before the broken one. The failed load must show one warning and leave
// the earlier name and preview in place, unlike a cancel, which empties them.
void TestVideoWizard::undecodablePictureSaysSoAndKeepsTheName()
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.jpg"));
    const QByteArray jpeg = makePicture("jpg", QSize(40, 40));
    // Half of the bytes of a real JPEG: the file exists and has the right extension, but its image
    // data is cut short.
    QVERIFY(writeBytes(broken, jpeg.left(jpeg.size() / 2)));
    WizardBench bench;
    VideoWizard d(bench.workspace);
    d.show();
    bench.dialogs.enqueueFile(m_clip);
    doubleClickPreview(d);
    bench.dialogs.enqueueFile(broken);
    doubleClickPreview(d);
    QCOMPARE(bench.messages.calls().size(), 1);
    QCOMPARE(bench.messages.calls().first().text, QStringLiteral("Attenzione, formato immagine non valido"));
    QCOMPARE(bench.messages.calls().first().title, QStringLiteral("Pelmu's Zelto"));
    // Still the first file, not "broken.jpg".
    QCOMPARE(lineText(d, "txtNomeFile"), QStringLiteral("clip.gif"));
    QVERIFY(previewShowsAPicture(d));
}

void TestVideoWizard::loopIsWrittenOnceTypedInto_data()
{
    QTest::addColumn<QString>("typed");  // after the box is emptied; "-" leaves it untouched
    QTest::addColumn<QString>("tag");
    QTest::newRow("untouched INFINITE") << "-" << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";
    QTest::newRow("a count") << "3" << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" LOOP=\"3\">\r\n";
    QTest::newRow("INFINITE typed again")
        << "INFINITE" << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" LOOP=\"INFINITE\">\r\n";
    QTest::newRow("emptied") << "" << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";
}

// Runs one row of typing into the loop list and compares the finished result. The box shows
// INFINITE from the start, yet LOOP is written only after typing, so the same visible text gives
// two different tags: none for "-", LOOP="INFINITE" when typed back.
void TestVideoWizard::loopIsWrittenOnceTypedInto()
{
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    WizardBench bench;
    VideoWizard d(bench.workspace);
    d.show();
    auto *loop = control<QComboBox>(d, "lstLoop");
    QCOMPARE(loop->currentText(), QStringLiteral("INFINITE"));
    if (typed != QLatin1String("-")) {
        // Backspace on the full selection empties the box with a real key press, as a user would.
        // For the "emptied" row keyClicks then sends nothing, so this key is the whole edit.
        loop->lineEdit()->selectAll();
        QTest::keyClick(loop, Qt::Key_Backspace);
        QTest::keyClicks(loop, typed);
    }
    control<QPushButton>(d, "cmdOKAvi")->click();
    // This result is the wizard's Insertion, not the int of QDialog::result.
    QCOMPARE(d.result(), Insertion::insert(tag));
}

void TestVideoWizard::helpFollowsThePointer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("help");
    QTest::newRow("txtNomeFile") << "txtNomeFile"
                                 << "Inserisci il nome del file dell'immagine alternativa (solo Explorer)";
    QTest::newRow("imgBox") << "imgBox" << "Clikka per scegliere un'immagine dall'hard disk";
    QTest::newRow("txtNomeFilmato") << "txtNomeFilmato" << "Inserisci il nome del file AVI";
    QTest::newRow("Command3") << "Command3" << "Scegli il file AVI dall'Hard Disk";
    QTest::newRow("txtWidth") << "txtWidth" << "Imposta le dimensioni orizzontali del filmato";
    QTest::newRow("txtHeigth") << "txtHeigth" << "Imposta le dimensioni verticali del filmato";
    QTest::newRow("txtHSpace") << "txtHSpace"
                               << "Digita la distanza in pixels del filmato dal bordo sinistro del browser";
    QTest::newRow("txtVSpace") << "txtVSpace" << "Digita la distanza in pixels del filmato dal bordo in alto del browser";
    QTest::newRow("chkCon") << "chkCon"
                            << "Attivare questa opzione per visualizzare i controlli del filmato (solo Explorer)";
}

// Moves the pointer onto one control, expects its help, then checks the ways the help is cleared:
// by moving over any of the four frames, and by closing the dialog.
void TestVideoWizard::helpFollowsThePointer()
{
    QFETCH(QString, control);
    QFETCH(QString, help);
    WizardBench bench;
    VideoWizard d(bench.workspace);
    d.show();
    // Mouse moves sent before the window is on screen might not reach the control.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The fetched string named control hides the helper function of that name, hence findChild
    // here and ::control further down.
    QWidget *w = d.findChild<QWidget *>(control);
    QVERIFY(w);
    QTest::mouseMove(w, w->rect().center());
    QCOMPARE(bench.help(), help);
    for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        // Back to the control first, so there is a help text for the frame to clear in each round.
        QTest::mouseMove(w, w->rect().center());
        QWidget *group = ::control<QWidget>(d, frame);
        // Three pixels in from the top right corner, to hit the frame itself and not a control
        // inside it.
        QTest::mouseMove(group, QPoint(group->width() - 3, 3));
        QCOMPARE(bench.help(), QString());
    }
    // Sets the help once more, as the last frame has just cleared it and closing would otherwise
    // have nothing to clear.
    QTest::mouseMove(w, w->rect().center());
    d.close();
    QCOMPARE(bench.help(), QString());
}

// The lists write their help when they drop down, not when the pointer passes, so each popup is
// opened and the text read while it is still open.
void TestVideoWizard::listsAndHeightWriteTheirHelp()
{
    WizardBench bench;
    VideoWizard d(bench.workspace);
    d.show();
    QCOMPARE(bench.help(), QString());
    const QList<QPair<const char *, QString>> lists{
        {"lstURL", "Inserisci l'URL dell'immagine alternativa (solo Explorer)"},
        {"Combo1", "Inserisci l'URL del file AVI"},
        {"lstAlign", "Scegli o digita l'allineamento"},
        {"lstBordo", "Scegli o digita lo spessore del bordo del filmato"},
        {"lstStart", "Condizione di avvio del filmato"},
        {"lstLoop", "Scegli se riavviare il filmato infinitamente o meno"},
        {"Combo3", "Digita un intervallo di tempo tra un ciclo e l'altro"}};
    for (const auto &[name, help] : lists) {
        control<QComboBox>(d, name)->showPopup();
        QCOMPARE(bench.help(), help);
        control<QComboBox>(d, name)->hidePopup();
    }
    // Every change of the height writes its help again, wherever the pointer is.
    auto *height = control<QLineEdit>(d, "txtHeigth");
    for (const QString &typed : {QStringLiteral("1"), QStringLiteral("2")}) {
        // Opening another list replaces the help with that of Combo1. Without this, the second
        // round would pass on the text left over from the first.
        control<QComboBox>(d, "Combo1")->showPopup();
        control<QComboBox>(d, "Combo1")->hidePopup();
        QTest::keyClicks(height, typed);
        QCOMPARE(bench.help(), QStringLiteral("Imposta le dimensioni verticali del filmato"));
    }
    // Both keys went into the same box, one after the other.
    QCOMPARE(height->text(), QStringLiteral("12"));
}

// The wizard is made of widgets, so this test needs a full QApplication.
QTEST_MAIN(TestVideoWizard)
#include "tst_video_wizard.moc"
