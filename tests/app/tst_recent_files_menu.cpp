/*
 * Checks the list of recently opened files from both sides: the menu entries the user sees and the
 * numbered keys in the settings store. Files are opened through a scripted file dialog or by
 * triggering an entry, and the helpers then read menu and store back as lists that can be
 * compared. Each case creates its own fixture, and those that need an existing list write it to
 * the settings before start, because the menu is filled from them when the window starts. The last
 * cases choose entries that cannot be opened and check the message, the windows left over and the
 * entry itself.
 */
#include "app/recent_files_menu.h"
#include "documents/page.h"

#include "main_window_fixture.h"
#include "system/app_identity.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

const QString kSection = QStringLiteral("Files Recenti");

// Index 0 is the separator above the list, and 1 to 4 are the files, newest first.
QAction *entry(MainWindow &main, int i)
{
    return main.commands().action(QStringLiteral("mnuRecentFile(%1)").arg(i));
}

void openThroughDialog(MainWindowFixture &fx, const QString &path)
{
    // The answer must be queued before the command runs, because the dialog asks for it while the
    // command is still working.
    fx.dialogs.enqueueFile(path);
    fx.trigger(QStringLiteral("mnuFile(2)"));
}

// The captions of the visible entries 1 to 4.
QStringList shownEntries(MainWindow &main)
{
    // Hidden entries are skipped, so the result can have fewer than four items and does not tell
    // which slot an item came from. Cases that care about a slot ask entry() directly.
    QStringList shown;
    for (int i = 1; i <= 4; ++i) {
        if (entry(main, i)->isVisible())
            shown.append(entry(main, i)->text());
    }
    return shown;
}

// Gives four strings in any case, with an empty one where a key is not set, so the expected lists
// spell out the empty slots.
QStringList storedEntries(const SettingsStore &store)
{
    QStringList stored;
    for (int i = 1; i <= 4; ++i)
        stored.append(store.read(kSection, QStringLiteral("RecentFile%1").arg(i)));
    return stored;
}

} // namespace

