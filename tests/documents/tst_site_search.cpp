/*
 * Checks the search of a site at three levels: findInText over a page's text, findInPageBytes over
 * its raw bytes, which must give the same matches, and searchSite, which walks a folder and hands
 * each file's matches to a callback. The walk also returns a tally of the files searched and of
 * those passed over, by reason. Matches are turned into strings first, so whole lists are compared
 * at once and a failure shows the entry that differs. The sites are temporary folders, removed
 * when their test ends.
 */
#include "documents/site_search.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// QVERIFY and QCOMPARE return from the function they stand in, so it has to be void. A failure
// here marks the test as failed, but the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "line:column:excerpt column:excerpt" for each match.
QStringList described(const QList<LineMatch> &matches)
{
    // The line's text is filled in last, so a percent sign and digit in it cannot be taken for a
    // placeholder.
    QStringList out;
    for (const LineMatch &m : matches)
        out << QStringLiteral("%1:%2:%3:%4").arg(m.line).arg(m.column).arg(m.excerptColumn).arg(m.lineText);
    return out;
}

} // namespace

class TestSiteSearch : public QObject {
    Q_OBJECT
private slots:
    void findsOnEachLine_data();
    void findsOnEachLine();
    void longLineGivesAStretch();
    void patterns_data();
    void patterns();
    void bytesAgreeWithText_data();
    void bytesAgreeWithText();
    void binaryProbe();
    void walksTheSite();
    void stopsWhenAsked();
};

void TestSiteSearch::findsOnEachLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("lf lines") << "uno\nDue due\ntre" << "due" << false << QStringList{"2:0:0:Due due", "2:4:4:Due due"};
    QTest::newRow("case kept") << "uno\nDue due\ntre" << "due" << true << QStringList{"2:4:4:Due due"};
    QTest::newRow("cr lf counts one break") << "a\r\n\r\nxa" << "a" << false << QStringList{"1:0:0:a", "3:1:1:xa"};
    QTest::newRow("lone cr ends a line") << "a\rb\ra" << "a" << false << QStringList{"1:0:0:a", "3:0:0:a"};
    // The search goes on after the end of a match: from 0 to 2, passing over the aa at 1.
    QTest::newRow("no overlap") << "aaaa" << "aa" << false << QStringList{"1:0:0:aaaa", "1:2:2:aaaa"};
    QTest::newRow("accented letters fold") << "PERCHÉ" << "perché" << false << QStringList{"1:0:0:PERCHÉ"};
    // Matches lie within one line, so a needle holding a break finds nothing even in a text equal
    // to it.
    QTest::newRow("a break in the text to find") << "a\nb" << "a\nb" << false << QStringList{};
    // Nothing is found, rather than an empty match at each position.
    QTest::newRow("empty text to find") << "abc" << "" << false << QStringList{};
}

void TestSiteSearch::findsOnEachLine()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, expected);
    QCOMPARE(described(findInText(text, needle, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive)), expected);
}

void TestSiteSearch::longLineGivesAStretch()
{
    const QString line = QString(5000, u'x') + QStringLiteral("<B>") + QString(5000, u'y');
    const QList<LineMatch> matches = findInText(QStringLiteral("intro\n") + line, QStringLiteral("<b>"), Qt::CaseInsensitive);
    QCOMPARE(matches.size(), 1);
    const LineMatch &m = matches.first();
    QCOMPARE(m.line, 2);
    QCOMPARE(m.column, 5000);
    QVERIFY(m.lineText.size() < 400);
    // column counts from the start of the whole line, excerptColumn from the start of the stretch
    // cut out of it. The stretch keeps the page's own capitals, though <b> was sought.
    QCOMPARE(m.lineText.mid(m.excerptColumn, m.length), QStringLiteral("<B>"));
}

