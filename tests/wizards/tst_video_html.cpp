/*
 * Checks the exact text BuildVideoHtml makes from a VideoFields, with attribute order, quoting and
 * the closing CRLF. The data function fills a table of field sets and expected tags; the test
 * function runs once per row, builds the tag and compares it whole. Rows start from a default
 * VideoFields, so BORDER="0" and START="MOUSEOVER" appear in the expected text unless a row sets
 * or clears those fields.
 */
#include "wizards/media/video_html.h"

#include <QtTest>

// Qt Test stores column values by meta type, so addColumn and QFETCH need VideoFields declared
// here.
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

    // DYNSRC is written even when the movie name is empty, while other empty fields leave their
    // attribute out.
    QTest::newRow("untouched dialog") << VideoFields{} << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";

    VideoFields clip;
    clip.txtNomeFile = "clip.gif";
    clip.Combo1 = "video/";
    clip.txtNomeFilmato = "clip.avi";
    clip.txtWidth = "160";
    clip.txtHeigth = "120";
    clip.chkCon = true;
    QTest::newRow("alternative picture, movie, size and controls")
        << clip
        << "<IMG SRC=\"clip.gif\" DYNSRC=\"video/clip.avi\" WIDTH=\"160\" HEIGHT=\"120\" BORDER=\"0\""
           " START=\"MOUSEOVER\" CONTROLS>\r\n";

    VideoFields prefixNoName;
    prefixNoName.lstURL = "img/";
    QTest::newRow("a picture prefix without a name writes no SRC")
        << prefixNoName << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";
    // The row above holds its own copy, so changing the same object here adds a second case
    // without altering the first.
    prefixNoName.txtNomeFile = "alt.jpg";
    QTest::newRow("picture prefix and name joined")
        << prefixNoName << "<IMG SRC=\"img/alt.jpg\" DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";

    VideoFields bare;
    bare.txtNomeFilmato = "a.avi";
    // Border and start are not empty by default, so they have to be cleared to show that an empty
    // value drops the attribute.
    bare.lstBordo.clear();
    bare.lstStart.clear();
    QTest::newRow("cleared border and start write neither") << bare << "<IMG DYNSRC=\"a.avi\">\r\n";

    VideoFields every;
    every.lstURL = "img/";
    every.txtNomeFile = "alt.gif";
    every.Combo1 = "http://www.pelmu.it/";
    every.txtNomeFilmato = "film.avi";
    every.txtWidth = "320";
    every.txtHeigth = "240";
    every.txtHSpace = "5";
    every.txtVSpace = "6";
    every.lstAlign = "RIGHT";
    every.lstBordo = "1";
    every.lstStart = "FILEOPEN";
    every.Combo3 = "250";
    every.chkCon = true;
    QTest::newRow("every attribute in its order, DELAY unquoted")
        << every
        << "<IMG SRC=\"img/alt.gif\" DYNSRC=\"http://www.pelmu.it/film.avi\" WIDTH=\"320\" HEIGHT=\"240\""
           " HSPACE=\"5\" VSPACE=\"6\" ALIGN=\"RIGHT\" BORDER=\"1\" START=\"FILEOPEN\" DELAY=250 CONTROLS>\r\n";

    VideoFields delay;
    delay.Combo3 = "1000";
    QTest::newRow("delay alone") << delay << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" DELAY=1000>\r\n";

    VideoFields loopUntyped;
    loopUntyped.lstLoop = "3";  // set by code, not typed: as if untouched
    QTest::newRow("loop box not typed into writes no LOOP")
        << loopUntyped << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";

    VideoFields loop;
    // The flag stays true for three rows while the text goes from 3 to INFINITE to empty, so in
    // the last one it is the empty text that drops LOOP.
    loop.lstLoopTyped = true;
    loop.lstLoop = "3";
    loop.Combo3 = "100";
    loop.chkCon = true;
    QTest::newRow("typed loop count sits between START and DELAY")
        << loop << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" LOOP=\"3\" DELAY=100 CONTROLS>\r\n";
    loop.lstLoop = "INFINITE";
    QTest::newRow("INFINITE typed back is written")
        << loop << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" LOOP=\"INFINITE\" DELAY=100 CONTROLS>\r\n";
    loop.lstLoop.clear();
    QTest::newRow("loop box emptied writes no LOOP")
        << loop << "<IMG DYNSRC=\"\" BORDER=\"0\" START=\"MOUSEOVER\" DELAY=100 CONTROLS>\r\n";

    VideoFields raw;
    raw.txtNomeFilmato = "a\"b.avi";
    raw.txtWidth = "abc";
    QTest::newRow("values written as typed, nothing escaped or checked")
        << raw << "<IMG DYNSRC=\"a\"b.avi\" WIDTH=\"abc\" BORDER=\"0\" START=\"MOUSEOVER\">\r\n";
}

void TestVideoHtml::buildsOneDynsrcTag()
{
    QFETCH(VideoFields, fields);
    QFETCH(QString, tag);
    const Insertion result = BuildVideoHtml(fields);
    // The kind is checked apart from the text, because the same text under another kind would be
    // applied differently to the page.
    QCOMPARE(result.kind, Insertion::Kind::Insert);
    QCOMPARE(result.text, tag);
}

QTEST_GUILESS_MAIN(TestVideoHtml)
#include "tst_video_html.moc"
