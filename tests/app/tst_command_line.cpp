/*
 * Tests the command line at two levels. The first tests call parseCommandLine directly with byte
 * strings and a start folder, and compare the action, the pages and the names meant for a running
 * program. The later ones start the real program with QProcess and judge it by its exit code, its
 * output and the recent files in its settings. Those that open pages give it a temporary home, so
 * the user's settings and any program already running stay out of the test.
 */
#include "app/command_line.h"
#include "system/app_identity.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Puts the program's name in front, as in argv, where the first entry is not an argument of the
// user's.
QList<QByteArray> argumentsOf(const QByteArray &first, const QList<QByteArray> &rest)
{
    return QList<QByteArray>{first} + rest;
}

} // namespace

// Makes the enum known to Qt's meta-type system, through which a test table holds its values.
Q_DECLARE_METATYPE(CommandLine::Action)

// `zelto [options] [FILE...]`: the options, and the files as the system's bytes.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the arguments, the decoded absolute paths and, for each file, whether its
    // name is valid text.
    void pagesToOpen_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<bool>>("textNames");
        QTest::newRow("none") << QList<QByteArray>{} << QStringList{} << QList<bool>{};
        QTest::newRow("two, in order") << QList<QByteArray>{"b.html", "/srv/a.html"}
                                       << QStringList{"/start/b.html", "/srv/a.html"} << QList<bool>{true, true};
        // The path of a page is cleaned of its dot parts, unlike the names for the running
        // program, which keep them.
        QTest::newRow("relative into a folder") << QList<QByteArray>{"site/../site/c.html"}
                                                << QStringList{"/start/site/c.html"} << QList<bool>{true};
        // After "--" nothing is an option any more: even "--help" is a file in the start folder.
        QTest::newRow("a name that looks like an option, after --")
            << QList<QByteArray>{"--", "-v.html", "--help"} << QStringList{"/start/-v.html", "/start/--help"}
            << QList<bool>{true, true};
        // The byte E9 followed by a full stop is not valid UTF-8. It decodes to U+FFFD and the
        // file is marked as not text, while its neighbours keep their own marks.
        QTest::newRow("Latin-1 byte, between text names")
            << QList<QByteArray>{"a.html", "caf\xE9.html", "b.html"}
            << QStringList{"/start/a.html", QStringLiteral("/start/caf\uFFFD.html"), "/start/b.html"}
            << QList<bool>{true, false, true};
        // Both decode to the same text; each keeps its own bytes.
        QTest::newRow("U+FFFD itself, then a Latin-1 byte")
            << QList<QByteArray>{"\xEF\xBF\xBD.html", "\xE9.html"}
            << QStringList{QStringLiteral("/start/\uFFFD.html"), QStringLiteral("/start/\uFFFD.html")}
            << QList<bool>{true, false};
        // The same pair in the other order. As the two paths are equal, code that looked the mark
        // up by path would get at least one of these rows wrong.
        QTest::newRow("a Latin-1 byte, then U+FFFD itself")
            << QList<QByteArray>{"\xE9.html", "\xEF\xBF\xBD.html"}
            << QStringList{QStringLiteral("/start/\uFFFD.html"), QStringLiteral("/start/\uFFFD.html")}
            << QList<bool>{false, true};
    }

    void pagesToOpen()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QStringList, paths);
        QFETCH(QList<bool>, textNames);
        const CommandLine line = parseCommandLine(argumentsOf("zelto", arguments), "/start");
        QCOMPARE(line.action, CommandLine::Action::OpenPages);
        QStringList gotPaths;
        QList<bool> gotText;
        // Splits the pages into two parallel lists, so that each comparison covers number and
        // order as well as content.
        for (const NamedFile &page : line.pages) {
            gotPaths.append(page.path);
            gotText.append(page.nameIsText);
        }
        QCOMPARE(gotPaths, paths);
        QCOMPARE(gotText, textNames);
    }

    // What a later start hands the running program: the names absolute, their bytes kept.
    void namesForTheRunningProgram()
    {
        // The start folder ends in a slash here, and the joined names must not double it. The "."
        // part of "a/./b.html" stays and the byte E9 is passed on undecoded.
        const CommandLine line = parseCommandLine(argumentsOf("zelto", {"a/./b.html", "caf\xE9.html", "/srv/c.html"}), "/start/");
        QCOMPARE(line.pageNames, (QList<QByteArray>{"/start/a/./b.html", "/start/caf\xE9.html", "/srv/c.html"}));
        QVERIFY(!line.ownProgram);
        // The option works after a file name too, and does not itself become a page.
        const CommandLine own = parseCommandLine(argumentsOf("zelto", {"a.html", "--nuova-finestra"}), "/start");
        QCOMPARE(own.action, CommandLine::Action::OpenPages);
        QVERIFY(own.ownProgram);
        QCOMPARE(own.pageNames, QList<QByteArray>{"/start/a.html"});
        // After "--" the same word is only a file name, so the flag stays false.
        const CommandLine named = parseCommandLine(argumentsOf("zelto", {"--", "--nuova-finestra"}), "/start");
        QVERIFY(!named.ownProgram);
        QCOMPARE(named.pageNames, QList<QByteArray>{"/start/--nuova-finestra"});
    }

    // The last column is a piece of text that the answer must contain, not the whole answer.
    void answersWithoutPages_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("textHolds");
        QTest::newRow("--help") << QList<QByteArray>{"--help"} << CommandLine::Action::ShowHelp << "[file...]";
        // A help option wins even after a file name, and the file is then not kept as a page.
        QTest::newRow("-h among files") << QList<QByteArray>{"a.html", "-h"} << CommandLine::Action::ShowHelp
                                        << "--version";
        QTest::newRow("--help lists --nuova-finestra")
            << QList<QByteArray>{"--help"} << CommandLine::Action::ShowHelp
            << QString::fromUtf8("--nuova-finestra  avvia un programma a sé, anche se uno è già aperto");
        // The space before and the line end after the version make the match exact: a longer
        // number that merely contains it would fail.
        QTest::newRow("--version") << QList<QByteArray>{"--version"} << CommandLine::Action::ShowVersion
                                   << QString(QLatin1Char(' ') + kProgramVersion + QLatin1Char('\n'));
        QTest::newRow("-v") << QList<QByteArray>{"-v"} << CommandLine::Action::ShowVersion << kProgramVersion;
        QTest::newRow("unknown option") << QList<QByteArray>{"--bogus", "a.html"} << CommandLine::Action::Refuse
                                        << "bogus";
    }

    void answersWithoutPages()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, textHolds);
        const CommandLine line = parseCommandLine(argumentsOf("zelto", arguments), "/start");
        QCOMPARE(line.action, action);
        // Shows the whole text on failure, since a failed contains() alone would not tell what was
        // printed.
        QVERIFY2(line.text.contains(textHolds), qPrintable(line.text));
        QVERIFY(line.pages.isEmpty());
    }

    // The real program, started with no display at all: what it answers without a window.
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: zelto [opzioni] [file...]";
        QTest::newRow("--version") << QStringList{"-v"} << 0 << QString("zelto " + kProgramVersion + '\n');
        QTest::newRow("an unknown option") << QStringList{"--bogus", "a.html"} << 1
                                           << "zelto: opzione sconosciuta: --bogus";
    }
    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With none of these set, the program has neither a display nor a chosen platform plugin.
        // A QApplication created before the answer would normally abort here, so the row passes
        // only if the options are handled first.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        // ZELTO_PROGRAM has to be a macro for a string literal, because QStringLiteral accepts
        // nothing else.
        program.start(QStringLiteral(ZELTO_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        // The expected status also picks the stream: answers go to standard output, the refusal
        // with status 1 to standard error.
        const QString printed = QString::fromUtf8(status == 0 ? program.readAllStandardOutput()
                                                              : program.readAllStandardError());
        QVERIFY2(printed.contains(output), qPrintable(printed));
    }

    // Names after "--" are files even when the toolkit has options of those names: each opens
    // as a page (and so heads the recent-files list).
    void namesLikeToolkitOptionsArePages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("-reverse") << QStringList{"--", "-reverse"} << QStringList{"-reverse"};
        QTest::newRow("-stylesheet and a page")
            << QStringList{"--", "-stylesheet", "x.html"} << QStringList{"-stylesheet", "x.html"};
    }
    void namesLikeToolkitOptionsArePages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, pages);
        QTemporaryDir home;
        // The pages lie in a folder below the temporary home, apart from the settings written
        // beside it.
        const QString start = home.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(start));
        for (const QString &page : pages) {
            QFile file(QDir(start).filePath(page));
            // The file has to exist to be opened as a page; 3 is the length of "<P>", so a short
            // write fails too.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<P>") == 3);
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program open its windows on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        // The runtime folder must be private to this test as well: through it a start finds a
        // running program, and would hand its pages over instead of opening them.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        program.setProcessEnvironment(environment);
        // The arguments are bare names, so this folder decides which files they mean, and the
        // expected paths are built from it.
        program.setWorkingDirectory(start);
        program.start(QStringLiteral(ZELTO_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
        const QString settings = home.filePath(QStringLiteral("config/Zelto 1.0b3.ini"));
        // Gives an empty text while the settings file does not exist yet, so the caller just goes
        // on polling.
        const auto recent = [&] {
            QFile file(settings);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // Once seen, kept: the settings file is rewritten as each page opens, and Qt Test reads
        // the condition again after the wait, so a read between two writes must not undo it.
        bool seen = false;
        const auto allOpened = [&] {
            const QString listed = recent();
            seen = seen || std::all_of(pages.begin(), pages.end(),
                                       [&](const QString &page) { return listed.contains(QDir(start).filePath(page)); });
            return seen;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allOpened(), 30000);
        // The program stays open with its pages, so it is killed. Waiting for its end keeps it
        // from writing into the temporary folder while that is being removed.
        program.kill();
        program.waitForFinished();
    }

    // A later start on the same display hands its pages to the running program and ends at once,
    // with success; with --nuova-finestra it runs a program of its own.
    void laterStartHandsOverItsPages()
    {
        QTemporaryDir home;
        const QDir start(home.filePath(QStringLiteral("site")));
        QVERIFY(QDir().mkpath(start.path()) && QDir().mkpath(home.filePath(QStringLiteral("run"))));
        // Access for the owner alone, as the XDG rules ask of a runtime folder.
        QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const char *page : {"a.html", "b.html", "c.html"}) {
            QFile file(start.filePath(QLatin1String(page)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<P>") == 3);
        }
        // Only the settings folder varies between the starts. All share the same runtime folder,
        // so each later one can find the first.
        const auto environmentWith = [&](const QString &config) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            environment.insert(QStringLiteral("HOME"), home.path());
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(config));
            environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
            return environment;
        };
        const auto recentOf = [&](const QString &config) {
            QFile file(home.filePath(config + QStringLiteral("/Zelto 1.0b3.ini")));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString socket = home.filePath(QStringLiteral("run/zelto-nessuno.socket"));
        // Takes the QProcess from the caller, which must keep it alive: destroying a QProcess
        // kills a program that is still running.
        const auto startProgram = [&](QProcess &program, const QString &config, const QStringList &arguments) {
            program.setProcessEnvironment(environmentWith(config));
            program.setWorkingDirectory(start.path());
            program.start(QStringLiteral(ZELTO_PROGRAM), arguments);
        };

        QProcess first;
        startProgram(first, QStringLiteral("config"), {QStringLiteral("a.html")});
        QVERIFY(first.waitForStarted());
        // Waits for both signs. The socket shows that a later start has something to reach, and
        // a.html in the list shows that the first page was opened before the second start begins.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socket).exists() && recentOf("config").contains(start.filePath("a.html")), 30000);

        QProcess second;
        // Names the page already open and a new one; only b.html, not yet listed, can prove the
        // handover.
        startProgram(second, QStringLiteral("config"), {QStringLiteral("a.html"), QStringLiteral("b.html")});
        // A start that had opened windows of its own would not end, and would fail here after ten
        // seconds.
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Polled, because the second start may end before the first program has opened the page it
        // was given.
        QTRY_VERIFY_WITH_TIMEOUT(recentOf("config").contains(start.filePath("b.html")), 30000);
        QCOMPARE(first.state(), QProcess::Running);

        // Its settings of its own show that the program with --nuova-finestra opened c.html itself.
        QProcess own;
        // The runtime folder and its socket are the same as before, so only the option keeps this
        // start from handing c.html over.
        startProgram(own, QStringLiteral("own-config"), {QStringLiteral("--nuova-finestra"), QStringLiteral("c.html")});
        QVERIFY(own.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(recentOf("own-config").contains(start.filePath("c.html")), 30000);
        QCOMPARE(own.state(), QProcess::Running);
        // Read after the new program has listed c.html itself, and shows that the first program
        // did not receive the page as well.
        QVERIFY(!recentOf("config").contains(start.filePath("c.html")));
        // The second start has already ended, so only these two are left to stop.
        for (QProcess *program : {&own, &first}) {
            program->kill();
            program->waitForFinished();
        }
    }

    void argumentsOfMainAreKeptAsBytes()
    {
        // Writable arrays, since the entries of argv are char * and cannot point to string
        // literals. The null pointer ends the list as it does for main(), and the count of 2
        // leaves it out.
        char first[] = "zelto";
        char second[] = "caf\xE9.html";
        char *argv[] = {first, second, nullptr};
        QCOMPARE(argumentBytes(2, argv), (QList<QByteArray>{"zelto", "caf\xE9.html"}));
    }
};

// Runs the tests with a QCoreApplication only, so this test program needs no display; windows
// exist just in the programs it starts.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
