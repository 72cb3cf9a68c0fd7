/*
 * Drives the main window's open, save, save as, save all, close and exit commands from outside and
 * checks what reaches the disk. All tests but the last run on a MainWindowFixture with scripted
 * dialogs and message boxes: a test queues the answers, triggers a command by its menu or toolbar
 * name, then reads the recorded calls, the window state and the files. The answers have to be
 * queued first, because a command has shown its boxes and finished by the time trigger returns.
 * The last test runs the real Qt file dialog instead. Free functions above the class supply the
 * typing, the simulated full disk and the listing of a folder.
 */
#include "documents/opening_saving.h"
#include "documents/page.h"
#include "system/file_choosers.h"

#include "main_window_fixture.h"
#include "documents/page_file.h"
#include "system/app_identity.h"
#include "system/file_names.h"

#include <QAccessible>
#include <QDirIterator>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Description and patterns alternate, parted by "|", so this string makes two filters. It differs
// from the save filter in its first words, "HTML file" against "HTML files", and the tests compare
// both exactly.
const QString kOpenFilter = QStringLiteral("HTML file (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*");
const QString kSaveFilter = QStringLiteral("HTML files (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*");
// Title of the prompt for a changed page that closes; the other messages checked here carry
// kApplicationTitle.
const QString kCloseTitle = QStringLiteral("Attenzione, il file è cambiato!");

// Types `text` into the page as key presses; "\n" presses Enter.
void type(DocumentWindow &window, const QString &text)
{
    // Key events go to the widget that really holds the keyboard focus for the editor, not to the
    // editor itself.
    QWidget *target = window.editor().focusProxy();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            QTest::keyClick(target, Qt::Key_Return);
            continue;
        }
        // A character outside the basic plane takes two UTF-16 units, and both must travel in one
        // event. For "😀" length is 2, so the page receives one character and not two broken
        // halves.
        qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        // The text of the event carries the character; the key code is left unknown because
        // letters such as "Ω" have no need of one here.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        // Skips the second unit of a pair; the loop's own step moves past the first.
        i += length - 1;
    }
}

// Commits `text` as an input method does.
void compose(DocumentWindow &window, const QString &text)
{
    // The event has no preedit text, only a commit, so the characters arrive without any key
    // press. This reaches a different path in the editor than type() does.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(window.editor().focusProxy(), &event);
}

// Runs `action` with writes limited to a few bytes, as on a full disk; root is limited too.
template <typename Action>
bool withFullDisk(Action action)
{
#ifdef Q_OS_UNIX
    // The limit belongs to the whole process, so the action should do little more than run the
    // command under test. Files the test prepares have to be written before this call.
    rlimit saved{};
    // A false result means the action did not run; callers wrap the call in QVERIFY so that such a
    // run cannot pass unnoticed.
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return false;
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored
    // the write fails with an error instead, which is what the program has to handle.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit and keeps the hard one, since an unprivileged process could not raise
    // a hard limit again afterwards. A file may now grow to 16 bytes and no further.
    small.rlim_cur = 16;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        return false;
    action();
    // The limit is lifted before the signal gets its old handling back; in the other order a write
    // in between could end the test program.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    return true;
#else
    Q_UNUSED(action);
    return false;
#endif
}

// Lists everything below `root`, so that two calls show whether a command added or removed a file.
QStringList fileNames(const QString &root)
{
    QStringList names;
    // Hidden and System bring in dot files, pipes and dangling links, so a temporary file with an
    // unusual name is seen too.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    // The iterator promises no order, and the lists are compared element by element.
    names.sort();
    return names;
}

// Closes the sub-window around the page, which runs the page's own close handling with its prompt.
// The prompt and any save dialog are over when close() returns.
void closeFrame(DocumentWindow &window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window.parentWidget()))
        frame->close();
    // Deferred deletions normally wait for the event loop, which does not run between the steps of
    // a test. Delivering them here lets callers check at once that the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another with "_data" added fills
// the table whose rows the other runs through, so the two names must change together. The menu
// items used are mnuFile(1) for a new page, (2) open, (3) save, (4) save as, (6) save all and (8)
// exit.
class TestOpeningSaving : public QObject {
    Q_OBJECT
private slots:
    // Covers the plain case: one dialog, no message, and a page that shows the file's full path as
    // caption and counts as unmodified.
    void openShowsThePageUnmodifiedAndListsIt()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", "<P>uno</P>\r\n"));
        DocumentWindow *window = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(window);

        QCOMPARE(fx.dialogs.calls().size(), 1);
        const ScriptedDialogs::Call &call = fx.dialogs.calls().constFirst();
        QCOMPARE(call.kind, ScriptedDialogs::Kind::Open);
        QCOMPARE(call.settings.title, QStringLiteral("Open HTML File"));
        QCOMPARE(call.settings.filter, kOpenFilter);
        // The open dialog suggests no name, in contrast to save as, which suggests the page's
        // caption.
        QCOMPARE(call.settings.fileName, QString());

