#include "app/command_line.h"
#include "platform/app_identity.h"

#include <QtTest>

namespace {

QList<QByteArray> argumentsOf(const QByteArray &first, const QList<QByteArray> &rest)
{
    return QList<QByteArray>{first} + rest;
}

} // namespace

Q_DECLARE_METATYPE(CommandLine::Action)

// `zelto [options] [FILE...]`: the options, and the files as the system's bytes.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void pagesToOpen_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<bool>>("textNames");
        QTest::newRow("none") << QList<QByteArray>{} << QStringList{} << QList<bool>{};
        QTest::newRow("two, in order") << QList<QByteArray>{"b.html", "/srv/a.html"}
                                       << QStringList{"/start/b.html", "/srv/a.html"} << QList<bool>{true, true};
        QTest::newRow("relative into a folder") << QList<QByteArray>{"site/../site/c.html"}
                                                << QStringList{"/start/site/c.html"} << QList<bool>{true};
        QTest::newRow("a name that looks like an option, after --")
            << QList<QByteArray>{"--", "-v.html", "--help"} << QStringList{"/start/-v.html", "/start/--help"}
            << QList<bool>{true, true};
        QTest::newRow("Latin-1 byte, between text names")
            << QList<QByteArray>{"a.html", "caf\xE9.html", "b.html"}
            << QStringList{"/start/a.html", QStringLiteral("/start/caf\uFFFD.html"), "/start/b.html"}
            << QList<bool>{true, false, true};
        // Both decode to the same text; each keeps its own bytes.
        QTest::newRow("U+FFFD itself, then a Latin-1 byte")
            << QList<QByteArray>{"\xEF\xBF\xBD.html", "\xE9.html"}
            << QStringList{QStringLiteral("/start/\uFFFD.html"), QStringLiteral("/start/\uFFFD.html")}
            << QList<bool>{true, false};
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
        for (const NamedFile &page : line.pages) {
            gotPaths.append(page.path);
            gotText.append(page.nameIsText);
        }
        QCOMPARE(gotPaths, paths);
        QCOMPARE(gotText, textNames);
    }

    void answersWithoutPages_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("textHolds");
        QTest::newRow("--help") << QList<QByteArray>{"--help"} << CommandLine::Action::ShowHelp << "[file...]";
        QTest::newRow("-h among files") << QList<QByteArray>{"a.html", "-h"} << CommandLine::Action::ShowHelp
                                        << "--version";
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
        QVERIFY2(line.text.contains(textHolds), qPrintable(line.text));
        QVERIFY(line.pages.isEmpty());
    }

    void helpAndVersionAreSeenBeforeTheWindow_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<bool>("asks");
        QTest::newRow("files") << QList<QByteArray>{"a.html", "b.html"} << false;
        QTest::newRow("--help") << QList<QByteArray>{"a.html", "--help"} << true;
        QTest::newRow("-h") << QList<QByteArray>{"-h"} << true;
        QTest::newRow("--version") << QList<QByteArray>{"--version"} << true;
        QTest::newRow("-v") << QList<QByteArray>{"-v"} << true;
        QTest::newRow("a file named --help") << QList<QByteArray>{"--", "--help"} << false;
        QTest::newRow("a toolkit option") << QList<QByteArray>{"-style", "fusion"} << false;
    }

    void helpAndVersionAreSeenBeforeTheWindow()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(bool, asks);
        QCOMPARE(asksForHelpOrVersion(argumentsOf("zelto", arguments)), asks);
        // The program's own name is never an option.
        QVERIFY(!asksForHelpOrVersion(argumentsOf("--help", {})));
    }

    void argumentsOfMainAreKeptAsBytes()
    {
        char first[] = "zelto";
        char second[] = "caf\xE9.html";
        char *argv[] = {first, second, nullptr};
        QCOMPARE(argumentBytes(2, argv), (QList<QByteArray>{"zelto", "caf\xE9.html"}));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
