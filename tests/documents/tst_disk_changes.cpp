// A page whose file another program changes, replaces, deletes or renames while it is open.
#include "main_window_fixture.h"
#include "app/status_panels.h"
#include "documents/page_file_watch.h"
#include "system/app_identity.h"

#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Joined after "Il file " and the path in an exact comparison, so the leading space belongs to the
// text.
const QString kReloaded = QStringLiteral(" è stato modificato da un altro programma ed è stato ricaricato.");

// The other program: it writes over the file's bytes, or writes a new file and renames it over
// the old one (the watch on the old file is then left on a file no longer there).
enum class Writer { InPlace, ByRename };

// By rename, the bytes go first to path + ".tmp". That name is in the same folder, so the rename
// stays within one file system and swaps the file in a single step: nobody can see it half
// written. False means that the opening, the writing or the rename failed.
bool writeAsAnotherProgram(const QString &path, const QByteArray &bytes, Writer writer)
{
    const QString target = writer == Writer::InPlace ? path : path + QStringLiteral(".tmp");
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes QFile's buffer. It must come before the rename, or the file could appear
    // under the page's name without all its bytes.
    file.close();
    return writer == Writer::InPlace
           || ::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// The keys go to the editor's focus proxy, the widget that takes the keyboard on its behalf. They
// land at the caret, wherever the test has left it.
void type(DocumentWindow &window, const QString &text)
{
    QTest::keyClicks(window.editor().focusProxy(), text);
}

QString notice(MainWindowFixture &fx) { return fx.window->statusPanels().notice(); }

// Whatever the watch has seen so far, answered now rather than when changes pause.
void checkNow(MainWindowFixture &fx)
{
    // Events already queued are delivered first; then the check is called directly. A test that
    // expects nothing to happen can so assert at once, without guessing how long to wait.
    QCoreApplication::processEvents();
    fx.window->findChild<PageFileWatch *>()->checkPages();
}

// Three lines, each ended by LF, in plain ASCII: the editor's text, its Latin-1 reading and the
// file's bytes match character for character.
const char *const kPage = "<P>uno</P>\n<P>due</P>\n<P>tre</P>\n";

} // namespace

