/*
 * Tests what a screen reader gets from the page: text, caret, selection, units of text and the
 * events sent on changes. Questions go through the QAccessibleTextInterface of the editor's focus
 * proxy, and the answers are compared with a QString of the same page, so offsets count UTF-16
 * units, not bytes. Events take another path: record, installed once before the tests, appends
 * them to the global g_told. A test that checks events must therefore clear that list after its
 * own setup and before the actions it examines.
 */
#include "editor/edit_control.h"
#include "editor/page_accessible.h"
#include "screen_reader.h"

#include <QAccessible>
#include <QtTest>

namespace {

// What a screen reader would be told, in order.
struct Told {
    QAccessible::Event type;
    // Where the change happened, where the caret now is, or where the selection starts, depending
    // on the type.
    int position;
    // The text inserted or removed. A selection change keeps its end here as a decimal number, and
    // a caret move leaves it empty.
    QString text;
};
// Global because the handler is a plain function that receives nothing but the event.
QList<Told> g_told;

// Copies the values out of each event and keeps no pointer to it. The event's type decides which
// class it may be cast to.
void record(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto *e = static_cast<QAccessibleTextInsertEvent *>(event);
        g_told.append({e->type(), e->changePosition(), e->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto *e = static_cast<QAccessibleTextRemoveEvent *>(event);
        g_told.append({e->type(), e->changePosition(), e->textRemoved()});
        break;
    }
    case QAccessible::TextCaretMoved:
        g_told.append({event->type(), static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition(), QString()});
        break;
    case QAccessible::TextSelectionChanged: {
        auto *e = static_cast<QAccessibleTextSelectionEvent *>(event);
        g_told.append({e->type(), e->selectionStart(), QString::number(e->selectionEnd())});
        break;
    }
    // Other events are dropped, so the expected lists need to name only these kinds.
    default:
        break;
    }
}

// The accessible page belongs to the focus proxy, the widget that takes the keys, not to
// EditControl itself. Gives null if that widget has no accessible interface.
QAccessibleTextInterface *textOf(EditControl &editor)
{
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(editor.focusProxy());
    return page ? page->textInterface() : nullptr;
}

// A unit of text as a reader is given it: its text and where it starts and ends.
struct Unit {
    QString text;
    int start;
    int end;
    // Compares text, start and end together, so one QCOMPARE covers a whole unit.
    bool operator==(const Unit &) const = default;
};
// QCOMPARE finds this overload by the argument's type and prints both units when they differ. Qt
// Test frees the returned string.
char *toString(const Unit &u) { return QTest::toString(QStringLiteral("%1 [%2, %3)").arg(u.text).arg(u.start).arg(u.end)); }

enum class Where { At, Before, After };
Unit unit(QAccessibleTextInterface *text, Where where, int offset, QAccessible::TextBoundaryType boundary)
{
    // Starting from -1 makes a call that leaves the offsets unset show up as a mismatch rather
    // than pass for offset 0.
    Unit u{QString(), -1, -1};
    switch (where) {
    case Where::At:
        u.text = text->textAtOffset(offset, boundary, &u.start, &u.end);
        break;
    case Where::Before:
        u.text = text->textBeforeOffset(offset, boundary, &u.start, &u.end);
        break;
    case Where::After:
        u.text = text->textAfterOffset(offset, boundary, &u.start, &u.end);
        break;
    }
    return u;
}

// Has CR LF breaks, an accented letter and a character of two UTF-16 units. It is 42 units long
// but 45 bytes in UTF-8, so an offset counted in bytes goes wrong after "città". The second line
// starts at 12, the smiley at 33 and "fine" at 38.
const QString kPage = QString::fromUtf8("Prima riga\r\nseconda <b>città</b> \xf0\x9f\x98\x80!\r\nfine");

} // namespace

