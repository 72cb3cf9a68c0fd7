/*
 * Tests two functions that work on raw bytes: declaredCharset, which extracts the charset a page's
 * meta tags declare, and isWindows8BitCharset, which sorts charset names by whether they mean the
 * Windows 8-bit code page. An empty result stands for no declaration, and the second function
 * answers false for an empty name. No window is needed, so the test runs without a GUI.
 */
#include "documents/declared_charset.h"

#include <QtTest>

class TestDeclaredCharset : public QObject {
    Q_OBJECT
private slots:
    void findsTheDeclaration_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("charset");

        QTest::newRow("none") << QByteArray("<HTML><HEAD><TITLE>a</TITLE></HEAD>") << QByteArray();
        // The name comes back in lower case, whatever the page wrote.
        QTest::newRow("meta charset, double quotes") << QByteArray("<meta charset=\"ISO-8859-1\">")
                                                     << QByteArray("iso-8859-1");
        QTest::newRow("meta charset, single quotes, spaces")
            << QByteArray("<META  CHARSET = 'windows-1252' />") << QByteArray("windows-1252");
        QTest::newRow("meta charset, unquoted") << QByteArray("<meta charset=latin1>") << QByteArray("latin1");
        QTest::newRow("content type")
            << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">")
            << QByteArray("iso-8859-1");
        // Attribute order does not matter, and the inner quotes around the value are dropped as
        // well.
        QTest::newRow("content type, content first, spaces around =")
            << QByteArray("<meta content='text/html;charset = \"US-ASCII\"' http-equiv='content-type'>")
            << QByteArray("us-ascii");
        // The word charset= inside ordinary content must not count, or a page's description could
        // change its encoding.
        QTest::newRow("content without http-equiv is not a declaration")
            << QByteArray("<meta name=\"description\" content=\"charset=iso-8859-1 explained\">") << QByteArray();
        QTest::newRow("other meta tags before it")
            << QByteArray("<meta name=\"author\" content=\"a\">\r\n<meta charset=\"utf-8\">") << QByteArray("utf-8");
        QTest::newRow("first declaration wins")
            << QByteArray("<meta charset=\"utf-8\"><meta charset=\"iso-8859-1\">") << QByteArray("utf-8");
        QTest::newRow("inside a comment") << QByteArray("<!-- <meta charset=\"iso-8859-1\"> --><p>") << QByteArray();
        QTest::newRow("after a comment") << QByteArray("<!-- x --><meta charset=\"iso-8859-1\">")
                                         << QByteArray("iso-8859-1");
        // The tag name has to match whole, not as a prefix.
        QTest::newRow("tag that only starts with meta") << QByteArray("<metadata charset=\"iso-8859-1\">")
                                                        << QByteArray();
        // A value cut off by the end of the page still counts, though neither its quote nor its
        // tag is closed.
        QTest::newRow("unfinished tag") << QByteArray("<meta charset=\"iso-8859-1") << QByteArray("iso-8859-1");
        // A comment left open hides everything up to the end of the page.
        QTest::newRow("page ends inside a comment") << QByteArray("<!-- <meta charset=latin1>") << QByteArray();
    }
    void findsTheDeclaration()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, charset);
        QCOMPARE(declaredCharset(page), charset);
    }

    void namesOfTheWindowsCodePage_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("windows8Bit");
        // "ISO_8859-1" has capitals, so the match ignores case.
        for (const char *name : {"windows-1252", "iso-8859-1", "ISO_8859-1", "latin1", "us-ascii", "cp1252"})
            QTest::newRow(name) << QByteArray(name) << true;
        // "iso-8859-15" begins with "iso-8859-1", so a prefix comparison would wrongly accept it.
        for (const char *name : {"utf-8", "iso-8859-15", "iso-8859-2", "windows-1250", "shift_jis", ""})
            QTest::newRow(*name ? name : "empty") << QByteArray(name) << false;
    }
    void namesOfTheWindowsCodePage()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, windows8Bit);
        QCOMPARE(isWindows8BitCharset(name), windows8Bit);
    }
};

QTEST_GUILESS_MAIN(TestDeclaredCharset)
#include "tst_declared_charset.moc"
