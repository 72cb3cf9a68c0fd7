/*
 * Turns the expected quick-tag menu into QTest data rows. Each entry is written in a quoted
 * notation; row() passes its caption, opening and closing through decodeNotation and streams the
 * results into one data row. The columns must exist before rows are added: addQuickTagRows
 * declares its own, while addNotationRows adds rows only and relies on its caller for two QString
 * columns. A mistake in the notation ends the run through qFatal, so a mistyped entry cannot pass
 * as an expected text.
 */
#include "quick_tag_table.h"

#include <QtTest>

// Reads one piece per turn of the loop, then the separator after it. With "<UL>", CR LF the quoted
// piece takes positions 0 to 5, the separator moves `i` from 6 to 8, and the line break moves it
// to 13, the end; the result is <UL> followed by the two line break characters. An empty notation
// never enters the loop.
QString decodeNotation(const QString &notation)
{
    QString text;
    int i = 0;
    while (i < notation.size()) {
        // mid() returns fewer characters near the end of the text, so this comparison and the ones
        // below need no bounds check of their own.
        if (notation.mid(i, 5) == "CR LF") {
            text += "\r\n";
            i += 5;
        } else if (notation[i] == '"') {
            // Starts just past the opening quote. The loop has no condition because only a closing
            // quote may end it; running off the end is fatal.
            for (++i;; ++i) {
                if (i >= notation.size())
                    qFatal("unterminated quote in %s", qPrintable(notation));
                if (notation[i] == '"') {
                    // A quote with no second quote after it closes the piece. This also holds for
                    // the last character, where mid() yields a single quote.
                    if (notation.mid(i, 2) != "\"\"")
                        break;
                    // Skips the first quote of a pair, so the append below adds the second one and
                    // the pair counts once.
                    ++i;
                }
                text += notation[i];
            }
            // The break left `i` on the closing quote; step past it before looking for a
            // separator.
            ++i;
        } else {
            qFatal("bad notation %s", qPrintable(notation));
        }
        // After a piece only a separator or the end of the text may follow.
        if (notation.mid(i, 2) == ", ")
            i += 2;
        else if (i < notation.size())
            qFatal("bad separator in %s", qPrintable(notation));
    }
    return text;
}

namespace {

// Names the row after its place in the menu, such as "4.6", so a failure points at the entry. The
// caption is decoded too, so it must be written with its quotes like the other two texts.
void row(int group, int entry, const char *caption, Insertion::Kind kind, const char *opening,
         const char *closing)
{
    QTest::addRow("%d.%d", group, entry) << group << entry << decodeNotation(caption) << kind
                                         << decodeNotation(opening) << decodeNotation(closing);
}

} // namespace