class TestPageAccessible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before the other tests. If listening fails here, Qt Test does not go on to run
        // them.
        QVERIFY(ScreenReader::listen(record));
    }

    void thePageIsANamedEditableText()
    {
        EditControl editor;
        editor.setPageName(QStringLiteral("Senza titolo 1.html"));
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(editor.focusProxy());
        QVERIFY(page && page->textInterface());
        QCOMPARE(page->role(), QAccessible::EditableText);
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Senza titolo 1.html"));
        QVERIFY(page->state().editable && page->state().multiLine);
    }

    void textCaretAndSelectionCountCharactersAsThePageDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8, CR LF, a character of two units") << kPage.toUtf8() << true << kPage;
        // One byte per character here, but 0x80 is the euro sign and 0x93 and 0x94 are curly
        // quotes, as in Windows-1252, so the bytes still have to be decoded.
        QTest::newRow("8-bit") << QByteArray("caf\xe9 \x80\r\n<i>\x93x\x94</i>") << false
                               << QString::fromUtf8("café €\r\n<i>“x”</i>");
    }
    void textCaretAndSelectionCountCharactersAsThePageDoes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, text);
        // Passed to the editor by address and declared before it, so it is destroyed after the
        // editor.
        const FixedEditFormat format(utf8);
        EditControl editor;
        editor.setEditFormat(&format);
        editor.setPageBytes(bytes);
        QAccessibleTextInterface *page = textOf(editor);
        QCOMPARE(page->characterCount(), int(text.size()));
        // The last offset, six before the end, makes the final range finish exactly at the end of
        // the page.
        for (int from : {0, 3, 9, int(text.size()) - 6})
            QCOMPARE(page->text(from, from + 6), text.mid(from, 6));
        QCOMPARE(page->text(0, page->characterCount()), text);

        // The editor takes a start and a length, the accessible interface a start and an end. In
        // the UTF-8 page "<b>" is 20 and 3 here, and 20 and 23 below.
        editor.setSelection(int(text.indexOf('<')), 3);
        QCOMPARE(page->selectionCount(), 1);
        int start = -1, end = -1;
        page->selection(0, &start, &end);
        QCOMPARE(text.mid(start, end - start), text.mid(text.indexOf('<'), 3));
        // The caret stands at the end of the selection, not at its start.
        QCOMPARE(page->cursorPosition(), end);

        page->setCursorPosition(int(text.size()) - 2);
        QCOMPARE(editor.selStart(), int(text.size()) - 2);
        QCOMPARE(editor.selLength(), 0);
        // A bare caret counts as no selection at all, not as an empty one.
        QCOMPARE(page->selectionCount(), 0);
        // The first argument is the index of the selection, then come start and end: 1 to 4
        // selects three characters.
        page->setSelection(0, 1, 4);
        QCOMPARE(editor.selectedText(), text.mid(1, 3));
        page->removeSelection(0);
        QCOMPARE(editor.selLength(), 0);
    }

    void unitsOfTextAroundAnOffset_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");

        const int second = int(kPage.indexOf("seconda"));
        const int smiley = int(kPage.indexOf(QString::fromUtf8("\xf0\x9f\x98\x80")));
        const int last = int(kPage.indexOf("fine"));
        const auto line = QAccessible::LineBoundary;
        const auto word = QAccessible::WordBoundary;
        const auto chr = QAccessible::CharBoundary;
        // Asked at 15, the answer is the line from 12 to 38: its CR LF belongs to it, so the next
        // line starts where this one ends.
        QTest::newRow("line at, with its CR LF") << int(Where::At) << second + 3 << int(line) << kPage.mid(second, last - second) << second;
        // The offset is that of the CR itself, at 36, which still belongs to the line it closes.
        QTest::newRow("line at the CR") << int(Where::At) << last - 2 << int(line) << kPage.mid(second, last - second) << second;
        QTest::newRow("line before") << int(Where::Before) << second + 3 << int(line) << QStringLiteral("Prima riga\r\n") << 0;
        QTest::newRow("line after") << int(Where::After) << second << int(line) << QStringLiteral("fine") << last;
        // With nothing to give, the text is empty and both offsets stand at the edge of the page:
        // 42 here, 0 in the row below.
        QTest::newRow("nothing after the last line") << int(Where::After) << last << int(line) << QString() << int(kPage.size());
        QTest::newRow("nothing before the first line") << int(Where::Before) << 2 << int(line) << QString() << 0;
        // The offset after the last character is valid, since the caret can stand there, and for a
        // line it means the last one.
        QTest::newRow("the last line at the page's end") << int(Where::At) << int(kPage.size()) << int(line) << QStringLiteral("fine") << last;
        QTest::newRow("word at") << int(Where::At) << second + 2 << int(word) << QStringLiteral("seconda") << second;
        // Four past the start of the word is the "à" itself, which must not break it.
        QTest::newRow("word with an accent") << int(Where::At) << int(kPage.indexOf("città")) + 4 << int(word)
                                             << QStringLiteral("città") << int(kPage.indexOf("città"));
        // The blank between two words is a unit of its own, so the word after "seconda" is " " at
        // 19.
        QTest::newRow("word after") << int(Where::After) << second << int(word) << QStringLiteral(" ") << second + 7;
        QTest::newRow("character of two units") << int(Where::At) << smiley << int(chr) << kPage.mid(smiley, 2) << smiley;
        // The next character starts two further on: stepping by one would land between the
        // smiley's two units.
        QTest::newRow("character after it") << int(Where::After) << smiley << int(chr) << QStringLiteral("!") << smiley + 2;
        QTest::newRow("character before it") << int(Where::Before) << smiley << int(chr) << QStringLiteral(" ") << smiley - 1;
        QTest::newRow("no character at the end") << int(Where::At) << int(kPage.size()) << int(chr) << QString() << int(kPage.size());
        QTest::newRow("the whole page") << int(Where::At) << 5 << int(QAccessible::NoBoundary) << kPage << 0;
    }
    void unitsOfTextAroundAnOffset()
    {
        QFETCH(int, where);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QString, text);
        QFETCH(int, start);
        EditControl editor;
        editor.setPageBytes(kPage.toUtf8());
        // The end is worked out from start and text, so the rows need not give it. The editor gets
        // no format here, so the test also relies on its reading UTF-8 by default.
        QCOMPARE(unit(textOf(editor), Where(where), offset, QAccessible::TextBoundaryType(boundary)),
                 (Unit{text, start, start + int(text.size())}));
    }

    void aVeryLongLineIsReadInPartsThatFollowOneAnother()
    {
        // Words of varied length with accents, so parts end inside neither a word nor a character.
        QString line;
        // The length is counted in UTF-16 units while a part is limited in bytes. "è" takes two
        // bytes, so the line surely needs more than three parts.
        for (int i = 0; line.size() < 3 * PageAccessible::kLongestSpokenLine; ++i)
            line += QStringLiteral("<p>pagina%1 è qui</p>").arg(i);
        const QString text = QStringLiteral("inizio\n") + line + QStringLiteral("\nfine");
        EditControl editor;
        editor.setPageBytes(text.toUtf8());
        QAccessibleTextInterface *page = textOf(editor);
        QString joined;
        // "inizio" and its line feed take 7 units, so the long line starts here.
        int next = 7;
        while (next < text.indexOf("fine")) {
            // Asks from one past the expected start, so the part has to be found from an offset
            // inside it and not just from its edge.
            const Unit part = unit(page, Where::At, next + 1, QAccessible::LineBoundary);
            QCOMPARE(part.start, next);
            QVERIFY(part.text.toUtf8().size() <= PageAccessible::kLongestSpokenLine);
            QCOMPARE(part.text, text.mid(part.start, part.end - part.start));
            // The parts must agree from both sides: the one after starts where this ends, and the
            // one before ends where this starts. A reader stepping either way then skips and
            // repeats nothing.
            QCOMPARE(unit(page, Where::After, part.start, QAccessible::LineBoundary).start, part.end);
            QCOMPARE(unit(page, Where::Before, part.start, QAccessible::LineBoundary).end, part.start);
            joined += part.text;
            next = part.end;
        }
        // The line feed comes with the last part, as it does for a line short enough to be read
        // whole.
        QCOMPARE(joined, line + QStringLiteral("\n"));

        // A page that is one long line: at its end, the last part.
        editor.setPageBytes(line.toUtf8());
        // No break follows the line here, so the offset equals the page's length and belongs to no
        // character. The answer must still be the last part, not an empty one.
        const Unit last = unit(page, Where::At, int(line.size()), QAccessible::LineBoundary);
        QVERIFY(!last.text.isEmpty());
        QCOMPARE(last.end, int(line.size()));
        QCOMPARE(last.text, line.mid(last.start));
    }

    void aReaderIsToldOfEachChangeAndCaretMove()
    {
        EditControl editor;
        editor.setPageBytes(kPage.toUtf8());
        const int after = int(kPage.indexOf('!')) + 1;  // after the character of two units
        editor.setSelection(after, 0);
        // Loading the page and placing the caret may send events too, so the list is emptied only
        // now.
        g_told.clear();
        QTest::keyClick(editor.focusProxy(), Qt::Key_X);
        // Built by hand so that it carries "é" as its text.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
        QCoreApplication::sendEvent(editor.focusProxy(), &accented);
        QTest::keyClick(editor.focusProxy(), Qt::Key_Backspace);
        // Undo takes back only the Backspace, so the reader hears "é" inserted again.
        QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        editor.setSelection(2, 3);
        editor.setSelection(0, 0);

        // With after at 36, "x" goes in at 36 and moves the caret to 37, then "é" goes in at 37
        // and moves it to 38. Each change is told before the caret move it causes. Selecting 2 to
        // 5 tells the caret at 5 first, then the selection. The last pair reports that the
        // selection is gone, as 0 to 0, while typing with nothing selected sends no selection
        // event.
        const QList<Told> expected = {
            {QAccessible::TextInserted, after, QStringLiteral("x")},
            {QAccessible::TextCaretMoved, after + 1, QString()},
            {QAccessible::TextInserted, after + 1, QStringLiteral("é")},
            {QAccessible::TextCaretMoved, after + 2, QString()},
            {QAccessible::TextRemoved, after + 1, QStringLiteral("é")},
            {QAccessible::TextCaretMoved, after + 1, QString()},
            {QAccessible::TextInserted, after + 1, QStringLiteral("é")},
            {QAccessible::TextCaretMoved, after + 2, QString()},
            {QAccessible::TextCaretMoved, 5, QString()},
            {QAccessible::TextSelectionChanged, 2, QStringLiteral("5")},
            {QAccessible::TextCaretMoved, 0, QString()},
            {QAccessible::TextSelectionChanged, 0, QStringLiteral("0")},
        };
        // Checked first so that a missing event ends the test here, before the loop would read
        // past the end of g_told.
        QCOMPARE(g_told.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(g_told.at(i).type, expected.at(i).type);
            QCOMPARE(g_told.at(i).position, expected.at(i).position);
            QCOMPARE(g_told.at(i).text, expected.at(i).text);
        }
    }
};

QTEST_MAIN(TestPageAccessible)
#include "tst_page_accessible.moc"
