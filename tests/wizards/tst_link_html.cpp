/*
 * Checks the opening tag that buildLinkHtml makes from a scheme, a path, a target and a status
 * message. The data function fills a table and Qt Test runs the test body once for each row, so a
 * new case is a new row and needs no new code. The expected tag is written out in full, blanks
 * included, while the kind of insertion and the closing </A> are the same for all rows.
 */
#include "wizards/media/link_html.h"

#include <QtTest>

class TestLinkHtml : public QObject {
    Q_OBJECT
private slots:
    void wrapsSelectionInATag_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opening");

        // One message gives this pair of handlers. The blank in front parts them from the
        // attribute before, and the blank just inside the quotes of ONMOUSEOVER belongs to the
        // expected text.
        const QString status = QStringLiteral(
            " ONMOUSEOVER=\" window.status='Vai';return true;\""
            " ONMOUSEOUT=\"window.status='';return true;\"");

        QTest::newRow("root scheme, target and message")
            << "/" << "pagine/index.html" << "_BLANK" << "Vai"
            << "<A HREF=\"/pagine/index.html\" TARGET=\"_BLANK\"" + status + ">";
        QTest::newRow("local file: no scheme and a blank more before HREF")
            << "(locale)" << "C:\\Documenti\\pagina.html" << "" << ""
            << "<A  HREF=\"C:\\Documenti\\pagina.html\">";
        QTest::newRow("local file keeps target and message after HREF")
            << "(locale)" << "/home/u/a.html" << "main" << "Vai"
            << "<A  HREF=\"/home/u/a.html\" TARGET=\"main\"" + status + ">";
        // The capital letter makes this an ordinary scheme, so it is written in front of the path
        // and the second blank after <A is gone.
        QTest::newRow("local scheme matched exactly, not by letter case")
            << "(Locale)" << "a.html" << "" << ""
            << "<A HREF=\"(Locale)a.html\">";
        QTest::newRow("nothing filled in")
            << "" << "" << "" << ""
            << "<A HREF=\"\">";
        QTest::newRow("no scheme: path alone")
            << "" << "www.pelmu.it" << "" << ""
            << "<A HREF=\"www.pelmu.it\">";
        QTest::newRow("scheme joined to path without separator")
            << "http://" << "www.pelmu.it/zelto" << "" << ""
            << "<A HREF=\"http://www.pelmu.it/zelto\">";
        QTest::newRow("mailto")
            << "mailto:" << "pelmu@example.com" << "" << ""
            << "<A HREF=\"mailto:pelmu@example.com\">";
        QTest::newRow("target typed by hand, no message")
            << "ftp://" << "ftp.example.com" << "contenuto" << ""
            << "<A HREF=\"ftp://ftp.example.com\" TARGET=\"contenuto\">";
        QTest::newRow("message without target")
            << "whois://" << "example.com" << "" << "Vai"
            << "<A HREF=\"whois://example.com\"" + status + ">";
        // The path ends in a quote of its own, so two quotes in a row close HREF here.
        QTest::newRow("values written as typed, quotes and apostrophes unescaped")
            << "http://" << "a.it/?q=\"x\"" << "_TOP" << "l'ora"
            << "<A HREF=\"http://a.it/?q=\"x\"\" TARGET=\"_TOP\""
               " ONMOUSEOVER=\" window.status='l'ora';return true;\""
               " ONMOUSEOUT=\"window.status='';return true;\">";
    }

    void wrapsSelectionInATag()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, path);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, opening);

        // The fields are filled by position and all are strings, so two swapped ones would still
        // compile.
        const Insertion result = buildLinkHtml({scheme, path, target, message});

        QCOMPARE(result.kind, Insertion::Kind::Wrap);
        QCOMPARE(result.text, opening);
        QCOMPARE(result.closing, QStringLiteral("</A>"));
    }
};

QTEST_GUILESS_MAIN(TestLinkHtml)
#include "tst_link_html.moc"
