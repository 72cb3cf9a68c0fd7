/*
 * Checks the functions that set up a file dialog for images, movies and links and turn its answer
 * into a full path and a bare name. Scripted answers replace the user: a test queues them in
 * ScriptedDialogs, runs a picker on a CommonDialog built over it, and inspects the recorded calls.
 * The CommonDialog keeps its settings from one call to the next, so several tests are about what a
 * chooser wipes and what it leaves for the following one.
 */
#include "system/common_dialog.h"
#include "scripted_services.h"
#include "system/file_choosers.h"

#include <QTest>

class TestFileChoosers : public QObject {
    Q_OBJECT
private slots:
    void pickersReturnPathAndName_data();
    void pickersReturnPathAndName();
    void imageChooserSetsItsOwnSettings();
    void movieChooserClearsTheName();
    void linkChooserOffersThePreviousChoice();
    void linkChooserCancelAfterAChoiceGivesNothing();
};

using Picker = ChosenFile (*)(CommonDialog &);

void TestFileChoosers::pickersReturnPathAndName_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // The name is the part after the last slash: "C:/pics/sky.gif" gives "sky.gif".
    QTest::newRow("image chosen") << true << true << "C:/pics/sky.gif" << "sky.gif";
    QTest::newRow("image cancelled") << true << false << "" << "";
    QTest::newRow("link chosen") << false << true << "D:/site/pagine/a.html" << "a.html";
    QTest::newRow("link cancelled") << false << false << "" << "";
}

void TestFileChoosers::pickersReturnPathAndName()
{
    QFETCH(bool, image);
    QFETCH(bool, ok);
    QFETCH(QString, path);
    QFETCH(QString, name);
    ScriptedDialogs dialogs;
    CommonDialog cmdImg(dialogs, nullptr);
    // The answer has to be queued before the picker runs, because the picker asks for it at once.
    dialogs.enqueue({ok, path, 0});
    const ChosenFile chosen = image ? PickImageFile(cmdImg) : PickLinkFile(cmdImg);
    QCOMPARE(chosen.FullPath, path);
    QCOMPARE(chosen.NameOnly, name);
    QCOMPARE(dialogs.calls().size(), 1);
    QCOMPARE(dialogs.calls().first().kind, ScriptedDialogs::Kind::Open);
}

void TestFileChoosers::imageChooserSetsItsOwnSettings()
{
    ScriptedDialogs dialogs;
    CommonDialog cmdImg(dialogs, nullptr);
    // A leftover from earlier use; the image chooser has to clear it before the dialog is shown.
    cmdImg.settings().fileName = QStringLiteral("C:/old/page.html");
    dialogs.enqueueCancel();
    PickImageFile(cmdImg);
    // Taken from the recorded call, so these are the settings at the moment of showing and not
    // those left afterwards.
    const CommonDialogSettings shown = dialogs.calls().first().settings;
    QCOMPARE(shown.title, QStringLiteral("Get Image"));
    QCOMPARE(shown.filter, QStringLiteral("Web Pictures (*.gif;*.jpg)|*.gif;*.jpg"));
    QVERIFY(shown.fileName.isEmpty());
}

void TestFileChoosers::movieChooserClearsTheName()
{
    ScriptedDialogs dialogs;
    CommonDialog cmdImg(dialogs, nullptr);
    cmdImg.settings().fileName = QStringLiteral("C:/old/clip.avi");
    // This one only prepares the dialog: no answer is queued, and the settings are read straight
    // from the CommonDialog.
    PrepareMovieDialog(cmdImg);
    QCOMPARE(cmdImg.settings().title, QStringLiteral("Choose movie"));
    QCOMPARE(cmdImg.settings().filter, QStringLiteral("Files AVI (*.avi)|*.avi"));
    QVERIFY(cmdImg.settings().fileName.isEmpty());
}

void TestFileChoosers::linkChooserOffersThePreviousChoice()
{
    ScriptedDialogs dialogs;
    CommonDialog cmdImg(dialogs, nullptr);
    dialogs.enqueue({true, QStringLiteral("C:/pics/sky.gif"), 0});
    dialogs.enqueueCancel();
    PickImageFile(cmdImg);
    PickLinkFile(cmdImg);
    // Call 0 was the image chooser, call 1 the link chooser. The path chosen in the first is still
    // the offered file name, while title and filter have been replaced.
    const CommonDialogSettings shown = dialogs.calls().at(1).settings;
    QCOMPARE(shown.fileName, QStringLiteral("C:/pics/sky.gif"));
    QCOMPARE(shown.title, QStringLiteral("Choose file to link"));
    QCOMPARE(shown.filter, QStringLiteral("Web Pages (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml|"
                                          "Images (*.gif;*.jpg)|*.gif;*.jpg|All files (*.*)|*.*"));
}

void TestFileChoosers::linkChooserCancelAfterAChoiceGivesNothing()
{
    ScriptedDialogs dialogs;
    CommonDialog cmdImg(dialogs, nullptr);
    dialogs.enqueue({true, QStringLiteral("C:/site/a.html"), 0});
    dialogs.enqueue({false, QString(), 0});
    QCOMPARE(PickLinkFile(cmdImg).NameOnly, QStringLiteral("a.html"));
    // The dialog remembers the first choice, as the test above shows, so the picker has to go by
    // the cancelled answer and not by the name still held; otherwise "C:/site/a.html" would come
    // back.
    const ChosenFile second = PickLinkFile(cmdImg);
    QVERIFY(second.FullPath.isEmpty());
    QVERIFY(second.NameOnly.isEmpty());
}

QTEST_MAIN(TestFileChoosers)
#include "tst_file_choosers.moc"
