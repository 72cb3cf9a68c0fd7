/*
 * Tests the picture preview window, alone on a WizardBench and opened from the toolbar of a real
 * main window. Before every test, init() writes a new folder of pictures, other files and
 * sub-folders; tests that need files move the window there with changeFolder(), click an entry in
 * File1 and then look at the labels, or at the page after OK. The window is not modal and is
 * destroyed some time after it closes, so tests that wait for its end hold it in a QPointer and
 * poll with QTRY_VERIFY.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "picture_fixtures.h"
#include "editor/edit_control.h"
#include "wizard_bench.h"
#include "wizards/media/image_preview_window.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

class TestImagePreviewWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensInThePagesFolderElseHome_data();
    void opensInThePagesFolderElseHome();
    void theButtonOpensInTheActivePagesFolder();
    void listsThePictureFilesOfAFolder();
    void walksIntoASubFolder();
    void enterInTheTreeWalksInWithoutPressingOk();
    void clickingAFileShowsIt();
    void aFileThatCannotBeShownSaysSoAndGoesOn();
    void anUnreadableFolderKeepsTheLists();
    void choosingADriveShowsItsFolder();
    void helpFollowsThePointer_data();
    void helpFollowsThePointer();
    void okInsertsTheNameIntoThePageActiveThen();
    void okWithNothingClickedReplacesTheSelectionWithNothing();
    void annullaAndTheCloseBoxInsertNothing_data();
    void annullaAndTheCloseBoxInsertNothing();
    void escapeClosesAndInsertsNothing();
    void okWithNoPageOpenJustCloses();
    void theButtonOpensOneWindowBesideThePages();

private:
    QStringList fileNames(ImagePreviewWindow &window);
    void clickFile(ImagePreviewWindow &window, const QString &name);
    // Replaced by init() for each test, which also deletes the previous folder, so no test sees
    // files changed by another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Brings a page to the front through the MDI area that holds its frame. A failed check here
// returns from this helper only, so callers should confirm the active page themselves.
void activate(DocumentWindow *page)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(page->parentWidget());
    QVERIFY(frame);
    frame->mdiArea()->setActiveSubWindow(frame);
}

// Returns with the window still open, as it is not modal. The result is null if none was opened,
// and callers check it before use.
ImagePreviewWindow *openPreview(MainWindowFixture &f)
{
    f.trigger(QStringLiteral("Toolbar2.immagine"));
    return f.window->findChild<ImagePreviewWindow *>();
}

} // namespace

// Runs before each test function and each data row. The files are chosen to probe the list:
// extensions in capitals, a file with a picture's name but no picture in it, and two kinds that
// must not be listed.
void TestImagePreviewWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir dir(m_dir->path());
    QVERIFY(writeBytes(dir.filePath("logo.gif"), makeGif(QSize(60, 30))));
    QVERIFY(writeBytes(dir.filePath("Banner.JPG"), makePicture("jpg", QSize(80, 20))));
    QVERIFY(writeBytes(dir.filePath("icon.png"), makePicture("png", QSize(16, 16))));
    QVERIFY(writeBytes(dir.filePath("photo.jpeg"), makePicture("jpg", QSize(30, 30))));
    // Just the six-byte signature, without any image data. It is listed for its extension but
    // cannot be shown.
    QVERIFY(writeBytes(dir.filePath("broken.gif"), QByteArray("GIF89a")));
    QVERIFY(writeBytes(dir.filePath("page.html"), QByteArray("<HTML>")));
    QVERIFY(writeBytes(dir.filePath("picture.bmp"), makePicture("bmp", QSize(4, 4))));
    QVERIFY(dir.mkdir("foto"));
    QVERIFY(dir.mkdir("Album"));
    QVERIFY(writeBytes(dir.filePath("foto/mare.jpg"), makePicture("jpg", QSize(50, 40))));
}

QStringList TestImagePreviewWindow::fileNames(ImagePreviewWindow &window)
{
    auto *list = control<QListWidget>(window, "File1");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

void TestImagePreviewWindow::clickFile(ImagePreviewWindow &window, const QString &name)
{
    auto *list = control<QListWidget>(window, "File1");
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // visualItemRect() is relative to the visible part of the list, so the item is scrolled into
    // view before its centre is clicked.
    list->scrollToItem(found.first());
    // The click goes to the viewport, since that is the widget which receives mouse events in a Qt
    // item view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void TestImagePreviewWindow::opensInThePagesFolderElseHome_data()
{
    QTest::addColumn<QString>("startFolder");  // under the fixture's folder; "-" for none
    QTest::addColumn<QString>("opened");       // the same; "~" for the home folder
    QTest::newRow("the page's folder") << "foto" << "foto";
    QTest::newRow("no page, or an untitled one") << "-" << "~";
    QTest::newRow("a folder gone since") << "gone" << "~";
    // The path exists, yet it is no folder, so existence alone must not be enough to start there.
    QTest::newRow("a file, not a folder") << "logo.gif" << "~";
}

void TestImagePreviewWindow::opensInThePagesFolderElseHome()
{
    QFETCH(QString, startFolder);
    QFETCH(QString, opened);
    const QDir dir(m_dir->path());
    WizardBench bench;
    // "-" becomes a null string, while "gone" becomes a full path to something that does not
    // exist; both must lead to the home folder.
    ImagePreviewWindow window(bench.workspace, startFolder == "-" ? QString() : dir.filePath(startFolder));
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Anteprima immagine"));
    const QString expected = QDir::cleanPath(opened == "~" ? QDir::homePath() : dir.filePath(opened));
    QCOMPARE(window.folder(), expected);
    auto *drives = control<QComboBox>(window, "Drive1");
    // At least the root and one further entry. The root comes first, and the entry selected must
    // lead to the folder shown.
    QVERIFY(drives->count() >= 2);
    QCOMPARE(drives->itemData(0).toString(), QDir::rootPath());
    QVERIFY(expected.startsWith(drives->currentData().toString()));
    // An item displays only a short name and keeps its full path under UserRole, so that is what
    // identifies it.
    QCOMPARE(control<QTreeWidget>(window, "Dir1")->currentItem()->data(0, Qt::UserRole).toString(), expected);
    QCOMPARE(control<QLabel>(window, "Label2")->text(), QString());
    QVERIFY(control<QLabel>(window, "Open")->pixmap().isNull());
    // isHidden() rather than !isVisible(): this window has not been shown, so every child would
    // count as not visible, whereas isHidden() reports the label's own state.
    QVERIFY(control<QLabel>(window, "Label1")->isHidden());
}

void TestImagePreviewWindow::theButtonOpensInTheActivePagesFolder()
{
    MainWindowFixture f;
    QVERIFY(f.writeFile("pagina.html", "<P>x</P>"));
    f.start().run("mnuFile(1)");
    QVERIFY(f.openThroughDialog(f.path("pagina.html")));
    ImagePreviewWindow *preview = openPreview(f);
    QVERIFY(preview);
    QCOMPARE(preview->folder(), QDir::cleanPath(f.dir.path()));
    preview->close();
    // The old window lives on for a moment after close(). Opening again at once could find it
    // instead of a new one.
    QTRY_VERIFY(!f.window->findChild<ImagePreviewWindow *>());
    f.window->run("mnuFile(1)");  // untitled: the home folder
    preview = openPreview(f);
    QVERIFY(preview);
    QCOMPARE(preview->folder(), QDir::cleanPath(QDir::homePath()));
}

void TestImagePreviewWindow::listsThePictureFilesOfAFolder()
{
    WizardBench bench;
    ImagePreviewWindow window(bench.workspace, m_dir->path());
    QVERIFY(window.changeFolder(m_dir->path()));
    // Five of the seven files remain. "Banner.JPG" shows that the case of the extension does not
    // matter; page.html and picture.bmp are left out.
    QCOMPARE(fileNames(window), (QStringList{"Banner.JPG", "broken.gif", "icon.png", "logo.gif", "photo.jpeg"}));
    // The tree shows the open folders down to this one, then its sub-folders.
    QTreeWidgetItem *current = control<QTreeWidget>(window, "Dir1")->currentItem();
    QCOMPARE(current->data(0, Qt::UserRole).toString(), QDir::cleanPath(m_dir->path()));
    QCOMPARE(current->childCount(), 2);
    QCOMPARE(current->child(0)->text(0), QStringLiteral("Album"));
    QCOMPARE(current->child(1)->text(0), QStringLiteral("foto"));
    // The tree is rooted at the entry selected in Drive1, so the two controls must name the same
    // path.
    QTreeWidgetItem *top = control<QTreeWidget>(window, "Dir1")->topLevelItem(0);
    QCOMPARE(top->data(0, Qt::UserRole).toString(), control<QComboBox>(window, "Drive1")->currentData().toString());
}

void TestImagePreviewWindow::walksIntoASubFolder()
{
    WizardBench bench;
    ImagePreviewWindow window(bench.workspace, m_dir->path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.changeFolder(m_dir->path()));
    auto *tree = control<QTreeWidget>(window, "Dir1");
    // Sub-folders are in order of name, so child 0 is Album and child 1 is foto.
    QTreeWidgetItem *foto = tree->currentItem()->child(1);
    tree->scrollToItem(foto);
    const QPoint at = tree->visualItemRect(foto).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(window.folder(), QDir::cleanPath(m_dir->path()));  // one click only selects
    // The double click on the same spot is what opens the folder.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);  // QTest leaves the button down
    QCOMPARE(window.folder(), QDir::cleanPath(m_dir->filePath("foto")));
    // mare.jpg exists only in the sub-folder, so the list really was read anew.
    QCOMPARE(fileNames(window), QStringList{"mare.jpg"});
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("foto"));
    QCOMPARE(tree->currentItem()->childCount(), 0);
}

void TestImagePreviewWindow::enterInTheTreeWalksInWithoutPressingOk()
{
    MainWindowFixture f;
    f.start().run("mnuFile(1)");
    EditControl &page = f.active()->editor();
    page.replaceSelection(QStringLiteral("abc"));
    QPointer<ImagePreviewWindow> preview = openPreview(f);
    QVERIFY(preview);
    QVERIFY(preview->changeFolder(m_dir->path()));
    auto *tree = control<QTreeWidget>(*preview, "Dir1");
    tree->setFocus();
    // Selecting by code does not open the folder either; that is left to the key press below.
    tree->setCurrentItem(tree->currentItem()->child(0));  // Album
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(preview);
    // This is the check that would reveal a stray press of OK. No file was clicked and nothing is
    // selected, so OK would insert an empty name and leave "abc" as it was, but it would close the
    // window.
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->folder(), QDir::cleanPath(m_dir->filePath("Album")));
    QCOMPARE(page.text(), QStringLiteral("abc"));
}

void TestImagePreviewWindow::clickingAFileShowsIt()
{
    WizardBench bench;
    ImagePreviewWindow window(bench.workspace, m_dir->path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The added slash checks that the folder is tidied up: the full path in Label1 must have a
    // single slash before the file name.
    QVERIFY(window.changeFolder(m_dir->path() + "/"));
    clickFile(window, "logo.gif");
    QCOMPARE(control<QLabel>(window, "Label2")->text(), QStringLiteral("logo.gif"));
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QDir::cleanPath(m_dir->path()) + "/logo.gif");
    // The picture is shown at its own size, the 60 by 30 written by init().
    QCOMPARE(control<QLabel>(window, "Open")->pixmap().size(), QSize(60, 30));
    clickFile(window, "Banner.JPG");
    QCOMPARE(control<QLabel>(window, "Label2")->text(), QStringLiteral("Banner.JPG"));
    QCOMPARE(control<QLabel>(window, "Open")->pixmap().size(), QSize(80, 20));
    QVERIFY(bench.messages.calls().isEmpty());
}

void TestImagePreviewWindow::aFileThatCannotBeShownSaysSoAndGoesOn()
{
    WizardBench bench;
    ImagePreviewWindow window(bench.workspace, m_dir->path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.changeFolder(m_dir->path()));
    // A good picture comes first, so that there is something that could wrongly remain on show
    // when the next one fails.
    clickFile(window, "logo.gif");
    clickFile(window, "broken.gif");
    QCOMPARE(bench.messages.calls().size(), 1);
    QCOMPARE(bench.messages.calls().first().text, QStringLiteral("Attenzione, formato immagine non valido"));
    // The name still follows the click although the picture failed, and the window stays usable,
    // as the next click shows.
    QCOMPARE(control<QLabel>(window, "Label2")->text(), QStringLiteral("broken.gif"));
    QVERIFY(control<QLabel>(window, "Open")->pixmap().isNull());  // not the previous file's picture
    clickFile(window, "icon.png");
    QCOMPARE(control<QLabel>(window, "Open")->pixmap().size(), QSize(16, 16));
}

void TestImagePreviewWindow::anUnreadableFolderKeepsTheLists()
{
    WizardBench bench;
    ImagePreviewWindow window(bench.workspace, m_dir->path());
    window.show();
    QVERIFY(window.changeFolder(m_dir->path()));
    auto *tree = control<QTreeWidget>(window, "Dir1");
    QTreeWidgetItem *album = tree->currentItem()->child(0);
    QVERIFY(QDir(m_dir->path()).rmdir("Album"));  // gone after it was listed
    // The signal is sent by hand, carrying an item whose folder has just been removed; the tree
    // does not know that yet.
    emit tree->itemActivated(album, 0);
    QCOMPARE(bench.messages.calls().size(), 1);
    // Copied, because further messages are recorded later in this test.
    const ScriptedMessages::Call message = bench.messages.calls().first();
    QCOMPARE(message.text, QStringLiteral("Impossibile leggere dalla periferica specificata"));
    QCOMPARE(message.title, QStringLiteral("Attenzione!"));
    QCOMPARE(message.icon, MessageIcon::Critical);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    // Folder, files and tree must all stay as they were: five files and two sub-folders, with the
    // removed Album still listed.
    QCOMPARE(window.folder(), QDir::cleanPath(m_dir->path()));
    QCOMPARE(fileNames(window).size(), 5);
    QCOMPARE(tree->currentItem()->childCount(), 2);
    // changeFolder() reports failure through its result as well as by a message, which brings the
    // count to two.
    QVERIFY(!window.changeFolder(m_dir->filePath("logo.gif")));  // a file is no folder either
    QCOMPARE(bench.messages.calls().size(), 2);
    QCOMPARE(window.folder(), QDir::cleanPath(m_dir->path()));
}

void TestImagePreviewWindow::choosingADriveShowsItsFolder()
{
    WizardBench bench;
    ImagePreviewWindow window(bench.workspace, m_dir->path());
    auto *drives = control<QComboBox>(window, "Drive1");
    // Looked up by path and not by position, as the number of entries depends on the machine. The
    // home folder is expected to be one of them.
    const int home = drives->findData(QDir::cleanPath(QDir::homePath()));
    QVERIFY(home >= 0);
    drives->setCurrentIndex(home);
    // Qt emits activated() only for a choice made by the user, so setCurrentIndex() alone would
    // not trigger the change of folder.
    emit drives->activated(home);
    QCOMPARE(window.folder(), QDir::cleanPath(QDir::homePath()));
    QTreeWidget *tree = control<QTreeWidget>(window, "Dir1");
    QCOMPARE(tree->topLevelItemCount(), 1);
    // As the root of the tree, the folder is shown with its whole path and not just its last part.
    QCOMPARE(tree->topLevelItem(0)->text(0), QDir::cleanPath(QDir::homePath()));
    QVERIFY(bench.messages.calls().isEmpty());
}

void TestImagePreviewWindow::helpFollowsThePointer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("help");
    QTest::newRow("File1") << "File1" << "Clicca sul file per vederne l'anteprima a destra";
    QTest::newRow("Dir1") << "Dir1" << "Seleziona la directory che contiene l'immagine da visualizzare";
    QTest::newRow("Open") << "Open" << "Anteprima dell'immagine";
    QTest::newRow("Command2") << "Command2" << "Inserisci il nome del file in pagina";
}

void TestImagePreviewWindow::helpFollowsThePointer()
{
    QFETCH(QString, control);
    QFETCH(QString, help);
    WizardBench bench;
    ImagePreviewWindow window(bench.workspace, m_dir->path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The fetched variable is named control and hides the helper template of that name, so the
    // widget is looked up with findChild().
    QWidget *w = window.findChild<QWidget *>(control);
    QVERIFY(w);
    QTest::mouseMove(w, w->rect().center());
    QCOMPARE(bench.help(), help);
    // A spot near the window's corner, outside the controls, so the text has to disappear.
    QTest::mouseMove(&window, QPoint(1, 1));
    QCOMPARE(bench.help(), QString());
    // The pointer returns to the control and stays there while the window closes. No move away
    // clears the text this time, so closing has to do it.
    QTest::mouseMove(w, w->rect().center());
    window.close();
    QCOMPARE(bench.help(), QString());
}

void TestImagePreviewWindow::okInsertsTheNameIntoThePageActiveThen()
{
    MainWindowFixture f;
    MainWindow &w = f.start();
    w.run("mnuFile(1)");
    DocumentWindow *first = f.active();
    first->editor().replaceSelection(QStringLiteral("<P></P>"));
    // "<P>" is three characters long, so the caret stands between the two tags.
    first->editor().setSelection(3, 0);
    w.run("mnuFile(1)");
    DocumentWindow *second = f.active();
    QVERIFY(first != second);
    second->editor().replaceSelection(QStringLiteral("second"));

    // Opened while the second page is active. If the window remembered that page, the name would
    // end up there instead of in the first.
    QPointer<ImagePreviewWindow> preview = openPreview(f);
    QVERIFY(preview);
    QVERIFY(!preview->isModal());
    QVERIFY(preview->changeFolder(m_dir->path()));
    clickFile(*preview, "logo.gif");
    activate(first);  // the user goes back to the first page while the window stays open
    QCOMPARE(f.active(), first);
    control<QPushButton>(*preview, "Command2")->click();
    QCOMPARE(first->editor().text(), QStringLiteral("<P>logo.gif</P>"));
    QCOMPARE(second->editor().text(), QStringLiteral("second"));
    // The window is destroyed through the event loop, so the test has to keep it running until the
    // QPointer becomes null.
    QTRY_VERIFY(!preview);  // closed and gone
}

void TestImagePreviewWindow::okWithNothingClickedReplacesTheSelectionWithNothing()
{
    MainWindowFixture f;
    f.start().run("mnuFile(1)");
    EditControl &page = f.active()->editor();
    page.replaceSelection(QStringLiteral("abc"));
    // Selects the "b" in "abc". An empty name takes its place, which leaves "ac".
    page.setSelection(1, 1);
    ImagePreviewWindow *preview = openPreview(f);
    QVERIFY(preview);
    control<QPushButton>(*preview, "Command2")->click();
    QCOMPARE(page.text(), QStringLiteral("ac"));
}

void TestImagePreviewWindow::annullaAndTheCloseBoxInsertNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Annulla") << false;
    QTest::newRow("close box") << true;
}

void TestImagePreviewWindow::annullaAndTheCloseBoxInsertNothing()
{
    QFETCH(bool, closeBox);
    MainWindowFixture f;
    f.start().run("mnuFile(1)");
    EditControl &page = f.active()->editor();
    page.replaceSelection(QStringLiteral("abc"));
    page.setSelection(1, 1);
    QPointer<ImagePreviewWindow> preview = openPreview(f);
    QVERIFY(preview);
    QVERIFY(preview->changeFolder(m_dir->path()));
    // A file is chosen first, so there is a name that could be inserted by mistake.
    clickFile(*preview, "logo.gif");
    if (closeBox)
        preview->close();
    else
        control<QPushButton>(*preview, "Command1")->click();
    QCOMPARE(page.text(), QStringLiteral("abc"));
    // The selection has to survive too: replacing "b" with the same text would leave the page
    // equal but drop the selection.
    QCOMPARE(page.selLength(), 1);
    QTRY_VERIFY(!preview);
    // The next opening starts afresh.
    preview = openPreview(f);
    QVERIFY(preview);
    QCOMPARE(control<QLabel>(*preview, "Label2")->text(), QString());
    // The page is untitled, so a new window starts at home again and does not remember the folder
    // visited by the previous one.
    QCOMPARE(preview->folder(), QDir::cleanPath(QDir::homePath()));
}

void TestImagePreviewWindow::escapeClosesAndInsertsNothing()
{
    MainWindowFixture f;
    f.start().run("mnuFile(1)");
    EditControl &page = f.active()->editor();
    page.replaceSelection(QStringLiteral("abc"));
    QPointer<ImagePreviewWindow> preview = openPreview(f);
    QVERIFY(preview);
    QVERIFY(preview->changeFolder(m_dir->path()));
    clickFile(*preview, "logo.gif");
    // Sent to the list, where the focus would be after a click; the key has to get from there to
    // the window.
    QTest::keyClick(control<QListWidget>(*preview, "File1"), Qt::Key_Escape);
    QCOMPARE(page.text(), QStringLiteral("abc"));
    // Gone, not merely hidden: the button must open a visible window again.
    QTRY_VERIFY(!preview);
    QVERIFY(openPreview(f)->isVisible());
}

void TestImagePreviewWindow::okWithNoPageOpenJustCloses()
{
    MainWindowFixture f;
    f.start().run("mnuFile(1)");
    QPointer<ImagePreviewWindow> preview = openPreview(f);
    QVERIFY(preview);
    QVERIFY(preview->changeFolder(m_dir->path()));
    clickFile(*preview, "logo.gif");
    // The last page goes while the preview is open, so the window must cope with having no page by
    // the time OK is pressed.
    QVERIFY(f.window->documents().closeActive());
    QCOMPARE(f.documentCount(), 0);
    control<QPushButton>(*preview, "Command2")->click();
    QTRY_VERIFY(!preview);
    // Nor may OK open a new page just to have somewhere to put the name.
    QCOMPARE(f.documentCount(), 0);
}

void TestImagePreviewWindow::theButtonOpensOneWindowBesideThePages()
{
    MainWindowFixture f;
    f.start().run("mnuFile(1)");
    ImagePreviewWindow *preview = openPreview(f);
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A second press of the button must lead to the same window. As findChild() stops at the first
    // match, the count in the next line is needed to rule out a second one.
    QCOMPARE(openPreview(f), preview);
    QCOMPARE(f.window->findChildren<ImagePreviewWindow *>().size(), 1);
    // The page can still be edited while the window is open.
    f.active()->editor().replaceSelection(QStringLiteral("typed"));
    QCOMPARE(f.active()->editor().text(), QStringLiteral("typed"));
}

// Creates the QApplication that the windows and the event loop need.
QTEST_MAIN(TestImagePreviewWindow)
#include "tst_image_preview_window.moc"
