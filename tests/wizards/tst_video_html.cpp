/*
 * Feeds filled-in VideoFields values to buildVideoHtml and compares the returned text, character
 * for character, with the expected IMG DYNSRC tag. One function lists the rows as a fields value
 * paired with its tag, and the other runs once per row. The rows pin down which fields appear at
 * all, the order of the attributes, the quoting, and the CRLF that ends the tag. No window is
 * involved, so the builder is checked apart from the dialog that fills the fields.
 */
#include "wizards/media/video_html.h"

#include <QtTest>

// Lets a VideoFields travel through QVariant, which addColumn and QFETCH need for a custom type.
Q_DECLARE_METATYPE(VideoFields)

class TestVideoHtml : public QObject {
    Q_OBJECT
private slots:
    void buildsOneDynsrcTag_data();
    void buildsOneDynsrcTag();
};

void TestVideoHtml::buildsOneDynsrcTag_data()
{
    QTest::addColumn<VideoFields>("fields");
    QTest::addColumn<QString>("tag");

    // BORDER and START come from the struct's own defaults, and DYNSRC is written even with no
    // movie name.
    QTest::newRow("untouched dialog") << VideoFields{} << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";

    VideoFields clip;
    clip.pictureName = "clip.gif";
    clip.moviePrefix = "video/";
    clip.movieName = "clip.avi";
    clip.width = "160";
    clip.height = "120";
    clip.showControls = true;
    QTest::newRow("alternative picture, movie, size and controls")
        << clip
        << "<IMG SRC=\"clip.gif\" DYNSRC=\"video/clip.avi\" WIDTH=\"160\" HEIGHT=\"120\" BORDER=\"0\""
           " START=\"MOUSEOVER\" CONTROLS>\r\n";

    VideoFields prefixNoName;
    prefixNoName.picturePrefix = "img/";
    QTest::newRow("a picture prefix without a name writes no SRC")
        << prefixNoName << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";
    // The same object is reused: newRow has already copied its value, so the row above keeps its
    // empty name.
    prefixNoName.pictureName = "alt.jpg";
    QTest::newRow("picture prefix and name joined")
        << prefixNoName << "<IMG SRC=\"img/alt.jpg\" DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";

    VideoFields bare;
    bare.movieName = "a.avi";
    // Both fields start non-empty, so they have to be cleared to show that an empty value drops
    // its attribute.
    bare.border.clear();
    bare.start.clear();
    QTest::newRow("cleared border and start write neither") << bare << "<IMG DYNSRC=\"a.avi\">\r\n";

    VideoFields every;
    every.picturePrefix = "img/";
    every.pictureName = "alt.gif";
    every.moviePrefix = "http://www.pelmu.it/";
    every.movieName = "film.avi";
    every.width = "320";
    every.height = "240";
    every.hspace = "5";
    every.vspace = "6";
    every.align = "RIGHT";
    every.border = "1";
    every.start = "FILEOPEN";
    every.movieDelay = "250";
    every.showControls = true;
    QTest::newRow("every attribute in its order, DELAY unquoted")
        << every
        << "<IMG SRC=\"img/alt.gif\" DYNSRC=\"http://www.pelmu.it/film.avi\" WIDTH=\"320\" HEIGHT=\"240\""
           " HSPACE=\"5\" VSPACE=\"6\" ALIGN=\"RIGHT\" BORDER=\"1\" START=\"FILEOPEN\" DELAY=250 CONTROLS>\r\n";

    VideoFields delay;
    delay.movieDelay = "1000";
    QTest::newRow("delay alone") << delay << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" DELAY=1000>\r\n";

    VideoFields loopUntyped;
    loopUntyped.loop = "3";  // set by code, not typed: as if untouched
    QTest::newRow("loop box not typed into writes no LOOP")
        << loopUntyped << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";

    VideoFields loop;
    // This flag is what separates the next rows from the one above, where the same "3" wrote
    // nothing.
    loop.loopTyped = true;
    loop.loop = "3";
    loop.movieDelay = "100";
    loop.showControls = true;
    QTest::newRow("typed loop count sits between START and DELAY")
        << loop << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" LOOP=\"3\" DELAY=100 CONTROLS>\r\n";
    loop.loop = "INFINITE";
    QTest::newRow("INFINITE typed back is written")
        << loop << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" LOOP=\"INFINITE\" DELAY=100 CONTROLS>\r\n";
    // loopTyped is still true here, so LOOP needs both the flag and a non-empty text.
    loop.loop.clear();
    QTest::newRow("loop box emptied writes no LOOP")
        << loop << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" DELAY=100 CONTROLS>\r\n";

    VideoFields raw;
    raw.movieName = "a\"b.avi";
    raw.width = "abc";
    QTest::newRow("values written as typed, nothing escaped or checked")
        << raw << "<IMG DYNSRC=\"a\"b.avi\" WIDTH=\"abc\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";
}

void TestVideoHtml::buildsOneDynsrcTag()
{
    QFETCH(VideoFields, fields);
    QFETCH(QString, tag);
    const Insertion result = buildVideoHtml(fields);
    // Insert, not a wrap: the tag is a single text with no closing half to put after a selection.
    QCOMPARE(result.kind, Insertion::Kind::Insert);
    QCOMPARE(result.text, tag);
}

QTEST_GUILESS_MAIN(TestVideoHtml)
#include "tst_video_html.moc"