// Each test starts its own main window, opens a.html through the dialog and then changes the file
// behind the page. QTRY_COMPARE runs the event loop until the watch has noticed by itself;
// checkNow serves where the point is that nothing happens. The scripted messages hold answers
// queued beforehand and record each question, so the number of calls tells whether the user was
// asked.
class TestDiskChanges : public QObject {
    Q_OBJECT
private slots:
    void unmodifiedPageIsReloaded_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("written in place") << Writer::InPlace;
        QTest::newRow("replaced by rename") << Writer::ByRename;
    }

    // The caret stays on its line; a second change is seen too (the watch follows the name).
    void unmodifiedPageIsReloaded()
    {
        QFETCH(Writer, writer);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", kPage));
        DocumentWindow *window = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(window);
        window->editor().moveCaretTo(3, 4);

        // The new text has four lines, so the caret's third line still exists, though its offset
        // has moved.
        QVERIFY(writeAsAnotherProgram(fx.path("a.html"), "<P>1</P>\n<P>2</P>\n<P>3, altro</P>\n<P>4</P>\n", writer));
        QTRY_COMPARE(window->editor().text(), QStringLiteral("<P>1</P>\n<P>2</P>\n<P>3, altro</P>\n<P>4</P>\n"));
        QCOMPARE(window->editor().lineFromOffset(window->editor().selStart()), 2);
        QCOMPARE(fx.modified(window), qint16(0));
        QCOMPARE(notice(fx), QStringLiteral("Il file ") + fx.path("a.html") + kReloaded);
        QVERIFY(fx.messages.calls().isEmpty());

        QVERIFY(writeAsAnotherProgram(fx.path("a.html"), "<P>ancora</P>\n", writer));
        QTRY_COMPARE(window->editor().text(), QStringLiteral("<P>ancora</P>\n"));
        // The caret's line is past the shorter text's end: it goes to the last line. Saved
        // again, the page writes its own text with no question.
        type(*window, "x");
        // The text "<P>ancora</P>\n" has two lines, the second one empty. The caret was on the
        // third, so it lands after the LF and the x follows it. The save compares with the file as
        // last reloaded, not as first opened, or it would ask here.
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("a.html"), QByteArray("<P>ancora</P>\nx"));
        QVERIFY(fx.messages.calls().isEmpty());
    }

    void unsavedChangesAskAtOnce_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        // Yes reloads and gives up the typed text; No keeps it and leaves the page modified.
        QTest::newRow("Ricarica") << MessageAnswer::Yes;
        QTest::newRow("Mantieni le mie") << MessageAnswer::No;
    }

    // Kept, the changes are saved only once the save's own question is answered.
    void unsavedChangesAskAtOnce()
    {
        QFETCH(MessageAnswer, answer);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", kPage));
        DocumentWindow *window = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(window);
        // The caret is at the start of a page just opened, so the words go before the first line
        // and mark the page modified. An unmodified page would be reloaded without a question.
        type(*window, "mio ");

        // Queued before the file changes: the question comes up inside the event loop that
        // QTRY_COMPARE runs, and the answer must already be waiting there.
        fx.messages.enqueue(answer);
        QVERIFY(writeAsAnotherProgram(fx.path("a.html"), "<P>suo</P>\n", Writer::ByRename));
        QTRY_COMPARE(fx.messages.calls().size(), 1);
        const ScriptedMessages::Call &asked = fx.messages.calls().constFirst();
        QCOMPARE(asked.text, QStringLiteral("Il file ") + fx.path("a.html")
                                 + QStringLiteral(" è stato modificato da un altro programma. Ricarico il file e perdo le "
                                                  "modifiche fatte qui?"));
        QCOMPARE(asked.buttons, MessageButtons::ReloadOrKeep);
        QCOMPARE(asked.title, kApplicationTitle);
        if (answer == MessageAnswer::Yes) {
            QCOMPARE(window->editor().text(), QStringLiteral("<P>suo</P>\n"));
            QCOMPARE(fx.modified(window), qint16(0));
            // After a reload none of the user's text is left, so the rest concerns the kept
            // changes only.
            return;
        }
        QCOMPARE(window->editor().text(), QStringLiteral("mio ") + QString::fromLatin1(kPage));
        QCOMPARE(fx.modified(window), qint16(1));
        // Not asked again for the change already answered.
        checkNow(fx);
        QCOMPARE(fx.messages.calls().size(), 1);

        // Keeping the changes did not approve overwriting the file: the save asks for itself. With
        // No it writes nothing, and the page stays modified.
        fx.messages.enqueue(MessageAnswer::No);
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.messages.calls().size(), 2);
        QCOMPARE(fx.messages.calls().constLast().text,
                 QStringLiteral("Il file ") + fx.path("a.html") + QStringLiteral(" è cambiato su disco dopo l'apertura. Lo sovrascrivo?"));
        QCOMPARE(fx.readFile("a.html"), QByteArray("<P>suo</P>\n"));
        QCOMPARE(fx.modified(window), qint16(1));

        fx.messages.enqueue(MessageAnswer::Yes);
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("a.html"), QByteArray("mio ") + kPage);
        QCOMPARE(fx.modified(window), qint16(0));
        // The save has renewed what the page remembers of its file, so the check finds no change.
        // The three calls are the watch's one question and one for each of the two saves.
        checkNow(fx);
        QCOMPARE(fx.messages.calls().size(), 3);
    }

    void saveAsksBeforeOverwritingAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("other bytes") << "bytes";
        QTest::newRow("a link put in its place") << "link";
    }

    // Changed just before "&Salva", before the watch has said a word: the save itself asks.
    void saveAsksBeforeOverwritingAChange()
    {
        QFETCH(QString, change);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", kPage));
        // The same bytes as the page's file. In the link row only the file reached through the
        // name differs, which a comparison of contents alone would miss.
        QVERIFY(fx.writeFile("elsewhere.html", kPage));
        DocumentWindow *window = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(window);
        type(*window, "mio ");
        if (change == QLatin1String("bytes")) {
            QVERIFY(writeAsAnotherProgram(fx.path("a.html"), "<P>suo</P>\n", Writer::InPlace));
        } else {
            // QFile::link does not replace an existing name, so the file has to go first.
            QVERIFY(QFile::remove(fx.path("a.html")));
            QVERIFY(QFile::link(fx.path("elsewhere.html"), fx.path("a.html")));
        }
        fx.messages.enqueue(MessageAnswer::No);
        fx.trigger(QStringLiteral("mnuFile(6)"));
        // Exactly one: the watch has not asked as well.
        QCOMPARE(fx.messages.calls().size(), 1);
        QCOMPARE(fx.messages.calls().constFirst().text,
                 QStringLiteral("Il file ") + fx.path("a.html") + QStringLiteral(" è cambiato su disco dopo l'apertura. Lo sovrascrivo?"));
        // Reading a.html follows the link, so in that row it gives the bytes of elsewhere.html.
        QCOMPARE(fx.readFile("a.html"), change == QLatin1String("bytes") ? QByteArray("<P>suo</P>\n") : QByteArray(kPage));
        // A save that wrote through the link would have changed this file.
        QCOMPARE(fx.readFile("elsewhere.html"), QByteArray(kPage));
        QCOMPARE(fx.modified(window), qint16(1));
    }

    void goneFileMarksThePage_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("deleted") << false;
        QTest::newRow("renamed") << true;
    }

    // Nothing is written until the user saves; the save then asks nothing, as nothing is lost.
    void goneFileMarksThePage()
    {
        QFETCH(bool, renamed);
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", kPage));
        DocumentWindow *window = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(window);
        if (renamed)
            QVERIFY(QFile::rename(fx.path("a.html"), fx.path("b.html")));
        else
            QVERIFY(QFile::remove(fx.path("a.html")));
        // The page becomes modified though nobody typed: its text is now in the window alone, and
        // closing it as unmodified would lose it.
        QTRY_COMPARE(fx.modified(window), qint16(1));
        // Only the start of the notice is fixed here; on a failure the whole notice is printed.
        QVERIFY2(notice(fx).startsWith(QStringLiteral("Il file ") + fx.path("a.html") + QStringLiteral(" è stato cancellato o rinominato")),
                 qPrintable(notice(fx)));
        QVERIFY(!QFile::exists(fx.path("a.html")));
        QCOMPARE(window->editor().text(), QString::fromLatin1(kPage));

        // The save creates the file again under its old name, also when it was renamed to b.html.
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("a.html"), QByteArray(kPage));
        QCOMPARE(fx.modified(window), qint16(0));
        QVERIFY(fx.messages.calls().isEmpty());
    }

    // The program's own saves, and a file only touched, leave the page alone.
    void ownSavesAndTouchesAreNoChange()
    {
        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("a.html", kPage));
        DocumentWindow *window = fx.openThroughDialog(fx.path("a.html"));
        QVERIFY(window);
        type(*window, "a");
        fx.trigger(QStringLiteral("mnuFile(3)"));
        // Typed after the save and before the check, so that the page has unsaved text. If the
        // program's own save were taken for a change by another, a question would come up.
        type(*window, "b");
        checkNow(fx);
        QCOMPARE(window->editor().text(), QStringLiteral("ab") + QString::fromLatin1(kPage));
        QCOMPARE(fx.modified(window), qint16(1));

        fx.trigger(QStringLiteral("mnuFile(3)"));
        struct stat seen {};
        QCOMPARE(::stat(QFile::encodeName(fx.path("a.html")).constData(), &seen), 0);
        // The first entry is the access time, kept as it was; the second is the modification time,
        // moved by whole seconds so that it differs even where file times are coarse.
        const timespec times[2] = {seen.st_atim, {seen.st_mtim.tv_sec + 5, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(fx.path("a.html")).constData(), times, 0), 0);
        // Again unsaved text, so a touch taken for a change would show as a question or as a lost
        // "c".
        type(*window, "c");
        checkNow(fx);
        QCOMPARE(window->editor().text(), QStringLiteral("abc") + QString::fromLatin1(kPage));
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("a.html"), QByteArray("abc") + kPage);
        QVERIFY(fx.messages.calls().isEmpty());
        QCOMPARE(notice(fx), QString());
    }
};

// These tests open real windows, so they need the application object with a GUI that this macro
// creates.
QTEST_MAIN(TestDiskChanges)
#include "tst_disk_changes.moc"
