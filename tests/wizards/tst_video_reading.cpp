/*
 * Checks the way back from a tag to its fields: a page with a marked caret gives an element,
 * readVideo turns it into VideoFields, and rewriteVideo applies the difference between two sets of
 * fields to the element's source. Tags made by buildVideoHtml must survive the round trip
 * unchanged. A hand-written tag must keep its own spelling wherever no field changed. An IMG
 * without DYNSRC must be refused with a reason.
 */
#include "element_fixture.h"
#include "wizards/media/video_reading.h"

#include <QtTest>

Q_DECLARE_METATYPE(VideoFields)

namespace {

// The "|" in the text marks the caret and is not part of the element's source. With no IMG at the
// mark the test program aborts, since the callers have nothing to go on with.
EditedElement videoIn(const QString &marked)
{
    const auto found = MarkedPage(marked).find({QStringLiteral("img")});
    if (!found)
        qFatal("no IMG in %s", qPrintable(marked));
    return found->edited;
}

VideoFields everyField()
{
    VideoFields f;
    f.picturePrefix = QStringLiteral("img/");
    f.pictureName = QStringLiteral("ferma.gif");
    f.moviePrefix = QStringLiteral("film/");
    f.movieName = QStringLiteral("mare.avi");
    f.width = QStringLiteral("320");
    f.height = QStringLiteral("240");
    f.hspace = QStringLiteral("2");
    f.vspace = QStringLiteral("3");
    f.align = QStringLiteral("LEFT");
    f.border = QStringLiteral("1");
    f.start = QStringLiteral("FILEOPEN");
    f.loop = QStringLiteral("3");
    // Without this flag the builder would leave LOOP out, and the row would not cover it.
    f.loopTyped = true;
    f.movieDelay = QStringLiteral("250");
    f.showControls = true;
    return f;
}

} // namespace

class TestVideoReading : public QObject {
    Q_OBJECT
private slots:
    void aWizardVideoReadsBackToItsFields_data();
    void aWizardVideoReadsBackToItsFields();
    void aHandWrittenVideoKeepsWhatWasNotChanged();
    void aPictureIsRefused();
};

void TestVideoReading::aWizardVideoReadsBackToItsFields_data()
{
    QTest::addColumn<VideoFields>("fields");
    QTest::newRow("defaults") << VideoFields();
    QTest::newRow("every field") << everyField();
}

void TestVideoReading::aWizardVideoReadsBackToItsFields()
{
    QFETCH(VideoFields, fields);
    const QString built = buildVideoHtml(fields).text;
    // The mark goes right after the four characters "<IMG", giving "<IMG| DYNSRC=...", so the
    // caret is inside the tag.
    const EditedElement video = videoIn(built.left(4) + QLatin1Char('|') + built.mid(4));
    // The element ends at its ">", so the CRLF added by the builder has to be put back before
    // comparing.
    QCOMPARE(video.source + QStringLiteral("\r\n"), built);
    const auto reading = readVideo(video);
    QVERIFY(reading.fields);
    // The fields are compared through the tag they build, not one by one.
    QCOMPARE(buildVideoHtml(*reading.fields).text, built);
    // Equal before and after values mean no edit, so the source must come back untouched.
    QCOMPARE(rewriteVideo(video, *reading.fields, *reading.fields), video.source);
    VideoFields changed = *reading.fields;
    changed.border = QStringLiteral("2"); // written in both rows: rewritten where it stands
    QCOMPARE(rewriteVideo(video, *reading.fields, changed) + QStringLiteral("\r\n"), buildVideoHtml(changed).text);
}

void TestVideoReading::aHandWrittenVideoKeepsWhatWasNotChanged()
{
    const QString img = QStringLiteral("<img id=v dynsrc='mare.avi' loop=2 controls>");
    // insert changes the string in place, hence the copy of img. The caret lands inside the tag
    // name: "<im|g id=v ...".
    const EditedElement video = videoIn(QStringLiteral("<p>") + QString(img).insert(3, QLatin1Char('|')) + QStringLiteral("</p>"));
    const auto reading = readVideo(video);
    QVERIFY(reading.fields);
    QCOMPARE(reading.fields->loop, QStringLiteral("2"));
    QVERIFY(reading.fields->showControls);
    VideoFields changed = *reading.fields;
    changed.loop = QStringLiteral("5");
    changed.showControls = false;
    changed.start = QStringLiteral("MOUSEOVER");
    // id and the single-quoted dynsrc stay as written. loop=2 is replaced where it stood by
    // LOOP="5", controls goes together with its space, and START, missing from the source, is
    // added before the ">".
    QCOMPARE(rewriteVideo(video, *reading.fields, changed),
             QStringLiteral("<img id=v dynsrc='mare.avi' LOOP=\"5\" START=\"MOUSEOVER\">"));
}

void TestVideoReading::aPictureIsRefused()
{
    // A plain picture shares the IMG tag, so the missing DYNSRC is what makes readVideo return no
    // fields and a refusal text instead.
    const auto reading = readVideo(videoIn(QStringLiteral("<IMG| SRC=\"a.gif\">")));
    QVERIFY(!reading.fields);
    QCOMPARE(reading.refusal, QStringLiteral("IMG senza DYNSRC, un'immagine"));
}

QTEST_APPLESS_MAIN(TestVideoReading)
#include "tst_video_reading.moc"