void TestSiteSearch::patterns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    const QString standard = QStringLiteral("*.htm *.html *.shtml *.css *.js");
    QTest::newRow("page") << standard << "index.html" << true;
    QTest::newRow("capitals") << standard << "OLD.HTM" << true;
    QTest::newRow("other file") << standard << "notes.txt" << false;
    // A pattern must cover the whole name, so .html in the middle is not enough.
    QTest::newRow("only the end counts") << standard << "page.html.bak" << false;
    QTest::newRow("other wildcards") << "pag?na.htm*" << "PAGINA.html" << true;
    QTest::newRow("a class of characters") << "*.[ch]" << "main.h" << true;
    QTest::newRow("semicolons") << "*.txt;*.php" << "a.php" << true;
    QTest::newRow("none typed: all") << "  " << "a.bin" << true;
}

void TestSiteSearch::patterns()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(matchesFilePatterns(name, splitFilePatterns(typed)), matches);
}

// Found in a file's bytes, the matches are those of its text as the editor reads it.
void TestSiteSearch::bytesAgreeWithText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("matchCase");
    // 404 bytes but 402 UTF-16 units: the emoji takes four bytes and a surrogate pair. A column
    // taken from the byte offset would be 2 too high after each such line.
    const QByteArray longLine = QByteArray(300, 'x') + "\xF0\x9F\x98\x80" + QByteArray(100, 'y');
    // è is two bytes and one character, so Bar starts at byte 7 but at column 6.
    QTest::newRow("utf-8, accents before the match") << QByteArray("caff\xC3\xA8 Bar\nbar") << "BAR" << false;
    QTest::newRow("case kept") << QByteArray("Bar bar\r\nBAR") << "bar" << true;
    QTest::newRow("8-bit page") << QByteArray("caff\xE8 \xE8 bar\r\nx bar") << "bar" << false;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFuno bar") << "bar" << false;
    QTest::newRow("lone cr and cr lf") << QByteArray("a\rb\r\n\r\nb\n\rb") << "b" << false;
    // Between the two b stand a CR LF, 20 LF and a lone CR: 22 breaks, so the second is 22 lines
    // below the first.
    QTest::newRow("breaks counted eight at a time")
        << QByteArray("x\r\r\n\n\r12345678\r\n\r\r\r\n\n\n\r\r\r\r\r\r\r\r\nb\r\n") + QByteArray(20, '\n') + "\rb" << "b" << false;
    QTest::newRow("pairs around long lines") << longLine + "bar" + longLine + "\nbar" << "BAR" << false;
    QTest::newRow("pair at the excerpt's edge") << QByteArray(79, 'x') + "\xF0\x9F\x98\x80" + "bar" << "bar" << false;
    // The Kelvin sign U+212A folds to a plain k, so an ASCII needle can match bytes beyond ASCII;
    // folding A to Z alone would miss it.
    QTest::newRow("kelvin sign") << QByteArray("5 \xE2\x84\xAA") << "5 k" << false;
    QTest::newRow("needle beyond ascii") << QByteArray("caff\xC3\xA8 CAFF\xC3\x88") << "caffè" << false;
    QTest::newRow("no match") << QByteArray("uno\ndue") << "tre" << false;
}

void TestSiteSearch::bytesAgreeWithText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, needle);
    QFETCH(bool, matchCase);
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringList fromText = described(findInText(pageTextOfBytes(bytes), needle, sensitivity));
    QCOMPARE(described(findInPageBytes(bytes, needle, sensitivity)), fromText);
    // Two empty lists would agree as well, so each row must find something except the one with
    // this tag; renaming that row breaks the check.
    QCOMPARE(fromText.isEmpty(), QByteArray(QTest::currentDataTag()) == "no match");
}

void TestSiteSearch::binaryProbe()
{
    QByteArray bytes(8 * 1024, 'a');
    QVERIFY(!looksBinary(bytes));
    // Index 8191 is the last byte that the probe still looks at.
    bytes[8 * 1024 - 1] = '\0';
    QVERIFY(looksBinary(bytes));
    bytes[8 * 1024 - 1] = 'a';
    bytes.append('\0');  // past the first 8 KB
    QVERIFY(!looksBinary(bytes));
}

