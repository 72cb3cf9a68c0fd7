/*
 * Checks how expandServerIncludes() replaces include directives in a page's text, with no disk
 * involved. Each data row gives a page, the folder it lies in, a hash of the files that exist and
 * the text expected. The test hands the expander a reader that looks paths up in that hash and
 * notes every path asked for. It then compares the expanded text and checks that the reader was
 * never asked for a path outside the site's folder.
 */
#include "preview/server_includes.h"

#include <QHash>
#include <QtTest>

using Files = QHash<QString, QString>;
// The alias is needed here: the comma in QHash<QString, QString> would split the macro's argument
// in two.
Q_DECLARE_METATYPE(Files)

namespace {
const QString kSite = QStringLiteral("/site");
const QString kError = kIncludeErrorText;

// A chain a1 includes a2 ... up to a<n>, each file naming its number.
Files chain(int n)
{
    Files files;
    for (int i = 1; i <= n; ++i) {
        // The last file gets no directive, so the chain ends there: chain(2) gives a1 the text 1
        // and an include of a2, and gives a2 just 2.
        const QString next = i < n ? QStringLiteral("<!--#include file=\"a%1\" -->").arg(i + 1) : QString();
        files.insert(QStringLiteral("/site/a%1").arg(i), QString::number(i) + next);
    }
    return files;
}
} // namespace

class TestServerIncludes : public QObject {
    Q_OBJECT
private slots:
    void expandsAsAServer_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("pageFolder");
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("expected");
        // /etc/secret does exist for the reader, so the rows that climb out of the site fail
        // because the path is refused, not because the file is missing.
        const Files common{{"/site/head.inc", "<h1>T</h1>"},
                           {"/site/sub/part.inc", "[<!--#include file=\"leaf.inc\" -->]"},
                           {"/site/sub/leaf.inc", "leaf"},
                           {"/etc/secret", "secret"}};
        QTest::newRow("no directive") << "<p>a <!-- note --> b</p>" << kSite << common << "<p>a <!-- note --> b</p>";
        QTest::newRow("file, beside the page") << "a<!--#include file=\"head.inc\" -->b" << kSite << common
                                               << "a<h1>T</h1>b";
        QTest::newRow("single quotes, any case, spaces")
            << "<!--#INCLUDE   FILE = 'head.inc'   -->" << kSite << common << "<h1>T</h1>";
        // leaf.inc exists only in /site/sub; looked up from the page's own folder, /site, it would
        // give the error text instead.
        QTest::newRow("nested, from the included file's folder")
            << "<!--#include file=\"sub/part.inc\" -->" << kSite << common << "[leaf]";
        QTest::newRow("virtual from the site's root, in a subfolder's page")
            << "<!--#include virtual=\"/head.inc\" -->" << "/site/sub" << common << "<h1>T</h1>";
        QTest::newRow("virtual, relative") << "<!--#include virtual=\"leaf.inc\" -->" << "/site/sub" << common
                                           << "leaf";
        QTest::newRow("outside the site") << "<!--#include file=\"../etc/secret\" -->x" << kSite << common
                                          << kError + "x";
        QTest::newRow("virtual climbing out") << "<!--#include virtual=\"/../etc/secret\" -->" << kSite << common
                                              << kError;
        // The file exists and lies inside the site, so the error can only come from the absolute
        // path in a file directive.
        QTest::newRow("file with an absolute path") << "<!--#include file=\"/site/head.inc\" -->" << kSite << common
                                                    << kError;
        QTest::newRow("missing file, the rest kept")
            << "a<!--#include file=\"none.inc\" -->b<!--#include file=\"head.inc\" -->" << kSite << common
            << "a" + kError + "b<h1>T</h1>";
        QTest::newRow("empty name") << "<!--#include file=\"\" -->" << kSite << common << kError;
        QTest::newRow("unfinished directive left as it is") << "<!--#include file=\"head.inc\"" << kSite << common
                                                            << "<!--#include file=\"head.inc\"";
        // Nine files deep is the limit: the page's own include opens a1, and a1 to a8 each open
        // the next, up to a9.
        QTest::newRow("the page's include and 8 nested") << "<!--#include file=\"a1\" -->" << kSite << chain(9)
                                                        << "123456789";
        QTest::newRow("one deeper is refused") << "<!--#include file=\"a1\" -->" << kSite << chain(10)
                                              << "123456789" + kError;
        // No special case for cycles is expected: the depth limit stops it after nine copies of s,
        // with the error text in place of the tenth.
        QTest::newRow("a file including itself ends")
            << "<!--#include file=\"self\" -->" << kSite << Files{{"/site/self", "s<!--#include file=\"self\" -->"}}
            << "sssssssss" + kError;
    }

    void expandsAsAServer()
    {
        QFETCH(QString, page);
        QFETCH(QString, pageFolder);
        QFETCH(Files, files);
        QFETCH(QString, expected);
        QStringList read;
        const QString out = expandServerIncludes(page, pageFolder, kSite, [&](const QString &path) -> std::optional<QString> {
            read.append(path);
            if (!files.contains(path))
                return std::nullopt;
            return files.value(path);
        });
        QCOMPARE(out, expected);
        // A refused path must not even be tried, which the output alone would not show.
        for (const QString &path : read)
            QVERIFY2(path.startsWith(kSite + QLatin1Char('/')), qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(TestServerIncludes)
#include "tst_server_includes.moc"
