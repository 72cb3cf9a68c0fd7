/*
 * Types keys into a real editor window and compares the text and caret that result with the
 * writing helps on or off. Each row of the tables gives the helps, a page with its caret marked,
 * the keys and the page expected; one shared check puts the page in the editor, then turns the
 * helps on, types and compares. The text is therefore in place before a help can answer, and
 * whatever is added comes from the typed keys. The last tests build their pages by hand, for
 * switching off, long lines, deep nesting and a comment opened megabytes back.
 */
#include "editor/edit_control.h"
#include "tags/writing_helps.h"

#include <QtTest>

namespace {

// A shown page holding `text`, whose '|' marks the caret (the '|' itself is not written).
struct Page {
    EditControl editor;
    // Shows the window and waits for it before text is put in and the focus asked for. A window
    // that does not appear ends the whole run, since no later key could be trusted to arrive.
    explicit Page(QString text = QString())
    {
        editor.resize(500, 300);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            qFatal("the page did not show");
        // A text without a mark gives -1, raised to 0, so the caret starts at the front; this is
        // what the rows with an empty page use.
        const qsizetype caret = std::max<qsizetype>(text.indexOf(u'|'), 0);
        text.remove(u'|');
        editor.replaceSelection(text);
        editor.setSelection(int(caret), 0);
        editor.setFocus();
    }
    // The editor passes its focus on to another widget, and the simulated keys have to be sent to
    // that one.
    QWidget *keys() { return editor.focusProxy(); }

    // Types `sequence` key by key: "\n" is Enter, "^Z" is Ctrl+Z.
    void type(const QString &sequence)
    {
        for (qsizetype i = 0; i < sequence.size(); ++i) {
            // The pair is tested before the single characters and takes two of them, hence the
            // extra step below. A '^' without a Z after it is typed as it stands.
            if (sequence.sliced(i).startsWith(u"^Z")) {
                QTest::keyClick(keys(), Qt::Key_Z, Qt::ControlModifier);
                ++i;
            } else if (sequence[i] == u'\n') {
                QTest::keyClick(keys(), Qt::Key_Return);
            } else {
                // A key is sent as one Latin-1 character, so sequences must keep to that range.
                QTest::keyClick(keys(), sequence[i].toLatin1());
            }
        }
    }

    // The text with a '|' where the caret stands.
    QString shown() const
    {
        QString text = editor.text();
        return text.insert(editor.selStart(), u'|');
    }
};

// Bits, so that Both is Close and Indent together: 3 & Close gives 1 and 3 & Indent gives 2, and
// both helps are turned on. The rows cast to int because the column is declared as int and a table
// checks the type of its data.
enum Helps { Off = 0, Close = 1, Indent = 2, Both = 3 };

// The names and types here must agree with those fetched in checkTyping, and the rows must give
// their values in this order.
void addTypingColumns()
{
    QTest::addColumn<int>("helps");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
}

// Runs one row: the page is loaded with its caret, the helps are set, the keys typed, and the text
// with its caret compared as one string. A wrong caret thus fails as surely as wrong text.
void checkTyping()
{
    QFETCH(int, helps);
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    Page shown(page);
    setWritingHelps(shown.editor, helps & Close, helps & Indent);
    shown.type(typed);
    QCOMPARE(shown.shown(), expected);
}

} // namespace

