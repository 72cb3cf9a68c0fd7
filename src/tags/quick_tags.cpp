/*
 * Builds the fixed table of HTML snippets behind the quick-tag menus. Small helpers pair a caption
 * with an Insertion: an opening and a closing text, a single text, or nothing for a separator. The
 * table is made on the first call of quickTagGroups() and shared by reference from then on.
 * RunQuickTagEntry finds an entry purely by its 1-based group and entry positions, so the order
 * here is a contract: moving, adding or removing an item, separators included, renumbers the ones
 * after it.
 */
#include "tags/quick_tags.h"

namespace {

// Copied into the block entries when the table is built, so quickTagGroups() must not be called
// from another file's static initialiser, which may run before this string exists.
const QString crlf = QStringLiteral("\r\n");

QuickTagEntry wrap(const QString &caption, const QString &opening, const QString &closing)
{
    return {caption, Insertion::wrap(opening, closing)};
}

QuickTagEntry insert(const QString &caption, const QString &text)
{
    return {caption, Insertion::insert(text)};
}

// The empty Insertion makes the separator, since isSeparator() tests it and not the "-" caption. A
// separator still takes a number: in the list group it is entry 6, so "> List Item" is entry 7.
QuickTagEntry separator()
{
    return {QStringLiteral("-"), Insertion()};
}

// Block tags put their opening and closing tags on lines of their own.
QuickTagEntry wrapBlock(const QString &caption, const QString &opening, const QString &closing)
{
    // The breaks go only on the inner sides: "<UL>" becomes "<UL>" plus a break, and "</UL>" a
    // break plus "</UL>". No break is added before the opening or after the closing text, so
    // whatever already shares those lines stays there.
    return wrap(caption, opening + crlf, crlf + closing);
}

// The texts below are the program's own, odd spaces included (">   Background Image",
// "  > Break", the trailing space of the frameset captions, the " >" that ends the AUTHOR
// meta tag, TYPE="TEXTBOX", ALIGN="TOP" on the table); menus and users rely on them as they are.
QVector<QuickTagGroup> buildGroups()
{
    // Fields are matched by position in QuickTagGroup, and the first five are all strings, so two
    // swapped ones still compile. Attribute texts start with a space because they are meant to go
    // inside a tag that is already there, where the space parts them from what precedes. The raw
    // literals keep double quotes unescaped; a text that itself holds a parenthesis followed by a
    // quote would need a custom delimiter.
    return {
        {"Body", "mnuBody", "Body", "Ctrl+B", "Pop-up Menu: >> BODY <<",
         {
             wrapBlock("<> Body", "<BODY>", "</BODY>"),
             wrap("<> Background Color", R"( BGCOLOR=")", R"(")"),
             wrap(">   Background Image", R"( BACKGROUND=")", R"(")"),
             wrap("<> Text Color", R"( TEXT=")", R"(")"),
             wrap("<> Link Color", R"( LINK=")", R"(")"),
             wrap("<> Active Link Color", R"( ALINK=")", R"(")"),
             wrap("<> Visited Link Color", R"( VLINK=")", R"(")"),
         }},
        {"Head", "mnuHead", "Head", "Ctrl+H", "Pop-up Menu: >> HEAD <<",
         {
             wrap("<> Head", "<HEAD>", "</HEAD>"),
             wrap("<> Title", "<TITLE>", "</TITLE>"),
             wrap("<> Keywords", R"(<META NAME="KEYWORDS" CONTENT=")", R"(">)"),
             wrap("<> Description", R"(<META NAME="DESCRIPTION" CONTENT=")", R"(">)"),
             wrap("<> Author", R"(<META NAME="AUTHOR" CONTENT=")", R"(" >)"),
         }},
        {"Form", "mnuForm", "Forms", "Ctrl+F", "Pop-up Menu: >> FORMS <<",
         {
             wrapBlock("> Form", R"(<FORM ACTION="" METHOD="POST">)", "</FORM>"),
             insert("> TextBox", R"(<INPUT TYPE="TEXTBOX" NAME="">)"),
             wrap("> TextArea", R"(<TEXTAREA NAME="">)", "</TEXTAREA>"),
             insert("> CheckBox", R"(<INPUT TYPE="CHECKBOX" NAME="" VALUE="">)"),
             insert("> Radio", R"(<INPUT TYPE="RADIO" NAME="" VALUE="">)"),
             wrap("> Option", R"(<OPTION NAME="">)", "</OPTION>"),
             wrap("> Select", "<SELECT>", "</SELECT>"),
             insert("> Hidden", R"(<INPUT TYPE="HIDDEN" NAME="" VALUE="">)"),
             insert("> Submit", R"(<INPUT TYPE="SUBMIT" NAME="" VALUE="Submit">)"),
             insert("> Reset", R"(<INPUT TYPE="RESET" NAME="" VALUE="Reset">)"),
         }},
        {"Liste", "mnuList", "Liste", "Ctrl+L", "Pop-up Menu: >> LIST <<",
         {
             wrapBlock("<> Unordered", "<UL>", "</UL>"),
             wrapBlock("<> Arabian Numbers", "<OL>", "</OL>"),
             wrapBlock("<> Roman Numbers", "<OL TYPE=I>", "</OL>"),
             wrapBlock("<> Ucase letters", "<OL TYPE=A>", "</OL>"),
             wrapBlock("<> Lcase Letters", "<OL TYPE=a>", "</OL>"),
             separator(),
             insert("> List Item", "<LI>"),
         }},
        {"Stili", "mnuStile", "Stili di testo", "Ctrl+S", "Pop-up Menu: >> TEXT STYLES <<",
         {
             wrap("<> Bold", "<B>", "</B>"),
             wrap("<> Italic", "<I>", "</I>"),
             wrap("<> Underlined", "<U>", "</U>"),
             wrap("<> Preformatted", "<PRE>", "</PRE>"),
             wrap("<> Address", "<ADDRESS>", "</ADDRESS>"),
             wrap("<> BlockQuote", "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
         }},
        {"Paragrafo", "mnuParagrafo", "Paragrafi", "Ctrl+P", "Pop-up Menu: >> PARAGRAPH <<",
         {
             insert("  > Break", "<BR>"),
             wrap("<> Centered", "<CENTER>", "</CENTER>"),
             insert("  > Horizontal Rule", "<HR>"),
             separator(),
             wrap("<> Centered Paragraph", R"(<P ALIGN="CENTER">)", "</P>"),
             wrap("<> Left Paragraph", R"(<P ALIGN="LEFT">)", "</P>"),
             wrap("<> Standard Paragraph", "<P>", "</P>"),
         }},
        {"Frames", "mnuFrame", "Frames", "Ctrl+R", "Pop-up Menu: >> FRAMES <<",
         {
             wrapBlock("<> Horizontal Frameset ", R"(<FRAMESET ROWS=" , ">)", "</FRAMESET>"),
             wrapBlock("<> Vertical Frameset ", R"(<FRAMESET COLS=" , ">)", "</FRAMESET>"),
             insert("  > Frame", R"(<FRAME NAME=" " SRC=" ">)"),
             separator(),
             insert("  > NOSCROLLING", R"( SCROLLING="NO" )"),
             insert("  > NOBORDER", R"( BORDER="NONE" )"),
             insert("  > NORESIZE", " NORESIZE "),
             wrap("  > Border Colors", R"( BORDERCOLOR=")", R"(")"),
         }},
        {"Tabelle", "mnuTab", "Tabelle", "Ctrl+T", "Pop-up Menu: >> TABLE <<",
         {
             wrapBlock("<> Table", R"(<TABLE BORDER="0" ALIGN="TOP">)", "</TABLE>"),
             separator(),
             wrap("<> Table Row", "<TR>", "</TR>"),
             wrap("<> Table Data", "<TD>", "</TD>"),
             separator(),
             wrap("  > Width", R"( WIDTH=")", R"(")"),
             wrap("  > Colspan", R"( COLSPAN=")", R"(")"),
             wrap("  > Rowspan", R"( ROWSPAN=")", R"(")"),
             insert("  > Align", R"( ALIGN=" " )"),
             insert("  > Vertical Align", R"( VALIGN=" " )"),
             insert("  > NoWrap", " NOWRAP "),
             insert("  > Background Color", R"( BGCOLOR="")"),
         }},
    };
}

} // namespace

const QVector<QuickTagGroup> &quickTagGroups()
{
    // Initialised once, on the first call, even if several threads arrive together; the reference
    // returned stays valid until static objects are destroyed at exit.
    static const QVector<QuickTagGroup> groups = buildGroups();
    return groups;
}
