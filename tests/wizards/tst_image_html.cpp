/*
 * Fixes, row by row, the exact IMG tag that buildImageHtml produces for a set of ImageFields. The
 * data function fills the fields and states the tag; the test function builds it and compares both
 * its text and the kind of insertion. Rows often alter a value used for an earlier row, which
 * works because the table keeps its own copy of each.
 */
#include "wizards/media/image_html.h"

#include <QtTest>

// Needed at global scope so that the fields can be stored in a data column.
Q_DECLARE_METATYPE(ImageFields)

class TestImageHtml : public QObject {
    Q_OBJECT
private slots:
    void buildsOneImgTag_data();
    void buildsOneImgTag();
};

void TestImageHtml::buildsOneImgTag_data()
{
    QTest::addColumn<ImageFields>("fields");
    QTest::addColumn<QString>("tag");

    ImageFields logo;
    // The prefix is joined to the name as it stands, so it has to bring its own slash: "immagini/"
    // and "logo.gif" give "immagini/logo.gif".
    logo.picturePrefix = "immagini/";
    logo.pictureName = "logo.gif";
    logo.align = "LEFT";
    logo.width = "120";
    logo.height = "60";
    logo.altText = "Logo";
    QTest::newRow("prefix, name, alignment, size and alt")
        << logo << "<IMG SRC=\"immagini/logo.gif\" ALIGN=LEFT WIDTH=120 HEIGHT=60 BORDER=0 ALT=\"Logo\">";

    ImageFields mapped = logo;
    mapped.mapName = "menu";
    QTest::newRow("a map ends the tag with USEMAP and CSIM")
        << mapped
        << "<IMG SRC=\"immagini/logo.gif\" ALIGN=LEFT WIDTH=120 HEIGHT=60 BORDER=0 ALT=\"Logo\" USEMAP=\"#menu\" CSIM>";

    // Shows the defaults: SRC is written even when empty, and the border starts as "0", while the
    // other attributes are left out.
    QTest::newRow("untouched dialog") << ImageFields{} << "<IMG SRC=\"\" BORDER=0>";

    ImageFields noBorder;
    noBorder.pictureName = "a.jpg";
    // Has to be cleared explicitly, since a new ImageFields already holds a border. BORDER is then
    // written with nothing after the equals sign.
    noBorder.border.clear();
    QTest::newRow("empty border still written, right before the end") << noBorder << "<IMG SRC=\"a.jpg\" BORDER=>";
    noBorder.altText = "x";
    QTest::newRow("empty border still written, right before the next attribute")
        << noBorder << "<IMG SRC=\"a.jpg\" BORDER= ALT=\"x\">";

    // Values are set in a different order from that of the tag, where the size follows ALIGN and
    // the map comes last.
    ImageFields every;
    every.picturePrefix = "http://www.pelmu.it/img/";
    every.pictureName = "foto.jpg";
    every.width = "640";
    every.height = "480";
    every.align = "MIDDLE";
    every.hspace = "4";
    every.vspace = "8";
    every.border = "2";
    every.altText = "Una foto";
    every.mapName = "zone";
    every.lowSource = "foto-bn.gif";
    QTest::newRow("every attribute in its order")
        << every
        << "<IMG SRC=\"http://www.pelmu.it/img/foto.jpg\" ALIGN=MIDDLE WIDTH=640 HEIGHT=480 BORDER=2"
           " ALT=\"Una foto\" HSPACE=4 VSPACE=8 LOWSRC=\"foto-bn.gif\" USEMAP=\"#zone\" CSIM>";

    ImageFields spacing;
    spacing.pictureName = "b.gif";
    spacing.vspace = "3";
    QTest::newRow("VSPACE without HSPACE") << spacing << "<IMG SRC=\"b.gif\" BORDER=0 VSPACE=3>";
    // Emptied again, so that this row shows HSPACE by itself.
    spacing.vspace.clear();
    spacing.hspace = "5";
    QTest::newRow("HSPACE without VSPACE") << spacing << "<IMG SRC=\"b.gif\" BORDER=0 HSPACE=5>";

    ImageFields heightOnly;
    heightOnly.pictureName = "c.gif";
    heightOnly.height = "33";
    QTest::newRow("height without width") << heightOnly << "<IMG SRC=\"c.gif\" HEIGHT=33 BORDER=0>";

    ImageFields lowSrc;
    lowSrc.pictureName = "d.gif";
    lowSrc.lowSource = "d-small.gif";
    QTest::newRow("low-resolution source alone") << lowSrc << "<IMG SRC=\"d.gif\" BORDER=0 LOWSRC=\"d-small.gif\">";

    ImageFields prefixOnly;
    prefixOnly.picturePrefix = "img/";
    QTest::newRow("prefix without a name") << prefixOnly << "<IMG SRC=\"img/\" BORDER=0>";

    ImageFields raw;
    // The quote inside the name goes into SRC unchanged; the row pins down the literal output.
    raw.pictureName = "a b\"c.gif";
    raw.align = "left top";
    raw.altText = "<\"&>";
    raw.border = "abc";
    QTest::newRow("values written as typed, nothing escaped or checked")
        << raw << "<IMG SRC=\"a b\"c.gif\" ALIGN=left top BORDER=abc ALT=\"<\"&>\">";
}

void TestImageHtml::buildsOneImgTag()
{
    QFETCH(ImageFields, fields);
    QFETCH(QString, tag);
    const Insertion result = buildImageHtml(fields);
    QCOMPARE(result.kind, Insertion::Kind::Insert);
    QCOMPARE(result.text, tag);
}

// The builder needs no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestImageHtml)
#include "tst_image_html.moc"