class TestWritingHelps : public QObject {
    Q_OBJECT
private slots:
    void startTagsAreClosed_data()
    {
        addTypingColumns();
        QTest::newRow("p") << int(Close) << "" << "<p>" << "<p>|</p>";
        QTest::newRow("case kept, attributes") << int(Close) << "" << "<P ALIGN=\"CENTER\">" << "<P ALIGN=\"CENTER\">|</P>";
        QTest::newRow("tag over lines") << int(Close) << "<TABLE\r\nBORDER=1|" << ">" << "<TABLE\r\nBORDER=1>|</TABLE>";
        // The first '>' writes </ul> after the caret; the LI is then typed between the two tags,
        // and its own end tag lands before the list's.
        QTest::newRow("nested, typed in turn") << int(Close) << "" << "<ul><li>" << "<ul><li>|</li></ul>";
        QTest::newRow("void br") << int(Close) << "" << "<br>" << "<br>|";
        QTest::newRow("void BR") << int(Close) << "" << "<BR>" << "<BR>|";
        QTest::newRow("void img with attributes") << int(Close) << "" << "<IMG SRC=\"a.gif\">" << "<IMG SRC=\"a.gif\">|";
        QTest::newRow("void Hr, mixed case") << int(Close) << "" << "<Hr>" << "<Hr>|";
        QTest::newRow("old void isindex") << int(Close) << "" << "<ISINDEX>" << "<ISINDEX>|";
        QTest::newRow("closing itself") << int(Close) << "" << "<div/>" << "<div/>|";
        // The '/' stands just before the closing quote and belongs to the value, so the element
        // does not close itself as the DIV in the row before does.
        QTest::newRow("slash inside a value") << int(Close) << "" << "<a href=\"x/\">" << "<a href=\"x/\">|</a>";
        QTest::newRow("doctype") << int(Close) << "" << "<!DOCTYPE html>" << "<!DOCTYPE html>|";
        QTest::newRow("processing instruction") << int(Close) << "" << "<?xml version=\"1.0\"?>" << "<?xml version=\"1.0\"?>|";
        // The '/' already completes the tag to </b>, so the "b>" typed after it lands behind as
        // plain text. Its '>' ends no start tag and adds nothing.
        QTest::newRow("an end tag") << int(Close) << "<b>x|" << "</b>" << "<b>x</b>b>|";
        QTest::newRow("in a comment") << int(Close) << "<!-- |" << "<p>" << "<!-- <p>|";
        QTest::newRow("after a comment") << int(Close) << "<!-- a -->|" << "<p>" << "<!-- a --><p>|</p>";
        QTest::newRow("in a quoted value") << int(Close) << "<a title=\"|\">" << "<b>" << "<a title=\"<b>|\">";
        QTest::newRow("in a single-quoted value") << int(Close) << "<a title='|'>" << "<i>" << "<a title='<i>|'>";
        // The script's own start tag is closed as usual, but the "<b>" typed in its content is
        // text and gets no end tag.
        QTest::newRow("in a script") << int(Close) << "" << "<script>if (a<b>" << "<script>if (a<b>|</script>";
        QTest::newRow("in a style") << int(Close) << "<style>|</style>" << "<p>" << "<style><p>|</style>";
        QTest::newRow("in a textarea") << int(Close) << "<TEXTAREA>|" << "<b>" << "<TEXTAREA><b>|";
        QTest::newRow("in a title") << int(Close) << "<title>|</title>" << "<i>" << "<title><i>|</title>";
        QTest::newRow("after a script") << int(Close) << "<script>x</script>|" << "<p>" << "<script>x</script><p>|</p>";
        QTest::newRow("end tag follows") << int(Close) << "|</p>" << "<p>" << "<p>|</p>";
        QTest::newRow("end tag follows past blanks, other case") << int(Close) << "| \t</P >" << "<p>" << "<p>| \t</P >";
        QTest::newRow("another end tag follows") << int(Close) << "|</b>" << "<p>" << "<p>|</p></b>";
        // The look ahead passes blanks and tabs but not a line break, so the end tag on the next
        // line does not count and a second one is written.
        QTest::newRow("end tag on the next line") << int(Close) << "|\r\n</p>" << "<p>" << "<p>|</p>\r\n</p>";
        QTest::newRow("a '<' in the text") << int(Close) << "" << "a < b>" << "a < b>|";
        QTest::newRow("help off") << int(Off) << "" << "<p>" << "<p>|";
        QTest::newRow("indentation alone") << int(Indent) << "" << "<p>" << "<p>|";
    }
    void startTagsAreClosed() { checkTyping(); }

