/*
 * Checks the conversion between IMG tags and ImageFields in both directions, without an
 * application object. buildImageHtml makes a tag from fields, readImage turns a tag back into
 * fields or gives a refusal, and rewriteImage takes the tag with the fields as read and as changed
 * and returns the new tag text. Tags written by the wizard must survive the round trip, and tags
 * written by hand must keep whatever was not changed. The tests get their tag through imageIn,
 * from a string with a '|' put inside the tag.
 */
#include "element_fixture.h"
#include "wizards/media/image_reading.h"

#include <QtTest>

// Lets ImageFields travel in a QVariant, which addColumn and QFETCH need; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(ImageFields)

namespace {

EditedElement imageIn(const QString &marked)
{
    const MarkedPage page(marked);
    const auto found = page.find({QStringLiteral("img")});
    // QVERIFY cannot be used in a function that returns a value, so a missing tag ends the
    // program.
    if (!found)
        qFatal("no IMG in %s", qPrintable(marked));
    return found->edited;
}

// The values all differ, so two fields read in each other's place would change the rebuilt tag.
ImageFields everyField()
{
    ImageFields f;
    f.picturePrefix = QStringLiteral("http://esempio.it/immagini/");
    f.pictureName = QStringLiteral("gatto.gif");
    f.width = QStringLiteral("120");
    f.height = QStringLiteral("80");
    f.align = QStringLiteral("LEFT");
    f.hspace = QStringLiteral("4");
    f.vspace = QStringLiteral("5");
    f.border = QStringLiteral("2");
    f.altText = QStringLiteral("Un gatto");
    f.mapName = QStringLiteral("mappa");
    f.lowSource = QStringLiteral("gatto-lr.gif");
    return f;
}

} // namespace

class TestImageReading : public QObject {
    Q_OBJECT
private slots:
    void aWizardImageReadsBackToItsFields_data();
    void aWizardImageReadsBackToItsFields();
    void aHandWrittenImageKeepsWhatWasNotChanged_data();
    void aHandWrittenImageKeepsWhatWasNotChanged();
    void whatCannotBeShownIsRefused_data();
    void whatCannotBeShownIsRefused();
};

void TestImageReading::aWizardImageReadsBackToItsFields_data()
{
    QTest::addColumn<ImageFields>("fields");
    QTest::newRow("defaults") << ImageFields();
    QTest::newRow("every field") << everyField();
    ImageFields emptyBorder;
    emptyBorder.pictureName = QStringLiteral("a b.png");
    emptyBorder.border.clear();
    QTest::newRow("empty border, no folder") << emptyBorder;
}

void TestImageReading::aWizardImageReadsBackToItsFields()
{
    QFETCH(ImageFields, fields);
    const QString built = buildImageHtml(fields).text;
    // Five characters take in "<IMG ", so the marker falls inside the tag, just behind its name.
    const EditedElement image = imageIn(QStringLiteral("<P>") + built.left(5) + QLatin1Char('|') + built.mid(5) +
                                        QStringLiteral("</P>"));
    QCOMPARE(image.source, built);
    const auto reading = readImage(image);
    QVERIFY(reading.fields);
    // The tags are compared rather than the fields, so different fields that build the same tag
    // count as equal.
    QCOMPARE(buildImageHtml(*reading.fields).text, built);
    QCOMPARE(rewriteImage(image, *reading.fields, *reading.fields), built);
    ImageFields changed = *reading.fields;
    changed.altText = QStringLiteral("Un cane");
    // Changing one field of a wizard tag must give the same text as building it afresh, so ALT has
    // to land where buildImageHtml puts it.
    QCOMPARE(rewriteImage(image, *reading.fields, changed), buildImageHtml(changed).text);
}

void TestImageReading::aHandWrittenImageKeepsWhatWasNotChanged_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    const QString img = QStringLiteral("<img class=\"foto\" src='pics/a.gif'  width=10 alt=\"Un &quot;gatto&quot;\" onload=\"x()\" />");
    // Position 6 lies inside the word class, giving "<img c|lass=...".
    const QString marked = QString(img).insert(6, QLatin1Char('|'));
    QTest::newRow("untouched") << marked << "" << "" << img;
    QTest::newRow("alt") << marked << "altText" << "Un cane"
                         << QString(img).replace("alt=\"Un &quot;gatto&quot;\"", "ALT=\"Un cane\"");
    // Only the name changes, but SRC is rewritten whole: the folder pics/ is kept and the quotes
    // become double.
    QTest::newRow("file name") << marked << "pictureName" << "b.gif" << QString(img).replace("src='pics/a.gif'", "SRC=\"pics/b.gif\"");
    QTest::newRow("height, new") << marked << "height" << "20"
                                 << QString(img).replace("onload=\"x()\"", "onload=\"x()\" HEIGHT=20");
    // Emptying a field removes its attribute together with both blanks before it.
    QTest::newRow("width, gone") << marked << "width" << "" << QString(img).replace("  width=10", "");
    // One field yields two additions, USEMAP with a # before the name and CSIM, placed after the
    // last attribute and before the closing slash.
    QTest::newRow("map, new") << marked << "mapName" << "m"
                              << QString(img).replace("onload=\"x()\"", "onload=\"x()\" USEMAP=\"#m\" CSIM");
}

void TestImageReading::aHandWrittenImageKeepsWhatWasNotChanged()
{
    QFETCH(QString, marked);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const EditedElement image = imageIn(marked);
    const auto reading = readImage(image);
    QVERIFY(reading.fields);
    ImageFields changed = *reading.fields;
    // Runs parallel to names below: a field added to one must be added to the other at the same
    // position, and a name missing there would give index -1.
    QString *fields[] = {&changed.altText, &changed.pictureName, &changed.height, &changed.width, &changed.mapName};
    const QStringList names = {"altText", "pictureName", "height", "width", "mapName"};
    if (!field.isEmpty())
        *fields[names.indexOf(field)] = value;
    QCOMPARE(rewriteImage(image, *reading.fields, changed), expected);
}

void TestImageReading::whatCannotBeShownIsRefused_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a video clip") << "<IMG| DYNSRC=\"a.avi\" SRC=\"a.gif\">" << "IMG con DYNSRC, un filmato";
    QTest::newRow("a map without #") << "<img| src=a.gif usemap=m>" << "USEMAP=\u00abm\u00bb non previsto";
}

void TestImageReading::whatCannotBeShownIsRefused()
{
    QFETCH(QString, marked);
    QFETCH(QString, reason);
    const auto reading = readImage(imageIn(marked));
    QVERIFY(!reading.fields);
    // For the video clip this is the text that follows the colon in the notice of the main window.
    QCOMPARE(reading.refusal, reason);
}

QTEST_APPLESS_MAIN(TestImageReading)
#include "tst_image_reading.moc"