// A small site: pages in subfolders, an 8-bit page, a binary file, a file too large, a link loop,
// a link out of the site, a file of another kind, and an open page whose window text differs.
void TestSiteSearch::walksTheSite()
{
    QTemporaryDir outside;
    QTemporaryDir site;
    const QString root = site.path();
    writeFile(root + "/index.html", "<P>mondo\n");
    writeFile(root + "/b/deep/page.htm", "uno\r\ndue Mondo\r\n");
    writeFile(root + "/b/style.css", "/* mondo */");
    writeFile(root + "/vecchia.html", "caff\xe8 mondo\n");
    writeFile(root + "/dati.html", QByteArray("mondo\0", 6));
    // 2006 bytes against the limit of 1000 set below; without the size check its mondo would be
    // among the matches.
    writeFile(root + "/grande.html", QByteArray(2000, 'm') + " mondo");
    writeFile(root + "/note.txt", "mondo");
    writeFile(root + "/chiusa.html", "mondo");
    QFile::setPermissions(root + "/chiusa.html", QFileDevice::Permissions());
    writeFile(outside.path() + "/fuori.html", "mondo");
    // This link leads back to the root: a walk that went through it would meet the same pages
    // again under b/giro.
    QVERIFY(QFile::link(root, root + "/b/giro"));
    QVERIFY(QFile::link(outside.path(), root + "/fuori"));
    QVERIFY(QFile::link(outside.path() + "/fuori.html", root + "/fuori.html"));

    SiteSearchRequest request;
    request.folder = root;
    request.text = QStringLiteral("mondo");
    request.patterns = splitFilePatterns(QStringLiteral("*.htm *.html *.shtml *.css *.js"));
    request.sizeLimit = 1000;
    request.openTexts.insert(QFileInfo(root + "/index.html").canonicalFilePath(), QStringLiteral("nuovo\nMONDO mondo"));

    QStringList found;
    const std::atomic_bool stop{false};
    const SiteSearchTally tally = searchSite(request, stop, [&](const QList<SiteMatch> &matches) {
        for (const SiteMatch &m : matches)
            found << QStringLiteral("%1:%2:%3 %4").arg(QDir(root).relativeFilePath(m.path)).arg(m.match.line)
                         .arg(m.match.column).arg(m.match.lineText);
    });
    // Root as root reads a file without permissions.
    const bool closedIsRead = geteuid() == 0;
    // The order is part of the check: a folder's own files by name, then its subfolders, so
    // b/style.css comes before b/deep.
    QStringList expected{"index.html:2:0 MONDO mondo", "index.html:2:6 MONDO mondo",
                         "vecchia.html:1:6 caff\u00e8 mondo", "b/style.css:1:3 /* mondo */",
                         "b/deep/page.htm:2:4 due Mondo"};
    // chiusa.html sorts ahead of index.html, so its match goes to the front.
    if (closedIsRead)
        expected.insert(0, "chiusa.html:1:0 mondo");
    QCOMPARE(found, expected);
    // The four are index.html, vecchia.html, b/style.css and b/deep/page.htm. note.txt fits no
    // pattern and enters none of these counts.
    QCOMPARE(tally.searched, closedIsRead ? 5 : 4);
    QCOMPARE(tally.unreadable, closedIsRead ? 0 : 1);
    QCOMPARE(tally.binary, 1);
    QCOMPARE(tally.tooLarge, 1);
    // The linked folder and the linked file count once each; the link back to the root is not
    // counted here.
    QCOMPARE(tally.outside, 2);
}

void TestSiteSearch::stopsWhenAsked()
{
    QTemporaryDir site;
    for (int i = 0; i < 5; ++i)
        writeFile(site.path() + QStringLiteral("/p%1.html").arg(i), "mondo");
    // No patterns are set, and an empty list lets every file through.
    SiteSearchRequest request;
    request.folder = site.path();
    request.text = QStringLiteral("mondo");
    request.sizeLimit = 1000;
    std::atomic_bool stop{false};
    int files = 0;
    const SiteSearchTally tally = searchSite(request, stop, [&](const QList<SiteMatch> &) {
        ++files;
        stop = true;
    });
    QCOMPARE(files, 1);
    QCOMPARE(tally.searched, 1);
}

QTEST_GUILESS_MAIN(TestSiteSearch)
#include "tst_site_search.moc"
