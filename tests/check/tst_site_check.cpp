#include "check/site_check.h"
#include "check/tidy_reading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace {

// A site in a folder of its own, beside a page outside it:
//   index.html      the index: links to both pages of sub/, a picture in another case, a broken
//                   and a sound anchor across pages, the page outside, the binary and the
//                   unreadable page, a folder, the style sheet
//   orphan.html     no page links to it
//   sub/a.html      back to the index; a picture; its own anchor
//   sub/b.html      the anchor "fine"; a link to the 8-bit page
//   sub/c8.html     8-bit (Windows-1252): "caffè" in a picture's name, a missing page on line 3
//   style.css       a background picture, used only there
//   img/...         logo.gif (named IMG/Logo.gif), used.png, bg.png, caffè.png, unused.png
//   sub2/index.html reached through a link to its folder
//   binary.html     a NUL byte; secret.html unreadable; sub/loop -> the site; out -> outside
struct SiteFixture {
    QTemporaryDir dir;
    QString site;
    bool secretUnreadable = false;

    SiteFixture()
    {
        site = dir.filePath(QStringLiteral("sito"));
        write("../outside.html", "<HTML></HTML>");
        write("index.html", "<HTML><BODY>\n"
                            "<A HREF=\"sub/a.html\">A</A>\n"
                            "<A HREF=\"sub/b.html#fine\">B</A>\n"
                            "<IMG SRC=\"IMG/Logo.gif\">\n"
                            "<A HREF=\"sub/a.html#nowhere\">X</A>\n"
                            "<A HREF=\"../outside.html\">fuori</A>\n"
                            "<A HREF=\"binary.html\">b</A> <A HREF=\"secret.html\">s</A> <A HREF=\"sub2/\">d</A>\n"
                            "<LINK REL=\"stylesheet\" HREF=\"style.css\">\n"
                            "</BODY></HTML>\n");
        write("orphan.html", "<HTML><BODY><A HREF=\"index.html\">home</A></BODY></HTML>\n");
        write("sub/a.html", "<HTML><BODY>\r\n<A HREF=\"../index.html\" ID=\"top\">home</A>\r\n"
                            "<IMG SRC=\"../img/used.png\" ALT=\"u\">\r\n<A HREF=\"#top\">su</A>\r\n</BODY></HTML>\r\n");
        write("sub/b.html", "<HTML><BODY><A NAME=\"fine\">f</A>\n<A HREF=\"c8.html\">8</A></BODY></HTML>\n");
        write("sub/c8.html", "<HTML><BODY>\nPerch\xE8 <IMG SRC=\"../img/caff\xE8.png\" ALT=\"c\">\n"
                             "<A HREF=\"mancante.html\">m</A>\n</BODY></HTML>\n");
        write("sub2/index.html", "<HTML></HTML>\n");
        write("style.css", "body { background: url('img/bg.png') }\n");
        for (const char *picture : {"img/logo.gif", "img/used.png", "img/bg.png", "img/caffè.png", "img/unused.png"})
            write(picture, "GIF89a");
        write("binary.html", QByteArray("<HTML>\0</HTML>", 14));
        write("secret.html", "<HTML></HTML>");
        QFile::setPermissions(path("secret.html"), QFileDevice::Permissions());
        secretUnreadable = !QFileInfo(path("secret.html")).isReadable();
        QFile::link(site, path("sub/loop"));
        QFile::link(dir.path(), path("out"));
    }
    ~SiteFixture() { QFile::setPermissions(path("secret.html"), QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

    QString path(const QString &name) const { return QDir::cleanPath(site + u'/' + name); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
};

struct Run {
    QList<SiteFinding> findings;
    SiteSearchTally tally;
    int batches = 0;
};

// The check on a thread with the stack Tidy needs, as the panel runs it.
Run runCheck(const SiteCheckRequest &request, const std::function<bool(const Run &)> &stopAfter = {})
{
    Run run;
    std::atomic_bool stop{false};
    QThread *thread = QThread::create([&] {
        run.tally = checkSite(request, stop, [&](const QList<SiteFinding> &findings) {
            run.findings.append(findings);
            ++run.batches;
            if (stopAfter && stopAfter(run))
                stop = true;
        });
    });
    thread->setStackSize(TidyStackBytes);
    thread->start();
    thread->wait();
    delete thread;
    return run;
}

SiteCheckRequest requestFor(const SiteFixture &fixture, bool markup = false)
{
    SiteCheckRequest request;
    request.folder = fixture.site;
    request.markup = markup;
    request.sizeLimit = 1 << 20;
    return request;
}

// The findings as a table, one line each: file from the site folder, line:column, kind, message;
// in file order, each file's findings in the order they came.
QStringList tableOf(const Run &run, const QString &site, bool withMarkup = true)
{
    QList<SiteFinding> findings = run.findings;
    std::stable_sort(findings.begin(), findings.end(),
                     [](const SiteFinding &a, const SiteFinding &b) { return a.file < b.file; });
    QStringList table;
    for (const SiteFinding &f : findings) {
        if (!withMarkup && f.finding.kind == PageFinding::Kind::Markup)
            continue;
        table.append(QStringLiteral("%1 %2:%3 %4: %5")
                         .arg(QDir(site).relativeFilePath(f.file))
                         .arg(f.finding.line)
                         .arg(f.finding.column)
                         .arg(pageFindingKindName(f.finding.kind), f.finding.message));
    }
    return table;
}

const QStringList kExpected = {
    "img/unused.png 0:0 Non usato: File non usato",
    "index.html 4:1 Maiuscole: \"IMG/Logo.gif\" esiste come img/logo.gif",
    "index.html 5:1 Ancora: Nessun ID o NAME \"nowhere\" in sub/a.html",
    "orphan.html 0:0 Non collegata: Pagina non collegata",
    "sub/c8.html 3:1 File mancante: File inesistente: \"mancante.html\"",
};

} // namespace

// "Verifica sito": the page check's local reference checks over every page of a site, and what
// only the whole site shows (anchors across pages, pages not linked, files not used).
class TestSiteCheck : public QObject {
    Q_OBJECT
private slots:
    void findsWhatOnlyTheSiteShows()
    {
        const SiteFixture fixture;
        const Run run = runCheck(requestFor(fixture));
        QCOMPARE(tableOf(run, fixture.site), kExpected);
        // index, orphan, a, b, c8, sub2's index and the style sheet read (and secret.html for
        // root); the rest left out and counted.
        QCOMPARE(run.tally.searched, fixture.secretUnreadable ? 7 : 8);
        QCOMPARE(run.tally.binary, 1);
        QCOMPARE(run.tally.unreadable, fixture.secretUnreadable ? 1 : 0);
        QCOMPARE(run.tally.outside, 1);
    }

    void markupTickAddsTidysFindings()
    {
        const SiteFixture fixture;
        const Run run = runCheck(requestFor(fixture, true));
        // The same reference findings at the same places, whichever parser read the pages...
        QCOMPARE(tableOf(run, fixture.site, false), kExpected);
        // ...and the markup ones besides: the IMG without ALT on line 4 of the index.
        const QStringList table = tableOf(run, fixture.site);
        QVERIFY2(table.contains(QStringLiteral("index.html 4:1 Marcatura: <IMG> senza ALT")), qPrintable(table.join('\n')));
        QVERIFY(table.size() > kExpected.size());
    }

    void openPagesAreCheckedInTheirText()
    {
        const SiteFixture fixture;
        SiteCheckRequest request = requestFor(fixture);
        // c8.html as its window holds it, unsaved: the missing page gone, another on line 2; and
        // the orphan now linked from it.
        request.openTexts.insert(QFileInfo(fixture.path("sub/c8.html")).canonicalFilePath(),
                                 QStringLiteral("<HTML><BODY>\n<A HREF=\"nuova.html\">n</A> <A HREF=\"../orphan.html\">o</A>\n"
                                                "</BODY></HTML>\n"));
        const Run run = runCheck(request);
        QCOMPARE(tableOf(run, fixture.site),
                 (QStringList{"img/caffè.png 0:0 Non usato: File non usato",
                              "img/unused.png 0:0 Non usato: File non usato", kExpected.at(1), kExpected.at(2),
                              "sub/c8.html 2:1 File mancante: File inesistente: \"nuova.html\""}));
    }

    void withoutAnIndexAPageNoOtherLinksToIsUnlinked()
    {
        const SiteFixture fixture;
        QVERIFY(QFile::rename(fixture.path("index.html"), fixture.path("home.html")));
        const Run run = runCheck(requestFor(fixture));
        // home.html, the index that was, and orphan.html have no page linking to them; the
        // pages home.html links to count as linked though nothing leads to home.html.
        const QStringList table = tableOf(run, fixture.site);
        QCOMPARE(table.filter(QStringLiteral("Non collegata")),
                 (QStringList{"home.html 0:0 Non collegata: Pagina non collegata",
                              "orphan.html 0:0 Non collegata: Pagina non collegata"}));
        QVERIFY(table.contains(QStringLiteral("orphan.html 1:13 File mancante: File inesistente: \"index.html\"")));
    }

    void stopEndsTheCheckAtOnce()
    {
        const SiteFixture fixture;
        // Stopped after the first page with findings: no further page, and nothing of the whole
        // site (which comes only once every page is read).
        const Run run = runCheck(requestFor(fixture), [](const Run &) { return true; });
        QCOMPARE(run.batches, 1);
        for (const SiteFinding &f : run.findings)
            QVERIFY(f.finding.kind != PageFinding::Kind::Unlinked && f.finding.kind != PageFinding::Kind::Unused);
        QVERIFY(run.tally.searched < 7);
    }
};

QTEST_GUILESS_MAIN(TestSiteCheck)
#include "tst_site_check.moc"