void addQuickTagRows()
{
    // row() streams its values in exactly this order, and QTest checks each value against its
    // column's type, so a change here needs the same change there.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Insertion::Kind>("kind");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    // Raw strings let the notation's quotes stand without backslashes. The line break follows the
    // start tag and precedes the end tag, so the wrapped text ends up on lines of its own.
    row(1, 1, R"("<> Body")", Insertion::Kind::Wrap, R"("<BODY>", CR LF)", R"(CR LF, "</BODY>")");
    // The opening starts with a space because it is an attribute, not a tag. The closing is four
    // quotes in the notation: the outer two delimit the piece and the inner pair is the one quote
    // that ends the value.
    row(1, 2, R"("<> Background Color")", Insertion::Kind::Wrap, R"(" BGCOLOR=""")", R"("""")");
    row(1, 3, R"(">   Background Image")", Insertion::Kind::Wrap, R"(" BACKGROUND=""")", R"("""")");
    row(1, 4, R"("<> Text Color")", Insertion::Kind::Wrap, R"(" TEXT=""")", R"("""")");
    row(1, 5, R"("<> Link Color")", Insertion::Kind::Wrap, R"(" LINK=""")", R"("""")");
    row(1, 6, R"("<> Active Link Color")", Insertion::Kind::Wrap, R"(" ALINK=""")", R"("""")");
    row(1, 7, R"("<> Visited Link Color")", Insertion::Kind::Wrap, R"(" VLINK=""")", R"("""")");
    row(2, 1, R"("<> Head")", Insertion::Kind::Wrap, R"("<HEAD>")", R"("</HEAD>")");
    row(2, 2, R"("<> Title")", Insertion::Kind::Wrap, R"("<TITLE>")", R"("</TITLE>")");
    row(2, 3, R"("<> Keywords")", Insertion::Kind::Wrap, R"("<META NAME=""KEYWORDS"" CONTENT=""")", R"(""">")");
    row(2, 4, R"("<> Description")", Insertion::Kind::Wrap, R"("<META NAME=""DESCRIPTION"" CONTENT=""")", R"(""">")");
    // The space before the closing bracket is part of the expected text, unlike in the two entries
    // above.
    row(2, 5, R"("<> Author")", Insertion::Kind::Wrap, R"("<META NAME=""AUTHOR"" CONTENT=""")", R"(""" >")");
    row(3, 1, R"("> Form")", Insertion::Kind::Wrap, R"("<FORM ACTION="""" METHOD=""POST"">", CR LF)", R"(CR LF, "</FORM>")");
    // Entries of kind Insert have an empty closing text, since they put in one text and wrap
    // nothing.
    row(3, 2, R"("> TextBox")", Insertion::Kind::Insert, R"("<INPUT TYPE=""TEXTBOX"" NAME="""">")", R"()");
    row(3, 3, R"("> TextArea")", Insertion::Kind::Wrap, R"("<TEXTAREA NAME="""">")", R"("</TEXTAREA>")");
    row(3, 4, R"("> CheckBox")", Insertion::Kind::Insert, R"("<INPUT TYPE=""CHECKBOX"" NAME="""" VALUE="""">")", R"()");
    row(3, 5, R"("> Radio")", Insertion::Kind::Insert, R"("<INPUT TYPE=""RADIO"" NAME="""" VALUE="""">")", R"()");
    row(3, 6, R"("> Option")", Insertion::Kind::Wrap, R"("<OPTION NAME="""">")", R"("</OPTION>")");
    row(3, 7, R"("> Select")", Insertion::Kind::Wrap, R"("<SELECT>")", R"("</SELECT>")");
    row(3, 8, R"("> Hidden")", Insertion::Kind::Insert, R"("<INPUT TYPE=""HIDDEN"" NAME="""" VALUE="""">")", R"()");
    row(3, 9, R"("> Submit")", Insertion::Kind::Insert, R"("<INPUT TYPE=""SUBMIT"" NAME="""" VALUE=""Submit"">")", R"()");
    row(3, 10, R"("> Reset")", Insertion::Kind::Insert, R"("<INPUT TYPE=""RESET"" NAME="""" VALUE=""Reset"">")", R"()");
    row(4, 1, R"("<> Unordered")", Insertion::Kind::Wrap, R"("<UL>", CR LF)", R"(CR LF, "</UL>")");
    row(4, 2, R"("<> Arabian Numbers")", Insertion::Kind::Wrap, R"("<OL>", CR LF)", R"(CR LF, "</OL>")");
    row(4, 3, R"("<> Roman Numbers")", Insertion::Kind::Wrap, R"("<OL TYPE=I>", CR LF)", R"(CR LF, "</OL>")");
    row(4, 4, R"("<> Ucase letters")", Insertion::Kind::Wrap, R"("<OL TYPE=A>", CR LF)", R"(CR LF, "</OL>")");
    row(4, 5, R"("<> Lcase Letters")", Insertion::Kind::Wrap, R"("<OL TYPE=a>", CR LF)", R"(CR LF, "</OL>")");
    // An entry of kind Nothing has two empty texts but still takes a number, so the next entry is
    // 7, not 6.
    row(4, 6, R"("-")", Insertion::Kind::Nothing, R"()", R"()");
    row(4, 7, R"("> List Item")", Insertion::Kind::Insert, R"("<LI>")", R"()");
    row(5, 1, R"("<> Bold")", Insertion::Kind::Wrap, R"("<B>")", R"("</B>")");
    row(5, 2, R"("<> Italic")", Insertion::Kind::Wrap, R"("<I>")", R"("</I>")");
    row(5, 3, R"("<> Underlined")", Insertion::Kind::Wrap, R"("<U>")", R"("</U>")");
    row(5, 4, R"("<> Preformatted")", Insertion::Kind::Wrap, R"("<PRE>")", R"("</PRE>")");
    row(5, 5, R"("<> Address")", Insertion::Kind::Wrap, R"("<ADDRESS>")", R"("</ADDRESS>")");
    row(5, 6, R"("<> BlockQuote")", Insertion::Kind::Wrap, R"("<BLOCKQUOTE>")", R"("</BLOCKQUOTE>")");
    row(6, 1, R"("  > Break")", Insertion::Kind::Insert, R"("<BR>")", R"()");
    row(6, 2, R"("<> Centered")", Insertion::Kind::Wrap, R"("<CENTER>")", R"("</CENTER>")");
    row(6, 3, R"("  > Horizontal Rule")", Insertion::Kind::Insert, R"("<HR>")", R"()");
    row(6, 4, R"("-")", Insertion::Kind::Nothing, R"()", R"()");
    row(6, 5, R"("<> Centered Paragraph")", Insertion::Kind::Wrap, R"("<P ALIGN=""CENTER"">")", R"("</P>")");
    row(6, 6, R"("<> Left Paragraph")", Insertion::Kind::Wrap, R"("<P ALIGN=""LEFT"">")", R"("</P>")");
    row(6, 7, R"("<> Standard Paragraph")", Insertion::Kind::Wrap, R"("<P>")", R"("</P>")");
    // The comma stands inside the quotes, so it is text and not a separator: the value decodes to
    // a space, a comma and a space. The caption's trailing space is kept as well.
    row(7, 1, R"("<> Horizontal Frameset ")", Insertion::Kind::Wrap, R"("<FRAMESET ROWS="" , "">", CR LF)", R"(CR LF, "</FRAMESET>")");
    row(7, 2, R"("<> Vertical Frameset ")", Insertion::Kind::Wrap, R"("<FRAMESET COLS="" , "">", CR LF)", R"(CR LF, "</FRAMESET>")");
    row(7, 3, R"("  > Frame")", Insertion::Kind::Insert, R"("<FRAME NAME="" "" SRC="" "">")", R"()");
    row(7, 4, R"("-")", Insertion::Kind::Nothing, R"()", R"()");
    row(7, 5, R"("  > NOSCROLLING")", Insertion::Kind::Insert, R"(" SCROLLING=""NO"" ")", R"()");
    row(7, 6, R"("  > NOBORDER")", Insertion::Kind::Insert, R"(" BORDER=""NONE"" ")", R"()");
    row(7, 7, R"("  > NORESIZE")", Insertion::Kind::Insert, R"(" NORESIZE ")", R"()");
    row(7, 8, R"("  > Border Colors")", Insertion::Kind::Wrap, R"(" BORDERCOLOR=""")", R"("""")");
    row(8, 1, R"("<> Table")", Insertion::Kind::Wrap, R"("<TABLE BORDER=""0"" ALIGN=""TOP"">", CR LF)", R"(CR LF, "</TABLE>")");
    row(8, 2, R"("-")", Insertion::Kind::Nothing, R"()", R"()");
    row(8, 3, R"("<> Table Row")", Insertion::Kind::Wrap, R"("<TR>")", R"("</TR>")");
    row(8, 4, R"("<> Table Data")", Insertion::Kind::Wrap, R"("<TD>")", R"("</TD>")");
    row(8, 5, R"("-")", Insertion::Kind::Nothing, R"()", R"()");
    row(8, 6, R"("  > Width")", Insertion::Kind::Wrap, R"(" WIDTH=""")", R"("""")");
    row(8, 7, R"("  > Colspan")", Insertion::Kind::Wrap, R"(" COLSPAN=""")", R"("""")");
    row(8, 8, R"("  > Rowspan")", Insertion::Kind::Wrap, R"(" ROWSPAN=""")", R"("""")");
    row(8, 9, R"("  > Align")", Insertion::Kind::Insert, R"(" ALIGN="" "" ")", R"()");
    row(8, 10, R"("  > Vertical Align")", Insertion::Kind::Insert, R"(" VALIGN="" "" ")", R"()");
    row(8, 11, R"("  > NoWrap")", Insertion::Kind::Insert, R"(" NOWRAP ")", R"()");
    // Five quotes at the end are two pairs and the closing one, which gives an empty value. Entry
    // 1.2 writes the same attribute but wraps the selection as its value.
    row(8, 12, R"("  > Background Color")", Insertion::Kind::Insert, R"(" BGCOLOR=""""")", R"()");
}

// Adds no columns; the caller must have declared two QString columns, for the notation and the
// decoded text, in that order.
void addNotationRows()
{
    // Of the three quotes at the end, the first two give one quote and the third closes the piece.
    QTest::newRow("doubled quote") << R"("<A HREF=""")" << R"(<A HREF=")";
    QTest::newRow("line break first") << R"(CR LF, "</UL>")" << "\r\n</UL>";
    QTest::newRow("line break last") << R"("<UL>", CR LF)" << "<UL>\r\n";
    QTest::newRow("empty value") << R"(" BGCOLOR=""""")" << R"( BGCOLOR="")";
    QTest::newRow("nothing") << "" << "";
}
