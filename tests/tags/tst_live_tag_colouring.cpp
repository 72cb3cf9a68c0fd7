// Colouring tags while typing gives a page the colours that colouring its tags at once would.
#include "editor/edit_control.h"
#include "tags/live_tag_colouring.h"
#include "tags/tag_colouring.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

namespace {

// Neither colour is black, so a character left black by mistake shows as ? in a pattern instead of
// passing for a tag or for text.
constexpr quint32 kTags = 0x0000FF;
constexpr quint32 kText = 0x332211;

// One letter per character: T tag colour, x text colour, ? any other.
QString colourPattern(const EditControl &editor)
{
    // Positions count the 16-bit units of QString, and colourAt is asked with the same index. A
    // character beyond 16 bits therefore gives two letters in the pattern.
    const QString text = editor.text();
    QString pattern;
    for (int i = 0; i < text.size(); ++i) {
        const quint32 colour = editor.colourAt(i);
        pattern += colour == kTags ? QLatin1Char('T') : colour == kText ? QLatin1Char('x') : QLatin1Char('?');
    }
    return pattern;
}

// What "Colora Tags" paints on the same text, once the text colour is everywhere.
QString oneShotPattern(const EditControl &editor)
{
    // The editor is given the address of this format, so the format is declared first: locals are
    // destroyed in reverse order, and it outlives the editor.
    const FixedEditFormat format(editor.isUtf8());
    EditControl fresh;
    fresh.setEditFormat(&format);
    fresh.setTypingColour(kText);
    // The page goes over as bytes, not as text, so the fresh editor decodes the same bytes in the
    // same encoding and the two patterns line up letter by letter.
    fresh.setPageBytes(editor.pageBytes());
    UncolorTags(fresh, kText);
    ColorTags(fresh, kTags, kText);
    return colourPattern(fresh);
}

void key(EditControl &editor, Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    // One full key click per count, so "bs 3" is three separate deletions, each of which the
    // colouring has to follow.
    for (int i = 0; i < times; ++i)
        QTest::keyClick(editor.focusProxy(), code, modifiers);
}

// Each character as a key press carrying it, as a keyboard sends it (accented letters included).
void typeKeys(EditControl &editor, const QString &text)
{
    for (QChar c : text) {
        // For ASCII the key code is the upper-case character, which is how Qt numbers its letter
        // keys: both a and A give 65, Qt::Key_A. Other characters have no such code here and
        // travel only as the text of the event.
        const int code = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        // sendEvent delivers before it returns, so an event on the stack is enough and the keys
        // arrive strictly in order.
        QApplication::sendEvent(editor.focusProxy(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor.focusProxy(), &release);
    }
}

// Runs a script of edits, one a line: "at N" (caret to N), "select N L", "type TEXT" (keys),
// "bs N" and "del N" (Backspace and Delete N times), "insert TEXT" (as a wizard inserts),
// "paste TEXT" (through the clipboard, Ctrl+V), "undo" (Ctrl+Z).
void runScript(EditControl &editor, const QStringList &script)
{
    for (const QString &line : script) {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        // Everything after the first space is kept, further spaces included. "type  BGCOLOR=red"
        // has two, so what is typed starts with a space and would not stick to the letters before
        // it.
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("at")) {
            editor.setSelection(rest.toInt(), 0);
        } else if (verb == QLatin1String("select")) {
            editor.setSelection(rest.section(QLatin1Char(' '), 0, 0).toInt(), rest.section(QLatin1Char(' '), 1).toInt());
        } else if (verb == QLatin1String("type")) {
            typeKeys(editor, rest);
        } else if (verb == QLatin1String("bs")) {
            key(editor, Qt::Key_Backspace, Qt::NoModifier, rest.toInt());
        } else if (verb == QLatin1String("del")) {
            key(editor, Qt::Key_Delete, Qt::NoModifier, rest.toInt());
        } else if (verb == QLatin1String("insert")) {
            // The rows write a line end as the four characters \r\n, backslashes included, which
            // become a real CR LF only here. This step calls the editor directly and sends no key.
            editor.replaceSelection(QString(rest).replace(QLatin1String("\\r\\n"), QLatin1String("\r\n")));
        } else if (verb == QLatin1String("paste")) {
            QApplication::clipboard()->setText(QString(rest).replace(QLatin1String("\\r\\n"), QLatin1String("\r\n")));
            key(editor, Qt::Key_V, Qt::ControlModifier);
        } else if (verb == QLatin1String("undo")) {
            key(editor, Qt::Key_Z, Qt::ControlModifier);
        } else {
            // A misspelled verb aborts the run; skipped silently, it would leave a row that passes
            // without having edited anything.
            qFatal("unknown step %s", qPrintable(line));
        }
        // Keys gathered in a long line are carried out once the events waiting are handled.
        QCoreApplication::processEvents();
    }
}

// A single line long enough for keys typed in it to be gathered.
QString longLine()
{
    // The repeated piece is 22 characters, so the loop stops after 1862 pieces, at 40964
    // characters. The positions used in the long-line rows depend on this piece: changing it moves
    // them in or out of tags.
    QString line;
    while (line.size() < 40 * 1024)
        line += QStringLiteral("<B>parola</B> e testo ");
    return line;
}

} // namespace

