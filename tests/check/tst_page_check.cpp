/*
 * Feeds small pages to checkPage and compares the findings it returns: their line, column, kind,
 * message and detail. The second argument is the page's path, against whose folder local
 * references are looked up; the page itself goes in as bytes and is never written to disk here.
 * Tests that need files build them in a temporary folder, while those about markup pass an empty
 * path. The rest covers the limits of a check: very deep nesting, a thread with a small stack and
 * a stop flag.
 */
#include "check/page_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

Q_DECLARE_METATYPE(PageFinding::Kind)

namespace {

// Makes the missing folders first, so "img/Logo.gif" can be written straight into an empty
// temporary folder. A failed open or a short write gives false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small site: the page links to one missing picture, one file of another case, good files,
// remote addresses and anchors, and holds two markup faults.
const QByteArray kPage = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n"
                         "<IMG SRC=\"img/missing.gif\" ALT=\"a\">\r\n"
                         "<A HREF=\"img/logo.gif\">case</A>\r\n"
                         "<A HREF=\"links/ok.html#top\">good</A> <A HREF=\"links/../links/ok.html?x=1\">good</A>\r\n"
                         "<A HREF=\"#nowhere\">anchor</A> <A NAME=\"here\"></A><A HREF=\"#here\">ok</A>\r\n"
                         "<TABLE><TR><TD>cell\r\n"
                         "<B><I>x</B></I>\r\n"
                         "<A HREF=\"http://example.com/x.gif\">r</A><A HREF=\"mailto:a@b\">m</A>"
                         "<A HREF=\"javascript:void(0)\">j</A>\r\n"
                         "<CENTER><FONT FACE=\"Arial\"><IMG SRC=\"img/good.gif\" DYNSRC=\"v.avi\" LOOP=2 START=\"fileopen\" "
                         "BORDER=0 ALT=\"g\"></FONT></CENTER><TABLE><TR><TD NOWRAP>z</TD></TR></TABLE>\r\n"
                         "<!--#include virtual=\"inc/missing.shtml\" -->\r\n"
                         "</BODY></HTML>\r\n";

// Keeps only line and kind, in the order of the findings, so a test can compare places without
// depending on the wording.
QList<QPair<int, PageFinding::Kind>> placesOf(const QList<PageFinding> &findings)
{
    QList<QPair<int, PageFinding::Kind>> places;
    for (const PageFinding &finding : findings)
        places.append({finding.line, finding.kind});
    return places;
}

QString describe(const QList<PageFinding> &findings)
{
    QStringList lines;
    // The three strings go in with a single arg() call: a percent sequence inside a message or
    // path is then not taken for a place marker.
    for (const PageFinding &f : findings)
        lines.append(QStringLiteral("%1:%2 %3 %4 [%5]").arg(f.line).arg(f.column).arg(pageFindingKindName(f.kind), f.message, f.detail));
    return lines.join('\n');
}

} // namespace

class TestPageCheck : public QObject {
    Q_OBJECT
private slots:
    void findsWhatAHandWriterActsOn()
    {
        QTemporaryDir site;
        // The disk has "Logo.gif" where the page writes "logo.gif", which gives the case finding;
        // the test therefore needs a file system that tells the two apart. "v.avi" answers the
        // DYNSRC attribute.
        for (const char *name : {"img/Logo.gif", "img/good.gif", "links/ok.html", "v.avi"})
            QVERIFY(writeFile(site.filePath(QLatin1String(name)), "x"));
        const QByteArray page = kPage;
        const QList<PageFinding> findings = checkPage(page, site.filePath(QStringLiteral("page.html")));
        QCOMPARE(page, kPage);
        using K = PageFinding::Kind;
        QCOMPARE(placesOf(findings), (QList<QPair<int, K>>{{2, K::MissingFile}, {3, K::OtherCase}, {5, K::Anchor},
                                                           {6, K::Markup}, {7, K::Markup}, {10, K::MissingFile}}));
        QVERIFY2(findings.at(1).message.contains(QStringLiteral("esiste come Logo.gif")), qPrintable(describe(findings)));
        QCOMPARE(findings.at(2).message, QStringLiteral("Nessun ID o NAME \"nowhere\" nella pagina"));
        QVERIFY2(findings.at(3).message.contains(QStringLiteral("</TABLE>")), qPrintable(describe(findings)));
        // For a missing file the detail is the full path where it was looked for.
        QCOMPARE(findings.at(0).detail, site.filePath(QStringLiteral("img/missing.gif")));
        QVERIFY(!findings.at(3).detail.isEmpty());  // Tidy's own words, for the tool tip
    }

