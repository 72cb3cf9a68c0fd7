/*
 * Tests which program a page or web address is handed to, going by the desktop's association
 * lists, and how the Exec line of a desktop entry becomes an argument list. Each test that calls
 * execute() first builds a FakeDesktop, which points the XDG variables into a temporary folder,
 * then writes its lists there. The chosen program really starts: a script records its arguments in
 * a file that the test waits for and reads back. commandOfAnEntry needs no desktop and calls
 * commandOpening directly.
 */
#include "system/shell_service.h"
#include "system/web_browser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Creates missing parent folders first. A failure aborts the whole run, since a half-built desktop
// would make the results meaningless.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A desktop of its own: user and system folders under one temporary folder, three programs
// (a browser, an HTML editor and this program) whose entries run one script that writes its
// arguments, one a line, into "<program>.out".
struct FakeDesktop {
    // Must stay the first member: the paths below are initialised from it in order of declaration.
    // Its destructor removes the folder with all that was recorded.
    QTemporaryDir dir;
    QString configHome = dir.filePath(QStringLiteral("config"));
    QString dataHome = dir.filePath(QStringLiteral("data"));
    QString system = dir.filePath(QStringLiteral("system"));
    QString script = dir.filePath(QStringLiteral("my bin/record \"args\""));

    FakeDesktop()
    {
        // The first argument names the program and is shifted away; the rest are recorded. Writing
        // to .tmp and renaming makes the .out file appear complete, so a waiting test cannot read
        // half of it.
        writeFile(script, "#!/bin/sh\nname=\"$1\"\nshift\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/$name.tmp\"\n"
                          "mv \"$(dirname \"$0\")/$name.tmp\" \"$(dirname \"$0\")/$name.out\"\n");
        QFile(script).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Exec quotes the script's path: a space, and double quotes taken with a backslash (which
        // the entry's own escaping doubles).
        const QByteArray quoted = "\"" + script.toUtf8().replace("\"", "\\\\\"") + "\"";
        // The field codes differ on purpose of the expectations below: %U asks for URLs, %f and %F
        // for plain paths.
        entry(QStringLiteral("browser.desktop"), "Web Browser", quoted + " browser %U");
        entry(QStringLiteral("editor.desktop"), "HTML Editor", quoted + " editor %f");
        entry(QStringLiteral("zelto.desktop"), "Zelto", quoted + " zelto %F");
        // These variables are process-wide and are not restored, so each test that needs a desktop
        // makes its own, which overwrites them. The "etc" folder is never created; naming it keeps
        // the machine's own lists out.
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("etc")).toUtf8());
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        qputenv("XDG_DATA_DIRS", system.toUtf8());
        // A desktop named here could bring in its own, desktop-specific association list.
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    // The Exec text is written as given, so quoting and escaping are up to the caller.
    void entry(const QString &id, const QByteArray &name, const QByteArray &exec)
    {
        writeFile(system + QStringLiteral("/applications/") + id,
                  "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n");
    }
    // The script writes beside itself, hence the script's folder.
    QString out(const QString &program) const { return QFileInfo(script).absolutePath() + QLatin1Char('/') + program + QStringLiteral(".out"); }
};

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Each recorded argument ends in a newline, so "a\nb\n" splits into "a", "b" and an empty last
    // item, dropped here.
    lines.removeLast();
    return lines;
}

} // namespace

class TestWebBrowser : public QObject {
    Q_OBJECT
private slots:
    // The preview and the about box's addresses go to the desktop's web browser, whatever
    // program opens HTML files, and never to this program.
    void opensWithTheWebBrowser_data()
    {
        QTest::addColumn<QByteArray>("userList");   // the user's mimeapps.list
        QTest::addColumn<QByteArray>("systemCache"); // the system's applications/mimeinfo.cache
        QTest::addColumn<bool>("address");           // a web address rather than a page
        QTest::addColumn<QString>("program");        // empty: none may start
        const QByteArray defaults = "[Default Applications]\n";
        QTest::newRow("the browser, not the HTML editor")
            << defaults + "text/html=editor.desktop\nx-scheme-handler/http=browser.desktop;\n" << QByteArray() << false
            << "browser";
        QTest::newRow("a web address") << defaults + "text/html=editor.desktop\nx-scheme-handler/http=browser.desktop\n"
                                       << QByteArray() << true << "browser";
        // Without a handler for http the choice falls back to the one for text/html.
        QTest::newRow("no browser set: the HTML program") << defaults + "text/html=editor.desktop;\n" << QByteArray()
                                                          << false << "editor";
        // The next program in the same list is taken before the text/html list is tried.
        QTest::newRow("this program is passed over")
            << defaults + "x-scheme-handler/http=zelto.desktop;browser.desktop;\ntext/html=zelto.desktop;\n"
            << QByteArray() << false << "browser";
        QTest::newRow("only this program: none") << defaults + "text/html=zelto.desktop;\n" << QByteArray() << false
                                                 << "";
        // No entry file exists for gone.desktop, so the http list yields nothing and the text/html
        // default is used.
        QTest::newRow("a browser not installed is passed over")
            << defaults + "x-scheme-handler/http=gone.desktop;\ntext/html=editor.desktop\n" << QByteArray() << false
            << "editor";
        // A browser known only from the system's cache still comes before the user's own default
        // for text/html.
        QTest::newRow("the browser the system knows")
            << defaults + "text/html=editor.desktop\n"
            << QByteArray("[MIME Cache]\nx-scheme-handler/http=browser.desktop;\n") << false << "browser";
        QTest::newRow("the user's added browser")
            << QByteArray("[Added Associations]\nx-scheme-handler/http=browser.desktop;\n")
            << QByteArray("[MIME Cache]\ntext/html=editor.desktop;\n") << false << "browser";
    }