class TestRecentFilesMenu : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreShowsNothing()
    {
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        for (int i = 0; i <= 4; ++i)
            QVERIFY(!entry(main, i)->isVisible());
        // The hidden entry keeps its placeholder caption, so visibility and not the text tells
        // whether a slot is in use.
        QCOMPARE(entry(main, 1)->text(), QStringLiteral("RecentFile1"));
    }

    void storedListIsShownAtStart()
    {
        MainWindowFixture fx;
        fx.settings.write(kSection, "RecentFile1", "/x/one.html");
        fx.settings.write(kSection, "RecentFile2", "/x/two.html");
        MainWindow &main = fx.start();
        QVERIFY(entry(main, 0)->isVisible());
        QVERIFY(entry(main, 0)->isSeparator());
        QCOMPARE(shownEntries(main), QStringList({"/x/one.html", "/x/two.html"}));
    }

    // The first slot decides for the whole list: while it is empty, a path in the second is not
    // shown, and neither is the separator.
    void listWithoutAFirstEntryIsNotShown()
    {
        MainWindowFixture fx;
        fx.settings.write(kSection, "RecentFile2", "/x/two.html");
        MainWindow &main = fx.start();
        QVERIFY(!entry(main, 0)->isVisible());
        QVERIFY(shownEntries(main).isEmpty());
    }

    void newestFourStayMostRecentFirst()
    {
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        QStringList paths;
        // Five files for four slots. Each one goes in at the top, so after e.html the first,
        // a.html, has dropped off the end.
        for (const char *name : {"a.html", "b.html", "c.html", "d.html", "e.html"}) {
            QVERIFY(fx.writeFile(name, name));
            paths.append(fx.path(name));
            openThroughDialog(fx, paths.constLast());
        }
        const QStringList expected = {paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(shownEntries(main), expected);
        QCOMPARE(storedEntries(fx.settings), expected);
        QVERIFY(entry(main, 0)->isVisible());

        // A file already listed keeps its place.
        openThroughDialog(fx, paths[1]);
        QCOMPARE(shownEntries(main), expected);
        QCOMPARE(storedEntries(fx.settings), expected);

        // Letter case counts: the same name in other letters is a new entry.
        QVERIFY(fx.writeFile("B.html", "B"));
        openThroughDialog(fx, fx.path("B.html"));
        // The new entry pushes the others down by one, and b.html, last until now, falls out.
        const QStringList withCase = {fx.path("B.html"), paths[4], paths[3], paths[2]};
        QCOMPARE(shownEntries(main), withCase);
        QCOMPARE(storedEntries(fx.settings), withCase);

        // The next run shows the same list.
        MainWindow &next = fx.restart();
        QCOMPARE(shownEntries(next), withCase);
    }

    // An "&" in a path shows as itself in the menu, and the entry still opens that very file.
    void ampersandInAPathIsShownAndOpened()
    {
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        QVERIFY(fx.writeFile("a&b.html", "<P>&amp;</P>"));
        const QString path = fx.path("a&b.html");
        openThroughDialog(fx, path);
        // The second opening must find the path already listed. The caption has its "&" doubled,
        // so comparing against the caption instead of the plain path would add the file again.
        openThroughDialog(fx, path);
        QCOMPARE(storedEntries(fx.settings), QStringList({path, "", "", ""}));
        // Qt takes a single "&" in a menu text as the mark of a shortcut letter and shows "&&" as
        // one. The store keeps the path as it is.
        QCOMPARE(entry(main, 1)->text(), QString(path).replace("&", "&&"));
        entry(main, 1)->trigger();
        QCOMPARE(fx.active()->caption(), path);
        QCOMPARE(fx.active()->editor().text(), QString("<P>&amp;</P>"));
    }

    void shortListGrowsOneKeyAtATime()
    {
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        QVERIFY(fx.writeFile("a.html", "a"));
        QVERIFY(fx.writeFile("b.html", "b"));
        openThroughDialog(fx, fx.path("a.html"));
        openThroughDialog(fx, fx.path("b.html"));
        QCOMPARE(storedEntries(fx.settings), QStringList({fx.path("b.html"), fx.path("a.html"), "", ""}));
        QCOMPARE(shownEntries(main), QStringList({fx.path("b.html"), fx.path("a.html")}));
        QVERIFY(!fx.settings.read(kSection, "RecentFile2").isEmpty());
        QVERIFY(!entry(main, 3)->isVisible());
    }

    void choosingAnEntryOpensItWithoutReordering()
    {
        MainWindowFixture fx;
        QVERIFY(fx.writeFile("a.html", "<P>a</P>\n"));
        // The byte 0xE8 would begin a longer sequence in UTF-8, but a line break follows it. The
        // text is therefore not valid UTF-8, and the page must be kept in a single-byte form.
        QVERIFY(fx.writeFile("b.html", "b\xE8\r\n"));
        fx.settings.write(kSection, "RecentFile1", fx.path("a.html"));
        fx.settings.write(kSection, "RecentFile2", fx.path("b.html"));
        MainWindow &main = fx.start();

        entry(main, 2)->trigger();
        DocumentWindow *window = fx.active();
        QVERIFY(window);
        QCOMPARE(window->caption(), fx.path("b.html"));
        // Compares bytes instead of text, so a changed encoding or line break would be noticed.
        QCOMPARE(window->editor().pageBytes(), QByteArray("b\xE8\r\n"));
        QVERIFY(!window->page().format().utf8);
        QCOMPARE(fx.modified(window), qint16(0));
        QCOMPARE(fx.window->documents().table().DocStates.at(window->slot()).Closed, qint16(0));
        // The second entry was chosen and still comes second: opening from the list does not move
        // it up, in the store or in the menu.
        QCOMPARE(storedEntries(fx.settings), QStringList({fx.path("a.html"), fx.path("b.html"), "", ""}));
        QCOMPARE(shownEntries(main), QStringList({fx.path("a.html"), fx.path("b.html")}));

        // Opened from the list, the page keeps its bytes when saved.
        entry(main, 1)->trigger();
        QVERIFY(fx.active()->page().format().lineBreak == LineBreak::Lf);
        // The file now differs on disk from what was opened, so saving has to ask first. The Yes
        // is queued before the save command for that reason.
        QVERIFY(fx.writeFile("a.html", "changed outside"));
        fx.messages.enqueue(MessageAnswer::Yes);  // overwrite what the other program wrote
        fx.trigger(QStringLiteral("mnuFile(3)"));
        // The original bytes are back with their single line feed, so saving did not turn it into
        // the two-character break of the other page.
        QCOMPARE(fx.readFile("a.html"), QByteArray("<P>a</P>\n"));
        QCOMPARE(fx.messages.calls().size(), 1);
    }

    // A file that cannot be read is reported and leaves no new window; the entry stays.
    void unreadableEntryLeavesNoWindow_data()
    {
        QTest::addColumn<QString>("path"); // relative names are made absolute in the fixture
        QTest::addColumn<QString>("message"); // "": the failure's description and number
        QTest::newRow("deleted file") << "deleted.html" << "I can'topen this file.";
        QTest::newRow("a folder") << "folder" << "I can'topen this file.";
#ifdef Q_OS_LINUX
        // Opens for reading, then fails at the first read, even for root.
        QTest::newRow("read error") << "/proc/self/mem" << "";
#endif
    }

    void unreadableEntryLeavesNoWindow()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        MainWindowFixture fx;
        QVERIFY(QDir(fx.dir.path()).mkdir("folder"));
        // The table is built without a fixture, so its relative names get the test folder only
        // here. A path starting with "/" is used as it stands.
        if (!path.startsWith(QLatin1Char('/')))
            path = fx.path(path);
        fx.settings.write(kSection, "RecentFile1", path);
        MainWindow &main = fx.start();
        // An empty page is opened first, so the checks can tell a leftover window from the page
        // that must survive the failure.
        fx.trigger(QStringLiteral("mnuFile(1)"));
        DocumentWindow *before = fx.active();

        entry(main, 1)->trigger();
        // A window dropped with deleteLater goes only when its deferred delete event is handled.
        // Sending these events now, for all objects, lets the counts below see the final state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(fx.messages.calls().size(), 1);
        const ScriptedMessages::Call &shown = fx.messages.calls().constFirst();
        // The text of a system failure varies, so only its form is checked: a description followed
        // by a number in brackets, such as "text (5)".
        if (message.isEmpty())
            QVERIFY2(QRegularExpression(QStringLiteral("^.+ \\(\\d+\\)$")).match(shown.text).hasMatch(),
                     qPrintable(shown.text));
        else
            QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, kApplicationTitle);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.icon, MessageIcon::None);
        QCOMPARE(fx.documentCount(), 1);
        QCOMPARE(fx.window->documents().openWindows(), QList<DocumentWindow *>({before}));
        // The failed path stays in the list and in the menu, so the user can try again once the
        // file is back.
        QCOMPARE(entry(main, 1)->text(), path);
        QVERIFY(entry(main, 1)->isVisible());
    }

    // An entry that names a pipe or an endless device is refused at once with a message naming
    // it; no window is left and the program does not wait or fill its memory.
    void specialEntryIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("path"); // empty: a named pipe in the test folder
        QTest::newRow("named pipe") << "";
        QTest::newRow("/dev/zero") << "/dev/zero";
    }

    void specialEntryIsRefusedAtOnce()
    {
        QFETCH(QString, path);
        MainWindowFixture fx;
        if (path.isEmpty()) {
            path = fx.path("pipe.html");
            // Opening a pipe for reading normally waits until some program opens it for writing.
            // None does so here, so a plain open would hang the test.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        fx.settings.write(kSection, "RecentFile1", path);
        MainWindow &main = fx.start();
        // The command runs to its end inside this call, so merely getting past this line shows
        // that the program did not wait on the pipe or read without end.
        entry(main, 1)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fx.messages.calls().size(), 1);
        const ScriptedMessages::Call &shown = fx.messages.calls().constFirst();
        QVERIFY2(shown.text.contains(path), qPrintable(shown.text));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        // No page was opened beforehand in this case, so any window still counted would come from
        // the refused entry.
        QCOMPARE(fx.documentCount(), 0);
        QVERIFY(entry(main, 1)->isVisible());
    }
};

QTEST_MAIN(TestRecentFilesMenu)
#include "tst_recent_files_menu.moc"