    void markupKeptToWhatMatters_data()
    {
        // Each row gives a body and the exact list of messages it must produce; an empty list
        // means the markup is accepted without remark. The bodies hold no line break, because the
        // test expects their findings on one line.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("unknown element") << QByteArray("<FOO>x</FOO>") << QStringList{"Elemento sconosciuto: <FOO>"};
        QTest::newRow("unknown attribute") << QByteArray("<P BOGUS=1>x</P>")
                                           << QStringList{"Attributo sconosciuto \"BOGUS\" in <P>"};
        QTest::newRow("repeated ID") << QByteArray("<P ID=\"a\">x</P><P ID=\"a\">y</P>")
                                     << QStringList{"ID o NAME ripetuto: \"a\""};
        // The picture's address is remote, so the untitled page gets no note about unchecked
        // references beside the ALT message.
        QTest::newRow("picture without ALT") << QByteArray("<IMG SRC=\"http://e/x.gif\">")
                                             << QStringList{"<IMG> senza ALT"};
        QTest::newRow("unclosed DIV") << QByteArray("<DIV>x") << QStringList{"Elemento non chiuso: manca </DIV>"};
        QTest::newRow("the wizards' old markup")
            << QByteArray("<CENTER><FONT SIZE=2 COLOR=\"#FF0000\">x</FONT></CENTER><TABLE BORDER=0 WIDTH=100%>"
                          "<TR><TD NOWRAP ALIGN=CENTER BGCOLOR=\"#FFFFFF\">a</TD></TR></TABLE>"
                          "<IMG SRC=\"http://e/x.gif\" LOWSRC=\"http://e/l.gif\" ALT=\"\" HSPACE=2>")
            << QStringList{};
        // The open P is no fault, unlike the open DIV above: HTML lets the end tag of a P be left
        // out.
        QTest::newRow("style advice") << QByteArray("<TABLE><TR><TD>a</TD></TR></TABLE><P>x") << QStringList{};
        // Pages nested deeply, once a stack overflow on the checking thread.
        QTest::newRow("DIV 10,000 deep, checked")
            << QByteArray("<DIV>").repeated(10000) + "x" + QByteArray("</DIV>").repeated(10000) << QStringList{};
        // Beyond the limit one message replaces the whole check: the 100000 missing end tags are
        // not reported one by one.
        QTest::newRow("DIV 100,000 deep")
            << QByteArray("<DIV>").repeated(100000) + "x"
            << QStringList{"Pagina troppo annidata per il controllo: 100000 livelli"};
        // Each repeat opens two elements, so 100000 repeats make 200000 levels.
        QTest::newRow("UL LI 100,000 deep")
            << QByteArray("<UL><LI>").repeated(100000) + "x"
            << QStringList{"Pagina troppo annidata per il controllo: 200000 livelli"};
        QTest::newRow("B I 100,000 deep")
            << QByteArray("<B><I>").repeated(100000) + "x"
            << QStringList{"Pagina troppo annidata per il controllo: 200000 livelli"};
    }
    void markupKeptToWhatMatters()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, messages);
        const QList<PageFinding> findings =
            checkPage("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n" + body + "\n</BODY></HTML>\n", QString());
        QStringList got;
        for (const PageFinding &finding : findings) {
            got.append(finding.message);
            QCOMPARE(finding.line, finding.kind == PageFinding::Kind::Note ? 0 : 2);
        }
        // Order and number of messages count too. On failure the full findings are printed, with
        // their places and details.
        QVERIFY2(got == messages, qPrintable(describe(findings)));
    }

    // Lines as the status bar counts them: CR LF, LF and a lone CR each end one.
    void linesAreThePagesOwn()
    {
        const QList<PageFinding> findings =
            checkPage("<HTML><BODY>\r\nuno\rdue\nè tre\r\n<FOO>\r\n</BODY></HTML>", QString());
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.at(0).line, 5);
        QCOMPARE(findings.at(0).column, 1);
    }

    // A file is named in a finding as the page writes it, letters beyond ASCII included, and
    // found on disk whether the page writes them as they are or escaped.
    void aFileIsNamedAsThePageWritesIt_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("onDisk");   // "" for none
        QTest::addColumn<QStringList>("messages");
        // The letter U+00E0 is the bytes C3 A0 in UTF-8, hence "m%C3%A0.gif" in the escaped rows.
        const QString written = QStringLiteral("m\u00E0.gif");
        QTest::newRow("missing, as it is") << written << "" << QStringList{"File inesistente: \"" + written + "\""};
        // The message keeps the escapes as written; decoding serves only to find the file.
        QTest::newRow("missing, escaped") << "m%C3%A0.gif" << "" << QStringList{"File inesistente: \"m%C3%A0.gif\""};
        QTest::newRow("present, as it is") << written << written << QStringList{};
        QTest::newRow("present, escaped") << "m%C3%A0.gif" << written << QStringList{};
        // The two names differ only in the first letter, and the message quotes the page's
        // spelling first, then the one on disk.
        QTest::newRow("other case") << written << QStringLiteral("M\u00E0.gif")
                                    << QStringList{"\"" + written + QStringLiteral("\" esiste come M\u00E0.gif")};
        QTest::newRow("a space") << "foto mia.gif" << "" << QStringList{"File inesistente: \"foto mia.gif\""};
    }
    void aFileIsNamedAsThePageWritesIt()
    {
        QFETCH(QString, reference);
        QFETCH(QString, onDisk);
        QFETCH(QStringList, messages);
        QTemporaryDir site;
        // With no name given the folder stays empty, so the reference cannot be found.
        if (!onDisk.isEmpty())
            QVERIFY(writeFile(site.filePath(onDisk), "gif"));
        const QByteArray page = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<IMG SRC=\"" + reference.toUtf8()
                                + "\" ALT=\"a\">\n</BODY></HTML>\n";
        const QList<PageFinding> findings = checkPage(page, site.filePath(QStringLiteral("pagina.html")));
        QStringList got;
        for (const PageFinding &finding : findings)
            got.append(finding.message);
        QVERIFY2(got == messages, qPrintable(describe(findings)));
    }

    // Few levels of tags, but Tidy repeats the open FONT and SMALL inside each P, deeper each
    // time: it is stopped once it has used half its thread's stack (a small one here, to be quick).
    void aPageTidyNestsBeyondItsStackIsNotChecked()
    {
        // At most 4 x 300 = 1200 tags are opened, far below 20000, so counting the tags in the
        // source would not stop this page.
        const QByteArray page = QByteArray("<FONT><IFRAME>x<SMALL><P>").repeated(300);
        QList<PageFinding> findings;
        std::unique_ptr<QThread> thread(QThread::create([&] { findings = checkPage(page, QString()); }));
        // The stack is 1 MiB; the size must be set before start() to have effect.
        thread->setStackSize(1 << 20);
        thread->start();
        // The lambda writes to findings by reference, so the list may be read only once the thread
        // has ended.
        QVERIFY(thread->wait());
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.at(0).message, QStringLiteral("Pagina troppo annidata per il controllo: oltre 20000 livelli"));
    }

    void aStoppedCheckEndsWithNoFindings()
    {
        const std::atomic_bool stop{true};
        // The same page without the flag does give findings, so the empty list below comes from
        // the flag alone.
        QVERIFY(!checkPage(kPage, QString()).isEmpty());
        QVERIFY(checkPage(kPage, QString(), &stop).isEmpty());
    }

    void anUntitledPageSaysItsReferencesAreNotChecked()
    {
        const QList<PageFinding> findings =
            checkPage("<HTML><BODY><A HREF=\"a.html\">a</A><A HREF=\"#b\">b</A></BODY></HTML>", QString());
        QCOMPARE(placesOf(findings), (QList<QPair<int, PageFinding::Kind>>{{0, PageFinding::Kind::Note},
                                                                          {1, PageFinding::Kind::Anchor}}));
    }
};

// No application object is created: checkPage is run here without one, and without an event loop.
QTEST_APPLESS_MAIN(TestPageCheck)
#include "tst_page_check.moc"
