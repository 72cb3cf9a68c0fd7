/*
 * Drives the preview command through the main window and checks its three effects: the "$temp.htm"
 * file beside the page, the target handed to the shell, and the message shown to the user. The
 * tests work on real files in the fixture's folder, while the shell and the message boxes are
 * scripted and keep a record of their calls. A typical test writes a page, opens it through the
 * dialog, triggers the preview and then reads those records. Further tests follow the preview file
 * until its page closes or the program quits, and check when it may be deleted.
 */
#include "documents/open_with_association.h"
#include "documents/page.h"

#include "main_window_fixture.h"
#include "system/app_identity.h"

#include <QtTest>

namespace {

// These three texts are compared whole with what the message box received, so a changed wording or
// punctuation mark in the program has to be repeated here.
const QString kUntitled = QStringLiteral("Devi salvare la pagina con un altro nome prima di eseguire l'anteprima");
const QString kNoAssociation = QStringLiteral("Errore: non trovata nessuna associazione valida");
const QString kNotFound = QStringLiteral("Errore: non trovato il file da aprire");

// Goes through the toolbar action's name instead of calling the preview code, so the action's
// wiring is tested too. The outcome is read afterwards from fx.messages and fx.shell.
void preview(MainWindowFixture &fx) { fx.trigger(QStringLiteral("tlbforms.anteprima")); }

// Closes the page and waits until its window is gone.
bool closePage(MainWindowFixture &fx, DocumentWindow *window)
{
    // The guarded pointer turns null when the window is destroyed, so it can be tested after the
    // raw pointer has stopped being valid.
    QPointer<DocumentWindow> page(window);
    if (!fx.window->documents().close(*window))
        return false;
    // The wait runs the event loop, which lets a deletion that was put off until later take place.
    // Checking for the preview file straight after the close could come too early.
    return QTest::qWaitFor([&] { return page.isNull(); });
}

// Truncating keeps the same file under the same name and changes just its content. That sets this
// case apart from a file put in the place of another.
bool rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void untitledPageIsRefused()
    {
        MainWindowFixture fx;
        fx.start();
        fx.trigger(QStringLiteral("mnuFile(1)"));
        fx.active()->editor().replaceSelection("<P>x</P>");
        // The listing is taken before the command, so the comparison at the end shows that a
        // refused preview leaves no file behind.
        const QStringList before = QDir(fx.dir.path()).entryList(QDir::Files);

        preview(fx);
        QCOMPARE(fx.messages.calls().size(), 1);
        QCOMPARE(fx.messages.calls().constFirst().text, kUntitled);
        QCOMPARE(fx.messages.calls().constFirst().title, kApplicationTitle);
        QCOMPARE(fx.messages.calls().constFirst().buttons, MessageButtons::Ok);
        QCOMPARE(fx.messages.calls().constFirst().icon, MessageIcon::None);
        QVERIFY(fx.shell.targets().isEmpty());
        QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files), before);
    }

    // The preview file beside the page holds the page as it stands, in the page's own encoding
    // and line breaks; the page itself is left as it was.
    void previewWritesThePageBesideIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("edit");
        // The fixtures cover a byte order mark, high bytes, mixed line breaks and NUL bytes, which
        // a careless trip through text would alter.
        QTest::newRow("UTF-8 with a mark, unchanged") << "bom-utf8.html" << false;
        QTest::newRow("8-bit LF page, changed") << "high-bytes.html" << true;
        QTest::newRow("mixed line breaks, changed") << "mixed.html" << true;
        QTest::newRow("NUL bytes, unchanged") << "nul.html" << false;
    }

    void previewWritesThePageBesideIt()
    {
        QFETCH(QString, name);
        QFETCH(bool, edit);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(QDir(fx.dir.path()).mkdir("web"));
        const QByteArray original = MainWindowFixture::fixture(name);
        QVERIFY(fx.writeFile("web/" + name, original));
        DocumentWindow *window = fx.openThroughDialog(fx.path("web/" + name));
        QVERIFY(window);
        QByteArray expected = original;
        if (edit) {
            // The page has just been opened and nothing is selected, so the letter lands at the
            // start. Omega is U+03A9: the bytes CE A9 on a UTF-8 page, and the reference &#937; on
            // an 8-bit page, since 0x3A9 is 937.
            window->editor().replaceSelection(QStringLiteral("Ω"));
            expected.prepend(window->page().format().utf8 ? QByteArray("\xCE\xA9") : QByteArray("&#937;"));
        }
        // Read after the edit and before the preview, so that a preview that sets or clears the
        // modified state is noticed in either kind of row.
        const qint16 modified = fx.modified(window);

        preview(fx);
        QCOMPARE(fx.readFile("web/$temp.htm"), expected);
        QCOMPARE(fx.shell.targets(), QStringList({fx.path("web/$temp.htm")}));
        QVERIFY(fx.messages.calls().isEmpty());
        // In the edited rows the file on disk still lacks the Omega: previewing is not saving.
        QCOMPARE(fx.readFile("web/" + name), original);
        QCOMPARE(window->caption(), fx.path("web/" + name));
        QCOMPARE(fx.modified(window), modified);
    }

    void secondPageOfTheFolderOverwritesThePreview()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", "first"));
        QVERIFY(fx.writeFile("b.html", "second"));
        fx.openThroughDialog(fx.path("a.html"));
        preview(fx);
        QCOMPARE(fx.readFile("$temp.htm"), QByteArray("first"));
        DocumentWindow *b = fx.openThroughDialog(fx.path("b.html"));
        preview(fx);
        QCOMPARE(fx.readFile("$temp.htm"), QByteArray("second"));
        // Both previews of the folder share one name, so the shell receives the same path twice.
        QCOMPARE(fx.shell.targets(), QStringList({fx.path("$temp.htm"), fx.path("$temp.htm")}));
        // The file is the second page's now: closing the first one leaves it.
        QVERIFY(closePage(fx, fx.window->documents().openWindows().constFirst()));
        QCOMPARE(fx.readFile("$temp.htm"), QByteArray("second"));
        // The second page wrote the file last, so its closing is what takes the file away.
        QVERIFY(closePage(fx, b));
        QVERIFY(!QFileInfo::exists(fx.path("$temp.htm")));
    }

    // The preview file goes when its page closes or the program quits, but only while it is
    // still the file the preview wrote, holding what it wrote.
    void thePreviewFileGoesWithItsPage_data()
    {
        // "change" names what happens to the file between the preview and the end, "quit" picks
        // the way the page ends, and "removed" says whether the program deletes the file itself.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<bool>("removed");
        QTest::newRow("unchanged, page closed") << "" << false << true;
        QTest::newRow("unchanged, program quit") << "" << true << true;
        // With an equal size, a check of the length alone would take the file for the preview's
        // own.
        QTest::newRow("rewritten in place, same size") << "in place" << false << false;
        QTest::newRow("moved aside for another file of the same bytes") << "same bytes" << true << false;
        QTest::newRow("a link to a file of the same bytes") << "link" << false << false;
        QTest::newRow("removed by the user") << "removed" << true << false;
    }

    void thePreviewFileGoesWithItsPage()
    {
        QFETCH(QString, change);
        QFETCH(bool, quit);
        QFETCH(bool, removed);
        MainWindowFixture fx;
        fx.start();
        const QByteArray page = "<P>anteprima</P>";
        QVERIFY(fx.writeFile("a.html", page));
        DocumentWindow *window = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(window);
        preview(fx);
        const QString written = fx.path("$temp.htm");
        QCOMPARE(fx.readFile("$temp.htm"), page);
        QByteArray left = page;
        if (change == "in place") {
            left = "<P>anteprimA</P>";
            // Guards the row's purpose: only the case of one letter may differ, never the length.
            QCOMPARE(left.size(), page.size());
            QVERIFY(rewriteInPlace(written, left));
        } else if (change == "same bytes") {
            // The first file lives on as "kept.htm", so the new one is certainly another file,
            // although name and bytes are the same.
            QVERIFY(QFile::rename(written, fx.path("kept.htm")));
            QVERIFY(fx.writeFile("$temp.htm", page));
        } else if (change == "link") {
            QVERIFY(fx.writeFile("elsewhere.htm", page));
            QVERIFY(QFile::remove(written));
            // Reading through the link gives the very bytes the preview wrote, so content alone
            // cannot reveal the exchange.
            QVERIFY(QFile::link(fx.path("elsewhere.htm"), written));
        } else if (change == "removed") {
            QVERIFY(QFile::remove(written));
            // A folder takes the name after the user's removal, and the clean-up has to leave it
            // standing.
            QVERIFY(QDir(fx.dir.path()).mkdir("$temp.htm"));
        }

        // Resetting the fixture's pointer destroys the main window, which stands for quitting. The
        // page pointer is not used after this.
        if (quit)
            fx.window.reset();
        else
            QVERIFY(closePage(fx, window));
        if (removed) {
            QVERIFY(!QFileInfo::exists(written));
            QCOMPARE(fx.readFile("a.html"), page);
            return;
        }
        // A folder has no bytes to compare, so this row ends before the reads below.
        if (change == "removed") {
            QVERIFY(QFileInfo(written).isDir());
            return;
        }
        QCOMPARE(fx.readFile("$temp.htm"), left);
        // A link must still be a link, and a plain file must still be plain; the bytes read above
        // would be the same in both cases.
        QCOMPARE(QFileInfo(written).isSymLink(), change == "link");
        if (change == "link")
            QCOMPARE(fx.readFile("elsewhere.htm"), page);
    }

    void captionWithoutAFolderKeepsItsFirstCharacter()
    {
        // Saved as "page.html" relative to the current folder: the preview file is named by the
        // caption's first character followed by "$temp.htm".
        MainWindowFixture fx;
        fx.start();
        fx.trigger(QStringLiteral("mnuFile(1)"));
        fx.active()->editor().replaceSelection("<P>rel</P>");
        // The dialog's answer has to be queued before the menu command, because the command asks
        // for it while it runs.
        fx.dialogs.enqueueFile(QStringLiteral("page.html"));
        fx.trigger(QStringLiteral("mnuFile(4)"));
        QCOMPARE(fx.active()->caption(), QStringLiteral("page.html"));

        preview(fx);
        QCOMPARE(fx.readFile("p$temp.htm"), QByteArray("<P>rel</P>"));
        QCOMPARE(fx.shell.targets(), QStringList({"p$temp.htm"}));
    }

    void unwritablePreviewIsReported()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(QDir(fx.dir.path()).mkdir("site"));
        QVERIFY(fx.writeFile("site/a.html", "a"));
        fx.openThroughDialog(fx.path("site/a.html"));
        // The page stays open while its folder is replaced by a plain file of the same name.
        // Nothing can be created below a plain file, so the write fails whatever rights the user
        // running the test has.
        QVERIFY(QDir(fx.path("site")).removeRecursively());
        QVERIFY(fx.writeFile("site", "a file"));

        preview(fx);
        QCOMPARE(fx.messages.calls().size(), 1);
        QVERIFY(fx.messages.calls().constFirst().text.contains(fx.path("site/$temp.htm")));
        // A preview that could not be written is not handed to the shell.
        QVERIFY(fx.shell.targets().isEmpty());
    }

    // A "$temp.htm" planted as a symbolic link is replaced by the preview file; the file it
    // pointed to is left as it was.
    void previewReplacesALinkInsteadOfWritingThroughIt()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(QDir(fx.dir.path()).mkdir("shared"));
        QVERIFY(fx.writeFile("victim.html", "precious"));
        // The first argument is the existing file and the second the link made to it. Opening
        // "$temp.htm" for writing would follow the link and overwrite "victim.html".
        QVERIFY(QFile::link(fx.path("victim.html"), fx.path("shared/$temp.htm")));
        QVERIFY(fx.writeFile("shared/a.html", "page"));
        fx.openThroughDialog(fx.path("shared/a.html"));

        preview(fx);
        QVERIFY(fx.messages.calls().isEmpty());
        QCOMPARE(fx.readFile("victim.html"), QByteArray("precious"));
        QVERIFY(!QFileInfo(fx.path("shared/$temp.htm")).isSymLink());
        QCOMPARE(fx.readFile("shared/$temp.htm"), QByteArray("page"));
        QCOMPARE(fx.shell.targets(), QStringList({fx.path("shared/$temp.htm")}));
    }

    // Only "no association" and "file not found" are reported.
    void shellFailures_data()
    {
        // An empty message means that no box may appear. The results 5 and 42 therefore pass in
        // silence just as 0 does, while 31 and 2 each have a text of their own.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("opened") << 0 << "";
        QTest::newRow("no association") << 31 << kNoAssociation;
        QTest::newRow("file not found") << 2 << kNotFound;
        QTest::newRow("other failure") << 5 << "";
        QTest::newRow("success code above 32") << 42 << "";
    }

    void shellFailures()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", "a"));
        fx.openThroughDialog(fx.path("a.html"));
        // The result has to wait in the queue before the preview asks the shell to open the file.
        fx.shell.enqueue(result);
        preview(fx);
        // Holds in the failing rows too: the file was written and the shell was asked before the
        // failure was known.
        QCOMPARE(fx.shell.targets(), QStringList({fx.path("$temp.htm")}));
        if (message.isEmpty()) {
            QVERIFY(fx.messages.calls().isEmpty());
            return;
        }
        QCOMPARE(fx.messages.calls().size(), 1);
        const ScriptedMessages::Call &shown = fx.messages.calls().constFirst();
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, kApplicationTitle);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.icon, MessageIcon::None);
    }

    // The desktop shell reports a missing file as 2 without starting anything.
    void desktopShellReportsAMissingFile()
    {
        QTemporaryDir dir;
        DesktopShellService shell;
        ScriptedMessages messages;
        // The desktop's own service is used here and only the message box is scripted. The folder
        // is new and the file is never made, so no program can be started by the test.
        OpenWithAssociation(shell, messages, nullptr, dir.filePath("missing.htm"));
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().constFirst().text, kNotFound);
    }
};

// The tests open windows, so they need the full application object that this macro creates.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
