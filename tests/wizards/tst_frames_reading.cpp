/*
 * Checks that a FRAMESET already in a page can be read into FramesFields and written back without
 * disturbing what the user left alone. Markup with a '|' for the caret goes through MarkedPage to
 * the EditedElement around it; readFrames turns that into fields or a refusal. rewriteFrames then
 * takes the element, the fields as read and the fields wanted, so a reading must have succeeded
 * before anything can be rewritten. buildFramesHtml supplies the input markup and part of the
 * expected output, while hand-written markup covers what it does not write.
 */
#include "element_fixture.h"
#include "wizards/media/frames_reading.h"

#include <QtTest>

// Lets the type travel in a QTest data column. The macro belongs at global scope, ahead of the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(FramesFields)

namespace {

// Markup without a FRAMESET around the caret is a mistake in the test data, so qFatal ends the
// whole run instead of failing one row.
EditedElement framesetIn(const QString &marked)
{
    const auto found = MarkedPage(marked).find({QStringLiteral("frameset")});
    if (!found)
        qFatal("no FRAMESET in %s", qPrintable(marked));
    return found->edited;
}

// Fills three frames and both splits whatever the layout, so a two-frame layout carries values its
// markup does not show.
FramesFields layout(FrameLayout kind, int slider1, int slider2)
{
    FramesFields f;
    f.layout = kind;
    f.columnSplit = slider1;
    f.rowSplit = slider2;
    f.frames = {FrameSource{"menu", "menu.html"}, FrameSource{"main", "home.html"}, FrameSource{"testa", "logo.html"}};
    return f;
}

// The block OK writes, the caret just inside its first FRAME tag.
QString builtMarked(const FramesFields &fields)
{
    QString html = buildFramesHtml(fields);
    // The space in the search text keeps it from matching "<FRAMESET". Adding 3 puts the caret
    // after "<FR", giving "<FR|AME ".
    return html.insert(html.indexOf(QLatin1String("<FRAME ")) + 3, QLatin1Char('|'));
}

} // namespace

class TestFramesReading : public QObject {
    Q_OBJECT
private slots:
    void wizardFramesReadBackToTheirFields_data();
    void wizardFramesReadBackToTheirFields();
    void changesTouchOnlyWhatChanged_data();
    void changesTouchOnlyWhatChanged();
    void whatTheFieldsDoNotOfferStays_data();
    void whatTheFieldsDoNotOfferStays();
    void whatCannotBeShownIsRefused_data();
    void whatCannotBeShownIsRefused();
};

void TestFramesReading::wizardFramesReadBackToTheirFields_data()
{
    QTest::addColumn<FramesFields>("fields");
    QTest::newRow("columns") << layout(FrameLayout::Columns, 30, 0);
    QTest::newRow("rows") << layout(FrameLayout::Rows, 0, 25);
    FramesFields options = layout(FrameLayout::TopAndColumns, 20, 15);
    options.hideBorders = options.noResize = options.noScrolling = true;
    options.borderColour = 0x0000FF;
    QTest::newRow("three frames, every option") << options;
}

void TestFramesReading::wizardFramesReadBackToTheirFields()
{
    QFETCH(FramesFields, fields);
    const EditedElement frameset = framesetIn(builtMarked(fields));
    const auto reading = readFrames(frameset);
    QVERIFY2(reading.fields, qPrintable(reading.refusal));
    QString built = buildFramesHtml(fields);
    // The markup is compared, not the fields: a two-frame FRAMESET has no trace of the third
    // source set by layout(), so the fields read back can differ from those that went in.
    QCOMPARE(buildFramesHtml(*reading.fields), built);
    // Equal fields before and after must return the element's source character for character.
    QCOMPARE(rewriteFrames(frameset, *reading.fields, *reading.fields), frameset.source);
}

void TestFramesReading::changesTouchOnlyWhatChanged_data()
{
    QTest::addColumn<FramesFields>("before");
    QTest::addColumn<FramesFields>("after");
    QTest::addColumn<QString>("expected"); // empty: the block OK writes for `after`, less its comment
    const FramesFields columns = layout(FrameLayout::Columns, 30, 0);
    FramesFields wider = columns;
    wider.columnSplit = 40;
    QTest::newRow("the split") << columns << wider << "";
    FramesFields renamed = columns;
    renamed.frames[1].source = QStringLiteral("altra.html");
    QTest::newRow("a source") << columns << renamed << "";
    // The split has to be set in rowSplit as well, because the rows layout does not look at
    // columnSplit. The 30 becomes "30%,70%", the second share being what is left of 100.
    FramesFields rows = columns;
    rows.layout = FrameLayout::Rows;
    rows.rowSplit = 30;
    QTest::newRow("columns to rows")
        << columns << rows
        << "<FRAMESET ROWS=\"30%,70%\">\r\n<FRAME NAME=\"menu\" SRC=\"menu.html\">\r\n"
           "<FRAME NAME=\"main\" SRC=\"home.html\">\r\n</FRAMESET>";
    // Both splits stay as they were, 30 and 0; the new layout brings in the third frame, "testa",
    // which the starting markup lacks.
    FramesFields three = columns;
    three.layout = FrameLayout::TopAndColumns;
    QTest::newRow("two frames to three") << columns << three << "";
}