        QCOMPARE(window->caption(), fx.path("a.html"));
        // A screen reader calls the page by its caption.
        QCOMPARE(QAccessible::queryAccessibleInterface(window->editor().focusProxy())->text(QAccessible::Name),
                 fx.path("a.html"));
        // The editor's text keeps CR LF as two characters; nothing is normalised on loading.
        QCOMPARE(window->editor().text(), QStringLiteral("<P>uno</P>\r\n"));
        QCOMPARE(fx.modified(window), qint16(0));
        QCOMPARE(fx.settings.read("Files Recenti", "RecentFile1"), fx.path("a.html"));
        QVERIFY(fx.messages.calls().isEmpty());
    }

    // A file open already, under any name that leads to it and from wherever it is opened,
    // brings its window forward with its unsaved edits: two windows would save over each other.
    void openingAnOpenFileBringsItsWindowForward_data()
    {
        QTest::addColumn<QString>("again"); // the name the file is opened by the second time
        QTest::addColumn<QString>("route");
        QTest::newRow("same name, Apri") << "a.html" << "Apri";
        QTest::newRow("through .., recent list") << "sub/../a.html" << "recent";
        QTest::newRow("symbolic link, command line") << "link.html" << "named";
        // A hard link is a second name for the same file and resolves to no other path, so
        // comparing canonical paths cannot find it. This row needs the file's identity to be
        // compared.
        QTest::newRow("hard link, Apri") << "hard.html" << "Apri";
    }

    void openingAnOpenFileBringsItsWindowForward()
    {
        QFETCH(QString, again);
        QFETCH(QString, route);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", "<P>a</P>"));
        QVERIFY(QDir(fx.dir.path()).mkdir("sub"));
        // QFile::link makes a symbolic link on Unix; the hard link needs the system call on the
        // next line.
        QVERIFY(QFile::link(fx.path("a.html"), fx.path("link.html")));
        QCOMPARE(::link(QFile::encodeName(fx.path("a.html")).constData(), QFile::encodeName(fx.path("hard.html")).constData()), 0);
        DocumentWindow *first = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(first);
        type(*first, "x");
        // A new page takes the front, otherwise the check that the first window comes forward
        // would hold even if nothing happened.
        fx.trigger(QStringLiteral("mnuFile(1)"));
        QVERIFY(fx.active() != first);

        const QString path = fx.path(again);
        // The three routes enter the program at different places: the dialog, the recent list and
        // the names given on the command line. Each has to find the open window.
        if (route == QLatin1String("Apri"))
            fx.openThroughDialog(path);
        else if (route == QLatin1String("recent"))
            openRecentDocument(fx.window->workspace(), path);
        else
            openNamedDocuments(fx.window->workspace(), {NamedFile{path, true}});
        // The two are a.html and the new page; a third would be a second window on the same file.
        QCOMPARE(fx.documentCount(), 2);
        QCOMPARE(fx.active(), first);
        // The window keeps the name it was first opened by, even when the link or the ".." path
        // led back to it.
        QCOMPARE(first->caption(), fx.path("a.html"));
        // The caret starts at the beginning of the page, so "x" stands before the old text.
        // Reading the file again would have lost it.
        QCOMPARE(first->editor().text(), QStringLiteral("x<P>a</P>"));
        QCOMPARE(fx.modified(first), qint16(1));
        QVERIFY(fx.messages.calls().isEmpty());
    }

    // Nor can "&Salva come..." give a second window the file another one has open.
    void saveAsOntoAFileOpenElsewhereIsRefused()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", "a"));
        DocumentWindow *open = fx.openThroughDialog(fx.path("a.html"));
        fx.trigger(QStringLiteral("mnuFile(1)"));
        DocumentWindow *other = fx.active();
        type(*other, "other");
        fx.dialogs.enqueueFile(fx.path("a.html"));
        fx.trigger(QStringLiteral("mnuFile(4)"));
        QCOMPARE(fx.readFile("a.html"), QByteArray("a"));
        // The number counts the page opened before it as well, so the first untitled page is [2]
        // here. The caption also shows that the refused save did not move the page to a.html.
        QCOMPARE(other->caption(), QStringLiteral("Senza titolo [2].html"));
        QCOMPARE(fx.modified(other), qint16(1));
        // The refusal is the sole message: no overwrite prompt comes before it, although a.html
        // exists.
        QCOMPARE(fx.messages.calls().size(), 1);
        QVERIFY(fx.messages.calls().constFirst().text.contains(QStringLiteral("è aperto in un'altra finestra")));
        QVERIFY(open);
    }

    // The window keeps one dialog object with its settings, so a name left from an earlier use
    // would show up again if preparing the open dialog did not clear it.
    void openDialogStartsWithoutAFileName()
    {
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        main.commonDialog().settings().fileName = QStringLiteral("left over");
        PrepareOpenHtmlDialog(main.commonDialog());
        QCOMPARE(main.commonDialog().settings().fileName, QString());
        QCOMPARE(main.commonDialog().settings().title, QStringLiteral("Open HTML File"));
        QCOMPARE(main.commonDialog().settings().filter, kOpenFilter);
    }

    // Three ways in which opening ends without a page and without a message: no choice made, a
    // name that does not exist, and a folder.
    void openThatChangesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("name");
        QTest::newRow("dialog cancelled") << true << "";
        QTest::newRow("no such file") << false << "missing.html";
        QTest::newRow("a folder") << false << "sub";
    }

    // Compare with the tests of unreadable and special files, where a message is expected. Here
    // the command ends silently, and the recent list stays empty.
    void openThatChangesNothing()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, name);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(QDir(fx.dir.path()).mkdir("sub"));
        if (cancel)
            fx.dialogs.enqueueCancel();
        else
            fx.dialogs.enqueueFile(fx.path(name));
        fx.trigger(QStringLiteral("mnuFile(2)"));
        // The dialog was shown once and not again after the unusable choice.
        QCOMPARE(fx.dialogs.calls().size(), 1);
        QCOMPARE(fx.documentCount(), 0);
        QVERIFY(fx.messages.calls().isEmpty());
        QCOMPARE(fx.settings.read("Files Recenti", "RecentFile1"), QString());
    }

    // A file that opens but fails while being read gets a message with its path, unlike a missing
    // one. The window made for it must be gone, and the name must not enter the recent list.
    void unreadableFileClosesTheNewWindow()
    {
#ifndef Q_OS_LINUX
        QSKIP("needs a file that opens but cannot be read");
#endif
        // /proc/self/mem opens for reading but fails at its first read, even for root.
        MainWindowFixture fx;
        fx.start();
        const QString path = QStringLiteral("/proc/self/mem");
        fx.dialogs.enqueueFile(path);
        fx.trigger(QStringLiteral("mnuFile(2)"));
        QCOMPARE(fx.documentCount(), 0);
        QVERIFY(!fx.active());
        QCOMPARE(fx.messages.calls().size(), 1);
        QVERIFY(fx.messages.calls().constFirst().text.contains(path));
        QCOMPARE(fx.messages.calls().constFirst().title, kApplicationTitle);
        QCOMPARE(fx.settings.read("Files Recenti", "RecentFile1"), QString());
    }

    // Opening and saving without an edit gives the file back byte for byte; so does save as.
    void unchangedPageRoundTrips_data()
    {
        // The two flags are what the program should detect from the bytes alone: whether the page
        // is UTF-8, and whether all its line breaks are bare line feeds.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("lineFeedOnly");
        QTest::newRow("CR LF") << "crlf.html" << true << false;
        QTest::newRow("LF only") << "lf.html" << true << true;
        // A page counts as line-feed-only when LF is its one kind of break, so CR-only and mixed
        // pages have false here. Their bytes must still come back as they were.
        QTest::newRow("CR only") << "cr.html" << true << false;
        QTest::newRow("mixed line breaks") << "mixed.html" << true << false;
        QTest::newRow("bytes 0x80 to 0xFF") << "high-bytes.html" << false << true;
        QTest::newRow("NUL bytes") << "nul.html" << true << false;
        QTest::newRow("invalid UTF-8") << "invalid-utf8.html" << false << false;
        QTest::newRow("UTF-8 with a mark") << "bom-utf8.html" << true << false;
        // A UTF-8 mark does not decide the encoding by itself: if the bytes after it are not valid
        // UTF-8, the page is treated as 8-bit and the mark is kept as ordinary bytes.
        QTest::newRow("mark before 8-bit text") << "bom-high-bytes.html" << false << false;
        QTest::newRow("Italian UTF-8 page") << "page-it.html" << true << false;
        // With no bytes to judge by, a page is taken as UTF-8 with CR LF breaks, the same format a
        // new page has.
        QTest::newRow("empty") << "empty.html" << true << false;
    }

    // Takes one window through save, save as and save all, and compares the bytes after each with
    // the fixture.
    void unchangedPageRoundTrips()
    {
        QFETCH(QString, name);
        QFETCH(bool, utf8);
        QFETCH(bool, lineFeedOnly);
        const QByteArray original = MainWindowFixture::fixture(name);
        // An empty page would round trip whatever the code did, so a fixture that comes back empty
        // is accepted for empty.html alone.
        QVERIFY(!original.isEmpty() || name == QLatin1String("empty.html"));

        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile(name, original));
        DocumentWindow *window = fx.openThroughDialog(fx.path(name));
        QVERIFY(window);
        QCOMPARE(window->page().format().utf8, utf8);
        QCOMPARE(window->editor().isUtf8(), utf8);
        QCOMPARE(window->editor().isLineFeedOnly(), lineFeedOnly);

        // Written over by another program, the file is replaced once the user says so.
        QVERIFY(fx.writeFile(name, "overwritten"));
        fx.messages.enqueue(MessageAnswer::Yes);
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile(name), original);

        // copy.html does not exist yet, so no question is asked and no answer is queued. From here
        // on the page belongs to copy.html.
        fx.dialogs.enqueueFile(fx.path("copy.html"));
        fx.trigger(QStringLiteral("mnuFile(4)"));
        QCOMPARE(fx.readFile("copy.html"), original);

        QVERIFY(fx.writeFile("copy.html", "overwritten"));
        fx.messages.enqueue(MessageAnswer::Yes);
        // Save all must follow the page to its new file and notice there too that the disk has
        // changed.
        fx.trigger(QStringLiteral("mnuFile(6)"));
        QCOMPARE(fx.readFile("copy.html"), original);
        // One question for each overwritten file; the save as in between added none.
        QCOMPARE(fx.messages.calls().size(), 2);
        QCOMPARE(fx.messages.calls().constLast().text,
                 QStringLiteral("Il file ") + fx.path("copy.html") + QStringLiteral(" è cambiato su disco dopo l'apertura. Lo sovrascrivo?"));
    }

    // What the page's encoding cannot hold is written as a reference; Enter keeps the page's
    // line breaks.
    void editedPageIsWrittenInItsFormat_data()
    {
        // expectedStart holds the bytes that the typed text alone should become; the test joins
        // them to the untouched rest of the file.
        QTest::addColumn<QString>("name"); // empty: a new page
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("composed");
        QTest::addColumn<QByteArray>("expectedStart");

        // Ω is U+03A9, 937 in decimal, and has no place in the 8-bit encoding, so it becomes a
        // decimal character reference.
        QTest::newRow("8-bit page, Greek letter") << "high-bytes.html" << "Ω" << false << QByteArray("&#937;");
        QTest::newRow("8-bit page, Latin-1 letter") << "high-bytes.html" << "é" << false << QByteArray("\xE9");
        // The emoji is U+1F600, 128512 in decimal. It must give one reference for the whole
        // character, not one for each half of its surrogate pair.
        QTest::newRow("8-bit page, emoji") << "invalid-utf8.html" << "😀" << false << QByteArray("&#128512;");
        // € as byte 0x80 belongs to Windows-1252, not to Latin-1, where 0x80 is a control
        // character. The row mixes it with Ω, which needs a reference, and ß, which is 0xDF in
        // both.
        QTest::newRow("8-bit page, input method") << "invalid-utf8.html" << "€Ωß" << true
                                                  << QByteArray("\x80&#937;\xDF");
        // In an 8-bit page the mark's bytes are plain text, so the caret stands before them and
        // the reference comes first in the file.
        QTest::newRow("8-bit page with a mark, Greek letter") << "bom-high-bytes.html" << "Ω" << false
                                                              << QByteArray("&#937;");
        QTest::newRow("8-bit LF page, Enter") << "high-bytes.html" << "a\nb" << false << QByteArray("a\nb");
        QTest::newRow("UTF-8 page, Greek letter") << "crlf.html" << "Ω" << false << QByteArray("\xCE\xA9");
        QTest::newRow("UTF-8 page, input method") << "crlf.html" << "Ω" << true << QByteArray("\xCE\xA9");
        QTest::newRow("UTF-8 page with a mark") << "bom-utf8.html" << "Ω" << false << QByteArray("\xCE\xA9");
        QTest::newRow("LF page, Enter") << "lf.html" << "x\n" << false << QByteArray("x\n");
        QTest::newRow("CR LF page, Enter") << "crlf.html" << "x\n" << false << QByteArray("x\r\n");
        // Enter writes CR LF on every page that is not line-feed-only, so a CR-only page gets a CR
        // LF for the new break while its old CR breaks stay.
        QTest::newRow("CR-only page, Enter") << "cr.html" << "\n" << false << QByteArray("\r\n");
        // A new page is UTF-8 with CR LF: Ω gives CE A9, Enter gives 0D 0A and é gives C3 A9.
        QTest::newRow("new page") << "" << "Ω\né" << false << QByteArray("\xCE\xA9\r\n\xC3\xA9");
    }

    // Types or composes at the start of the page, saves, and compares the whole file, so a change
    // to the untouched part shows up as well.
    void editedPageIsWrittenInItsFormat()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, composed);
        QFETCH(QByteArray, expectedStart);

        MainWindowFixture fx;
        fx.start();
        // Stays empty for a new page, so the expected file is then just the typed text.
        QByteArray original;
        DocumentWindow *window = nullptr;
        QString target = fx.path("new.html");
        if (name.isEmpty()) {
            fx.trigger(QStringLiteral("mnuFile(1)"));
            window = fx.active();
        } else {
            original = MainWindowFixture::fixture(name);
            QVERIFY(fx.writeFile(name, original));
            window = fx.openThroughDialog(fx.path(name));
            target = fx.path(name);
        }
        QVERIFY(window);

        if (composed)
            compose(*window, typed);
        else
            type(*window, typed);
        QCOMPARE(fx.modified(window), qint16(1));

        // A new page goes through save as to get the name new.html; an opened one is saved in
        // place, with no dialog.
        if (name.isEmpty()) {
            fx.dialogs.enqueueFile(target);
            fx.trigger(QStringLiteral("mnuFile(4)"));
        } else {
            fx.trigger(QStringLiteral("mnuFile(3)"));
        }
        QCOMPARE(fx.modified(window), qint16(0));

        // The caret stood at the start of the text, after a mark if there is one.
        QByteArray expected = expectedStart + original;
        // The UTF-8 mark is three bytes long, and the typed text belongs between it and the rest.
        // The 8-bit page with a mark is left out on purpose of the rule that its mark is text.
        if (name == QLatin1String("bom-utf8.html"))
            expected = original.left(3) + expectedStart + original.mid(3);
        QCOMPARE(fx.readFile(target), expected);
    }

    // Saving a page that has no file yet shows no dialog: its caption serves as the file name,
    // taken relative to the current folder.
    void saveWritesUntitledPageIntoTheCurrentFolder()
    {
        MainWindowFixture fx;
        fx.start();
        fx.trigger(QStringLiteral("mnuFile(1)"));
        DocumentWindow *window = fx.active();
        type(*window, "ab");
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QVERIFY(fx.dialogs.calls().isEmpty());
        QCOMPARE(fx.readFile("Senza titolo [1].html"), QByteArray("ab"));
        // Captioned from then on with the file it wrote, wherever the current folder goes.
        QCOMPARE(window->caption(), fx.path("Senza titolo [1].html"));
        QCOMPARE(fx.modified(window), qint16(0));
    }

    // "&Salva" and "Salva tutto" of an untitled page whose file is already there (from an earlier
    // day) ask as "&Salva come..." does; once the page has written its file, they ask no more.
    void untitledSaveAsksBeforeReplacingAFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("save, Yes") << "mnuFile(3)" << MessageAnswer::Yes;
        QTest::newRow("save, No") << "mnuFile(3)" << MessageAnswer::No;
        QTest::newRow("save all, Yes") << "mnuFile(6)" << MessageAnswer::Yes;
        QTest::newRow("save all, No") << "mnuFile(6)" << MessageAnswer::No;
    }

    // After Yes the page owns the file, so the second save has to go through without a question.
    // After No both the file and the modified flag stay as they were.
    void untitledSaveAsksBeforeReplacingAFile()
    {
        QFETCH(QString, command);
        QFETCH(MessageAnswer, answer);
        MainWindowFixture fx;
        fx.start();
        const QString name = QStringLiteral("Senza titolo [1].html");
        // Must exist before the new page is saved; its name is the one the first untitled page
        // will use.
        QVERIFY(fx.writeFile(name, "an earlier day's page"));
        fx.trigger(QStringLiteral("mnuFile(1)"));
        DocumentWindow *window = fx.active();
        type(*window, "new");

        fx.messages.enqueue(answer);
        fx.trigger(command);
        QCOMPARE(fx.messages.calls().size(), 1);
        const ScriptedMessages::Call &asked = fx.messages.calls().constFirst();
        // The question shows the full path in the platform's notation, although the page itself is
        // still captioned with the bare name.
        QCOMPARE(asked.text, QStringLiteral("Il file ") + QDir::toNativeSeparators(fx.path(name))
                                 + QStringLiteral(" esiste. Lo sovrascrivo?"));
        QCOMPARE(asked.title, kApplicationTitle);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.icon, MessageIcon::None);
        if (answer == MessageAnswer::No) {
            QCOMPARE(fx.readFile(name), QByteArray("an earlier day's page"));
            QCOMPARE(fx.modified(window), qint16(1));
            return;
        }
        QCOMPARE(fx.readFile(name), QByteArray("new"));
        QCOMPARE(fx.modified(window), qint16(0));
        // The save leaves the caret where it was, behind "new", so the page now reads "newer ".
        type(*window, "er ");
        fx.trigger(command);
        // The count includes the first question, so 1 means the second save asked nothing.
        QCOMPARE(fx.messages.calls().size(), 1);
        QCOMPARE(fx.readFile(name), QByteArray("newer "));
    }

    // Pipes, devices and pages larger than memory allows are not opened: a message names the
    // file at once and no window is left.
    void specialAndHugeFilesAreNotOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("/dev/zero") << "zero";
        QTest::newRow("larger than memory allows") << "huge";
    }

    // The three files fail for different reasons: opening a pipe without a writer would wait for
    // ever, /dev/zero has no end, and the last is too large. The program has to find this out
    // before it reads.
    void specialAndHugeFilesAreNotOpened()
    {
        QFETCH(QString, kind);
        MainWindowFixture fx;
        fx.start();
        QString path = QStringLiteral("/dev/zero");
        if (kind == QLatin1String("fifo")) {
            path = fx.path("pipe.html");
            // Nothing ever writes to the pipe, so a program that opened it in the usual blocking
            // way would hang the test here.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == QLatin1String("huge")) {
            path = fx.path("huge.html");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte above the limit is the smallest size that must be refused.
            QVERIFY(file.resize(pageSizeLimit() + 1)); // sparse: nothing is really written
        }
        fx.dialogs.enqueueFile(path);
        fx.trigger(QStringLiteral("mnuFile(2)"));
        QCOMPARE(fx.documentCount(), 0);
        QCOMPARE(fx.messages.calls().size(), 1);
        QVERIFY2(fx.messages.calls().constFirst().text.contains(path), qPrintable(fx.messages.calls().constFirst().text));
        QCOMPARE(fx.settings.read("Files Recenti", "RecentFile1"), QString());
    }

    // After the overwrite prompt, a pipe is still never replaced by a regular file.
    void saveAsOntoAPipeLeavesIt()
    {
        MainWindowFixture fx;
        fx.start();
        const QString pipe = fx.path("pipe.html");
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        fx.trigger(QStringLiteral("mnuFile(1)"));
        DocumentWindow *window = fx.active();
        type(*window, "text");
        fx.dialogs.enqueueFile(pipe);
        // The pipe exists, so save as first asks whether to replace it; the refusal has to come
        // even after Yes.
        fx.messages.enqueue(MessageAnswer::Yes);
        fx.trigger(QStringLiteral("mnuFile(4)"));
        // The overwrite question first, then the refusal that names the pipe.
        QCOMPARE(fx.messages.calls().size(), 2);
        QVERIFY(fx.messages.calls().constLast().text.contains(pipe));
        // Existing without being a regular file shows that the pipe itself is still there and was
        // not swapped for a page.
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
        QCOMPARE(window->caption(), QStringLiteral("Senza titolo [1].html"));
        QCOMPARE(fx.modified(window), qint16(1));
    }

    // A name whose bytes are not UTF-8 arrives with U+FFFD in their place: opening says so, and
    // saving as never writes a file under the changed name.
    void nameThatIsNotTextIsRefusedWithAMessage()
    {
        MainWindowFixture fx;
        fx.start();
        // The byte 0xE9 followed by "n" is not valid UTF-8. The letter after the escape matters: a
        // hexadecimal digit there would be read as part of the escape.
        const QByteArray raw = QFile::encodeName(fx.dir.path()) + "/lat\xE9n.html";
        {
            QFile file;
            // QFile takes names as text and could not produce this one, so the file is made with
            // fopen from the raw bytes. AutoCloseHandle closes it at the end of the block, before
            // the program looks at it.
            QVERIFY(file.open(::fopen(raw.constData(), "w"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            file.write("old");
        }
        // The bad byte becomes U+FFFD, and encoding that name again does not give the raw bytes
        // back. It therefore names a different file, one that does not exist.
        const QString decoded = QFile::decodeName(raw);
        fx.dialogs.enqueueFile(decoded);
        fx.trigger(QStringLiteral("mnuFile(2)"));
        QCOMPARE(fx.documentCount(), 0);
        QCOMPARE(fx.messages.calls().size(), 1);
        QVERIFY(fx.messages.calls().constLast().text.contains(decoded));

        fx.trigger(QStringLiteral("mnuFile(1)"));
        type(*fx.active(), "new");
        fx.dialogs.enqueueFile(decoded);
        fx.trigger(QStringLiteral("mnuFile(4)"));
        QCOMPARE(fx.messages.calls().size(), 2);
        QVERIFY(fx.messages.calls().constLast().text.contains(decoded));
        QCOMPARE(fx.modified(fx.active()), qint16(1));
        // A file under the decoded name would mean that save as wrote a second file beside the one
        // the user chose.
        QVERIFY(!QFile::exists(decoded));
        QFile kept;
        // The original is opened by its raw name once more to show that its content is unchanged.
        QVERIFY(kept.open(::fopen(raw.constData(), "r"), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        kept.close();
        QCOMPARE(::unlink(raw.constData()), 0); // Qt cannot list the name, so cannot remove it
    }

    // Three pages of different format are saved by one command, each into its own file: an
    // untitled one, a line-feed-only one and an 8-bit one.
    void saveAllWritesEveryPage()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", "A\n"));
        // 0xE8 would begin a longer sequence in UTF-8, but nothing follows it, so the page is read
        // as 8-bit. That is why the Ω typed below is written as a reference.
        QVERIFY(fx.writeFile("b.html", "B\xE8"));
        fx.trigger(QStringLiteral("mnuFile(1)"));
        type(*fx.active(), "new");
        DocumentWindow *a = fx.openThroughDialog(fx.path("a.html"));
        type(*a, "\n");
        DocumentWindow *b = fx.openThroughDialog(fx.path("b.html"));
        type(*b, "Ω");
        fx.trigger(QStringLiteral("Toolbar1.Salva tutto"));

        QCOMPARE(fx.readFile("Senza titolo [1].html"), QByteArray("new"));
        // Enter on a page whose breaks are line feeds adds a single LF before the old "A".
        QCOMPARE(fx.readFile("a.html"), QByteArray("\nA\n"));
        QCOMPARE(fx.readFile("b.html"), QByteArray("&#937;B\xE8"));
        for (DocumentWindow *window : fx.window->documents().openWindows())
            QCOMPARE(fx.modified(window), qint16(0));
        QCOMPARE(fx.dialogs.calls().size(), 2); // the two opens: saving all shows no dialog
    }

    void saveAsAsksBeforeOverwriting_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Yes") << MessageAnswer::Yes;
        QTest::newRow("No") << MessageAnswer::No;
    }

    // Yes moves the window to the chosen file and clears the modified flag; No leaves both as they
    // were. The file the page came from is untouched either way.
    void saveAsAsksBeforeOverwriting()
    {
        QFETCH(MessageAnswer, answer);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("page.html", "page\r\n"));
        QVERIFY(fx.writeFile("other.html", "other"));
        DocumentWindow *window = fx.openThroughDialog(fx.path("page.html"));
        type(*window, "x");

        fx.dialogs.enqueueFile(fx.path("other.html"));
        fx.messages.enqueue(answer);
        fx.trigger(QStringLiteral("mnuFile(4)"));

        const ScriptedDialogs::Call &call = fx.dialogs.calls().constLast();
        QCOMPARE(call.kind, ScriptedDialogs::Kind::Save);
        QCOMPARE(call.settings.title, QStringLiteral("Save as..."));
        QCOMPARE(call.settings.filter, kSaveFilter);
        // The dialog starts from the page's present file.
        QCOMPARE(call.settings.fileName, fx.path("page.html"));

        QCOMPARE(fx.messages.calls().size(), 1);
        const ScriptedMessages::Call &asked = fx.messages.calls().constFirst();
        QCOMPARE(asked.text, QStringLiteral("Il file ") + fx.path("other.html") + QStringLiteral(" esiste. Lo sovrascrivo?"));
        QCOMPARE(asked.title, kApplicationTitle);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.icon, MessageIcon::None);

        if (answer == MessageAnswer::Yes) {
            // The typed "x" and the page's CR LF both arrive in the new file.
            QCOMPARE(fx.readFile("other.html"), QByteArray("xpage\r\n"));
            QCOMPARE(window->caption(), fx.path("other.html"));
            QCOMPARE(fx.modified(window), qint16(0));
        } else {
            QCOMPARE(fx.readFile("other.html"), QByteArray("other"));
            QCOMPARE(window->caption(), fx.path("page.html"));
            QCOMPARE(fx.modified(window), qint16(1));
        }
        QCOMPARE(fx.readFile("page.html"), QByteArray("page\r\n"));
        // Save as leaves the recent files alone.
        QCOMPARE(fx.settings.read("Files Recenti", "RecentFile1"), fx.path("page.html"));
        QCOMPARE(fx.settings.read("Files Recenti", "RecentFile2"), QString());
    }

    // A name that is free needs no question. The toolbar button is used here in place of the menu
    // item, so both ways into the command are covered.
    void saveAsToANewFileAsksNothing()
    {
        MainWindowFixture fx;
        fx.start();
        fx.trigger(QStringLiteral("mnuFile(1)"));
        type(*fx.active(), "z");
        fx.dialogs.enqueueFile(fx.path("fresh.html"));
        fx.trigger(QStringLiteral("Toolbar1.Salva con nome"));
        QCOMPARE(fx.dialogs.calls().constLast().settings.fileName, QStringLiteral("Senza titolo [1].html"));
        QVERIFY(fx.messages.calls().isEmpty());
        QCOMPARE(fx.readFile("fresh.html"), QByteArray("z"));
        // Not modified any more: closing asks nothing.
        closeFrame(*fx.active());
        QCOMPARE(fx.documentCount(), 0);
        QVERIFY(fx.messages.calls().isEmpty());
    }

    // Cancelling the dialog must leave the caption and the modified flag alone, so that closing
    // the page still asks about the text.
    void saveAsCancelledChangesNothing()
    {
        MainWindowFixture fx;
        fx.start();
        fx.trigger(QStringLiteral("mnuFile(1)"));
        type(*fx.active(), "z");
        fx.dialogs.enqueueCancel();
        fx.trigger(QStringLiteral("mnuFile(4)"));
        QCOMPARE(fx.active()->caption(), QStringLiteral("Senza titolo [1].html"));
        QCOMPARE(fx.modified(fx.active()), qint16(1));
        QVERIFY(fx.messages.calls().isEmpty());
    }

    // A write that fails names the file and the reason, leaves the old file whole and the
    // page modified.
    void failedWriteKeepsFileAndModified_data()
    {
        QTest::addColumn<QString>("command");
        // True limits the size of written files; false puts a plain file where a folder should be,
        // so that the path cannot be reached.
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("save, folder now a file") << "mnuFile(3)" << false;
        QTest::newRow("save, full disk") << "mnuFile(3)" << true;
        QTest::newRow("save all, folder now a file") << "mnuFile(6)" << false;
        QTest::newRow("save all, full disk") << "mnuFile(6)" << true;
        QTest::newRow("save as through a file") << "mnuFile(4)" << false;
        QTest::newRow("save as over a file, full disk") << "mnuFile(4)" << true;
    }

    // Whatever the command, the outcome must be the same: a message with the file and a reason, a
    // page still modified under its old caption, and a folder with the same entries as before.
    void failedWriteKeepsFileAndModified()
    {
        QFETCH(QString, command);
        QFETCH(bool, fullDisk);
        MainWindowFixture fx;
        fx.start();
        // 17 bytes, one more than the limit of 16. Even writing the old content back would fail on
        // the full disk, so the file has to stay intact until the new one is complete.
        const QByteArray old = "<P>old page</P>\r\n";
        QVERIFY(QDir(fx.dir.path()).mkdir("site"));
        QVERIFY(fx.writeFile("site/page.html", old));
        QVERIFY(fx.writeFile("target.html", old));
        QVERIFY(fx.writeFile("blocker", "a file"));
        DocumentWindow *window = fx.openThroughDialog(fx.path("site/page.html"));
        QVERIFY(window);
        type(*window, "a long new text that does not fit on the nearly full disk");

        // The file the message has to name: the page's own for save and save as all, the chosen
        // one for save as.
        QString named = fx.path("site/page.html");
        if (command == QLatin1String("mnuFile(4)")) {
            // "blocker" is a plain file, so a path that goes through it cannot be created by
            // anyone.
            named = fullDisk ? fx.path("target.html") : fx.path("blocker/page.html");
            fx.dialogs.enqueueFile(named);
            if (fullDisk)
                fx.messages.enqueue(MessageAnswer::Yes); // overwrite target.html
        } else if (!fullDisk) {
            // The page's folder was replaced by a file: no write can reach it, even as root.
            QVERIFY(QDir(fx.path("site")).removeRecursively());
            QVERIFY(fx.writeFile("site", "a file"));
        }

        // Taken after all preparations, so that any difference later comes from the command alone.
        const QStringList before = fileNames(fx.dir.path());
        // The limit covers the command and nothing else; the checks follow after it has been
        // lifted.
        if (fullDisk)
            QVERIFY(withFullDisk([&] { fx.trigger(command); }));
        else
            fx.trigger(command);

        // The last message is the report; save as over an existing file has asked its overwrite
        // question before it.
        const ScriptedMessages::Call &report = fx.messages.calls().constLast();
        QVERIFY2(report.text.contains(named), qPrintable(report.text));
        QVERIFY2(report.text.contains(QLatin1Char('\n')), qPrintable(report.text)); // the reason follows
        QCOMPARE(report.title, kApplicationTitle);
        QCOMPARE(report.buttons, MessageButtons::Ok);
        QCOMPARE(fx.modified(window), qint16(1));
        // A failed save as must not move the page to the file it could not write.
        QCOMPARE(window->caption(), fx.path("site/page.html"));
        QCOMPARE(fx.readFile("target.html"), old);
        // In the row where the page's folder was replaced its file no longer exists, so the old
        // content can be compared on the full disk alone.
        if (fullDisk && command != QLatin1String("mnuFile(4)"))
            QCOMPARE(fx.readFile("site/page.html"), old);
        QCOMPARE(fileNames(fx.dir.path()), before); // no temporary file left behind
    }

    // One page that cannot be written must not end the command for the rest: it is reported once
    // and stays modified, while the other is saved.
    void saveAllReportsTheFailingPageAndSavesTheOthers()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(QDir(fx.dir.path()).mkdir("site"));
        QVERIFY(fx.writeFile("site/lost.html", "lost"));
        QVERIFY(fx.writeFile("kept.html", "kept"));
        DocumentWindow *lost = fx.openThroughDialog(fx.path("site/lost.html"));
        type(*lost, "1");
        DocumentWindow *kept = fx.openThroughDialog(fx.path("kept.html"));
        type(*kept, "2");
        // Puts a file in place of the folder, so lost.html can no longer be written.
        QVERIFY(QDir(fx.path("site")).removeRecursively());
        QVERIFY(fx.writeFile("site", "a file"));

        fx.trigger(QStringLiteral("mnuFile(6)"));
        QCOMPARE(fx.messages.calls().size(), 1);
        QVERIFY(fx.messages.calls().constFirst().text.contains(fx.path("site/lost.html")));
        QCOMPARE(fx.modified(lost), qint16(1));
        QCOMPARE(fx.modified(kept), qint16(0));
        QCOMPARE(fx.readFile("kept.html"), QByteArray("2kept"));
    }

    // Writing a new file and renaming it over the link would turn the link into a regular file and
    // leave the real page old. The save has to follow the link to its target, while the caption
    // keeps the link's name.
    void savingThroughALinkKeepsTheLink()
    {
#ifndef Q_OS_UNIX
        QSKIP("symbolic links");
#endif
        MainWindowFixture fx;
        fx.start();
        QVERIFY(QDir(fx.dir.path()).mkdir("real"));
        QVERIFY(fx.writeFile("real/page.html", "page"));
        QVERIFY(QFile::link(fx.path("real/page.html"), fx.path("link.html")));
        DocumentWindow *window = fx.openThroughDialog(fx.path("link.html"));
        type(*window, "new ");
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QVERIFY(QFileInfo(fx.path("link.html")).isSymLink());
        QCOMPARE(fx.readFile("real/page.html"), QByteArray("new page"));
        QCOMPARE(window->caption(), fx.path("link.html"));
    }

    // The prompt of a changed page that closes: No discards, Yes saves, and Yes that does not
    // end in a saved page keeps the window open with its text.
    void closePrompt_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("saveAs"); // "": dialog cancelled
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("written"); // the file at saveAs afterwards
        // "<missing>" is what readFile gives for a file that is not there. In rows with an empty
        // saveAs this column is not compared.
        QTest::newRow("No") << MessageAnswer::No << "" << true << QByteArray("<missing>");
        QTest::newRow("Yes, saved") << MessageAnswer::Yes << "saved.html" << true << QByteArray("typed");
        QTest::newRow("Yes, dialog cancelled") << MessageAnswer::Yes << "" << false << QByteArray("<missing>");
        // "blocker" is a plain file, so the save after Yes fails and the page must survive.
        QTest::newRow("Yes, write fails") << MessageAnswer::Yes << "blocker/saved.html" << false
                                          << QByteArray("<missing>");
        QTest::newRow("Escape or the box's close button") << MessageAnswer::Cancel << "" << false
                                                          << QByteArray("<missing>");
    }

    // The page is untitled, so Yes leads to the save as dialog and not straight into the current
    // folder as the save command does.
    void closePrompt()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        QFETCH(QByteArray, written);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("blocker", "a file"));
        fx.trigger(QStringLiteral("mnuFile(1)"));
        // A QPointer turns null when the window is deleted, so the later check can tell a closed
        // window from one that stayed.
        QPointer<DocumentWindow> window = fx.active();
        type(*window, "typed");

        fx.messages.enqueue(answer);
        // The dialog answer is queued for Yes alone, since No and Cancel must not open a dialog.
        if (answer == MessageAnswer::Yes) {
            if (saveAs.isEmpty())
                fx.dialogs.enqueueCancel();
            else
                fx.dialogs.enqueueFile(fx.path(saveAs));
        }
        closeFrame(*window);

        // The prompt is the first message; when the write fails a report follows it.
        const ScriptedMessages::Call &asked = fx.messages.calls().constFirst();
        QCOMPARE(asked.text, QStringLiteral("Salvo i cambiamenti a Senza titolo [1].html ?"));
        QCOMPARE(asked.title, kCloseTitle);
        // With these buttons Escape and the box's close button count as Cancel, an answer distinct
        // from No, which would discard the text.
        QCOMPARE(asked.buttons, MessageButtons::YesNoEscapeCancels);
        QCOMPARE(asked.icon, MessageIcon::None);
        if (answer == MessageAnswer::Yes)
            QCOMPARE(fx.dialogs.calls().constLast().settings.fileName, QStringLiteral("Senza titolo [1].html"));
        else
            QVERIFY(fx.dialogs.calls().isEmpty());

        QCOMPARE(fx.documentCount(), closes ? 0 : 1);
        QCOMPARE(window.isNull(), closes);
        if (!closes) {
            QCOMPARE(window->editor().text(), QStringLiteral("typed"));
            QCOMPARE(fx.modified(window), qint16(1));
        }
        if (!saveAs.isEmpty())
            QCOMPARE(fx.readFile(saveAs), written);
        // The page's caption must not have been used as a file name on the way out.
        QVERIFY(!QFile::exists(fx.path("Senza titolo [1].html")));
    }

    // "&Esci" with three pages of which one is changed asks once; a Yes that is not followed by a
    // save stops the program from ending.
    void exitAsksForTheChangedPage_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("ends");
        QTest::newRow("No") << MessageAnswer::No << false << true;
        QTest::newRow("Yes, saved") << MessageAnswer::Yes << true << true;
        QTest::newRow("Yes, dialog cancelled") << MessageAnswer::Yes << false << false;
        QTest::newRow("Escape") << MessageAnswer::Cancel << false << false;
    }

    // The changed page is the second of three, and an unchanged one is in front. Exit must
    // therefore look at all pages, and must not ask about the unchanged ones.
    void exitAsksForTheChangedPage()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, saveAs);
        QFETCH(bool, ends);
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        fx.trigger(QStringLiteral("mnuFile(1)"));
        fx.trigger(QStringLiteral("mnuFile(1)"));
        QPointer<DocumentWindow> changed = fx.active();
        type(*changed, "changed");
        fx.trigger(QStringLiteral("mnuFile(1)"));

        fx.messages.enqueue(answer);
        if (saveAs)
            fx.dialogs.enqueueFile(fx.path("saved.html"));
        else if (answer == MessageAnswer::Yes)
            fx.dialogs.enqueueCancel();
        // Runs the whole exit, prompt and save dialog included, before it returns.
        fx.trigger(QStringLiteral("mnuFile(8)"));

        QCOMPARE(fx.messages.calls().size(), 1);
        QCOMPARE(fx.messages.calls().constFirst().text, QStringLiteral("Salvo i cambiamenti a Senza titolo [2].html ?"));
        // A hidden main window stands for the program having ended; after a refusal it must still
        // be shown.
        QCOMPARE(main.isVisible(), !ends);
        if (ends) {
            QCOMPARE(fx.documentCount(), 0);
        } else {
            QVERIFY(!changed.isNull());
            QCOMPARE(changed->editor().text(), QStringLiteral("changed"));
            QCOMPARE(fx.modified(changed), qint16(1));
        }
        if (saveAs)
            QCOMPARE(fx.readFile("saved.html"), QByteArray("changed"));
    }

    // Closing by the window itself follows the same rules as the exit command, here with two
    // changed pages.
    void closingTheMainWindowAsksForEachChangedPage()
    {
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        fx.trigger(QStringLiteral("mnuFile(1)"));
        type(*fx.active(), "one");
        fx.trigger(QStringLiteral("mnuFile(1)"));
        type(*fx.active(), "two");

        // The first refusal stops the closing; the second attempt saves both.
        fx.messages.enqueue(MessageAnswer::Yes);
        fx.dialogs.enqueueCancel();
        QVERIFY(!main.close());
        QVERIFY(main.isVisible());
        // Both pages are still open, including the one whose prompt had not come yet.
        QCOMPARE(fx.documentCount(), 2);

        // Forgets the first attempt, so that the count below covers the second alone.
        fx.messages.clear();
        fx.messages.enqueue(MessageAnswer::Yes);
        fx.messages.enqueue(MessageAnswer::Yes);
        fx.dialogs.enqueueFile(fx.path("p1.html"));
        fx.dialogs.enqueueFile(fx.path("p2.html"));
        QVERIFY(main.close());
        QCOMPARE(fx.messages.calls().size(), 2);
        QCOMPARE(fx.documentCount(), 0);
        QStringList saved = {QString::fromLatin1(fx.readFile("p1.html")), QString::fromLatin1(fx.readFile("p2.html"))};
        // Which page is asked about first is left open: p1.html may hold "one" or "two", and
        // sorting makes both orders pass.
        saved.sort();
        QCOMPARE(saved, QStringList({"one", "two"}));
        for (const ScriptedMessages::Call &call : fx.messages.calls())
            QVERIFY(call.text.startsWith(QStringLiteral("Salvo i cambiamenti a Senza titolo [")));
        // Different texts show that each page had its own question, rather than one page being
        // asked about twice.
        QVERIFY(fx.messages.calls().at(0).text != fx.messages.calls().at(1).text);
    }

    // The real file dialog: Ctrl+A shows it with the title and filter, and accepting a file
    // opens it.
    void realOpenDialogOpensTheChosenFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("real.html");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<P>real</P>\n");
        }
        // The settings live in the temporary folder, apart from the user's own. These services are
        // declared before the main window, so they are destroyed after it.
        IniSettingsStore settings(dir.filePath("settings.ini"));
        ScriptedMessages messages;
        // The real dialog backend is the difference from the other tests; message boxes and shell
        // stay scripted.
        QtDialogBackend dialogs;
        ScriptedShell shell;
        MainWindow main(PlatformServices{settings, messages, dialogs, shell});
        main.show();
        main.activateWindow();
        // Shortcuts go to the active window, so Ctrl+A would be lost if it were sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QString seenTitle;
        QStringList seenFilters;
        bool found = false;
        // The key click below does not return until the dialog is closed, so the answer has to be
        // arranged beforehand. The timer fires inside the dialog's own event loop, when the dialog
        // is the active modal widget.
        QTimer::singleShot(0, &main, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("openDialog"))
                return;
            found = true;
            seenTitle = dialog->windowTitle();
            seenFilters = dialog->nameFilters();
            dialog->setDirectory(dir.path());
            dialog->selectFile(path);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(&main, Qt::Key_A, Qt::ControlModifier);

        QVERIFY(found);
        QCOMPARE(seenTitle, QStringLiteral("Open HTML File"));
        // The filter string holds two pairs, and the backend must turn each into one Qt name
        // filter.
        QCOMPARE(seenFilters.size(), 2);
        QVERIFY(seenFilters.constFirst().startsWith(QStringLiteral("HTML file (")));
        DocumentWindow *window = main.documents().active();
        QVERIFY(window);
        // Both sides are resolved first, because the temporary folder may itself be reached
        // through a symbolic link.
        QCOMPARE(QFileInfo(window->caption()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
        QCOMPARE(window->editor().pageBytes(), QByteArray("<P>real</P>\n"));
        QVERIFY(window->editor().isLineFeedOnly());
    }
};

// Supplies main() with an application object. The moc include after it is needed because a class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestOpeningSaving)
#include "tst_opening_saving.moc"
