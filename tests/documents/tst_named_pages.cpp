#include "app/command_line.h"
#include "documents/document_page.h"
#include "documents/opening_saving.h"
#include "documents/page.h"
#include "system/file_names.h"

#include "main_window_fixture.h"

#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a file whose name may hold bytes that are not text (Qt cannot name those).
bool writeRawName(const QByteArray &name, const QByteArray &bytes)
{
    // The name goes to the C library as raw bytes, with no conversion through QString that would
    // change those that are not UTF-8.
    FILE *file = std::fopen(name.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, because buffered bytes may fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

// What a page opened from a file shows and keeps.
struct Opened {
    QString caption;
    QString text;
    PageFormat format;
    QByteArray bytes;
    qint16 modified = -1;
};

Opened openedPage(const MainWindowFixture &fx, const DocumentWindow &window)
{
    QByteArray bytes = pageFileBytes(window.page());
    bytes.detach(); // kept beyond the page's life
    return {window.caption(), window.editor().text(), window.page().format(), bytes, fx.modified(&window)};
}

// Reads slots 1 to 4, newest first. An unused slot stays in the list as an empty string, so
// expected lists always have four entries.
QStringList recentFiles(const MainWindowFixture &fx)
{
    QStringList paths;
    for (int i = 1; i <= 4; ++i)
        paths.append(fx.settings.read("Files Recenti", QStringLiteral("RecentFile%1").arg(i)));
    return paths;
}

QStringList captions(const MainWindowFixture &fx)
{
    QStringList names;
    for (DocumentWindow *window : fx.window->documents().openWindows())
        names.append(window->caption());
    return names;
}

// The pages the arguments after the program's name ask for, from the fixture's folder.
QList<NamedFile> pagesOf(const QList<QByteArray> &arguments)
{
    // The first argument is taken as the program's own name, so one is put in front; without it
    // the first page would be skipped.
    return parseCommandLine(QList<QByteArray>{"zelto"} + arguments, currentFolderBytes()).pages;
}

} // namespace

// Pages named outside the program (the command line) open as "&Apri" opens the file chosen in
// its dialog.
class TestNamedPages : public QObject {
    Q_OBJECT
private slots:
    // The same file opened both ways gives the same page, byte for byte, or the same message.
    void openedAsApriOpensIt_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Either "file" or "fifo", or else the path itself, as in the last row. The content column
        // is used only for "file".
        QTest::addColumn<QString>("kind");
        QTest::newRow("UTF-8, CR LF") << QByteArray("<P>caf\xC3\xA9</P>\r\n") << "file";
        // Byte E9 starts a longer UTF-8 sequence, but a space follows it, so the page cannot be
        // read as UTF-8.
        QTest::newRow("8-bit, not UTF-8") << QByteArray("<P>caf\xE9 \x80 \x81</P>\r\n") << "file";
        QTest::newRow("LF only, byte-order mark") << QByteArray("\xEF\xBB\xBF<P>a</P>\n<P>b</P>\n") << "file";
        QTest::newRow("empty") << QByteArray() << "file";
        QTest::newRow("named pipe") << QByteArray() << "fifo";
        QTest::newRow("unreadable") << QByteArray() << "/proc/self/mem";
    }

    void openedAsApriOpensIt()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        MainWindowFixture fx;
        fx.start();
        QString path = fx.path("page.html");
        if (kind == QLatin1String("file"))
            QVERIFY(fx.writeFile("page.html", content));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            path = kind;

        DocumentWindow *byDialog = fx.openThroughDialog(path);
        const int countAfterDialog = fx.documentCount();
        // Closed first: a file open already would only have its window brought forward.
        const Opened a = byDialog ? openedPage(fx, *byDialog) : Opened{};
        if (byDialog)
            QVERIFY(fx.window->documents().close(*byDialog));
        openNamedDocuments(fx.window->workspace(), {NamedFile{path, true}});
        QCOMPARE(fx.documentCount(), countAfterDialog);
        if (byDialog) {
            DocumentWindow *byName = fx.active();
            QVERIFY(byName);
            const Opened b = openedPage(fx, *byName);
            QCOMPARE(b.caption, path);
            QCOMPARE(b.caption, a.caption);
            QCOMPARE(b.text, a.text);
            QVERIFY(b.format == a.format);
            QCOMPARE(b.bytes, content);
            QCOMPARE(a.bytes, content);
            QCOMPARE(b.modified, qint16(0));
            QCOMPARE(recentFiles(fx), (QStringList{path, QString(), QString(), QString()}));
            QVERIFY(fx.messages.calls().isEmpty());
        } else {
            QCOMPARE(fx.messages.calls().size(), 2);
            const ScriptedMessages::Call &a = fx.messages.calls().at(0);
            const ScriptedMessages::Call &b = fx.messages.calls().at(1);
            QVERIFY2(b.text.contains(path), qPrintable(b.text));
            QCOMPARE(b.text, a.text);
            QCOMPARE(b.title, a.title);
            QCOMPARE(b.icon, a.icon);
            QCOMPARE(recentFiles(fx), QStringList(4));
        }
    }

    // `zelto b.html site/c.html /abs/a.html`: every page in the order named, the last one active
    // and first in the recent list; no blank page beside them, whatever the preference says.
    void pagesOfTheCommandLine_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QStringList>("expected"); // names in the fixture's folder
        QTest::addColumn<QString>("active");
        QTest::newRow("none: the blank page as preferred")
            << QList<QByteArray>{} << QStringList{"Senza titolo [1].html"} << "Senza titolo [1].html";
        QTest::newRow("two") << QList<QByteArray>{"a.html", "b.html"} << QStringList{"a.html", "b.html"} << "b.html";
        QTest::newRow("relative into a folder, and absolute")
            << QList<QByteArray>{"site/c.html", "ABS"} << QStringList{"site/c.html", "a.html"} << "a.html";
        // Named again, a page open already is brought forward; the list keeps the last opened first.
        QTest::newRow("the same one twice: one window")
            << QList<QByteArray>{"a.html", "b.html", "./a.html"} << QStringList{"a.html", "b.html"} << "a.html";
    }

    void pagesOfTheCommandLine()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QStringList, expected);
        QFETCH(QString, active);
        MainWindowFixture fx;
        fx.settings.write("Preferenze", "PaginaAvvio", "True");
        QVERIFY(fx.writeFile("a.html", "<P>a</P>"));
        QVERIFY(fx.writeFile("b.html", "<P>b</P>"));
        QVERIFY(QDir(fx.dir.path()).mkdir("site"));
        QVERIFY(fx.writeFile("site/c.html", "<P>c</P>"));
        for (QByteArray &argument : arguments) {
            if (argument == "ABS")
                argument = QFile::encodeName(fx.path("a.html"));
        }

        const QList<NamedFile> pages = pagesOf(arguments);
        fx.start(pages.isEmpty() ? MainWindow::StartPage::AsPreferred : MainWindow::StartPage::NamedPages);
        openNamedDocuments(fx.window->workspace(), pages);

        QStringList paths;
        for (const QString &name : expected)
            paths.append(name.startsWith(QLatin1String("Senza")) ? name : fx.path(name));
        QCOMPARE(captions(fx), paths);
        const QString activePath = active.startsWith(QLatin1String("Senza")) ? active : fx.path(active);
        QCOMPARE(fx.active()->caption(), activePath);
        QVERIFY(fx.messages.calls().isEmpty());
        if (!pages.isEmpty()) {
            QCOMPARE(fx.active()->editor().text(), QString::fromLatin1(fx.readFile(active)));
            QCOMPARE(recentFiles(fx).constFirst(), paths.constLast());
            for (DocumentWindow *window : fx.window->documents().openWindows())
                QCOMPARE(fx.modified(window), qint16(0));
        }
        QVERIFY(fx.window->commands().action(QStringLiteral("mnuFile(3)"))->isEnabled());
    }

    // Unlike a name chosen in the dialog, a missing file was asked for by name: it is reported,
    // and the files after it still open.
    void missingAndFolderAreReportedAndTheOthersOpen()
    {
        MainWindowFixture fx;
        QVERIFY(fx.writeFile("a.html", "a"));
        QVERIFY(fx.writeFile("b.html", "b"));
        QVERIFY(QDir(fx.dir.path()).mkdir("site"));
        fx.start(MainWindow::StartPage::NamedPages);
        openNamedDocuments(fx.window->workspace(), pagesOf({"a.html", "missing.html", "site", "b.html"}));

        QCOMPARE(captions(fx), (QStringList{fx.path("a.html"), fx.path("b.html")}));
        QCOMPARE(fx.messages.calls().size(), 2);
        const ScriptedMessages::Call &missing = fx.messages.calls().at(0);
        QCOMPARE(missing.text, QStringLiteral("Non è stato possibile aprire il file \"%1\".\nFile o cartella inesistente.")
                                   .arg(fx.path("missing.html")));
        QCOMPARE(missing.icon, MessageIcon::Warning);
        QCOMPARE(missing.title, QStringLiteral("Pelmu's Zelto"));
        QVERIFY2(fx.messages.calls().at(1).text.contains(fx.path("site")), qPrintable(fx.messages.calls().at(1).text));
        QCOMPARE(recentFiles(fx), (QStringList{fx.path("b.html"), fx.path("a.html"), QString(), QString()}));
    }

    // A name whose bytes are not text cannot be held as text: it is refused, even where another
    // file has the name it would turn into.
    void nameThatIsNotTextIsRefused()
    {
        MainWindowFixture fx;
        const QByteArray folder = QFile::encodeName(fx.dir.path());
        QVERIFY(writeRawName(folder + "/lat\xE9n.html", "<P>the file named</P>"));
        QVERIFY(writeRawName(folder + "/lat\xEF\xBF\xBDn.html", "<P>another file</P>"));
        QVERIFY(fx.writeFile("a.html", "a"));
        fx.start(MainWindow::StartPage::NamedPages);
        openNamedDocuments(fx.window->workspace(), pagesOf({"lat\xE9n.html", "a.html"}));

        QCOMPARE(captions(fx), QStringList{fx.path("a.html")});
        QCOMPARE(fx.messages.calls().size(), 1);
        const QString shownName = fx.path(QStringLiteral("lat\uFFFDn.html"));
        QVERIFY2(fx.messages.calls().constFirst().text.startsWith(
                     QStringLiteral("Non è stato possibile aprire il file \"%1\".\n").arg(shownName)),
                 qPrintable(fx.messages.calls().constFirst().text));
        QVERIFY(fx.messages.calls().constFirst().text.contains(QStringLiteral("byte che non sono testo")));
        QCOMPARE(::unlink((folder + "/lat\xE9n.html").constData()), 0);
    }
};

QTEST_MAIN(TestNamedPages)
#include "tst_named_pages.moc"