    void opensWithTheWebBrowser()
    {
        QFETCH(QByteArray, userList);
        QFETCH(QByteArray, systemCache);
        QFETCH(bool, address);
        QFETCH(QString, program);
        FakeDesktop desktop;
        writeFile(desktop.configHome + QStringLiteral("/mimeapps.list"), userList);
        // Rows without a cache run with no such file at all, rather than an empty one.
        if (!systemCache.isEmpty())
            writeFile(desktop.system + QStringLiteral("/applications/mimeinfo.cache"), systemCache);
        // A page whose name a shell would read as commands.
        const QString page = desktop.dir.filePath(QStringLiteral("a b $(touch taken) ';`touch taken`.htm"));
        writeFile(page, "<P>");
        // The escape, the ampersand and the "$(" must all reach the program unchanged.
        const QString target = address ? QStringLiteral("http://www.pelmu.example/a%20b?x=1&y=$(2)") : page;

        DesktopShellService shell;
        const int result = shell.execute(nullptr, target);
        if (program.isEmpty()) {
            QCOMPARE(result, ShellService::kNoAssociation);
            for (const char *name : {"browser", "editor", "zelto"})
                QVERIFY(!QFile::exists(desktop.out(QLatin1String(name))));
            return;
        }
        QCOMPARE(result, ShellService::kOk);
        // The script runs as a process of its own, so its file may appear some time after
        // execute() has returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(desktop.out(program)), 20000);
        // An address arrives as it is. A page reaches the browser as an encoded file URL because
        // of %U, and the editor as a path because of %f.
        const QString expected = address || program == QLatin1String("editor")
                                     ? target
                                     : QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded);
        // A list of exactly one item also shows that the spaces in the page's name did not split
        // it into several arguments.
        QCOMPARE(linesOf(desktop.out(program)), QStringList{expected});
        QVERIFY(!QFile::exists(desktop.dir.filePath(QStringLiteral("taken"))));
        QVERIFY(!QFile::exists(desktop.out(QStringLiteral("zelto"))));
    }

    void aMissingPageIsNotFound()
    {
        FakeDesktop desktop;
        // A working browser is set, so the missing page is the only reason left for the result.
        writeFile(desktop.configHome + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
        DesktopShellService shell;
        QCOMPARE(shell.execute(nullptr, desktop.dir.filePath(QStringLiteral("none.htm"))), ShellService::kFileNotFound);
    }

    void aBrowserThatCannotStart()
    {
        FakeDesktop desktop;
        // This entry exists and is chosen, but its program does not, unlike gone.desktop above,
        // which has no entry and is passed over.
        desktop.entry(QStringLiteral("broken.desktop"), "Broken", desktop.dir.filePath(QStringLiteral("no-such-program")).toUtf8() + " %u");
        writeFile(desktop.configHome + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\nx-scheme-handler/http=broken.desktop\n");
        DesktopShellService shell;
        QCOMPARE(shell.execute(nullptr, QStringLiteral("http://www.pelmu.example/")), ShellService::kNotStarted);
    }

    // The Exec line as desktop entries write it.
    void commandOfAnEntry_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("command"); // empty: malformed
        QTest::newRow("plain, %u") << "firefox %u" << QStringList{"firefox", "file:///p%20q.htm"};
        QTest::newRow("%F takes the path") << "ed --new %F" << QStringList{"ed", "--new", "/p q.htm"};
        // With nothing in the line to take the target, the path is added as the last argument.
        QTest::newRow("no field code: appended") << "browser" << QStringList{"browser", "/p q.htm"};
        // Inside the quotes a backslash keeps the next quote or dollar sign as a plain character,
        // and the space does not split the program's path.
        QTest::newRow("quoted program") << "\"/opt/my b\\\"r\\$\" -x %U"
                                        << QStringList{"/opt/my b\"r$", "-x", "file:///p%20q.htm"};
        // %i becomes two arguments, %c is filled in within its argument, %% gives one percent sign
        // and %d is dropped. None of these takes the target, so the path is appended.
        QTest::newRow("icon, name, percent") << "b %i --class=%c 50%% %d" << QStringList{"b", "--icon", "web", "--class=Web", "50%", "/p q.htm"};
        QTest::newRow("unterminated quote") << "\"b %u" << QStringList{};
    }

    void commandOfAnEntry()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, command);
        // The name "Web" and the icon "web" differ in case, so a mix-up of %c and %i would show.
        DesktopEntry entry{QStringLiteral("b.desktop"), QStringLiteral("/e/b.desktop"), QStringLiteral("Web"), exec,
                           QStringLiteral("web")};
        const std::optional<QStringList> made =
            commandOpening(entry, QStringLiteral("/p q.htm"), QStringLiteral("file:///p%20q.htm"));
        // A malformed line gives no command, which becomes the empty list its row expects.
        QCOMPARE(made.value_or(QStringList{}), command);
    }
};

QTEST_GUILESS_MAIN(TestWebBrowser)
#include "tst_web_browser.moc"
