/*
 * Checks the text that buildFramesHtml makes from a FramesFields value. Small helpers build the
 * input step by step: fields sets the layout and splits, then withFrames and withOptions take a
 * copy and return it filled further. Three data-driven tests use them: one compares whole blocks
 * with golden files, one compares the two-frame layouts with lines spelled out in place, and one
 * looks at single lines to pin down each option. QTest runs each _data slot before the slot it is
 * named after, then calls that slot once per row.
 */
#include "wizards/media/frames_html.h"

#include <QFile>
#include <QtTest>

// Lets QTest keep a FramesFields in a data column and lets QFETCH take it out again. The macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FramesFields)

namespace {

// The red byte is the lowest one, so 0x0000FF is red and not blue.
constexpr ColorRef pureRed = 0x0000FF;

QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/wizards/") + name);
    // Opened without QIODevice::Text, so the CR LF pairs in the file reach the comparison
    // unchanged. A file that can't be opened ends the whole test program through qFatal instead of
    // failing one row.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read golden file %s", qPrintable(file.fileName()));
    return file.readAll();
}

FramesFields fields(FrameLayout layout, int slider1 = 0, int slider2 = 0)
{
    // Names, sources and options keep the defaults of FramesFields; the "untouched" rows depend on
    // these giving empty names and no option text.
    FramesFields f;
    f.layout = layout;
    f.columnSplit = slider1;
    f.rowSplit = slider2;
    return f;
}

FramesFields withFrames(FramesFields f, const QString &first, const QString &second, const QString &third = {})
{
    f.frames[0] = {first, first + QStringLiteral(".html")};
    f.frames[1] = {second, second + QStringLiteral(".html")};
    // An empty third name must also give an empty source; without the test the source would become
    // ".html". The first two names have no such guard.
    f.frames[2] = {third, third.isEmpty() ? QString() : third + QStringLiteral(".html")};
    return f;
}

// The default colour is the one that writes no BORDERCOLOR, so a row that leaves it out tests the
// three flags alone.
FramesFields withOptions(FramesFields f, bool hideBorders, bool noResize, bool noScrolling, ColorRef colour = SwatchGrey)
{
    f.hideBorders = hideBorders;
    f.noResize = noResize;
    f.noScrolling = noScrolling;
    f.borderColour = colour;
    return f;
}

// The lines, each closed by CR LF.
QString lines(const QStringList &each)
{
    QString text;
    for (const QString &line : each)
        text += line + QStringLiteral("\r\n");
    return text;
}

// What a FRAME line holds after its source: the scrolling and resizing options and ">".
QString afterSource(const QString &frameLine)
{
    // The marker is 6 characters long, so value is the index just after the opening quote. With an
    // empty source that is already the closing quote, and the search still finds it. The line must
    // contain the marker, and the source itself must hold no quote.
    const qsizetype value = frameLine.indexOf(QStringLiteral(" SRC=\"")) + 6;
    return frameLine.mid(frameLine.indexOf(QLatin1Char('"'), value) + 1);
}

const QString kComment = QStringLiteral("<!-- Inserire queste righe in una pagina SENZA la sezione BODY-->");

} // namespace

class TestFramesHtml : public QObject {
    Q_OBJECT
private slots:
    void wholeBlocks_data()
    {
        QTest::addColumn<FramesFields>("fields");
        QTest::addColumn<QString>("goldenFile");

        FramesFields example = withFrames(fields(FrameLayout::Columns, 30), QStringLiteral("menu"), QStringLiteral("main"));
        // withFrames derived "main.html" from the name; replacing it makes name and source differ,
        // so a mix-up of the two would show.
        example.frames[1].source = QStringLiteral("home.html");
        QTest::newRow("two columns, every option, red borders")
            << withOptions(example, true, true, true, pureRed) << "frames_example.html";

        QTest::newRow("three frames untouched: empty names and sources, 0% splits")
            << fields(FrameLayout::TopAndColumns) << "frames_three_untouched.html";

        FramesFields three = withFrames(fields(FrameLayout::TopAndColumns, 25, 20), QStringLiteral("menu"),
                                        QStringLiteral("main"), QStringLiteral("testa"));
        three.frames[1].source = QStringLiteral("home.html");
        three.frames[2].source = QStringLiteral("top.html");
        QTest::newRow("three frames, every option: both framesets carry the border options")
            << withOptions(three, true, true, true, 0x563412) << "frames_three_full.html";
    }

    void wholeBlocks()
    {
        // The fetched variable hides the helper function of the same name, so the call below
        // receives the row's data.
        QFETCH(FramesFields, fields);
        QFETCH(QString, goldenFile);

        // Compared as Latin-1 bytes, so line ends and blanks count as well as the visible text.
        QCOMPARE(buildFramesHtml(fields).toLatin1(), golden(goldenFile));
    }