    void slashEndsTheInnermostOpenElement_data()
    {
        addTypingColumns();
        // The second LI ended the first, so one end tag is due, for the second. After it the list
        // would be the innermost open element.
        QTest::newRow("list item, implicit end") << int(Close) << "<ul><li>a<li>b|" << "</" << "<ul><li>a<li>b</li>|";
        QTest::newRow("paragraph ended by another") << int(Close) << "<p>a<p>b|" << "</" << "<p>a<p>b</p>|";
        QTest::newRow("cell") << int(Close) << "<TABLE><TR><TD>x|" << "</" << "<TABLE><TR><TD>x</TD>|";
        QTest::newRow("row after its cells") << int(Close) << "<table><tr><td>x</td>|" << "</" << "<table><tr><td>x</td></tr>|";
        QTest::newRow("option") << int(Close) << "<select><option>a<option>b|" << "</" << "<select><option>a<option>b</option>|";
        QTest::newRow("paragraph ended by a div") << int(Close) << "<div><p>x<div>y</div>|" << "</" << "<div><p>x<div>y</div></div>|";
        QTest::newRow("closed inner element") << int(Close) << "<div><b>x</b>|" << "</" << "<div><b>x</b></div>|";
        QTest::newRow("case as written") << int(Close) << "<Em>x|" << "</" << "<Em>x</Em>|";
        QTest::newRow("a void element is not open") << int(Close) << "<p>a<br>|" << "</" << "<p>a<br></p>|";
        QTest::newRow("written body") << int(Close) << "<html><body>x|" << "</" << "<html><body>x</body>|";
        QTest::newRow("script content") << int(Close) << "<script>x|" << "</" << "<script>x</script>|";
        // With no element open the two typed characters stay as they are, as in the rows below for
        // an empty page and for one whose elements are all closed.
        QTest::newRow("nothing open") << int(Close) << "text|" << "</" << "text</|";
        QTest::newRow("empty page") << int(Close) << "" << "</" << "</|";
        QTest::newRow("all closed") << int(Close) << "<p>x</p>|" << "</" << "<p>x</p></|";
        QTest::newRow("only a void element") << int(Close) << "<br>|" << "</" << "<br></|";
        QTest::newRow("in a comment") << int(Close) << "<b><!-- |" << "</" << "<b><!-- </|";
        QTest::newRow("in a quoted value") << int(Close) << "<b><a title=\"|" << "</" << "<b><a title=\"</|";
        QTest::newRow("help off") << int(Off) << "<b>x|" << "</" << "<b>x</|";
        // An end tag that already follows the caret is stepped over, not written twice.
        QTest::newRow("list typed in turn") << int(Close) << "" << "<ul><li>x</" << "<ul><li>x</li>|</ul>";
        QTest::newRow("list typed in turn, help off") << int(Off) << "" << "<ul><li>x</" << "<ul><li>x</|";
        QTest::newRow("then the list's end") << int(Close) << "" << "<ul><li>x</</" << "<ul><li>x</li></ul>|";
        // The blanks between the caret and the end tag stay in the page; the caret goes past them
        // and the tag, which keeps its own spelling.
        QTest::newRow("end tag ahead past blanks, other case") << int(Close) << "<p>x| \t</P >" << "</" << "<p>x \t</P >|";
        QTest::newRow("script's end tag ahead") << int(Close) << "<script>x|</script>" << "</" << "<script>x</script>|";
        QTest::newRow("another end tag ahead") << int(Close) << "<p>x|</b>" << "</" << "<p>x</p>|</b>";
        QTest::newRow("end tag ahead on the next line") << int(Close) << "<p>x|\r\n</p>" << "</" << "<p>x</p>|\r\n</p>";
        QTest::newRow("end tag ahead, help off") << int(Off) << "<li>x|</li>" << "</" << "<li>x</|</li>";
        // Indentation alone takes the line's blanks back and leaves "</" in front of the tag. With
        // both helps, in the next row, stepping over the tag comes first and the two blanks stay.
        QTest::newRow("end tag ahead, indentation alone") << int(Indent) << "<ul>\r\n  |</ul>" << "</" << "<ul>\r\n</|</ul>";
        QTest::newRow("end tag ahead, both helps") << int(Both) << "<ul>\r\n  |</ul>" << "</" << "<ul>\r\n  </ul>|";
    }
    void slashEndsTheInnermostOpenElement() { checkTyping(); }