class TestLiveTagColouring : public QObject {
    Q_OBJECT
private slots:
    void liveColoursEqualColouringAtOnce_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QStringList>("script");

        const QString page = QStringLiteral("<HTML>\r\n<BODY>testo <B>grassetto</B> fine\r\n</BODY>\r\n</HTML>");
        QTest::newRow("typing a tag between tags") << page << true << QStringList{"at 20", "type <I>x</I>"};
        // Position 11 is between the O and the D of <BODY>, so all that is typed lands inside an
        // existing tag.
        QTest::newRow("typing inside a tag") << page << true << QStringList{"at 11", "type  BGCOLOR=red"};
        // Position 13 is the > of <BODY>. Once it is gone the next > is the one of <B> at 22, so
        // an edit of one character can change the colour of a stretch well past it.
        QTest::newRow("deleting a > with Delete") << page << true << QStringList{"at 13", "del 1"};
        // Backspace at 23 takes the > of <B> at 22 and leaves the caret there, so typing >
        // restores the page, and the colours must come back with it.
        QTest::newRow("deleting a > with Backspace, typing it back")
            << page << true << QStringList{"at 23", "bs 1", "type >"};
        QTest::newRow("pasting a block with several tags")
            << page << true << QStringList{"at 20", "paste <TABLE>\\r\\n<TR><TD>uno</TD><TD>due</TD></TR>\\r\\n</TABLE>"};
        // The selection runs from the O of <BODY> into "grassetto", positions 10 to 29. What
        // remains is "<Bx>y<zto</B>": the pasted > closes a tag opened before the paste, and the
        // pasted < is closed by a > after it.
        QTest::newRow("pasting over a selection across tags") << page << true << QStringList{"select 10 20", "paste x>y<z"};
        QTest::newRow("inserting as a wizard does") << page << true << QStringList{"at 20", "insert <A HREF=\"x\">link</A>"};
        QTest::newRow("undoing a paste") << page << true << QStringList{"at 20", "paste <I>a</I>", "undo"};
        QTest::newRow("undoing a deleted >") << page << true << QStringList{"at 13", "del 1", "undo"};
        QTest::newRow("undoing typing in a tag") << page << true << QStringList{"at 3", "type  LANG=it", "undo"};
        QTest::newRow("a < typed at the end turns stray > back into text")
            << QStringLiteral("<I>a>b>c") << true << QStringList{"at 8", "type <"};
        QTest::newRow("the last > deleted") << page << true << QStringList{"at 61", "bs 1"};
        QTest::newRow("everything selected and typed over")
            << page << true << QStringList{"select 0 61", "type a<B>b"};
        // Such a page is built with toLatin1, so its text may hold only Latin-1 characters; others
        // would turn into question marks. The second step types a stray > inside the word
        // "perché".
        QTest::newRow("an 8-bit page with accented letters")
            << QString::fromUtf8("<P>perché</P> città") << false << QStringList{"at 13", "type <I>è</I>", "at 5", "type >"};
        // The first emoji takes positions 0 and 1, so "at 2" is right behind it. Positions in
        // characters, in 16-bit units and in UTF-8 bytes all differ on this page, and mixing them
        // up would shift the colours.
        QTest::newRow("a UTF-8 page with characters beyond 16 bits")
            << QString::fromUtf8("😀<I>é</I>😀 <P>日本</P>") << true << QStringList{"at 2", "type >", "at 12", "type <"};
        const QString line = longLine();
        QTest::newRow("typing a tag in a long line")
            << line << true << QStringList{"at 20001", "type <U>x</U>"};
        // The search from 20000 finds the > of a <B> at exactly 20000, because 909 pieces of 22
        // end at 19998. The caret goes to 20001, just behind it, for Backspace to delete it.
        QTest::newRow("deleting a > in a long line, then undoing it")
            << line << true << QStringList{QStringLiteral("at %1").arg(line.indexOf(QLatin1Char('>'), 20000) + 1), "bs 1", "undo"};
        QTest::newRow("pasting tags into a long line") << line << true << QStringList{"at 30000", "paste <P>a</P><P>b</P>"};
    }
    void liveColoursEqualColouringAtOnce()
    {
        QFETCH(QString, page);
        QFETCH(bool, utf8);
        QFETCH(QStringList, script);

        const FixedEditFormat format(utf8);
        EditControl editor;
        editor.setEditFormat(&format);
        editor.setTypingColour(kText);
        editor.setPageBytes(utf8 ? page.toUtf8() : page.toLatin1());
        startLiveTagColours(editor, kTags, kText);
        // Compared before the script too, so that a failure further down is due to the edits and
        // not to the colouring of the page as loaded.
        QCOMPARE(colourPattern(editor), oneShotPattern(editor));
        runScript(editor, script);
        QCOMPARE(colourPattern(editor), oneShotPattern(editor));
    }

    void aPageLoadedWhileColouringLiveIsColouredWhole()
    {
        EditControl editor;
        editor.setTypingColour(kText);
        // Started on an empty editor, before the page is there: the load itself has to bring the
        // colours, with no edit to set them off.
        startLiveTagColours(editor, kTags, kText);
        editor.setPageBytes("<P>uno</P> due <B>tre</B>");
        QCOMPARE(colourPattern(editor), QStringLiteral("TTTxxxTTTTxxxxxTTTxxxTTTT"));
    }

    void stoppedColouringLeavesTypedTagsInTheTextColour()
    {
        EditControl editor;
        editor.setTypingColour(kText);
        editor.setPageBytes("<P>uno</P>");
        startLiveTagColours(editor, kTags, kText);
        QVERIFY(hasLiveTagColours(editor));
        stopLiveTagColours(editor);
        QVERIFY(!hasLiveTagColours(editor));
        runScript(editor, {"at 10", "type <B>"});
        // Stopping does not take colours away: the first ten characters keep theirs, and only the
        // <B> typed afterwards stays in the typing colour.
        QCOMPARE(colourPattern(editor), QStringLiteral("TTTxxxTTTTxxx"));
    }

    // "Togli colore ai tags" keeps its meaning: afterwards only what changes is coloured, with
    // the tag that a typed tag runs into up to its ">".
    void uncolouredTagsStayUncolouredUntilTheyChange()
    {
        EditControl editor;
        editor.setTypingColour(kText);
        editor.setPageBytes("<P>uno</P> <I>x</I>");
        startLiveTagColours(editor, kTags, kText);
        // The order matters: the colours are removed while live colouring keeps running, so the
        // typing below is still followed.
        UncolorTags(editor, kText);
        runScript(editor, {"at 11", "type <B>"});
        // The typed <B> stands right before <I>. Until its own > is typed, the open tag reaches to
        // the > of <I>, so that one is painted as well and keeps the colour: six T from 11 to 16.
        // <P>, </P> and </I> are never touched and stay in the text colour.
        QCOMPARE(colourPattern(editor), QStringLiteral("xxxxxxxxxxxTTTTTTxxxxx"));
    }
};

QTEST_MAIN(TestLiveTagColouring)
#include "tst_live_tag_colouring.moc"
