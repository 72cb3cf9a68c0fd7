/*
 * Pins down the exact tag text that BuildImageHtml makes from an ImageFields value. The data
 * method fills a table of field sets and expected tags; the test method then runs once per row,
 * calls the builder and compares its result. Whole strings are compared, so attribute order,
 * quotes and spaces all count.
 */
#include "wizards/media/image_html.h"

#include <QtTest>

// QTest keeps column values in its table through the meta-type system, so the type is declared to
// it here, outside any class.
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
    logo.lstURL = "immagini/";
    logo.txtNomeFile = "logo.gif";
    logo.lstAlign = "LEFT";
    logo.txtWidth = "120";
    logo.txtHeigth = "60";
    logo.Text2 = "Logo";
    QTest::newRow("prefix, name, alignment, size and alt")
        << logo << "<IMG SRC=\"immagini/logo.gif\" ALIGN=LEFT WIDTH=120 HEIGHT=60 BORDER=0 ALT=\"Logo\">";

    ImageFields mapped = logo;
    // Starts from a copy of the first row's fields, so the map is the only difference: "menu"
    // comes out as "#menu", with CSIM behind it.
    mapped.txtMappa = "menu";
    QTest::newRow("a map ends the tag with USEMAP and CSIM")
        << mapped
        << "<IMG SRC=\"immagini/logo.gif\" ALIGN=LEFT WIDTH=120 HEIGHT=60 BORDER=0 ALT=\"Logo\" USEMAP=\"#menu\" CSIM>";

    // Fields left empty drop their attributes, but SRC is written even when empty and the border
    // starts out as 0.
    QTest::newRow("untouched dialog") << ImageFields{} << "<IMG SRC=\"\" BORDER=0>";

    ImageFields noBorder;
    noBorder.txtNomeFile = "a.jpg";
    // The border has to be emptied by hand, because a fresh ImageFields gives BORDER=0.
    noBorder.lstBordo.clear();
    QTest::newRow("empty border still written, right before the end") << noBorder << "<IMG SRC=\"a.jpg\" BORDER=>";
    noBorder.Text2 = "x";
    QTest::newRow("empty border still written, right before the next attribute")
        << noBorder << "<IMG SRC=\"a.jpg\" BORDER= ALT=\"x\">";

    ImageFields every;
    every.lstURL = "http://www.pelmu.it/img/";
    every.txtNomeFile = "foto.jpg";
    every.txtWidth = "640";
    every.txtHeigth = "480";
    every.lstAlign = "MIDDLE";
    every.txtHSpace = "4";
    every.txtVSpace = "8";
    every.lstBordo = "2";
    every.Text2 = "Una foto";
    every.txtMappa = "zone";
    every.txtLowSrc = "foto-bn.gif";
    QTest::newRow("every attribute in its order")
        << every
        << "<IMG SRC=\"http://www.pelmu.it/img/foto.jpg\" ALIGN=MIDDLE WIDTH=640 HEIGHT=480 BORDER=2"
           " ALT=\"Una foto\" HSPACE=4 VSPACE=8 LOWSRC=\"foto-bn.gif\" USEMAP=\"#zone\" CSIM>";

    ImageFields spacing;
    spacing.txtNomeFile = "b.gif";
    spacing.txtVSpace = "3";
    QTest::newRow("VSPACE without HSPACE") << spacing << "<IMG SRC=\"b.gif\" BORDER=0 VSPACE=3>";
    // The row above already holds its own copy of the fields, so the object can be changed and
    // used again.
    spacing.txtVSpace.clear();
    spacing.txtHSpace = "5";
    QTest::newRow("HSPACE without VSPACE") << spacing << "<IMG SRC=\"b.gif\" BORDER=0 HSPACE=5>";

    ImageFields heightOnly;
    heightOnly.txtNomeFile = "c.gif";
    heightOnly.txtHeigth = "33";
    QTest::newRow("height without width") << heightOnly << "<IMG SRC=\"c.gif\" HEIGHT=33 BORDER=0>";

    ImageFields lowSrc;
    lowSrc.txtNomeFile = "d.gif";
    lowSrc.txtLowSrc = "d-small.gif";
    QTest::newRow("low-resolution source alone") << lowSrc << "<IMG SRC=\"d.gif\" BORDER=0 LOWSRC=\"d-small.gif\">";

    ImageFields prefixOnly;
    prefixOnly.lstURL = "img/";
    QTest::newRow("prefix without a name") << prefixOnly << "<IMG SRC=\"img/\" BORDER=0>";

    ImageFields raw;
    raw.txtNomeFile = "a b\"c.gif";
    raw.lstAlign = "left top";
    raw.Text2 = "<\"&>";
    raw.lstBordo = "abc";
    QTest::newRow("values written as typed, nothing escaped or checked")
        << raw << "<IMG SRC=\"a b\"c.gif\" ALIGN=left top BORDER=abc ALT=\"<\"&>\">";
}

void TestImageHtml::buildsOneImgTag()
{
    QFETCH(ImageFields, fields);
    QFETCH(QString, tag);
    // A failed QCOMPARE leaves the method, so the text is compared only once the kind is known to
    // be Insert.
    const Insertion result = BuildImageHtml(fields);
    QCOMPARE(result.kind, Insertion::Kind::Insert);
    QCOMPARE(result.text, tag);
}

QTEST_GUILESS_MAIN(TestImageHtml)
#include "tst_image_html.moc"
