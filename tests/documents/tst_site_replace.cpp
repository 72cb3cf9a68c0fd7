/*
 * Runs a replace over temporary sites in its two steps: planSiteReplace reads the files and lists
 * the changes without writing, then writeFileChanges applies the ticked ones to one file. The
 * write is refused when the file no longer holds the bytes the plan was made from. A page given as
 * open text is planned from that text instead of the disk, and withChanges applies its ticks to a
 * string. Planning can also hand each plan to a callback, and a shared stop flag ends it between
 * files.
 */
#include "documents/site_replace.h"

#include "documents/page_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile does not create missing folders, and one test writes to sub/pagina.html.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The count covers what QFile accepted; the rest of its buffer reaches the disk when the file
    // closes on return, before a caller reads it back.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker makes a file that cannot be opened differ from an empty one, so a comparison with
    // empty bytes would not pass by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

SiteReplaceRequest requestFor(const QString &folder, const QString &text, const QString &replacement, bool matchCase)
{
    SiteReplaceRequest request;
    request.search.folder = folder;
    request.search.text = text;
    request.search.sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // These two endings keep altro.txt out of the plans, though it holds the same bytes as the
    // page.
    request.search.patterns = splitFilePatterns(QStringLiteral("*.htm *.html"));
    request.search.sizeLimit = pageSizeLimit();
    request.replacement = replacement;
    return request;
}

// One tick for each planned change, in the order of plan.changes. The round brackets matter:
// braces would ask for a list of two values instead of a size and a fill value.
QList<bool> allTicked(const FileReplacePlan &plan) { return QList<bool>(plan.changes.size(), true); }

} // namespace

// Replace in the files of a site: the planned changes, the bytes written, and what is left alone.
class TestSiteReplace : public QObject {
    Q_OBJECT
private slots:
    void writesOnlyTheTickedBytes_data();
    void writesOnlyTheTickedBytes();
    void plansOpenPagesFromTheirText();
    void skipsAFileChangedSinceTheSearch();
    void plansFileByFileAndStops();
    void countText_data();
    void countText();
};

void TestSiteReplace::writesOnlyTheTickedBytes_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QList<bool>>("ticked");
    QTest::addColumn<QByteArray>("expected");
    // Each entry reads line:before>after, where after shows the line with that one change alone,
    // whatever the other changes and ticks on it.
    QTest::addColumn<QStringList>("beforeAfter");
    QTest::newRow("utf-8 lf, case ignored")
        << QByteArray("<P>Mondo\nil mondo è\n") << "mondo" << "sito" << false << QList<bool>{true, true}
        << QByteArray("<P>sito\nil sito è\n") << QStringList{"1:<P>Mondo><P>sito", "2:il mondo è>il sito è"};
    QTest::newRow("case kept, cr lf and byte-order mark")
        << QByteArray("\xEF\xBB\xBFMondo\r\nmondo\r\n") << "mondo" << "Ciò" << true << QList<bool>{true}
        << QByteArray("\xEF\xBB\xBFMondo\r\nCi\xC3\xB2\r\n") << QStringList{"2:mondo>Ciò"};
    // Ticks go by position: the false in the middle keeps the second a, while the plan still shows
    // all three changes.
    QTest::newRow("an unticked change stays")
        << QByteArray("a b a b a") << "a" << "x" << false << QList<bool>{true, false, true}
        << QByteArray("x b a b x") << QStringList{"1:a b a b a>x b a b a", "1:a b a b a>a b x b a", "1:a b a b a>a b a b x"};
    // Windows-1252: è is E8, the euro sign 80, 0x81 has no character; none of them changes.
    QTest::newRow("8-bit page keeps its other bytes")
        << QByteArray("perch\xE8 \x80 \x81\rcaff\xE8\r") << "caff\xC3\xA8" << "t\xC3\xA8 \xE2\x82\xAC" << false
        << QList<bool>{true} << QByteArray("perch\xE8 \x80 \x81\rt\xE8 \x80\r") << QStringList{"2:caffè>tè €"};
    // Ω is U+03A9, 937 in decimal. The page's encoding has no byte for it, so the file gets &#937;
    // while the plan shows the letter itself.
    QTest::newRow("8-bit page, a character it cannot hold")
        << QByteArray("caff\xE8\n") << "caff" << "\xCE\xA9" << false << QList<bool>{true}
        << QByteArray("&#937;\xE8\n") << QStringList{"1:caffè>Ωè"};
}

void TestSiteReplace::writesOnlyTheTickedBytes()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(QList<bool>, ticked);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, beforeAfter);
    QTemporaryDir site;
    const QString path = site.filePath(QStringLiteral("sub/pagina.html"));
    QVERIFY(writeFile(path, page));
    QVERIFY(writeFile(site.filePath(QStringLiteral("altro.txt")), page));  // not among the files
    // Mode 0640 differs from the 0644 a new file gets under the usual umask, so the check after
    // the write can tell a kept mode from a fresh one.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);

    const std::atomic_bool stop = false;
    QList<FileReplacePlan> plans = planSiteReplace(requestFor(site.path(), text, replacement, matchCase), stop);
    QCOMPARE(plans.size(), 1);
    QCOMPARE(plans[0].path, path);
    QVERIFY(!plans[0].open);
    QStringList shown;
    // Both texts go in through one arg call, so a percent sign and digit inside the page's line is
    // not taken for the next placeholder.
    for (const TextChange &change : plans[0].changes)
        shown << QStringLiteral("%1:%2>%3").arg(change.line).arg(change.before, change.after);
    QCOMPARE(shown, beforeAfter);
    QCOMPARE(readFile(path), page);  // nothing written yet

    QCOMPARE(writeFileChanges(plans[0], ticked, replacement), ReplaceWrite::Written);
    QCOMPARE(readFile(path), expected);
    // Of the three bits only ReadGroup may be left: 0644 would add ReadOther, and 0600 would lose
    // ReadGroup.
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteGroup | QFile::ReadGroup),
             QFileDevice::Permissions(QFile::ReadGroup));
    QCOMPARE(readFile(site.filePath(QStringLiteral("altro.txt"))), page);
}