    void linesAreIndented_data()
    {
        addTypingColumns();
        QTest::newRow("spaces kept") << int(Indent) << "  <p>x|" << "\n" << "  <p>x\r\n  |";
        QTest::newRow("tabs kept") << int(Indent) << "\t <b>x|" << "\n" << "\t <b>x\r\n\t |";
        QTest::newRow("no blanks") << int(Indent) << "x|" << "\n" << "x\r\n|";
        // A page that shows no step of its own gets two blanks for a level: the line stands at 2
        // and the new one at 4. Where the line is indented with tabs, a level is one more tab.
        QTest::newRow("after UL, spaces") << int(Indent) << "  <UL>|" << "\n" << "  <UL>\r\n    |";
        QTest::newRow("after ul, tabs") << int(Indent) << "\t<ul>|" << "\n" << "\t<ul>\r\n\t\t|";
        QTest::newRow("after a block at column 0") << int(Indent) << "<TABLE BORDER=\"1\">|" << "\n" << "<TABLE BORDER=\"1\">\r\n  |";
        // The lines rise from 0 to 4, so the step is 4, and the line after the FORM at 4 starts at
        // 8.
        QTest::newRow("the page's step") << int(Indent) << "<div>\r\n    <p>a</p>\r\n    <form>|" << "\n"
                                         << "<div>\r\n    <p>a</p>\r\n    <form>\r\n        |";
        QTest::newRow("blanks after the tag") << int(Indent) << "<tr>  |" << "\n" << "<tr>  \r\n  |";
        QTest::newRow("not a block") << int(Indent) << " <td>|" << "\n" << " <td>\r\n |";
        QTest::newRow("ends with an end tag") << int(Indent) << " <ul></ul>|" << "\n" << " <ul></ul>\r\n |";
        // The quote is still open, so the "<div>" before the caret is part of a value and the new
        // line gets no further level.
        QTest::newRow("inside a value, not a tag") << int(Indent) << "<a title=\"<div>|" << "\n" << "<a title=\"<div>\r\n|";
        QTest::newRow("Enter in a line") << int(Indent) << "  <ul>|<li>" << "\n" << "  <ul>\r\n    |<li>";
        // The same four blanks fall to none here, where the lines rise by four, and to two in the
        // next row, where they rise by two.
        QTest::newRow("end tag takes a level back") << int(Indent) << "<ul>\r\n    |" << "</" << "<ul>\r\n</|";
        QTest::newRow("a level of two") << int(Indent) << "<ul>\r\n  <li>a\r\n    |" << "</" << "<ul>\r\n  <li>a\r\n  </|";
        QTest::newRow("a tab back") << int(Indent) << "\t\t|" << "</" << "\t</|";
        QTest::newRow("back by the page's step")
            << int(Indent) << "<div>\r\n    <p>a</p>\r\n        |" << "</" << "<div>\r\n    <p>a</p>\r\n    </|";
        // One blank is less than a level, so the indentation stops at column 0.
        QTest::newRow("fewer spaces than a step") << int(Indent) << " |" << "</" << "</|";
        QTest::newRow("not at the line's start") << int(Indent) << "  x |" << "</" << "  x </|";
        // Enter after the UL goes from 2 to 4 blanks, and the "</" takes the new line back to 2,
        // level with its start tag.
        QTest::newRow("Enter, then an end tag") << int(Indent) << "  <ul>|" << "\n</" << "  <ul>\r\n  </|";
        QTest::newRow("both helps") << int(Both) << "<ul>\r\n  <li>a</li>\r\n  |" << "</" << "<ul>\r\n  <li>a</li>\r\n</ul>|";
        // Enter after <ul> indents by 2 and leaves the waiting </ul> behind the caret. The LI is
        // closed there in turn, and the second Enter keeps the 2 blanks, as an LI with text after
        // it opens no new level.
        QTest::newRow("both helps, typed") << int(Both) << "" << "<ul>\n<li>x\n" << "<ul>\r\n  <li>x\r\n  |</li></ul>";
        QTest::newRow("help off") << int(Off) << "  <ul>|" << "\n" << "  <ul>\r\n|";
        QTest::newRow("closing alone") << int(Close) << "  <ul>|" << "\n" << "  <ul>\r\n|";
    }
    void linesAreIndented() { checkTyping(); }