void TestFramesReading::changesTouchOnlyWhatChanged()
{
    QFETCH(FramesFields, before);
    QFETCH(FramesFields, after);
    QFETCH(QString, expected);
    const EditedElement frameset = framesetIn(builtMarked(before));
    const auto reading = readFrames(frameset);
    QVERIFY(reading.fields);
    if (expected.isEmpty()) {
        expected = buildFramesHtml(after);
        // The element's source starts at the FRAMESET tag and ends with its closing tag. So the
        // first line, which holds the comment, goes together with its two-character line end, and
        // chop(2) drops the line end after the closing tag.
        expected.remove(0, expected.indexOf(QLatin1String("\r\n")) + 2);
        expected.chop(2);
    }
    QCOMPARE(rewriteFrames(frameset, *reading.fields, after), expected);
}

// Passed through the data table as an int and cast back in the test, which spares it a metatype
// declaration.
enum class FramesChange { Untouched, NoScrolling, ShowBorders, ColourChosen };

void TestFramesReading::whatTheFieldsDoNotOfferStays_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("expected");
    // Must stay equal to the markup in the test function below, apart from the '|' there.
    const QString hand = QStringLiteral("<frameset cols=\"25%,75%\" border=0 bordercolor=navy>"
                                        "<frame src=a scrolling=auto><frame src=b scrolling=auto></frameset>");
    QTest::newRow("untouched") << int(FramesChange::Untouched) << hand;
    // replace() edits in place, so each row works on its own copy. Both frames change, since one
    // box governs them all.
    QTest::newRow("no scrolling") << int(FramesChange::NoScrolling) << QString(hand).replace("scrolling=auto", "SCROLLING=\"NO\"");
    // The leading space goes with the attribute so that no double space remains, and "bordercolor"
    // does not match.
    QTest::newRow("borders shown") << int(FramesChange::ShowBorders) << QString(hand).replace(" border=0", "");
    QTest::newRow("a colour chosen") << int(FramesChange::ColourChosen)
                                     << QString(hand).replace("bordercolor=navy", "BORDERCOLOR=\"#FF0000\"");
}

// BORDER=0 ticks "Nascondi bordi", SCROLLING=auto leaves its box unticked, a colour by name is
// kept: each stays as written until its own field changes.
void TestFramesReading::whatTheFieldsDoNotOfferStays()
{
    QFETCH(int, change);
    QFETCH(QString, expected);
    const QString hand = QStringLiteral("<frameset cols=\"25%,75%\" border=0 bordercolor=navy>"
                                        "<frame |src=a scrolling=auto><frame src=b scrolling=auto></frameset>");
    const EditedElement frameset = framesetIn(hand);
    const auto reading = readFrames(frameset);
    QVERIFY2(reading.fields, qPrintable(reading.refusal));
    QVERIFY(reading.fields->hideBorders);
    QVERIFY(!reading.fields->noScrolling);
    QCOMPARE(reading.fields->borderColourAsWritten, QStringLiteral("navy"));
    FramesFields after = *reading.fields;
    switch (FramesChange(change)) {
    case FramesChange::Untouched:
        break;
    case FramesChange::NoScrolling:
        after.noScrolling = true;
        break;
    case FramesChange::ShowBorders:
        after.hideBorders = false;
        break;
    case FramesChange::ColourChosen:
        // The lowest byte is red, so 0x0000FF is written as "#FF0000". The name read from the page
        // is cleared along with it, leaving the number as the only colour.
        after.borderColour = 0x0000FF;
        after.borderColourAsWritten.clear();
        break;
    }
    QCOMPARE(rewriteFrames(frameset, *reading.fields, after), expected);
}

void TestFramesReading::whatCannotBeShownIsRefused_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("reason");
    // Each row breaks one limit of the fields: the number of columns, a split given in percent,
    // and a single scrolling choice shared by all frames.
    QTest::newRow("three columns") << "<frameset cols=\"20%,40%,40%\"><frame |src=a><frame src=b><frame src=c></frameset>"
                                   << "FRAMESET diverso dalle tre disposizioni previste";
    QTest::newRow("a split in pixels") << "<frameset cols=\"200,*\"><frame |src=a><frame src=b></frameset>"
                                       << "COLS=\u00ab200,*\u00bb non previsto";
    QTest::newRow("scrolling on one frame") << "<frameset rows=\"50%,50%\"><frame |src=a scrolling=no><frame src=b></frameset>"
                                            << "SCROLLING diverso fra i frame";
}

void TestFramesReading::whatCannotBeShownIsRefused()
{
    QFETCH(QString, marked);
    QFETCH(QString, reason);
    const auto reading = readFrames(framesetIn(marked));
    // A refusal leaves the fields unset and gives the user the exact reason, including the
    // offending value where there is one.
    QVERIFY(!reading.fields);
    QCOMPARE(reading.refusal, reason);
}

// No application object is created, so the code under test here must not come to need one.
QTEST_APPLESS_MAIN(TestFramesReading)
#include "tst_frames_reading.moc"
