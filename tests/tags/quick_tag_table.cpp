#include "quick_tag_table.h"

#include <QtTest>

QString decodeNotation(const QString &notation)
{
    QString text;
    int i = 0;
    while (i < notation.size()) {
        if (notation.mid(i, 5) == "CR LF") {
            text += "\r\n";
            i += 5;
        } else if (notation[i] == '"') {
            for (++i;; ++i) {
                if (i >= notation.size())
                    qFatal("unterminated quote in %s", qPrintable(notation));
                if (notation[i] == '"') {
                    if (notation.mid(i, 2) != "\"\"")
                        break;
                    ++i;
                }
                text += notation[i];
            }
            ++i;
        } else {
            qFatal("bad notation %s", qPrintable(notation));
        }
        if (notation.mid(i, 2) == ", ")
            i += 2;
        else if (i < notation.size())
            qFatal("bad separator in %s", qPrintable(notation));
    }
    return text;
}

namespace {

void row(int group, int entry, const char *caption, QuickTagKind kind, const char *opening,
         const char *closing)
{
    QTest::addRow("%d.%d", group, entry) << group << entry << decodeNotation(caption) << kind
                                         << decodeNotation(opening) << decodeNotation(closing);
}

} // namespace

void addQuickTagRows()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QuickTagKind>("kind");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    row(1, 1, R"("<> Body")", QuickTagKind::Wrap, R"("<BODY>", CR LF)", R"(CR LF, "</BODY>")");
    row(1, 2, R"("<> Background Color")", QuickTagKind::Wrap, R"(" BGCOLOR=""")", R"("""")");
    row(1, 3, R"(">   Background Image")", QuickTagKind::Wrap, R"(" BACKGROUND=""")", R"("""")");
    row(1, 4, R"("<> Text Color")", QuickTagKind::Wrap, R"(" TEXT=""")", R"("""")");
    row(1, 5, R"("<> Link Color")", QuickTagKind::Wrap, R"(" LINK=""")", R"("""")");
    row(1, 6, R"("<> Active Link Color")", QuickTagKind::Wrap, R"(" ALINK=""")", R"("""")");
    row(1, 7, R"("<> Visited Link Color")", QuickTagKind::Wrap, R"(" VLINK=""")", R"("""")");
    row(2, 1, R"("<> Head")", QuickTagKind::Wrap, R"("<HEAD>")", R"("</HEAD>")");
    row(2, 2, R"("<> Title")", QuickTagKind::Wrap, R"("<TITLE>")", R"("</TITLE>")");
    row(2, 3, R"("<> Keywords")", QuickTagKind::Wrap, R"("<META NAME=""KEYWORDS"" CONTENT=""")", R"(""">")");
    row(2, 4, R"("<> Description")", QuickTagKind::Wrap, R"("<META NAME=""DESCRIPTION"" CONTENT=""")", R"(""">")");
    row(2, 5, R"("<> Author")", QuickTagKind::Wrap, R"("<META NAME=""AUTHOR"" CONTENT=""")", R"(""" >")");
    row(3, 1, R"("> Form")", QuickTagKind::Wrap, R"("<FORM ACTION="""" METHOD=""POST"">", CR LF)", R"(CR LF, "</FORM>")");
    row(3, 2, R"("> TextBox")", QuickTagKind::Insert, R"("<INPUT TYPE=""TEXTBOX"" NAME="""">")", R"()");
    row(3, 3, R"("> TextArea")", QuickTagKind::Wrap, R"("<TEXTAREA NAME="""">")", R"("</TEXTAREA>")");
    row(3, 4, R"("> CheckBox")", QuickTagKind::Insert, R"("<INPUT TYPE=""CHECKBOX"" NAME="""" VALUE="""">")", R"()");
    row(3, 5, R"("> Radio")", QuickTagKind::Insert, R"("<INPUT TYPE=""RADIO"" NAME="""" VALUE="""">")", R"()");
    row(3, 6, R"("> Option")", QuickTagKind::Wrap, R"("<OPTION NAME="""">")", R"("</OPTION>")");
    row(3, 7, R"("> Select")", QuickTagKind::Wrap, R"("<SELECT>")", R"("</SELECT>")");
    row(3, 8, R"("> Hidden")", QuickTagKind::Insert, R"("<INPUT TYPE=""HIDDEN"" NAME="""" VALUE="""">")", R"()");
    row(3, 9, R"("> Submit")", QuickTagKind::Insert, R"("<INPUT TYPE=""SUBMIT"" NAME="""" VALUE=""Submit"">")", R"()");
    row(3, 10, R"("> Reset")", QuickTagKind::Insert, R"("<INPUT TYPE=""RESET"" NAME="""" VALUE=""Reset"">")", R"()");
    row(4, 1, R"("<> Unordered")", QuickTagKind::Wrap, R"("<UL>", CR LF)", R"(CR LF, "</UL>")");
    row(4, 2, R"("<> Arabian Numbers")", QuickTagKind::Wrap, R"("<OL>", CR LF)", R"(CR LF, "</OL>")");
    row(4, 3, R"("<> Roman Numbers")", QuickTagKind::Wrap, R"("<OL TYPE=I>", CR LF)", R"(CR LF, "</OL>")");
    row(4, 4, R"("<> Ucase letters")", QuickTagKind::Wrap, R"("<OL TYPE=A>", CR LF)", R"(CR LF, "</OL>")");
    row(4, 5, R"("<> Lcase Letters")", QuickTagKind::Wrap, R"("<OL TYPE=a>", CR LF)", R"(CR LF, "</OL>")");
    row(4, 6, R"("-")", QuickTagKind::Separator, R"()", R"()");
    row(4, 7, R"("> List Item")", QuickTagKind::Insert, R"("<LI>")", R"()");
    row(5, 1, R"("<> Bold")", QuickTagKind::Wrap, R"("<B>")", R"("</B>")");
    row(5, 2, R"("<> Italic")", QuickTagKind::Wrap, R"("<I>")", R"("</I>")");
    row(5, 3, R"("<> Underlined")", QuickTagKind::Wrap, R"("<U>")", R"("</U>")");
    row(5, 4, R"("<> Preformatted")", QuickTagKind::Wrap, R"("<PRE>")", R"("</PRE>")");
    row(5, 5, R"("<> Address")", QuickTagKind::Wrap, R"("<ADDRESS>")", R"("</ADDRESS>")");
    row(5, 6, R"("<> BlockQuote")", QuickTagKind::Wrap, R"("<BLOCKQUOTE>")", R"("</BLOCKQUOTE>")");
    row(6, 1, R"("  > Break")", QuickTagKind::Insert, R"("<BR>")", R"()");
    row(6, 2, R"("<> Centered")", QuickTagKind::Wrap, R"("<CENTER>")", R"("</CENTER>")");
    row(6, 3, R"("  > Horizontal Rule")", QuickTagKind::Insert, R"("<HR>")", R"()");
    row(6, 4, R"("-")", QuickTagKind::Separator, R"()", R"()");
    row(6, 5, R"("<> Centered Paragraph")", QuickTagKind::Wrap, R"("<P ALIGN=""CENTER"">")", R"("</P>")");
    row(6, 6, R"("<> Left Paragraph")", QuickTagKind::Wrap, R"("<P ALIGN=""LEFT"">")", R"("</P>")");
    row(6, 7, R"("<> Standard Paragraph")", QuickTagKind::Wrap, R"("<P>")", R"("</P>")");
    row(7, 1, R"("<> Horizontal Frameset ")", QuickTagKind::Wrap, R"("<FRAMESET ROWS="" , "">", CR LF)", R"(CR LF, "</FRAMESET>")");
    row(7, 2, R"("<> Vertical Frameset ")", QuickTagKind::Wrap, R"("<FRAMESET COLS="" , "">", CR LF)", R"(CR LF, "</FRAMESET>")");
    row(7, 3, R"("  > Frame")", QuickTagKind::Insert, R"("<FRAME NAME="" "" SRC="" "">")", R"()");
    row(7, 4, R"("-")", QuickTagKind::Separator, R"()", R"()");
    row(7, 5, R"("  > NOSCROLLING")", QuickTagKind::Insert, R"(" SCROLLING=""NO"" ")", R"()");
    row(7, 6, R"("  > NOBORDER")", QuickTagKind::Insert, R"(" BORDER=""NONE"" ")", R"()");
    row(7, 7, R"("  > NORESIZE")", QuickTagKind::Insert, R"(" NORESIZE ")", R"()");
    row(7, 8, R"("  > Border Colors")", QuickTagKind::Wrap, R"(" BORDERCOLOR=""")", R"("""")");
    row(8, 1, R"("<> Table")", QuickTagKind::Wrap, R"("<TABLE BORDER=""0"" ALIGN=""TOP"">", CR LF)", R"(CR LF, "</TABLE>")");
    row(8, 2, R"("-")", QuickTagKind::Separator, R"()", R"()");
    row(8, 3, R"("<> Table Row")", QuickTagKind::Wrap, R"("<TR>")", R"("</TR>")");
    row(8, 4, R"("<> Table Data")", QuickTagKind::Wrap, R"("<TD>")", R"("</TD>")");
    row(8, 5, R"("-")", QuickTagKind::Separator, R"()", R"()");
    row(8, 6, R"("  > Width")", QuickTagKind::Wrap, R"(" WIDTH=""")", R"("""")");
    row(8, 7, R"("  > Colspan")", QuickTagKind::Wrap, R"(" COLSPAN=""")", R"("""")");
    row(8, 8, R"("  > Rowspan")", QuickTagKind::Wrap, R"(" ROWSPAN=""")", R"("""")");
    row(8, 9, R"("  > Align")", QuickTagKind::Insert, R"(" ALIGN="" "" ")", R"()");
    row(8, 10, R"("  > Vertical Align")", QuickTagKind::Insert, R"(" VALIGN="" "" ")", R"()");
    row(8, 11, R"("  > NoWrap")", QuickTagKind::Insert, R"(" NOWRAP ")", R"()");
    row(8, 12, R"("  > Background Color")", QuickTagKind::Insert, R"(" BGCOLOR=""""")", R"()");
}

void addNotationRows()
{
    QTest::newRow("doubled quote") << R"("<A HREF=""")" << R"(<A HREF=")";
    QTest::newRow("line break first") << R"(CR LF, "</UL>")" << "\r\n</UL>";
    QTest::newRow("line break last") << R"("<UL>", CR LF)" << "<UL>\r\n";
    QTest::newRow("empty value") << R"(" BGCOLOR=""""")" << R"( BGCOLOR="")";
    QTest::newRow("nothing") << "" << "";
}
