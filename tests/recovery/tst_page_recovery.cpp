/*
 * Follows unsaved pages from one run of the program to the next. Most tests start recovery_child,
 * let it type and keep its pages, kill it, then start a main window in this process on the same
 * recovery folder and answer the offer it makes. The offer comes up from the event loop after
 * start(), so a test sets its answer after starting and then waits with a QTRY macro. Others drive
 * this window's own RecoveryKeeper and read the files it writes. The fixture's folder is shared by
 * the child and the window, and is new for each test.
 */
#include "documents/document_page.h"
#include "documents/page.h"
#include "recovery/page_recovery.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_store.h"
#include "documents/opening_saving.h"
#include "system/file_names.h"
#include "app/status_panels.h"
#include "workspace/remembered_pages.h"
#include "main_window_fixture.h"
#include "modal.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// The accented letter and the euro sign have different bytes in UTF-8 and in an 8-bit page, so a
// page brought back in the wrong encoding shows up when its bytes are compared.
const QString kUtf8Typed = QStringLiteral("Scritto è € ");
const QString kEightBitTyped = QStringLiteral("Vecchia è € ");
const QString kUntitledTyped = QStringLiteral("<P>Nuova è € </P>");

// A run of the program (recovery_child) that types into its pages and keeps them.
class ChildRun {
public:
    // Starts the child at once. The texts in `typed` go with `pages` by position: the first
    // becomes ZELTO_TYPED_1, which the child types into its first page.
    ChildRun(const QString &recoveryFolder, const QString &workFolder, const QStringList &pages,
             const QStringList &typed)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (int k = 0; k < typed.size(); ++k)
            environment.insert(QStringLiteral("ZELTO_TYPED_%1").arg(k + 1), typed.at(k));
        m_process.setProcessEnvironment(environment);
        // Only the error channel is passed on to the test's own; standard output stays readable
        // here, as waitUntilKept() needs it.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(RECOVERY_CHILD), QStringList{recoveryFolder, workFolder} + pages);
    }
    // A failed check returns from the test early, and the child never ends by itself, so it is
    // killed here too.
    ~ChildRun() { kill(); }

    // Waits until the typed pages are kept on disk.
    bool waitUntilKept()
    {
        // The wait gives up when a minute passes with no output or when the child has ended. The
        // first line must be the word itself; anything else printed before it counts as failure.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return false;
        }
        return m_process.readLine() == "kept\n";
    }
    // Ends the run the hard way: no destructor, no clean-up.
    void kill()
    {
        // This guard matters: a process that is not running has the id 0, and signalling 0 would
        // kill the test's whole process group, the test included.
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGKILL);
        // Returns once the process is really gone, so that a window started next does not find the
        // run still alive.
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

QByteArray utf8(const QString &text) { return text.toUtf8(); }

// Finds a page by its exact caption, which for a page with a file is the full path. An untitled
// page's caption has more after its name, so tests find those by elimination. Gives null when no
// page matches.
DocumentWindow *pageCaptioned(MainWindow &window, const QString &caption)
{
    for (DocumentWindow *page : window.documents().openWindows()) {
        if (page->caption() == caption)
            return page;
    }
    return nullptr;
}

// The menu's commands work on the active page, so a test calls this before it triggers one for a
// particular page. The page's parent must be its MDI frame; the cast is not checked.
void activate(DocumentWindow &page)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(page.parentWidget());
    frame->mdiArea()->setActiveSubWindow(frame);
}

// Once the offer shows: notes the pages it names, chooses for each as `reopen` says (by name;
// reopen when not named) and presses `button`.
void answerOffer(const QString &button, const QHash<QString, bool> &reopen, QStringList *offered)
{
    // The handler has its own copies of `button` and `reopen`, but writes through `offered`, so
    // the caller's list must live until the dialog has been answered. Names are appended: a list
    // used for a second offer must be cleared first.
    whenModal(
        [button, reopen, offered](QDialog &dialog) {
            // Rows are numbered from 1 with no count to ask for; the first number without a label
            // ends the list.
            for (int row = 1;; ++row) {
                auto *name = dialog.findChild<QLabel *>(QStringLiteral("lblPagina(%1)").arg(row));
                if (!name)
                    break;
                offered->append(name->text());
                // Choices go by name, so rows with the same name get the same answer: two untitled
                // pages are both reopened or both discarded.
                const QString option = reopen.value(name->text(), true) ? QStringLiteral("optRiapri(%1)")
                                                                          : QStringLiteral("optScarta(%1)");
                control<QAbstractButton>(dialog, qPrintable(option.arg(row)))->click();
            }
            control<QAbstractButton>(dialog, qPrintable(button))->click();
        },
        QStringLiteral("frmRecupero"));
}