    void twoFrameLayouts_data()
    {
        QTest::addColumn<FramesFields>("fields");
        QTest::addColumn<QString>("html");

        const QString emptyFrame = QStringLiteral("<FRAME NAME=\"\" SRC=\"\">");
        QTest::newRow("columns untouched")
            << fields(FrameLayout::Columns)
            << lines({kComment, "<FRAMESET COLS=\"0%,100%\">", emptyFrame, emptyFrame, "</FRAMESET>"});
        QTest::newRow("rows untouched")
            << fields(FrameLayout::Rows)
            << lines({kComment, "<FRAMESET ROWS=\"0%,100%\">", emptyFrame, emptyFrame, "</FRAMESET>"});
        QTest::newRow("columns at the far end")
            << fields(FrameLayout::Columns, 100)
            << lines({kComment, "<FRAMESET COLS=\"100%,0%\">", emptyFrame, emptyFrame, "</FRAMESET>"});
        // The two sliders differ on purpose: 45 gives "45%,55%", while taking the first slider
        // would give "70%,30%".
        QTest::newRow("rows take the second slider, not the first")
            << fields(FrameLayout::Rows, 70, 45)
            << lines({kComment, "<FRAMESET ROWS=\"45%,55%\">", emptyFrame, emptyFrame, "</FRAMESET>"});
        // Had the second slider been used, 99 would give "99%,1%" instead of "1%,99%".
        QTest::newRow("columns take the first slider and ignore frame 3")
            << withFrames(fields(FrameLayout::Columns, 1, 99), "a", "b", "c")
            << lines({kComment, "<FRAMESET COLS=\"1%,99%\">", "<FRAME NAME=\"a\" SRC=\"a.html\">",
                      "<FRAME NAME=\"b\" SRC=\"b.html\">", "</FRAMESET>"});
        QTest::newRow("rows: frame 1 above frame 2, frame 3 ignored")
            << withFrames(fields(FrameLayout::Rows, 0, 50), "su", "giu", "terzo")
            << lines({kComment, "<FRAMESET ROWS=\"50%,50%\">", "<FRAME NAME=\"su\" SRC=\"su.html\">",
                      "<FRAME NAME=\"giu\" SRC=\"giu.html\">", "</FRAMESET>"});
    }

    void twoFrameLayouts()
    {
        QFETCH(FramesFields, fields);
        QFETCH(QString, html);

        QCOMPARE(buildFramesHtml(fields), html);
    }

    // Each option on its own, seen on the FRAMESET and first FRAME lines of the column layout.
    void options_data()
    {
        QTest::addColumn<FramesFields>("fields");
        QTest::addColumn<QString>("frameset");
        QTest::addColumn<QString>("frame");

        const FramesFields plain = withFrames(fields(FrameLayout::Columns, 40), "a", "b");
        QTest::newRow("no option")
            << plain << "<FRAMESET COLS=\"40%,60%\">" << "<FRAME NAME=\"a\" SRC=\"a.html\">";
        QTest::newRow("hidden borders")
            << withOptions(plain, true, false, false)
            << "<FRAMESET COLS=\"40%,60%\" BORDER=\"NONE\">" << "<FRAME NAME=\"a\" SRC=\"a.html\">";
        QTest::newRow("no resizing: one blank before NORESIZE")
            << withOptions(plain, false, true, false)
            << "<FRAMESET COLS=\"40%,60%\">" << "<FRAME NAME=\"a\" SRC=\"a.html\" NORESIZE>";
        QTest::newRow("no scrolling: a blank before >")
            << withOptions(plain, false, false, true)
            << "<FRAMESET COLS=\"40%,60%\">" << "<FRAME NAME=\"a\" SRC=\"a.html\" SCROLLING=\"NO\" >";
        // The bytes come out in reverse order: 0xFF8000 has blue FF, green 80 and red 00, which is
        // written as #0080FF.
        QTest::newRow("border colour alone")
            << withOptions(plain, false, false, false, 0xFF8000)
            << "<FRAMESET COLS=\"40%,60%\" BORDERCOLOR=\"#0080FF\">" << "<FRAME NAME=\"a\" SRC=\"a.html\">";
        // Zero must count as a real colour and not as "none chosen"; only SwatchGrey has that
        // role.
        QTest::newRow("black is a border colour")
            << withOptions(plain, false, false, false, 0)
            << "<FRAMESET COLS=\"40%,60%\" BORDERCOLOR=\"#000000\">" << "<FRAME NAME=\"a\" SRC=\"a.html\">";
        QTest::newRow("the swatch grey writes no border colour")
            << withOptions(plain, true, false, false, SwatchGrey)
            << "<FRAMESET COLS=\"40%,60%\" BORDER=\"NONE\">" << "<FRAME NAME=\"a\" SRC=\"a.html\">";
        // Only the lowest byte differs, and as that is red, the change shows up in the first pair:
        // #C1C0C0.
        QTest::newRow("a grey one step off the swatch grey is a colour")
            << withOptions(plain, false, false, false, 0xC0C0C1)
            << "<FRAMESET COLS=\"40%,60%\" BORDERCOLOR=\"#C1C0C0\">" << "<FRAME NAME=\"a\" SRC=\"a.html\">";

        FramesFields typed = plain;
        // The quotes stand in the name and not in the source, because afterSource takes the first
        // quote after the source's start as its end.
        typed.frames[0] = {QStringLiteral("a \"b\" & <c>"), QStringLiteral("../dir/x y.html?q=1&r=2")};
        QTest::newRow("names and sources written as typed, unescaped")
            << typed << "<FRAMESET COLS=\"40%,60%\">"
            << "<FRAME NAME=\"a \"b\" & <c>\" SRC=\"../dir/x y.html?q=1&r=2\">";
    }

    void options()
    {
        QFETCH(FramesFields, fields);
        QFETCH(QString, frameset);
        QFETCH(QString, frame);

        const QStringList produced = buildFramesHtml(fields).split(QStringLiteral("\r\n"));
        // QCOMPARE leaves the function on failure, so a shorter result never reaches the indexed
        // reads below. Index 0 is the comment line, 1 the FRAMESET, 2 and 3 the frames, 4 the
        // closing tag.
        QCOMPARE(produced.size(), 6); // five lines and the empty rest after the last CR LF
        QCOMPARE(produced.at(1), frameset);
        QCOMPARE(produced.at(2), frame);
        // Name and source differ between the two frames, so only the tails are compared, for
        // example ` SCROLLING="NO" >` on both.
        QCOMPARE(afterSource(produced.at(3)), afterSource(frame)); // the second frame has the same options
        QCOMPARE(produced.last(), QString());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestFramesHtml)
#include "tst_frames_html.moc"
