/*
 * Checks the page skeleton that buildPageStructureHtml() makes from a PageStructureFields value,
 * without opening the wizard. Whole pages are compared byte for byte with golden files, while the
 * HEAD content and the BODY line are cut out by small helpers and compared with literal text.
 * Blanks and CR LF line ends are part of what is expected, so a change in spacing fails here.
 */
#include "wizards/text/page_structure_html.h"

#include <QFile>
#include <QtTest>

// Lets the struct travel through the QVariant based test table, as addColumn and QFETCH need.
Q_DECLARE_METATYPE(PageStructureFields)

namespace {

// QVERIFY cannot be used in a function that returns a value, so an unreadable file ends the run
// through qFatal(). The file is opened without the Text flag, which keeps its CR LF pairs intact
// for the comparison.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/wizards/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read golden file %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The generated text as the bytes a page file would hold.
QByteArray pageBytes(const Insertion &result)
{
    return result.text.toLatin1();
}

// Keeps trailing blanks, which the expected texts count on. Gives a null string if no line starts
// with the tag, so the comparison then fails.
QString bodyLine(const QString &html)
{
    const QStringList lines = html.split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("<BODY")))
            return line;
    }
    return QString();
}

// The 8 is the length of the HEAD tag with its CR LF. Both tags must be present, as a missing one
// would give a wrong offset and not an error.
QString headContent(const QString &html)
{
    const qsizetype from = html.indexOf(QStringLiteral("<HEAD>\r\n")) + 8;
    return html.mid(from, html.indexOf(QStringLiteral("</HEAD>")) - from);
}

} // namespace

class TestPageStructureHtml : public QObject {
    Q_OBJECT
private slots:
    void skeleton_data()
    {
        QTest::addColumn<PageStructureFields>("fields");
        QTest::addColumn<QString>("goldenFile");

        QTest::newRow("nothing filled in or chosen")
            << PageStructureFields() << "page_structure_empty.html";

        PageStructureFields example;
        example.title = QStringLiteral("La mia pagina");
        // Colours are numbers with red in the lowest byte, so 0x123456 is written as #563412 and
        // 16711680, which is 0xFF0000, as #0000FF.
        example.BackgroundColor = 16777215;
        example.TextColor = 0;
        QTest::newRow("title, white background, black text")
            << example << "page_structure_example.html";

        PageStructureFields full;
        full.title = QStringLiteral("Pelmu's \"home\"");
        full.keywords = QStringLiteral("html, editor, zelto");
        full.description = QStringLiteral("Una pagina & basta");
        full.BackgroundImageName = QStringLiteral("sfondo.gif");
        full.BackgroundColor = 0x123456;
        full.TextColor = 255;
        full.LinkColor = 16711680;
        full.VisitedLinkColor = 65280;
        full.ActiveLinkColor = 0x0A0B0C;
        QTest::newRow("every field, texts unescaped") << full << "page_structure_full.html";
    }

    void skeleton()
    {
        QFETCH(PageStructureFields, fields);
        QFETCH(QString, goldenFile);

        const Insertion result = buildPageStructureHtml(fields);

        QCOMPARE(result.kind, Insertion::Kind::Insert);
        QCOMPARE(pageBytes(result), golden(goldenFile));
        QVERIFY(result.closing.isEmpty());
    }

    // An empty field leaves out its whole META line and not just the content; with both filled in,
    // keywords come before the description.
    void metaLines_data()
    {
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("head");

        QTest::newRow("keywords only")
            << "a, b" << ""
            << "<TITLE>T</TITLE>\r\n<META NAME=\"KEYWORDS\" CONTENT=\"a, b\">\r\n";
        QTest::newRow("description only")
            << "" << "Una pagina"
            << "<TITLE>T</TITLE>\r\n<META NAME=\"DESCRIPTION\" CONTENT=\"Una pagina\">\r\n";
        QTest::newRow("both: keywords first")
            << "a" << "d"
            << "<TITLE>T</TITLE>\r\n<META NAME=\"KEYWORDS\" CONTENT=\"a\">\r\n"
               "<META NAME=\"DESCRIPTION\" CONTENT=\"d\">\r\n";
    }

    void metaLines()
    {
        QFETCH(QString, keywords);
        QFETCH(QString, description);
        QFETCH(QString, head);

        PageStructureFields fields;
        fields.title = QStringLiteral("T");
        fields.keywords = keywords;
        fields.description = description;

        QCOMPARE(headContent(buildPageStructureHtml(fields).text), head);
    }

    void bodyAttributes_data()
    {
        QTest::addColumn<PageStructureFields>("fields");
        QTest::addColumn<QString>("body");

        PageStructureFields f;
        f.BackgroundImageName = QStringLiteral("sfondo.jpg");
        // The expected text is "BODY" and a blank, then the attributes, then the bracket and a
        // blank. Each attribute brings a leading blank, hence the two blanks here; the picture and
        // ALINK bring no trailing one, unlike the other colours.
        QTest::newRow("background picture: no blank after its quote")
            << f << "<BODY  BACKGROUND=\"sfondo.jpg\"> ";

        // Resetting between rows keeps the values of one row out of the next; the row already
        // added holds its own copy.
        f = {};
        // Zero is a chosen colour here, distinct from a field left unset, which writes no
        // attribute.
        f.BackgroundColor = 0;
        QTest::newRow("black background is a colour") << f << "<BODY  BGCOLOR=\"#000000\" > ";

        f = {};
        f.TextColor = 1193046;
        QTest::newRow("text colour, red first") << f << "<BODY  TEXT=\"#563412\" > ";

        f = {};
        // 655360 is 0x0A0000: red and green are zero and blue is 0A, so dropped leading zeros
        // would show.
        f.LinkColor = 655360;
        QTest::newRow("link colour padded to six digits") << f << "<BODY  LINK=\"#00000A\" > ";

        f = {};
        f.VisitedLinkColor = 0xFF00FF;
        QTest::newRow("visited link colour") << f << "<BODY  VLINK=\"#FF00FF\" > ";

        f = {};
        f.ActiveLinkColor = 255;
        QTest::newRow("active link colour: no blank after its quote")
            << f << "<BODY  ALINK=\"#FF0000\"> ";

        f = {};
        f.BackgroundImageName = QStringLiteral("a.gif");
        f.ActiveLinkColor = 12632256;
        QTest::newRow("picture and active links only; the swatch grey is a colour here")
            << f << "<BODY  BACKGROUND=\"a.gif\" ALINK=\"#C0C0C0\"> ";

        f = {};
        f.LinkColor = 1;
        f.VisitedLinkColor = 2;
        f.ActiveLinkColor = 3;
        QTest::newRow("VLINK before ALINK, each with its own colour")
            << f << "<BODY  LINK=\"#010000\"  VLINK=\"#020000\"  ALINK=\"#030000\"> ";
    }

    void bodyAttributes()
    {
        QFETCH(PageStructureFields, fields);
        QFETCH(QString, body);

        QCOMPARE(bodyLine(buildPageStructureHtml(fields).text), body);
    }
};

// Runs without a GUI application object, so the builder must get by without widgets or fonts.
QTEST_GUILESS_MAIN(TestPageStructureHtml)
#include "tst_page_structure_html.moc"