// The recovery files under `folder`, any run's.
QStringList recoveryFilesIn(const QString &folder)
{
    // Each run keeps its files in a folder of its own below the root, hence the search through
    // subfolders.
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.zrec")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace

class TestPageRecovery : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new fixture for every test, so that no page, setting or recovery file of one test is
        // offered in the next. The recovery options must be in place before the test calls
        // start().
        m_fixture = std::make_unique<MainWindowFixture>();
        m_root = m_fixture->path(QStringLiteral("state/recovery"));
        m_fixture->recovery = {m_root, 10};
    }
    // Runs after a failed test as well, so a window never outlives its test.
    void cleanup() { m_fixture.reset(); }

    // The whole path in one test: three kinds of page are typed into, the run is killed, and each
    // page must come back with its exact bytes, its encoding and its changed state. Then the new
    // run must have taken over the files, and saving one page must remove only that page's copy.
    void killedRunsPagesComeBackExactly()
    {
        MainWindowFixture &f = *m_fixture;
        const QByteArray utf8Page = MainWindowFixture::fixture(QStringLiteral("page-it.html"));
        const QByteArray eightBitPage = MainWindowFixture::fixture(QStringLiteral("all-bytes.html"));
        QVERIFY(f.writeFile(QStringLiteral("utf8.html"), utf8Page));
        QVERIFY(f.writeFile(QStringLiteral("old.html"), eightBitPage));
        ChildRun child(m_root, f.dir.path(),
                       {f.path(QStringLiteral("utf8.html")), f.path(QStringLiteral("old.html")), QStringLiteral("new")},
                       {kUtf8Typed, kEightBitTyped, kUntitledTyped});
        // Killing the child before this returns could leave some pages without a recovery file.
        QVERIFY(child.waitUntilKept());
        child.kill();

        MainWindow &window = f.start();
        QStringList offered;
        answerOffer(QStringLiteral("cmdOK"), {}, &offered);
        QTRY_COMPARE(window.documents().openWindows().size(), 3);
        // The order of the offer is not part of the check. Sorted, the paths come first, since a
        // slash sorts before the S of the untitled page.
        offered.sort();
        QCOMPARE(offered, (QStringList{f.path(QStringLiteral("old.html")), f.path(QStringLiteral("utf8.html")),
                                       QStringLiteral("Senza titolo")}));

        DocumentWindow *utf8Window = pageCaptioned(window, f.path(QStringLiteral("utf8.html")));
        DocumentWindow *eightBitWindow = pageCaptioned(window, f.path(QStringLiteral("old.html")));
        QVERIFY(utf8Window && eightBitWindow);
        // With the two file pages taken out, what remains must be the untitled one, whose caption
        // is not known in full.
        QList<DocumentWindow *> untitled = window.documents().openWindows();
        untitled.removeAll(utf8Window);
        untitled.removeAll(eightBitWindow);
        QCOMPARE(untitled.size(), 1);
        QVERIFY(untitled.at(0)->caption().startsWith(QStringLiteral("Senza titolo [")));

        QCOMPARE(pageFileBytes(utf8Window->page()), utf8(kUtf8Typed) + utf8Page);
        // In this page the accented letter is the single byte E8 and the euro sign 80; in UTF-8
        // they would take two and three bytes. The fixture's own bytes must follow unaltered.
        QCOMPARE(pageFileBytes(eightBitWindow->page()), QByteArray("Vecchia \xE8 \x80 ") + eightBitPage);
        QVERIFY(!eightBitWindow->page().format().utf8);
        QCOMPARE(pageFileBytes(untitled.at(0)->page()), utf8(kUntitledTyped));
        // Reopened pages still count as changed, since their text is not in their files yet.
        for (DocumentWindow *page : window.documents().openWindows())
            QCOMPARE(f.modified(page), qint16(1));

        // The dead run's files are this run's now, and its folder is gone.
        RecoveryStore &store = *window.recovery().store();
        // Exactly one folder may remain, this run's; the killed run's must have been removed once
        // its pages were taken.
        QCOMPARE(QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(store.folder()).fileName()});
        // Noted before saving and checked to exist, so that its absence further down proves a
        // deletion.
        const QString keptFile = store.pageFile(eightBitWindow->slot());
        QVERIFY(QFileInfo::exists(keptFile));

        // "&Salva" writes the page where it belongs, and its recovery file goes.
        activate(*eightBitWindow);
        f.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(f.readFile(QStringLiteral("old.html")), QByteArray("Vecchia \xE8 \x80 ") + eightBitPage);
        QCOMPARE(f.modified(eightBitWindow), qint16(0));
        // The recovery file goes in the background; without this wait the next check could look
        // too early.
        window.recovery().keeper()->waitForWrites();
        QVERIFY(!QFileInfo::exists(keptFile));
        // The page that was not saved must keep its copy.
        QVERIFY(QFileInfo::exists(store.pageFile(utf8Window->slot())));
    }

    // Its file open already (named on the command line), a page comes back untitled beside it.
    void pageWhoseFileIsOpenComesBackUntitled()
    {
        MainWindowFixture &f = *m_fixture;
        QVERIFY(f.writeFile(QStringLiteral("a.html"), "<P>a</P>"));
        ChildRun child(m_root, f.dir.path(), {f.path(QStringLiteral("a.html"))}, {kUtf8Typed});
        QVERIFY(child.waitUntilKept());
        child.kill();

        MainWindow &window = f.start(MainWindow::StartPage::NamedPages);
        // Opened before the event loop has run, so the file already has a window when the offer is
        // answered.
        openNamedDocuments(window.workspace(), {NamedFile{f.path(QStringLiteral("a.html")), true}});
        QStringList offered;
        answerOffer(QStringLiteral("cmdOK"), {}, &offered);
        QTRY_COMPARE(window.documents().openWindows().size(), 2);
        DocumentWindow *open = pageCaptioned(window, f.path(QStringLiteral("a.html")));
        QVERIFY(open);
        // The window opened from disk stays as it was; the edits go to the other page, not into
        // this one.
        QCOMPARE(f.modified(open), qint16(0));
        QList<DocumentWindow *> others = window.documents().openWindows();
        others.removeAll(open);
        QVERIFY(others.at(0)->caption().startsWith(QStringLiteral("Senza titolo [")));
        QCOMPARE(pageFileBytes(others.at(0)->page()), utf8(kUtf8Typed) + "<P>a</P>");
        // Bringing the edits back must not write to the file itself.
        QCOMPARE(f.readFile(QStringLiteral("a.html")), QByteArray("<P>a</P>"));
    }

    // Reopened at start from the last quit's pages and still unchanged, a page's window takes
    // its left-over page: one window of the file, with the page's edits.
    void reopenedPageTakesItsLeftOverPage()
    {
        MainWindowFixture &f = *m_fixture;
        QVERIFY(f.writeFile(QStringLiteral("a.html"), "<P>a</P>"));
        QVERIFY(f.writeFile(QStringLiteral("b.html"), "<P>b</P>"));
        ChildRun child(m_root, f.dir.path(), {f.path(QStringLiteral("a.html"))}, {kUtf8Typed});
        QVERIFY(child.waitUntilKept());
        child.kill();
        // Both the preference and the list of pages have to be stored before start(), which opens
        // the remembered pages.
        f.settings.write("Preferenze", "RiapriPagine", "1");
        storeRememberedPages(f.settings, {{{f.path(QStringLiteral("a.html")), 3, 0}, {f.path(QStringLiteral("b.html")), 0, 0}}, 0});

        MainWindow &window = f.start();
        QStringList offered;
        answerOffer(QStringLiteral("cmdOK"), {}, &offered);
        // No waiting here: the remembered pages are open when start() returns, and the edits
        // arrive only after the offer is answered.
        DocumentWindow *a = pageCaptioned(window, f.path(QStringLiteral("a.html")));
        QVERIFY(a);
        QTRY_COMPARE(f.modified(a), qint16(1));
        QCOMPARE(offered, QStringList{f.path(QStringLiteral("a.html"))});
        // Two windows, not three: the left-over page went into the window already open on a.html
        // instead of a new one.
        QCOMPARE(window.documents().openWindows().size(), 2);
        QCOMPARE(pageFileBytes(a->page()), utf8(kUtf8Typed) + "<P>a</P>");
        // b.html had no left-over copy, so it must stay unchanged.
        QCOMPARE(f.modified(pageCaptioned(window, f.path(QStringLiteral("b.html")))), qint16(0));
        QCOMPARE(f.readFile(QStringLiteral("a.html")), QByteArray("<P>a</P>"));
        // Its recovery file is this run's now.
        QVERIFY(QFileInfo::exists(window.recovery().store()->pageFile(a->slot())));
    }

    // Starts twice on the same left-over pages: putting the offer off must open and delete nothing
    // and let it come again, while discarding must delete both the files and the dead run's
    // folder.
    void laterKeepsEverythingAndDiscardDeletes()
    {
        MainWindowFixture &f = *m_fixture;
        ChildRun child(m_root, f.dir.path(), {QStringLiteral("new"), QStringLiteral("new")},
                       {QStringLiteral("uno"), QStringLiteral("due")});
        QVERIFY(child.waitUntilKept());
        child.kill();
        const QStringList left = recoveryFilesIn(m_root);
        QCOMPARE(left.size(), 2);

        QStringList offered;
        MainWindow &first = f.start();
        answerOffer(QStringLiteral("cmdPiuTardi"), {}, &offered);
        QTRY_COMPARE(offered.size(), 2);
        QCOMPARE(first.documents().openWindows().size(), 0);
        for (const QString &file : left)
            QVERIFY(QFileInfo::exists(file));

        // answerOffer() appends, so without this the second offer would be counted on top of the
        // first and the wait for 2 would end at once.
        offered.clear();
        f.restart();
        // One entry is enough for both pages, as both go by this name.
        answerOffer(QStringLiteral("cmdOK"), {{QStringLiteral("Senza titolo"), false}}, &offered);
        QTRY_COMPARE(offered.size(), 2);
        QCOMPARE(f.window->documents().openWindows().size(), 0);
        QCOMPARE(recoveryFilesIn(m_root), QStringList());
        QCOMPARE(QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(f.window->recovery().store()->folder()).fileName()});
    }

    // A copy that is not whole is shown so that it does not stay unseen for good, but it can
    // only be given up; "OK" deletes it and opens nothing.
    void aDamagedCopyIsOfferedOnlyToBeGivenUp()
    {
        MainWindowFixture &f = *m_fixture;
        // A dead run made by hand: a folder with a page file in it and no process behind it.
        const QString run = m_root + QStringLiteral("/run-1-dead");
        QVERIFY(QDir().mkpath(run));
        const QString junk = run + QStringLiteral("/page-1.zrec");
        // The first line is right but the fields are missing, so parseRecoveryFile() refuses it.
        QVERIFY(f.writeFile(QStringLiteral("state/recovery/run-1-dead/page-1.zrec"), "ZELTO-RECOVERY 1\ncut off"));
        // Both flags start at the opposite of what is expected, so the test cannot pass if the
        // handler never ran.
        bool reopenShown = true;
        bool discardChosen = false;
        QString detail;
        QString title;
        MainWindow &window = f.start();
        whenModal(
            [&](QDialog &dialog) {
                title = dialog.windowTitle();
                // isHidden() tells whether this button itself was hidden, whatever the state of
                // the widgets around it.
                reopenShown = !control<QAbstractButton>(dialog, "optRiapri(1)")->isHidden();
                discardChosen = control<QAbstractButton>(dialog, "optScarta(1)")->isChecked();
                for (const QLabel *label : dialog.findChildren<QLabel *>())
                    detail += label->text() + '\n';
                control<QAbstractButton>(dialog, "cmdOK")->click();
            },
            QStringLiteral("frmRecupero"));
        // The wait runs the event loop in which the dialog comes up and is answered, so the values
        // noted by the handler can be read only after it.
        QTRY_VERIFY(!QFileInfo::exists(junk));
        QVERIFY(!reopenShown);
        QVERIFY(discardChosen);
        QVERIFY2(detail.contains(QStringLiteral("Copia danneggiata")), qPrintable(detail));
        // One page is spoken of in the singular.
        QCOMPARE(title, QStringLiteral("Pagina non salvata"));
        QVERIFY2(detail.contains(QStringLiteral("e questa pagina non era salvata. Scegli se riaprirla o scartarla:")),
                 qPrintable(detail));
        QVERIFY2(detail.contains(QStringLiteral("la pagina resta da parte ed è offerta di nuovo")), qPrintable(detail));
        QCOMPARE(window.documents().openWindows().size(), 0);
        // With its only page given up, the run's folder goes as well.
        QVERIFY(!QFileInfo::exists(run));
    }

    void twoRunningProgramsKeepTheirOwnPages()
    {
        MainWindowFixture &f = *m_fixture;
        ChildRun first(m_root, f.dir.path(), {QStringLiteral("new")}, {QStringLiteral("primo")});
        ChildRun second(m_root, f.dir.path(), {QStringLiteral("new")}, {QStringLiteral("secondo")});
        QVERIFY(first.waitUntilKept());
        QVERIFY(second.waitUntilKept());

        // Both still run: a third program offers neither.
        MainWindow &third = f.start();
        // Gives the offer its chance to come up; without this, finding no dialog would prove
        // nothing.
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        // Asks the store directly too: files of two runs lie in the folder, but both runs are
        // alive, so none may be claimed.
        QVERIFY(third.recovery().store()->claimLeftOvers().isEmpty());
        third.recovery().store()->releaseLeftOvers();

        // Only now does the first run's page become a left-over; the second's must stay out of the
        // offer.
        first.kill();
        QStringList offered;
        f.restart();
        answerOffer(QStringLiteral("cmdOK"), {}, &offered);
        QTRY_COMPARE(f.window->documents().openWindows().size(), 1);
        QCOMPARE(pageFileBytes(f.active()->page()), QByteArray("primo"));
        QCOMPARE(recoveryFilesIn(m_root).size(), 2);  // the second program's and the reopened page's
    }

    void savingOrClosingRemovesThePagesFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved") << "save";
        QTest::newRow("closed with No") << "close";
    }
    void savingOrClosingRemovesThePagesFile()
    {
        QFETCH(QString, how);
        MainWindowFixture &f = *m_fixture;
        QVERIFY(f.writeFile(QStringLiteral("p.html"), "<P>\r\n"));
        f.start();
        RecoveryKeeper &keeper = *f.window->recovery().keeper();
        // The spy has to exist before the typing, or the first signal could be missed.
        QSignalSpy kept(&keeper, &RecoveryKeeper::pageKept);
        DocumentWindow *page = f.openThroughDialog(f.path(QStringLiteral("p.html")));
        QVERIFY(page);
        const QString file = f.window->recovery().store()->pageFile(page->slot());
        QTest::qWait(50);
        QVERIFY(!QFileInfo::exists(file));  // an opened page is not copied until it changes

        QTest::keyClicks(page->editor().focusProxy(), QStringLiteral("ab"));
        // One copy holds both letters; the keys do not each make their own.
        QTRY_COMPARE(kept.size(), 1);
        const auto record = parseRecoveryFile(f.readFile(file));
        QVERIFY(record);
        QCOMPARE(record->fileBytes, QByteArray("ab<P>\r\n"));
        QCOMPARE(record->pagePath, f.path(QStringLiteral("p.html")));

        if (how == QLatin1String("save")) {
            f.trigger(QStringLiteral("mnuFile(3)"));
        } else {
            // Closing a changed page asks whether to save, so the scripted answer must be waiting
            // before close() is called.
            f.messages.enqueue(MessageAnswer::No);
            QVERIFY(f.window->documents().close(*page));
        }
        keeper.waitForWrites();
        QVERIFY(!QFileInfo::exists(file));
        // Saving writes the typed letters; answering No leaves the file as it was. The recovery
        // file goes either way.
        QCOMPARE(f.readFile(QStringLiteral("p.html")), QByteArray(how == QLatin1String("save") ? "ab<P>\r\n" : "<P>\r\n"));
    }

    // A large page is copied a slice at a time; typing in between spoils that copy, and the
    // file written afterwards holds what was typed.
    void typingDuringACopyIsKeptToo()
    {
        MainWindowFixture &f = *m_fixture;
        MainWindow &window = f.start();
        RecoveryKeeper &keeper = *window.recovery().keeper();
        QSignalSpy kept(&keeper, &RecoveryKeeper::pageKept);
        window.run("mnuFile(1)");
        EditControl &editor = f.active()->editor();
        editor.replaceSelection(QStringLiteral("<P>riga</P>\r\n").repeated(300000));  // 4.2 MB
        // Starts the copy now, so that the typing that follows falls while it is under way.
        keeper.keepWaitingPages();
        editor.setSelection(0, 0);
        // Typed at the very start of the page: a file put together from slices of the earlier text
        // would lack this letter.
        QTest::keyClicks(editor.focusProxy(), QStringLiteral("Z"));
        QTRY_COMPARE(kept.size(), 1);
        keeper.waitForWrites();
        const auto record = parseRecoveryFile(f.readFile(window.recovery().store()->pageFile(f.active()->slot())));
        QVERIFY(record);
        QCOMPARE(record->fileBytes, pageFileBytes(f.active()->page()));
        QVERIFY(record->fileBytes.startsWith("Z<P>riga</P>"));
        // Leaves time for a late signal from the spoiled copy; one page kept must be reported
        // once.
        QTest::qWait(50);
        QCOMPARE(kept.size(), 1);
    }

    void anUnwritableStateFolderNeverStopsEditing()
    {
        MainWindowFixture &f = *m_fixture;
        // A plain file in the folder's place stops state/recovery from being made even for a user
        // whom folder permissions would not hold back.
        QVERIFY(f.writeFile(QStringLiteral("state"), "a file where the folder should be"));
        MainWindow &window = f.start();
        RecoveryKeeper &keeper = *window.recovery().keeper();
        QSignalSpy failed(&keeper, &RecoveryKeeper::keepingFailed);
        window.run("mnuFile(1)");
        EditControl &editor = f.active()->editor();
        QTest::keyClicks(editor.focusProxy(), QStringLiteral("uno"));
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(window.statusPanels().notice().startsWith(QStringLiteral("Copia di recupero non riuscita: ")));
        QVERIFY2(window.statusPanels().notice().contains(f.path(QStringLiteral("state"))), qPrintable(window.statusPanels().notice()));

        QTest::keyClicks(editor.focusProxy(), QStringLiteral(" due"));
        // Forces a second attempt, which fails like the first but must not be reported again.
        keeper.keepWaitingPages();
        keeper.waitForWrites();
        QTest::qWait(30);
        QCOMPARE(failed.size(), 1);  // told once
        QCOMPARE(editor.text(), QStringLiteral("uno due"));

        // Once the folder can be made, the next change is kept, in a folder under this run's lock.
        QSignalSpy worksAgain(&keeper, &RecoveryKeeper::keepingWorksAgain);
        QSignalSpy kept(&keeper, &RecoveryKeeper::pageKept);
        // Takes the obstacle away while the program runs; keeping must resume with the next
        // change, without a restart.
        QVERIFY(QFile::remove(f.path(QStringLiteral("state"))));
        QTest::keyClicks(editor.focusProxy(), QStringLiteral(" tre"));
        QTRY_COMPARE(kept.size(), 1);
        QCOMPARE(worksAgain.size(), 1);
        QCOMPARE(window.statusPanels().notice(), QString());
        RecoveryStore &store = *window.recovery().store();
        QVERIFY(store.isOpen());
        const auto record = parseRecoveryFile(f.readFile(store.pageFile(f.active()->slot())));
        QVERIFY(record);
        // The file holds the whole text, with what was typed while nothing could be kept.
        QCOMPARE(record->fileBytes, QByteArray("uno due tre"));
        // A second store on the same root stands in for another program: it must find this run's
        // folder locked and claim nothing, though the folder was made late.
        RecoveryStore other(m_root);
        QVERIFY(other.open().ok);
        QVERIFY(other.claimLeftOvers().isEmpty());
    }

private:
    // Made in init() and destroyed in cleanup(); the window and the temporary files go with it.
    std::unique_ptr<MainWindowFixture> m_fixture;
    QString m_root;
};

// The tests need a full QApplication, as they show real windows and dialogs.
QTEST_MAIN(TestPageRecovery)
#include "tst_page_recovery.moc"