void TestSiteReplace::plansOpenPagesFromTheirText()
{
    QTemporaryDir site;
    const QString open = site.filePath(QStringLiteral("aperta.html"));
    QVERIFY(writeFile(open, "nulla su disco\n"));
    QVERIFY(writeFile(site.filePath(QStringLiteral("chiusa.html")), "uno\nmondo\n"));
    SiteReplaceRequest request = requestFor(site.path(), QStringLiteral("mondo"), QStringLiteral("sito"), false);
    // Open texts are keyed by canonical path, with links resolved. The file on disk has no mondo,
    // so the two changes expected below can come only from this text.
    request.search.openTexts.insert(QFileInfo(open).canonicalFilePath(), QStringLiteral("il Mondo, il mondo"));
    const std::atomic_bool stop = false;
    const QList<FileReplacePlan> plans = planSiteReplace(request, stop);
    QCOMPARE(plans.size(), 2);
    QCOMPARE(plans[0].path, open);
    QVERIFY(plans[0].open);
    QCOMPARE(plans[0].changes.size(), 2);
    QCOMPARE(withChanges(plans[0].text, plans[0].changes, {false, true}, QStringLiteral("sito")),
             QStringLiteral("il Mondo, il sito"));
    QVERIFY(!plans[1].open);
    QCOMPARE(plans[1].changes.size(), 1);
    QCOMPARE(plans[1].changes[0].line, 2);
}

void TestSiteReplace::skipsAFileChangedSinceTheSearch()
{
    QTemporaryDir site;
    const QString path = site.filePath(QStringLiteral("pagina.html"));
    QVERIFY(writeFile(path, "il mondo\n"));
    const std::atomic_bool stop = false;
    QList<FileReplacePlan> plans
        = planSiteReplace(requestFor(site.path(), QStringLiteral("mondo"), QStringLiteral("sito"), false), stop);
    QCOMPARE(plans.size(), 1);
    // Another program writes the same size: only the bytes tell.
    QVERIFY(writeFile(path, "il MONDO\n"));
    // MONDO would still match, as this search ignores case; the refusal comes from the bytes
    // having changed, not from a match having gone.
    QCOMPARE(writeFileChanges(plans[0], allTicked(plans[0]), QStringLiteral("sito")), ReplaceWrite::ChangedOnDisk);
    QCOMPARE(readFile(path), QByteArray("il MONDO\n"));
    // A file removed since the search counts as changed too, and the refused write must not create
    // it again.
    QVERIFY(QFile::remove(path));
    QCOMPARE(writeFileChanges(plans[0], allTicked(plans[0]), QStringLiteral("sito")), ReplaceWrite::ChangedOnDisk);
    QVERIFY(!QFile::exists(path));
}

// Each file's plan is handed on as soon as the file is read, so a stop after the first leaves the
// rest of the site unread.
void TestSiteReplace::plansFileByFileAndStops()
{
    QTemporaryDir site;
    for (const char *name : {"a.html", "b.html", "c.html"})
        QVERIFY(writeFile(site.filePath(QString::fromLatin1(name)), "il mondo\n"));
    // The length is spelled out because a plain C string would end at the NUL, the byte that makes
    // d.html binary.
    QVERIFY(writeFile(site.filePath(QStringLiteral("d.html")), QByteArray("mondo\0", 6)));
    const SiteReplaceRequest request = requestFor(site.path(), QStringLiteral("mondo"), QStringLiteral("sito"), false);
    std::atomic_bool stop = false;
    QStringList planned;
    const SiteSearchTally whole = planSiteReplace(request, stop, [&](FileReplacePlan &&plan) {
        planned << QFileInfo(plan.path).fileName();
    });
    QCOMPARE(planned, (QStringList{"a.html", "b.html", "c.html"}));
    // The binary file has a count of its own and is not among those searched: 3 and 1 make the
    // four files.
    QCOMPARE(whole.searched, 3);
    QCOMPARE(whole.binary, 1);

    planned.clear();
    // The callback sets the flag while a.html is being handed over, and it must be seen before
    // b.html is planned, so the tally stays at 1.
    const SiteSearchTally stopped = planSiteReplace(request, stop, [&](FileReplacePlan &&plan) {
        planned << QFileInfo(plan.path).fileName();
        stop = true;
    });
    QCOMPARE(planned, QStringList{"a.html"});
    QCOMPARE(stopped.searched, 1);
}

void TestSiteReplace::countText_data()
{
    QTest::addColumn<int>("replacements");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("expected");
    // The noun is singular for 1 alone and plural for 0 too; file stays the same in Italian.
    QTest::newRow("one") << 1 << 1 << "1 sostituzione in 1 file";
    QTest::newRow("many") << 5 << 3 << "5 sostituzioni in 3 file";
    QTest::newRow("none") << 0 << 0 << "0 sostituzioni in 0 file";
}

void TestSiteReplace::countText()
{
    QFETCH(int, replacements);
    QFETCH(int, files);
    QFETCH(QString, expected);
    QCOMPARE(replaceCountText(replacements, files), expected);
}

QTEST_GUILESS_MAIN(TestSiteReplace)
#include "tst_site_replace.moc"
