/*
 * Checks that a video tag can be read into VideoFields and written back without loss. Tags built
 * by BuildVideoHtml go through ReadVideo and must build the same text again, and RewriteVideo must
 * change just what differs between the fields as read and the fields as edited. A hand-written tag
 * and a plain picture cover attributes the wizard does not know and the refusal.
 */
#include "element_fixture.h"
#include "wizards/media/video_reading.h"

#include <QtTest>

Q_DECLARE_METATYPE(VideoFields)

namespace {

// The "|" in the text stands for the caret. A page without a matching IMG ends the run, so the
// result can be dereferenced below.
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
    f.lstURL = QStringLiteral("img/");
    f.txtNomeFile = QStringLiteral("ferma.gif");
    f.Combo1 = QStringLiteral("film/");
    f.txtNomeFilmato = QStringLiteral("mare.avi");
    f.txtWidth = QStringLiteral("320");
    f.txtHeigth = QStringLiteral("240");
    f.txtHSpace = QStringLiteral("2");
    f.txtVSpace = QStringLiteral("3");
    f.lstAlign = QStringLiteral("LEFT");
    f.lstBordo = QStringLiteral("1");
    f.lstStart = QStringLiteral("FILEOPEN");
    f.lstLoop = QStringLiteral("3");
    // Without this flag the builder leaves LOOP out, and the count set above would never reach the
    // tag.
    f.lstLoopTyped = true;
    f.Combo3 = QStringLiteral("250");
    f.chkCon = true;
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
    const QString built = BuildVideoHtml(fields).text;
    // The first four characters are "<IMG", so the caret lands just inside the tag: "<IMG|
    // DYNSRC=...".
    const EditedElement video = videoIn(built.left(4) + QLatin1Char('|') + built.mid(4));
    // The element ends at its ">", so the CRLF the builder adds has to be put back before
    // comparing.
    QCOMPARE(video.source + QStringLiteral("\r\n"), built);
    const auto reading = ReadVideo(video);
    QVERIFY(reading.fields);
    QCOMPARE(BuildVideoHtml(*reading.fields).text, built);
    // Equal fields before and after mean nothing was edited, and the source must come back
    // character for character.
    QCOMPARE(RewriteVideo(video, *reading.fields, *reading.fields), video.source);
    VideoFields changed = *reading.fields;
    changed.lstBordo = QStringLiteral("2"); // written in both rows: rewritten where it stands
    QCOMPARE(RewriteVideo(video, *reading.fields, changed) + QStringLiteral("\r\n"), BuildVideoHtml(changed).text);
}

void TestVideoReading::aHandWrittenVideoKeepsWhatWasNotChanged()
{
    const QString img = QStringLiteral("<img id=v dynsrc='mare.avi' loop=2 controls>");
    // The copy is needed because insert changes the string in place. Position 3 gives "<im|g id=v
    // ...", a caret within the tag name.
    const EditedElement video = videoIn(QStringLiteral("<p>") + QString(img).insert(3, QLatin1Char('|')) + QStringLiteral("</p>"));
    const auto reading = ReadVideo(video);
    QVERIFY(reading.fields);
    QCOMPARE(reading.fields->lstLoop, QStringLiteral("2"));
    QVERIFY(reading.fields->chkCon);
    VideoFields changed = *reading.fields;
    changed.lstLoop = QStringLiteral("5");
    changed.chkCon = false;
    changed.lstStart = QStringLiteral("MOUSEOVER");
    // LOOP is replaced where it stood, controls goes together with its space, and START, absent
    // before, is added at the end. The id and the single quotes of dynsrc stay as written.
    QCOMPARE(RewriteVideo(video, *reading.fields, changed),
             QStringLiteral("<img id=v dynsrc='mare.avi' LOOP=\"5\" START=\"MOUSEOVER\">"));
}

void TestVideoReading::aPictureIsRefused()
{
    const auto reading = ReadVideo(videoIn(QStringLiteral("<IMG| SRC=\"a.gif\">")));
    QVERIFY(!reading.fields);
    QCOMPARE(reading.refusal, QStringLiteral("IMG senza DYNSRC, un'immagine"));
}

QTEST_APPLESS_MAIN(TestVideoReading)
#include "tst_video_reading.moc"
