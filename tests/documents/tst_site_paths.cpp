/*
 * Checks, one table row at a time, the relative URL from a folder to a file and the HTML tag made
 * for a file put in a page. Qt Test runs a slot once for each row its _data twin adds, so the
 * column names and types there must agree with the QFETCH calls. Paths, names and sizes are plain
 * values and no file is created.
 */
#include "documents/site_paths.h"

#include <QtTest>

class TestSitePaths : public QObject {
    Q_OBJECT
private slots:
    void relativeUrls_data();
    void relativeUrls();
    void tags_data();
    void tags();
};

void TestSitePaths::relativeUrls_data()
{
    QTest::addColumn<QString>("fromFolder");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url");
    QTest::newRow("same folder") << "/sito" << "/sito/logo.gif" << "logo.gif";
    QTest::newRow("subfolder") << "/sito" << "/sito/img/logo.gif" << "img/logo.gif";
    // One ../ for each folder left: out of 2024, out of pagine, and from /sito down into img.
    QTest::newRow("up and over") << "/sito/pagine/2024" << "/sito/img/logo.gif" << "../../img/logo.gif";
    QTest::newRow("blanks") << "/sito" << "/sito/le mie foto/mare blu.jpg" << "le%20mie%20foto/mare%20blu.jpg";
    QTest::newRow("non-ascii in utf-8") << "/sito" << "/sito/città/perché.html" << "citt%C3%A0/perch%C3%A9.html";
    QTest::newRow("characters a url cannot hold")
        << "/sito" << "/sito/a#b?c%d&e\"f<g>.html" << "a%23b%3Fc%25d%26e%22f%3Cg%3E.html";
    QTest::newRow("kept as they are") << "/sito" << "/sito/a-b_c.d~e(1).html" << "a-b_c.d~e(1).html";
    QTest::newRow("untitled: from the site folder") << "/sito" << "/sito/x.png" << "x.png";
}

void TestSitePaths::relativeUrls()
{
    QFETCH(QString, fromFolder);
    QFETCH(QString, target);
    QFETCH(QString, url);
    QCOMPARE(relativeUrl(fromFolder, target), url);
}

void TestSitePaths::tags_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("tag");
    QTest::newRow("picture") << "Logo.GIF" << QSize(120, 80) << "<IMG SRC=\"u\" WIDTH=\"120\" HEIGHT=\"80\">";
    // A default QSize is invalid (-1 by -1), and the tag then carries neither WIDTH nor HEIGHT.
    QTest::newRow("picture of unknown size") << "rotta.png" << QSize() << "<IMG SRC=\"u\">";
    QTest::newRow("page") << "chi siamo.html" << QSize() << "<A HREF=\"u\">chi siamo</A>";
    QTest::newRow("name escaped") << "a&b<c>.htm" << QSize() << "<A HREF=\"u\">a&amp;b&lt;c&gt;</A>";
    QTest::newRow("style sheet") << "stile.css" << QSize() << "<A HREF=\"u\">stile</A>";
}

void TestSitePaths::tags()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QFETCH(QString, tag);
    // The kind comes from the file name alone, so Logo.GIF also checks that capitals in the ending
    // still give a picture.
    QCOMPARE(siteFileTag(QStringLiteral("u"), fileName, siteFileKind(fileName), size), tag);
}

QTEST_GUILESS_MAIN(TestSitePaths)
#include "tst_site_paths.moc"