    // What each help writes is an undo step of its own: the first Ctrl+Z takes back only it.
    void theFirstUndoTakesBackWhatTheHelpWrote_data()
    {
        addTypingColumns();
        QTest::newRow("end tag after >") << int(Close) << "" << "<p>^Z" << "<p>|";
        // The first undo removes the written </p>, the second the three typed keys together.
        QTest::newRow("then the typing") << int(Close) << "" << "<p>^Z^Z" << "|";
        QTest::newRow("name after </") << int(Close) << "<b>x|" << "</^Z" << "<b>x</|";
        // Undoing a step over brings back the typed "</" before the end tag that was there, and a
        // second undo, in the next row, removes it.
        QTest::newRow("end tag stepped over") << int(Close) << "" << "<ul><li>x</^Z" << "<ul><li>x</|</li></ul>";
        QTest::newRow("end tag stepped over, then the typing") << int(Close) << "<li>x|</li>" << "</^Z^Z" << "<li>x|</li>";
        // The line break is the user's own and stays; the undo removes the two blanks of the new
        // line.
        QTest::newRow("indentation") << int(Indent) << "  x|" << "\n^Z" << "  x\r\n|";
    }
    void theFirstUndoTakesBackWhatTheHelpWrote() { checkTyping(); }

    // With the helps turned off again, typing writes what it writes with them never turned on.
    void turnedOffTheyWriteNothing()
    {
        // Holds the keys the helps answer: '>' after a start tag, '/' after '<' and Enter behind
        // an indented list.
        const QString typed = QStringLiteral("  <ul>\n<li>x</li>\n</ul>\n<br>");
        Page never;
        never.type(typed);
        Page turnedOff;
        setWritingHelps(turnedOff.editor, true, true);
        setWritingHelps(turnedOff.editor, false, false);
        turnedOff.type(typed);
        QCOMPARE(turnedOff.editor.pageBytes(), never.editor.pageBytes());
        // Two equal pages could still both be wrong, so the text is also compared with what the
        // bare keys should give.
        QCOMPARE(never.editor.text(), QStringLiteral("  <ul>\r\n<li>x</li>\r\n</ul>\r\n<br>"));
    }

    // In a long line typed keys may be gathered and carried out at once; the keys a help answers
    // are typed one by one, so the help still sees them.
    void helpsAnswerInALongLine()
    {
        Page page(QString(40 * 1024, u'x') + u'|');
        setWritingHelps(page.editor, true, false);
        page.type(QStringLiteral("<p>"));
        // Lets keys that were gathered be carried out before the text is looked at.
        QCoreApplication::processEvents();
        QCOMPARE(page.editor.textBetween(40 * 1024, page.editor.textLength()), QStringLiteral("<p></p>"));
        // The caret stands after the three typed characters and before the written </p>, at 40963.
        QCOMPARE(page.editor.selStart(), 40 * 1024 + 3);
    }

    // A line of DIVs nested deeper than the parser is given: the end tag is still the DIV's.
    void deepNestingStillCloses()
    {
        const QString deep = QStringLiteral("<div>").repeated(40000);
        Page page(deep + u'|');
        setWritingHelps(page.editor, true, true);
        // The '>' writes </p> and the "</" steps over it, so the P is closed once. The next "</"
        // finds the innermost of the 40000 DIVs open and writes its end tag.
        page.type(QStringLiteral("<p>x</"));
        QCOMPARE(page.editor.textBetween(deep.size(), page.editor.textLength()), QStringLiteral("<p>x</p>"));
        page.type(QStringLiteral("</"));
        QCOMPARE(page.editor.textBetween(deep.size(), page.editor.textLength()), QStringLiteral("<p>x</p></div>"));
    }

    // A comment opened far before the caret, further than the text read around it, still counts.
    void aCommentOpenedFarBackStillCounts()
    {
        QString text = QStringLiteral("<!-- ");
        const QString filler = QStringLiteral("<p>text <b>bold</b></p>\r\n");
        while (text.size() < 3 * 1024 * 1024)
            text += filler;
        Page page(text + u'|');
        setWritingHelps(page.editor, true, false);
        page.type(QStringLiteral("<div></"));
        // The seven characters typed must be the page's last ones. Had the open comment been
        // missed, a </div> would have been written behind them.
        QVERIFY(page.editor.textBetween(page.editor.textLength() - 7, page.editor.textLength()) == u"<div></");
        // At the front of the page the caret is before the comment, so the same page must now
        // close a P. The '>' of the typed "-->" ends no tag there and writes nothing; the 14
        // characters compared reach to the end of the old "<!--".
        page.editor.setSelection(0, 0);
        page.type(QStringLiteral("--><p>"));
        QCOMPARE(page.editor.textBetween(0, 14), QStringLiteral("--><p></p><!--"));
    }
};

QTEST_MAIN(TestWritingHelps)
#include "tst_writing_helps.moc"
