/*
 * Checks that a link in a page can be read into the wizard's fields and written back with just the
 * changed parts altered. Both tests place a caret in marked text, find the A element around it,
 * pass it to readLink, and then give rewriteLink the fields as read together with the fields as
 * wanted. The first test starts from tags that buildLinkHtml made, the second from tags written by
 * hand in other styles.
 */
#include "element_fixture.h"
#include "wizards/media/link_reading.h"

#include <QtTest>

// Lets whole LinkFields values be columns of the test tables.
Q_DECLARE_METATYPE(LinkFields)

namespace {

// The bar in the marked text stands for the caret and is not part of the page. A row without a
// link around the caret is a mistake in the table, so the run is aborted instead of failing one
// check.
EditedElement linkIn(const QString &marked)
{
    const auto found = MarkedPage(marked).find({QStringLiteral("a")});
    if (!found)
        qFatal("no A in %s", qPrintable(marked));
    return found->edited;
}

// The bar sits inside the link's text, so it has to be removed before the result is compared with
// the element's source.
QString builtLink(const LinkFields &fields)
{
    const Insertion wrap = buildLinkHtml(fields);
    return wrap.text + QStringLiteral("te|sto") + wrap.closing;
}

} // namespace

class TestLinkReading : public QObject {
    Q_OBJECT
private slots:
    void aWizardLinkReadsBackToItsFields_data();
    void aWizardLinkReadsBackToItsFields();
    void aHandWrittenLinkKeepsWhatWasNotChanged_data();
    void aHandWrittenLinkKeepsWhatWasNotChanged();
};

void TestLinkReading::aWizardLinkReadsBackToItsFields_data()
{
    QTest::addColumn<LinkFields>("fields");
    QTest::addColumn<bool>("rebuilt"); // the fields read build the same tag again
    QTest::newRow("http") << LinkFields{"http://", "www.esempio.it", "", ""} << true;
    QTest::newRow("mail, target, status") << LinkFields{"mailto:", "a@b.it", "main", "Scrivimi"} << true;
    QTest::newRow("no scheme") << LinkFields{"", "pagina.html", "_BLANK", ""} << true;
    // A local file's tag has a blank more after "<A": the fields read give the same HREF.
    QTest::newRow("local file") << LinkFields{QString(LocalScheme), "C:/pagine/a.html", "", "Vai"} << false;
}

void TestLinkReading::aWizardLinkReadsBackToItsFields()
{
    QFETCH(LinkFields, fields);
    QFETCH(bool, rebuilt);
    const QString marked = builtLink(fields);
    const EditedElement link = linkIn(marked);
    const auto reading = readLink(link);
    QVERIFY(reading.fields);
    // With the same fields before and after, the source must come back character for character.
    // This also holds for the local file, whose second blank would be lost if the tag were built
    // anew.
    QCOMPARE(rewriteLink(link, *reading.fields, *reading.fields), link.source);
    if (rebuilt)
        QCOMPARE(builtLink(*reading.fields).remove(QLatin1Char('|')), link.source);
    // Scheme and path are not compared one by one. Where the row says rebuilt, the tag built above
    // checks them joined as HREF.
    QCOMPARE(reading.fields->statusText, fields.statusText);
    QCOMPARE(reading.fields->target, fields.target);
    LinkFields changed = *reading.fields;
    changed.path = QStringLiteral("altro.html");
    // The quote in the searched text shows that the new path ends the attribute value, with
    // nothing of the old one behind it.
    QVERIFY(rewriteLink(link, *reading.fields, changed).contains(QStringLiteral("altro.html\"")));
}

void TestLinkReading::aHandWrittenLinkKeepsWhatWasNotChanged_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<LinkFields>("change"); // fields that are not empty replace those read
    QTest::addColumn<QString>("expected");
    // Mixes an unquoted, a single-quoted and a double-quoted attribute with a nested tag, so a
    // rewrite that normalised what it did not change would show up.
    const QString a = QStringLiteral("<a class=x href='pagina.html' onclick=\"f()\">testo <b>forte</b></a>");
    const QString marked = QString(a).replace(QStringLiteral("testo"), QStringLiteral("te|sto"));
    QTest::newRow("untouched") << marked << LinkFields{} << a;
    QTest::newRow("path") << marked << LinkFields{"", "altra.html", "", ""}
                          << QString(a).replace("href='pagina.html'", "HREF=\"altra.html\"");
    // An attribute the tag lacked goes behind the last one there.
    QTest::newRow("target, new") << marked << LinkFields{"", "", "_TOP", ""}
                                 << QString(a).replace("onclick=\"f()\"", "onclick=\"f()\" TARGET=\"_TOP\"");
    const QString anchor = QStringLiteral("<a name=qui>t|esto</a>");
    QTest::newRow("an anchor, untouched") << anchor << LinkFields{} << "<a name=qui>testo</a>";
    QTest::newRow("an anchor given an address") << anchor << LinkFields{"", "qui.html", "", ""}
                                                << "<a name=qui HREF=\"qui.html\">testo</a>";
    const QString script = QStringLiteral("<a href=x onmouseover=\"f()\" onmouseout=\"g()\">t|esto</a>");
    QTest::newRow("a script of its own, untouched") << script << LinkFields{} << QString(script).remove('|');
    // A typed message takes the place of both scripts, while href=x stays unquoted because the
    // path did not change.
    QTest::newRow("a script of its own, a message typed")
        << script << LinkFields{"", "", "", "Ciao"}
        << "<a href=x ONMOUSEOVER=\" window.status='Ciao';return true;\" ONMOUSEOUT=\"window.status='';return true;\">testo</a>";
    // Without </a> the element ends before </p>, and the rewrite does not add the closing tag.
    QTest::newRow("left open, another path") << "<p><a href=x>t|esto</p>" << LinkFields{"", "y", "", ""}
                                             << "<a HREF=\"y\">testo";
    QTest::newRow("status message, new")
        << marked << LinkFields{"", "", "", "Ciao"}
        << QString(a).replace("onclick=\"f()\"", "onclick=\"f()\" ONMOUSEOVER=\" window.status='Ciao';return true;\" "
                                                 "ONMOUSEOUT=\"window.status='';return true;\"");
}

void TestLinkReading::aHandWrittenLinkKeepsWhatWasNotChanged()
{
    QFETCH(QString, marked);
    QFETCH(LinkFields, change);
    QFETCH(QString, expected);
    const EditedElement link = linkIn(marked);
    const auto reading = readLink(link);
    QVERIFY(reading.fields);
    LinkFields changed = *reading.fields;
    // An empty value means leave as read, so a row cannot clear a field. The scheme is not in this
    // list, and one given in a row would have no effect.
    for (auto [field, value] : {std::pair{&changed.path, change.path}, std::pair{&changed.target, change.target},
                                std::pair{&changed.statusText, change.statusText}})
        if (!value.isEmpty())
            *field = value;
    QCOMPARE(rewriteLink(link, *reading.fields, changed), expected);
}

QTEST_APPLESS_MAIN(TestLinkReading)
#include "tst_link_reading.moc"
