/*
 * Drives a real edit control through its public calls and through simulated keys and mouse events,
 * then compares what it reports with the text, bytes, colours and layout expected. Each test slot
 * builds its own controls, so no state passes from one test to another; where a slot has a twin
 * ending in _data, Qt Test runs it once per row defined there. The helpers in the unnamed
 * namespace go past the control's interface and ask the Scintilla widget inside it for styles,
 * pixel positions and selections. Public offsets count QString units, while Scintilla positions
 * and painted runs count bytes, and several tests depend on that difference.
 */
#include "editor/edit_control.h"
#include "editor/line_wrapping.h"
#include "editor/long_line_pieces.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The focus proxy is taken to be the Scintilla widget itself, so keys sent to focusProxy() and
// messages sent through this reference reach the same object. The cast result is dereferenced at
// once: the control must have its proxy set by the time a test calls this.
QsciScintilla &scintillaOf(EditControl &editor) { return *qobject_cast<QsciScintilla *>(editor.focusProxy()); }

// The style byte of every position of the page.
QByteArray stylesOf(EditControl &editor)
{
    QsciScintilla &sci = scintillaOf(editor);
    const long length = sci.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // SCI_GETSTYLEDTEXT writes two bytes per position, the character and then its style, and ends
    // with two zero bytes. A page of 3 bytes therefore needs 2 * 3 + 2 = 8 cells, and the styles
    // are read from cells 1, 3 and 5.
    QByteArray cells(2 * length + 2, '\0');
    sci.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0, static_cast<int>(length), cells.data());
    QByteArray styles(length, '\0');
    for (qsizetype i = 0; i < styles.size(); ++i)
        styles[i] = cells.at(2 * i + 1);
    return styles;
}

// The longest run of one style in [from, to).
qsizetype longestRun(const QByteArray &styles, qsizetype from, qsizetype to)
{
    // An empty range leaves this at 0; otherwise the result is at least 1.
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = from; i < to; ++i) {
        // The test on i > from keeps the byte before the range out of the count, so a run that
        // began earlier is measured only from `from`. Styles 0 0 1 1 1 give runs 1, 2, 1, 2, 3 and
        // the answer 3.
        run = (i > from && styles.at(i) == styles.at(i - 1)) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The middle of the character at `offset` (a page of ASCII text), in the page's own pixels.
QPoint pointAt(EditControl &editor, int offset)
{
    // The offset goes to Scintilla unconverted as a byte position, which is why the page must be
    // ASCII: there the two counts agree. One pixel right of the character's left edge, a click
    // puts the caret before the character, and half a line's height keeps it well inside the row.
    QsciScintilla &sci = scintillaOf(editor);
    const long x = sci.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(offset));
    const long y = sci.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, long(offset));
    const long height = sci.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL);
    return QPoint(int(x) + 1, int(y + height / 2));
}

// `size` bytes of short lines: a page with one huge line would make the control lay that line
// out whenever the caret is placed.
QByteArray linesOf(qsizetype size)
{
    // Each line is 62 letters and CR LF, 64 bytes, and one repeat more than needed is made so that
    // truncating always has enough to cut. A size of 100 gives 128 bytes cut to 100: one whole
    // line and 36 letters.
    QByteArray bytes = QByteArray(62, 'a').append("\r\n").repeated(size / 64 + 1);
    bytes.truncate(size);
    return bytes;
}

// Calls `handle` with each event it receives.
class EventWitness : public QObject {
public:
    // Must be set before an event is delivered, since calling an empty std::function throws. It
    // runs ahead of QObject's own handling, so it sees the program as it is at the moment of
    // delivery.
    std::function<void(QEvent *)> handle;
    bool event(QEvent *e) override
    {
        handle(e);
        return QObject::event(e);
    }
};

} // namespace

class TestEditControl : public QObject {
    Q_OBJECT
private slots:
    void offsetsCountQStringUnitsWithCrLfAsTwo_data()
    {
        // The flag picks the page's encoding, `bytes` is what is loaded, and `text` is what must
        // be read back, in which offsets are counted.
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The emoji takes four bytes in the page but two units in the QString: the text is 15
        // units long against 18 bytes, and the tag starts at offset 6 although it is at byte 7.
        QTest::newRow("utf-8") << true << QByteArray("caf\xc3\xa9\r\n<b>\xf0\x9f\x98\x80</b>") << QString::fromUtf8("café\r\n<b>😀</b>");
        // The explicit length of 15 keeps the zero byte in the middle; without it both strings
        // would end there.
        QTest::newRow("8-bit") << false << QByteArray("caf\xe9\r\n<b>\x00\xff</b>", 15) << QString::fromLatin1("caf\xe9\r\n<b>\x00\xff</b>", 15);
        // Here 0x93, 0x94, 0x80 and 0x9f become characters beyond Latin-1, while 0x81, which the
        // code page leaves undefined, comes back as U+0081 so that the page still round-trips. The
        // first literal is split because the c after \x93 would be read as one more hex digit.
        QTest::newRow("8-bit, Windows code page") << false << QByteArray("\x93" "caf\xe9\x94\r\n<b>\x80\x81\x9f</b>")
                                                  << QString::fromUtf8("“café”\r\n<b>€\u0081Ÿ</b>");
    }
    void offsetsCountQStringUnitsWithCrLfAsTwo()
    {
        QFETCH(bool, utf8);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The control gets only the format's address. Declared first, the format is destroyed
        // after the editor.
        const FixedEditFormat format(utf8);
        EditControl editor;
        editor.setEditFormat(&format);
        editor.setPageBytes(bytes);
        QCOMPARE(editor.pageBytes(), bytes);
        QCOMPARE(editor.text(), text);
        QCOMPARE(editor.textLength(), int(text.size()));
        const int tag = int(text.indexOf("<b>"));
        editor.setSelection(tag, 3);
        QCOMPARE(editor.selStart(), tag);
        QCOMPARE(editor.selectedText(), QString("<b>"));
        QCOMPARE(editor.lineFromOffset(tag), 1);
        QCOMPARE(editor.lineFromOffset(tag - 1), 0);  // the LF of CR LF is still line 0
        // Only four units follow the start, so the length of 100 is cut down to them.
        editor.setSelection(int(text.size()) - 4, 100);  // clamped to the end
        QCOMPARE(editor.selectedText(), QString("</b>"));
        editor.setSelection(0, 0);
        // The capital B must match the lower-case tag, so the search ignores case; the second
        // argument is the offset it starts from.
        QVERIFY(editor.findText("</B>", 1));
        QCOMPARE(editor.selStart(), int(text.indexOf("</b>")));
        QCOMPARE(editor.selLength(), 4);
        // The only <b> starts at `tag`, one unit before the starting point, so finding it would
        // mean that the search had wrapped round to the top.
        QVERIFY(!editor.findText("<b>", tag + 1));
        QCOMPARE(editor.selStart(), int(text.indexOf("</b>")));  // a miss leaves the selection
    }

    // Offsets are converted from the nearest place known, which is kept through every change:
    // after any mix of typing, deleting, undoing and redoing they still count as a QString does.
    void offsetsStayTrueThroughEveryKindOfChange()
    {
        const QStringList pieces = {QStringLiteral("<b>"), QString::fromUtf8("città "), QString::fromUtf8("😀"),
                                    QStringLiteral("\r\n"), QStringLiteral("x"), QString::fromUtf8("€\r\n😀😀")};
        // Trimming empties the lone line break but keeps the one inside the last piece, so this
        // text spans many lines despite its name. One round of the six pieces, each with its added
        // a, is 4 + 6 + 3 + 1 + 2 + 8 = 24 units, and 500 rounds reach the 12000.
        QString line;
        for (int i = 0; line.size() < 12000; ++i)
            line += pieces.at(i % pieces.size()).trimmed() + QStringLiteral("a");
        EditControl editor;
        editor.setPageBytes((QStringLiteral("inizio\r\n") + line + QStringLiteral("\r\nfine")).toUtf8());
        QWidget *page = editor.focusProxy();
        // The fixed seed repeats the same sequence of steps in each run, so a failure can be
        // reproduced.
        QRandomGenerator random(29);
        // A random offset that does not fall between the halves of a character beyond 16 bits.
        const auto boundaryIn = [&](const QString &text) {
            // The upper bound is one past the size because the end of the text is a valid caret
            // offset too.
            int offset = int(random.bounded(text.size() + 1));
            if (offset > 0 && offset < text.size() && text.at(offset).isLowSurrogate())
                --offset;
            return offset;
        };
        // The expected values are taken from text() after the step, not computed from the step, so
        // a step that changes nothing, such as a redo with nothing to redo, still makes a valid
        // check. The long series matters: an error in a kept place may show only several changes
        // later.
        for (int step = 0; step < 300; ++step) {
            const QString before = editor.text();
            const int at = boundaryIn(before);
            switch (random.bounded(5)) {
            case 0:
                editor.setSelection(at, 0);
                editor.replaceSelection(pieces.at(random.bounded(pieces.size())));
                break;
            case 1: {
                // The second offset is drawn from the text that remains after the first, then
                // shifted back by `at`. As `at` is never inside a surrogate pair, the remainder
                // starts with a whole character and both ends of the deleted range are clean
                // boundaries.
                const int end = std::min(int(before.size()), boundaryIn(before.mid(at)) + at);
                editor.setSelection(at, end - at);
                editor.replaceSelection(QString());
                break;
            }
            case 2:
                editor.setSelection(at, 0);
                QTest::keyClick(page, Qt::Key_Backspace);
                break;
            case 3:
                QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
                break;
            default:
                QTest::keyClick(page, Qt::Key_Y, Qt::ControlModifier);
                break;
            }
            const QString text = editor.text();
            QCOMPARE(editor.textLength(), int(text.size()));
            for (int probe = 0; probe < 4; ++probe) {
                const int offset = boundaryIn(text);
                // Takes about three units, one more if the end would split a pair: in a text of a,
                // b and an emoji, offset 0 gives end 3, the low half, so the end moves to 4.
                // Jumping to random places makes the conversion start from known places both
                // before and after the target.
                int end = std::min(offset + 3, int(text.size()));
                if (end < text.size() && text.at(end).isLowSurrogate())
                    ++end;
                const int length = end - offset;
                editor.setSelection(offset, length);
                QCOMPARE(editor.selStart(), offset);
                QCOMPARE(editor.selectedText(), text.mid(offset, length));
            }
        }
    }

    void replacingIsOneUndoStepAndCharactersAnEightBitPageCannotHoldBecomeReferences()
    {
        const FixedEditFormat eightBit(false);
        EditControl editor;
        editor.setEditFormat(&eightBit);
        editor.setPageBytes("ab");
        QSignalSpy changed(&editor, &EditControl::textChanged);
        editor.setSelection(1, 0);
        editor.replaceSelection(QString::fromUtf8("Ωé😀€"));
        // The omega and the emoji have no byte in the page's encoding and are written as decimal
        // references, while é and the euro sign have one each, 0xe9 and 0x80. The literal is split
        // before b because b is also a hex digit.
        QCOMPARE(editor.pageBytes(), QByteArray("a&#937;\xe9&#128512;\x80" "b"));
        QCOMPARE(editor.text(), QString::fromUtf8("a&#937;é&#128512;€b"));
        // The caret ends after what was really inserted, not after the four characters asked for:
        // 1 for the a before it, 6 for &#937;, 1 for é, 9 for &#128512; and 1 for the euro sign
        // make 18.
        QCOMPARE(editor.selStart(), 1 + 6 + 1 + 9 + 1);
        QVERIFY(changed.count() > 0);
        QVERIFY(editor.canUndo());
        // A single Ctrl+Z has to take back the whole insertion, references included.
        QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.pageBytes(), QByteArray("ab"));
    }

    void coloursArePerRangeAndTypedTextTakesTheTypingColour()
    {
        EditControl editor;
        editor.setTypingColour(0x0000FF);
        editor.replaceSelection(QString::fromUtf8("é<P>b"));
        // The arguments are a start and a length: offsets 1, 2 and 3 change, which are the three
        // characters of <P>. The é before them takes two bytes in the page, so colouring by bytes
        // would miss the tag by one.
        editor.setRangeColour(1, 3, 0x00FF00);
        const quint32 expected[] = {0x0000FF, 0x00FF00, 0x00FF00, 0x00FF00, 0x0000FF};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(editor.colourAt(i), expected[i]);
        editor.setSelection(0, 5);
        // The three bytes of this colour differ, so a channel swapped on the way in or out would
        // show.
        editor.setSelectionColour(0x123456);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(editor.colourAt(i), 0x123456u);
        // A new typing colour leaves what was typed before as it was.
        editor.setSelection(5, 0);
        editor.setTypingColour(0x00AA00);
        editor.replaceSelection("c");
        editor.setSelection(0, 0);
        editor.setTypingColour(0xAA0000);
        editor.replaceSelection("d");
        QCOMPARE(editor.text(), QString::fromUtf8("dé<P>bc"));
        // The d typed at the start shifts the rest by one: the five recoloured characters are now
        // at 1 to 5 and the c, typed under the earlier typing colour, is at 6.
        const quint32 afterwards[] = {0xAA0000, 0x123456, 0x123456, 0x123456, 0x123456, 0x123456, 0x00AA00};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(editor.colourAt(i), afterwards[i]);
        editor.setBackgroundColour(0xABCDEF);
        QCOMPARE(editor.backgroundColour(), 0xABCDEFu);
        editor.setFontSize(1);
        QCOMPARE(editor.fontSize(), 2);  // the smallest size that still shows text
    }

    void extendingTheSelectionOverCharactersNotInASet()
    {
        EditControl editor;
        // Offsets for the cases below: x 0, < 1, a 2, CR 3, LF 4, è 5, the first > 6, y 7, the
        // second > 8 and z 9, with the end at 10. The stopping character is left out of the
        // selection in both directions, and a line break does not stop it.
        editor.replaceSelection(QString::fromUtf8("x<a\r\nè>y>z"));
        editor.setSelection(1, 0);
        editor.extendSelectionOverCharsNotIn(">", true);
        QCOMPARE(editor.selectedText(), QString::fromUtf8("<a\r\nè"));
        editor.setSelection(10, 0);
        editor.extendSelectionOverCharsNotIn(">", false);
        QCOMPARE(editor.selectedText(), QString("z"));
        editor.setSelection(8, 0);
        editor.extendSelectionOverCharsNotIn("#", true);
        QCOMPARE(editor.selectedText(), QString(">z"));  // to the end when no stop follows
    }

    void textChangedFiresOnceAfterTheChange_data()
    {
        // The route names the way the change is made, and the expected text starts from abcd with
        // the caret after b.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("expected");
        QTest::newRow("replacing the selection") << "replace" << "ab<BR>cd";
        QTest::newRow("typing a key") << "type" << "abxcd";
        QTest::newRow("deleting with Backspace") << "backspace" << "acd";
        QTest::newRow("undoing with Ctrl+Z") << "undo" << "abcd";
        QTest::newRow("loading other bytes") << "load" << "wxyz\r\nv";
    }
    void textChangedFiresOnceAfterTheChange()
    {
        QFETCH(QString, route);
        QFETCH(QString, expected);
        EditControl editor;
        editor.setPageBytes("abcd");
        editor.setSelection(2, 0);
        if (route == QLatin1String("undo")) {
            editor.replaceSelection(QStringLiteral("zz"));
            // The text is now abzzcd with the caret after the inserted letters, so the undo has
            // something to take back.
            editor.setSelection(4, 0);
        }
        // A slot that reads the text at once sees it as it is after the change, and the length
        // it asks for is not a stale one kept from before.
        QStringList seen;
        QList<int> lengths;
        // Connected only after the page is loaded and the undo case prepared, so the signals of
        // that preparation are not recorded.
        connect(&editor, &EditControl::textChanged, this, [&] {
            seen.append(editor.text());
            lengths.append(editor.textLength());
        });
        QWidget *page = editor.focusProxy();
        if (route == QLatin1String("replace"))
            editor.replaceSelection(QStringLiteral("<BR>"));
        else if (route == QLatin1String("type"))
            QTest::keyClicks(page, QStringLiteral("x"));
        else if (route == QLatin1String("backspace"))
            QTest::keyClick(page, Qt::Key_Backspace);
        else if (route == QLatin1String("undo"))
            QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        else
            editor.setPageBytes("wxyz\r\nv");
        QCOMPARE(editor.text(), expected);
        // Comparing whole lists checks two things at once: exactly one signal came, and the slot
        // already read the final text.
        QCOMPARE(seen, QStringList{expected});
        QCOMPARE(lengths, QList<int>{int(expected.size())});
        QCOMPARE(editor.textLength(), int(expected.size()));
    }

    void paintingRunsInOnePassKeepsTheColoursOutsideThem()
    {
        // Long enough for the runs to cross the slices the styles are rewritten in.
        const qsizetype size = 2 * 1024 * 1024 + 4096;
        EditControl editor;
        editor.setPageBytes(linesOf(size));
        // Gives the page a known base colour, so that the checks just outside each run can tell
        // whether painting spilled over or reset it.
        editor.setRangeColour(0, int(size), 0x111111);
        const qsizetype slice = 1024 * 1024;
        // Unlike setRangeColour, a run holds a start and an end, with the end left out. The second
        // run has 5 bytes before the first 1 MiB boundary and 7 after it, the third has one byte
        // on each side of the second boundary, and the first and last touch the two ends of the
        // page.
        const QList<EditControl::ColourRun> runs = {
            {0, 3, 0x0000FF}, {slice - 5, slice + 7, 0x00FF00}, {2 * slice - 1, 2 * slice + 1, 0xFF0000},
            {size - 2, size, 0x0000FF}};
        qsizetype next = 0;
        // paintRuns asks for one run at a time until the callback returns false. The runs are
        // handed over in ascending order and do not overlap.
        editor.paintRuns([&](EditControl::ColourRun &run) {
            if (next == runs.size())
                return false;
            run = runs.at(next++);
            return true;
        });
        // For each run these are its first and last bytes and the nearest bytes outside it, which
        // is where an error of one would appear.
        const struct {
            qsizetype offset;
            quint32 colour;
        } expected[] = {{0, 0x0000FF},         {2, 0x0000FF},         {3, 0x111111},
                        {slice - 6, 0x111111}, {slice - 5, 0x00FF00}, {slice, 0x00FF00},
                        {slice + 6, 0x00FF00}, {slice + 7, 0x111111}, {2 * slice - 2, 0x111111},
                        {2 * slice - 1, 0xFF0000}, {2 * slice, 0xFF0000}, {2 * slice + 1, 0x111111},
                        {size - 3, 0x111111},  {size - 2, 0x0000FF},  {size - 1, 0x0000FF}};
        for (const auto &point : expected)
            QCOMPARE(editor.colourAt(int(point.offset)), point.colour);
        QCOMPARE(editor.pageBytes(), linesOf(size));
    }

    void everySelectionIsOneRange_data()
    {
        QTest::addColumn<QString>("gesture");
        // In Scintilla, Alt with Shift and arrows or with a drag makes a rectangular selection,
        // and Ctrl with a click or a drag adds a second one. The rest of the control's interface
        // knows a single start and length, so none of these may take effect.
        QTest::newRow("Alt+Shift+arrows") << "keys";
        QTest::newRow("Alt+drag") << "drag";
        QTest::newRow("Ctrl+drag") << "ctrl-drag";
        QTest::newRow("Ctrl+click") << "ctrl-click";
    }
    void everySelectionIsOneRange()
    {
        QFETCH(QString, gesture);
        const QByteArray page = "abcdef\r\nghijkl\r\nmnopqr";
        EditControl editor;
        editor.resize(400, 200);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setPageBytes(page);
        QsciScintilla &sci = scintillaOf(editor);
        QWidget *surface = sci.viewport();
        // From after "ab" on the first line to after "mnop" on the third.
        const int from = 2;
        // The lines are six letters and a two-byte break, so the third starts at 16 and this is
        // four letters into it.
        const int to = 20;
        if (gesture == QLatin1String("keys")) {
            editor.setSelection(from, 0);
            const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
                QTest::keyClick(editor.focusProxy(), key, altShift);
        } else if (gesture.endsWith(QLatin1String("drag"))) {
            // Both drag gestures end in the same word and differ only in the key held.
            const Qt::KeyboardModifiers held = gesture == QLatin1String("drag") ? Qt::AltModifier : Qt::ControlModifier;
            QTest::mousePress(surface, Qt::LeftButton, held, pointAt(editor, from));
            // Built by hand so that the move reports the left button and the modifier as held;
            // without them the widget would see a plain move and not a drag.
            QMouseEvent move(QEvent::MouseMove, pointAt(editor, to), surface->mapToGlobal(pointAt(editor, to)),
                             Qt::NoButton, Qt::LeftButton, held);
            QApplication::sendEvent(surface, &move);
            QTest::mouseRelease(surface, Qt::LeftButton, held, pointAt(editor, to));
        } else {
            QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, pointAt(editor, from));
            QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, pointAt(editor, to));
        }
        QCOMPARE(sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
        QCOMPARE(sci.SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE), 0L);

        // What an insertion replaces is exactly the one range selected, nothing beside it.
        const QString before = editor.text();
        // The keys and the Ctrl+click may settle on whatever single range the control chooses, so
        // that range is read back and the insertion is checked against it. Only the drags have a
        // range fixed beforehand, 2 to 20, leaving ab and qr.
        const int start = editor.selStart();
        const int length = editor.selLength();
        QCOMPARE(editor.selectedText(), before.mid(start, length));
        editor.replaceSelection(QStringLiteral("<BR>"));
        QCOMPARE(editor.text(), before.left(start) + QStringLiteral("<BR>") + before.mid(start + length));
        if (gesture.endsWith(QLatin1String("drag")))
            QCOMPARE(editor.text(), QStringLiteral("ab<BR>qr"));
    }

    void pagesPastTheWrappingSizeAreShownUnwrappedWithANote_data()
    {
        // The sizes are loaded one after another into the same control, and the last one decides
        // the result.
        QTest::addColumn<QList<qsizetype>>("loads");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("a small page") << QList<qsizetype>{1000} << true;
        // The limit itself still wraps; one byte more does not.
        QTest::newRow("a page of exactly the size") << QList<qsizetype>{kLargestWrappedPage} << true;
        QTest::newRow("one byte more") << QList<qsizetype>{kLargestWrappedPage + 1} << false;
        QTest::newRow("a small page after a large one") << QList<qsizetype>{kLargestWrappedPage + 1, 1000} << true;
    }
    void pagesPastTheWrappingSizeAreShownUnwrappedWithANote()
    {
        QFETCH(QList<qsizetype>, loads);
        QFETCH(bool, wraps);
        EditControl editor;
        for (qsizetype size : loads)
            editor.setPageBytes(linesOf(size));
        QCOMPARE(editor.wrapsLines(), wraps);
        QCOMPARE(scintillaOf(editor).wrapMode(), wraps ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
        const auto *note = editor.findChild<QLabel *>(QStringLiteral("lblNoWrap"));
        QVERIFY(note);
        // The editor is never shown here, so isVisible() would be false in either case; isHidden()
        // tells whether the label itself was hidden.
        QCOMPARE(note->isHidden(), wraps);
    }

    // A wrapped page is cut in the word pieces of long lines, so its lines are measured from the
    // pieces the measure cache keeps; a row still ends only after a blank or where a colour
    // starts, never where a piece gives way to its twin inside a word.
    void aWrappedPageIsCutInWordPiecesAndWrapsWhereItsTextDoes_data()
    {
        QTest::addColumn<bool>("tagsColoured");
        QTest::newRow("plain") << false;
        QTest::newRow("tags coloured") << true;
    }
    void aWrappedPageIsCutInWordPiecesAndWrapsWhereItsTextDoes()
    {
        QFETCH(bool, tagsColoured);
        // One repeat is 96 bytes, so a line is 768 bytes and must wrap in the window set below.
        // The longest stretch without a blank is the 43 characters from sovrintendenza to its
        // closing tag, which has to fit one row, or a row would be forced to end inside a word.
        const QByteArray line = QByteArray("precipitevolissimevolmente <B>inestricabilmente</B> "
                                           "sovrintendenza<I>particolareggiatamente</I> ").repeated(8);
        const QByteArray page = (line + "\r\n").repeated(40);
        EditControl editor;
        editor.resize(500, 400);  // the longest text without a blank fits a row
        editor.setPageBytes(page);
        if (tagsColoured) {
            qsizetype next = 0;
            // Runs go from each < to just after the next >, and the search resumes there, so they
            // come in page order.
            editor.paintRuns([&](EditControl::ColourRun &run) {
                const qsizetype open = page.indexOf('<', next);
                if (open < 0)
                    return false;
                next = page.indexOf('>', open) + 1;
                run = {open, next, 0x0000FF};
                return true;
            });
        }
        editor.show();
        // Wrapping goes on in the background while events are processed. A pass that handled
        // anything resets the count, so the loop ends only after two idle passes in a row.
        for (int quietPasses = 0; quietPasses < 2;)
            quietPasses = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : quietPasses + 1;
        QVERIFY(editor.wrapsLines());
        const qsizetype longWord = page.indexOf("precipitevolissimevolmente");
        // The word has 26 letters in one colour; without cutting it would be a single run of 26.
        QVERIFY(longestRun(stylesOf(editor), longWord, longWord + 26) <= PieceCutter::kLongestWordPiece);

        QsciScintilla &sci = scintillaOf(editor);
        // Two neighbouring positions with different heights are on different rows, which is how
        // the loop below finds where a row starts.
        const auto y = [&sci](long pos) { return sci.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos); };
        const long lines = sci.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        for (long lineNumber = 0; lineNumber < lines; ++lineNumber) {
            const long start = sci.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lineNumber);
            // The line end comes before the CR LF, so the break's own positions are not examined.
            const long end = sci.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, lineNumber);
            long rows = 1;
            for (long pos = start + 1; pos < end; ++pos) {
                if (y(pos) == y(pos - 1))
                    continue;
                ++rows;
                const bool afterBlank = page.at(pos - 1) == ' ';
                // A coloured tag changes style at its < and again just after its >, and a row may
                // start at either place. On the plain page neither counts, so only a blank will
                // do.
                const bool colourStarts = tagsColoured && (page.at(pos) == '<' || page.at(pos - 1) == '>');
                QVERIFY2(afterBlank || colourStarts, qPrintable(QString::fromLatin1(page.mid(pos - 10, 20))));
            }
            // The rows the control counts (its scroll range) are those it shows
            QCOMPARE(sci.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, lineNumber), rows);
            // The empty line after the last break has one row. The others must have more than
            // three, or the checks on row ends would have had little to look at.
            QVERIFY(end == start || rows > 3);
        }
    }

    // A long line is laid out run by run, and only short runs' widths are kept, so its runs are
    // cut into pieces of twin styles: they stay short through loading, colouring and inserting,
    // and every colour reads back as it was set.
    void longLinesAreCutIntoPiecesThatKeepTheirColours()
    {
        // The pattern is 41 bytes with two accented letters of two bytes each, so byte positions
        // and text offsets drift apart by two with each repeat.
        const QByteArray longLine = QByteArray("<P>Citt\xc3\xa0 e <B>qualit\xc3\xa0</B> del testo</P>").repeated(kShortestCutLine / 40);
        const QByteArray page = "<P>short</P>\r\n" + longLine + "\r\n<P>short</P>";
        // Twelve bytes of <P>short</P> and two of the line break.
        const qsizetype lineStart = 14;
        const qsizetype lineEnd = lineStart + longLine.size();
        EditControl editor;
        editor.setTypingColour(0x111111);
        editor.setPageBytes(page);
        QByteArray styles = stylesOf(editor);
        // Loading alone must already have cut the line, before anything is coloured.
        QVERIFY(longestRun(styles, lineStart, lineEnd) < 30);
        // Short lines keep their style (the page is wrapped, so they are cut in pieces too)
        const auto plain = [](QByteArray cut) {
            // Clearing the twin bit maps both styles of a pair to the same value, so that cutting
            // does not count as a difference.
            std::transform(cut.begin(), cut.end(), cut.begin(), withoutTwinBit);
            return cut;
        };
        QCOMPARE(plain(styles.left(lineStart)), QByteArray(lineStart, '\0'));
        QCOMPARE(plain(styles.mid(lineEnd)), QByteArray(page.size() - lineEnd, '\0'));

        // Tags coloured in one pass, as the tag colouring does.
        qsizetype next = 0;
        // The offsets come from the page's bytes, as paintRuns expects, whereas colourAt further
        // down is asked by text offset. The two agree in this text only if the control converts
        // past each accented letter.
        editor.paintRuns([&](EditControl::ColourRun &run) {
            const qsizetype open = page.indexOf('<', next);
            if (open < 0)
                return false;
            next = page.indexOf('>', open) + 1;
            run = {open, next, 0x0000FF};
            return true;
        });
        // Text typed into the line and a new typing colour: what was there keeps its colour.
        const int middle = editor.text().indexOf(QLatin1String("testo"), editor.textLength() / 2);
        editor.setSelection(middle, 0);
        editor.replaceSelection(QStringLiteral("parola ").repeated(500));
        styles = stylesOf(editor);
        // The insertion is 500 times the 7 bytes of "parola ", so the line now ends 3500 bytes
        // later, and the inserted text must be cut as well.
        QVERIFY(longestRun(styles, lineStart, lineEnd + 3500) < 30);
        editor.setTypingColour(0x00AA00);
        editor.replaceSelection(QStringLiteral("y"));

        const QString text = editor.text();
        bool inTag = false;
        for (int i = 0; i < text.size(); ++i) {
            // The flag is raised before the colour is compared and lowered after it, so both < and
            // > count as part of the tag. The letter y occurs nowhere else in the text, so it
            // identifies the one character typed in the new colour.
            inTag = inTag || text.at(i) == QLatin1Char('<');
            const quint32 expected = inTag ? 0x0000FF : text.at(i) == QLatin1Char('y') ? 0x00AA00 : 0x111111;
            if (editor.colourAt(i) != expected)
                QFAIL(qPrintable(QStringLiteral("colour %1 at %2").arg(editor.colourAt(i), 0, 16).arg(i)));
            inTag = inTag && text.at(i) != QLatin1Char('>');
        }
        // A style and its twin look alike.
        styles = stylesOf(editor);
        QsciScintilla &sci = scintillaOf(editor);
        for (const char style : QSet<char>(styles.cbegin(), styles.cend())) {
            // A plain char may be signed; going through unsigned char keeps style numbers from 128
            // up from turning into huge values when widened.
            const unsigned long plain = static_cast<unsigned char>(withoutTwinBit(style));
            for (unsigned int look : {QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::SCI_STYLEGETSIZE})
                QCOMPARE(sci.SendScintilla(look, plain | kTwinStyleBit), sci.SendScintilla(look, plain));
        }
        // Every style has one font, so the widths the edit control keeps per font serve a piece
        // in any colour or twin, and colouring a long line measures none of it again.
        const auto fontOf = [&sci](unsigned long style) {
            // Filled with zeros and larger than the name, so the conversion below stops at the
            // name's end.
            QByteArray name(256, '\0');
            sci.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, style, name.data());
            return QStringList{QString::fromUtf8(name.constData()),
                               QString::number(sci.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, style)),
                               QString::number(sci.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, style)),
                               QString::number(sci.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, style))};
        };
        for (const char style : QSet<char>(styles.cbegin(), styles.cend()))
            QCOMPARE(fontOf(static_cast<unsigned char>(style)), fontOf(0));
        // 3500 bytes of inserted words and the single y; the colouring added nothing.
        QCOMPARE(editor.pageBytes().size(), page.size() + 3501);
    }

    // A long line restyled where its pieces already part keeps its measures; restyled elsewhere
    // it is measured again. Either way it lies as in a page given those styles from the start:
    // split between two runs, a kerned pair takes the width of its letters apart.
    void aLongLineRestyledLiesAsIfStyledFromTheStart_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::newRow("wrapped") << 4000;
        // The pattern is 20 bytes, so the first row makes 80000 bytes, and this one passes the
        // wrapping size by up to 20000.
        QTest::newRow("unwrapped, restyled in slices") << int(kLargestWrappedPage / 20 + 1000);
    }
    void aLongLineRestyledLiesAsIfStyledFromTheStart()
    {
        QFETCH(int, repeats);
        const QByteArray page = QByteArray("<b>To</b> AVATAR To ").repeated(repeats);
        // Colours the first `length` bytes of each occurrence of `what`, which may be fewer than
        // the occurrence has: that is how the last step ends a run between two letters.
        const auto paint = [&page](EditControl &editor, const QByteArray &what, qsizetype length) {
            qsizetype next = 0;
            editor.paintRuns([&](EditControl::ColourRun &run) {
                const qsizetype at = page.indexOf(what, next);
                if (at < 0)
                    return false;
                run = {at, at + length, 0x0000FF};
                next = at + what.size();
                return true;
            });
        };
        // Until the line is measured to its end, in the background as in the program
        const auto settle = [] {
            for (int quietPasses = 0; quietPasses < 2;)
                quietPasses = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : quietPasses + 1;
        };
        // x from the line's start at its start, around its middle and at its end
        const auto positions = [&page](EditControl &editor) {
            // Positions are taken relative to the line's start so that horizontal scrolling does
            // not matter. Three stretches of 2001 positions are sampled instead of the whole line.
            QsciScintilla &sci = scintillaOf(editor);
            const auto x = [&sci](long pos) { return sci.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos); };
            const long start = x(0);
            QList<long> xs;
            for (const long from : {0L, long(page.size() / 2 - 2000), long(page.size() - 2000)}) {
                for (long pos = from; pos <= from + 2000; ++pos)
                    xs.append(x(pos) - start);
            }
            return xs;
        };
        // Unwrapped, the first two keep where the pieces part.
        const std::function<void(EditControl &)> steps[] = {
            [&](EditControl &editor) { paint(editor, "<b>", 3); },
            [&](EditControl &editor) { editor.setRangeColour(0, editor.textLength(), 0x000000); },
            [&](EditControl &editor) { paint(editor, " To ", 2); },  // " T" | "o ": apart
        };
        EditControl edited;
        edited.resize(800, 300);
        edited.setPageBytes(page);
        edited.show();
        settle();
        QList<long> earlier = positions(edited);
        for (const auto &step : steps) {
            step(edited);
            settle();
            // The comparison page gets the same steps up to the current one, but before it is
            // shown, so its first layout already has the final styles. The edited page went
            // through layouts in between, and any measure it wrongly kept would make the positions
            // differ.
            EditControl fresh;
            fresh.resize(800, 300);
            fresh.setPageBytes(page);
            for (const auto &done : steps) {
                done(fresh);
                // The loops run by reference over the same array, so equal addresses mean the same
                // step.
                if (&done == &step)
                    break;
            }
            fresh.show();
            settle();
            const QList<long> now = positions(fresh);
            QCOMPARE(positions(edited), now);
            // Without this the test could pass with a step that moves nothing, for instance in a
            // font that does not kern the pair.
            if (&step == &steps[2])
                QVERIFY2(now != earlier, "the split pair is kerned together");
            earlier = now;
        }
    }

    // Printable keys, Backspaces and Deletes pressed in a long line are carried out as one change;
    // whatever comes between them, or reads the page, finds the keys before it carried out, in
    // order.
    void keysPressedInALongLineAreCarriedOutAsOne_data()
    {
        // In the expected text the bar separates the start of the first line from the start of the
        // second, and the last column is how many times textChanged fires.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("expected");  // the start of the first two lines
        QTest::addColumn<int>("changes");
        QTest::newRow("read at once") << "read" << "<P>short</P>|01234abc5678" << 1;
        QTest::newRow("typed when the events are done") << "events" << "<P>short</P>|01234abc5678" << 1;
        QTest::newRow("a movement key between") << "left" << "<P>short</P>|01234acb5678" << 2;
        // Two signals for the batches abc and de, and a third for the undo that takes both back.
        QTest::newRow("undone") << "undo" << "<P>short</P>|0123456789" << 3;
        QTest::newRow("a click between") << "click" << "<Pc>short</P>|01234ab56789" << 2;
        QTest::newRow("an event elsewhere in the program") << "elsewhere" << "<P>short</P>|01234ab5678" << 1;
        QTest::newRow("overtyped, key by key") << "overtype" << "<P>short</P>|01234abc8901" << 3;
        // The caret is after abc, so five Backspaces take c, b, a, 4 and 3 and leave 012 followed
        // by 56789. The typing and the deleting are one change each.
        QTest::newRow("Backspaces after typed keys") << "backspace" << "<P>short</P>|01256789" << 2;
        QTest::newRow("a Backspace over a character of two bytes") << "accents" << "<P>short</P>|01234\u00e05678" << 2;
        QTest::newRow("Deletes") << "delete" << "<P>short</P>|01234890" << 1;
        // From the start of the long line the first Backspace takes CR and LF together, and the
        // next two take > and P. The first line then shows its 10 remaining characters and 14
        // digits, the 24 compared below.
        QTest::newRow("Backspaces over the line break before") << "join" << "<P>short</01234567890123|<P>short</P>" << 1;
        // Deleting the selected 23456 leaves 01789, and the second Delete takes the 7; the
        // selection is a change of its own.
        QTest::newRow("a selection deleted, then one more") << "selection" << "<P>short</P>|0189" << 2;
        QTest::newRow("a character an 8-bit page writes as a reference") << "reference"
                                                                          << "<P>short</P>|01234a&#937;b5" << 3;
    }
    void keysPressedInALongLineAreCarriedOutAsOne()
    {
        QFETCH(QString, route);
        QFETCH(QString, expected);
        QFETCH(int, changes);
        // The extra repeat makes the line longer than kShortestCutLine whatever the remainder of
        // the division.
        const QByteArray longLine = QByteArray("0123456789").repeated(kShortestCutLine / 10 + 1);
        const FixedEditFormat format(route != QLatin1String("reference"));
        EditControl editor;
        editor.setEditFormat(&format);
        editor.resize(400, 200);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setPageBytes("<P>short</P>\r\n" + longLine + "\r\n<P>short</P>");
        // The long line starts at 14, after the short one and its break, so the caret is between 4
        // and 5.
        editor.setSelection(14 + 5, 0);
        // Created after loading, so the count covers only the keys of the route.
        QSignalSpy changed(&editor, &EditControl::textChanged);
        QWidget *page = editor.focusProxy();
        if (route == QLatin1String("left")) {
            QTest::keyClicks(page, QStringLiteral("ab"));
            QTest::keyClick(page, Qt::Key_Left);
            QTest::keyClicks(page, QStringLiteral("c"));
        } else if (route == QLatin1String("undo")) {
            // Two batches, undone in one step as typed keys are.
            QTest::keyClicks(page, QStringLiteral("abc"));
            // Returning to the event loop carries out the first batch, which makes the next keys a
            // second one.
            QCoreApplication::processEvents();
            QTest::keyClicks(page, QStringLiteral("de"));
            QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
        } else if (route == QLatin1String("click")) {
            QTest::keyClicks(page, QStringLiteral("ab"));
            QTest::mouseClick(scintillaOf(editor).viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor, 2));
            QTest::keyClicks(page, QStringLiteral("c"));
        } else if (route == QLatin1String("elsewhere")) {
            // Whatever handles it (closing the window, say) knows the page has changed.
            QTest::keyClicks(page, QStringLiteral("ab"));
            EventWitness elsewhere;
            int changesSeen = -1;
            // Counts at the moment of delivery: 1 means that the waiting keys were carried out
            // before the other object got its event, and the initial -1 would mean that the event
            // never arrived.
            elsewhere.handle = [&](QEvent *) { changesSeen = int(changed.count()); };
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&elsewhere, &event);
            QCOMPARE(changesSeen, 1);
        } else if (route == QLatin1String("backspace")) {
            QTest::keyClicks(page, QStringLiteral("abc"));
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(page, Qt::Key_Backspace);
        } else if (route == QLatin1String("delete")) {
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(page, Qt::Key_Delete);
        } else if (route == QLatin1String("join")) {
            editor.setSelection(14, 0);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(page, Qt::Key_Backspace);
        } else if (route == QLatin1String("selection")) {
            editor.setSelection(14 + 2, 5);
            QTest::keyClick(page, Qt::Key_Delete);
            QTest::keyClick(page, Qt::Key_Delete);
        } else if (route == QLatin1String("overtype")) {
            // Insert switches to overtyping, where abc replaces 567 instead of pushing it along.
            QTest::keyClick(page, Qt::Key_Insert);
            QTest::keyClicks(page, QStringLiteral("abc"));
        } else if (route == QLatin1String("reference") || route == QLatin1String("accents")) {
            const QStringList keys = route == QLatin1String("accents") ? QStringList{QStringLiteral("\u00e0\u00e8")}
                                                                       : QStringList{QStringLiteral("a"), QStringLiteral("\u03A9"), QStringLiteral("b")};
            for (const QString &key : keys) {
                // Made by hand because these characters are not ASCII and have no key to press.
                // One press may carry several characters: the accents route sends two at once, and
                // the Backspace after it must remove only the è, both bytes of it.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
                QApplication::sendEvent(page, &press);
            }
            if (route == QLatin1String("accents"))
                QTest::keyClick(page, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(page, QStringLiteral("abc"));
        }
        // In the read route nothing is processed, so the call to text() below has to carry out the
        // waiting keys by itself.
        if (route != QLatin1String("read"))
            QCoreApplication::processEvents();
        const QStringList lines = editor.text().split(QStringLiteral("\r\n"));
        // Only as many characters of the second line are compared as the row gives after its bar.
        const qsizetype shown = expected.section(QLatin1Char('|'), 1).size();
        QCOMPARE(lines.at(0).left(24) + QLatin1Char('|') + lines.at(1).left(shown), expected);
        QCOMPARE(changed.count(), changes);
    }

    // Painting any part of a line walks all of it: the caret's blinking would keep the program
    // busy on a line of some MB, so there it stays lit; it blinks again on an ordinary line.
    void theCaretStaysLitOnAVeryLongLine()
    {
        EditControl editor;
        // One byte past the longest line on which the caret may still blink.
        const QByteArray longLine(EditControl::kLongestBlinkingLine + 1, 'a');
        editor.setPageBytes("short\r\n" + longLine + "\r\nshort");
        if (!editor.caretBlinks())
            QSKIP("the platform's caret does not blink");
        // The first line and its break take 7, so 8 is one letter into the long line. The last
        // offset in the page, used next, is on an ordinary line again.
        editor.setSelection(8, 0);
        QVERIFY(!editor.caretBlinks());
        editor.setSelection(editor.textLength(), 0);
        QVERIFY(editor.caretBlinks());
        // No caret is placed after this load, so loading alone has to settle whether it blinks.
        editor.setPageBytes(longLine);
        QVERIFY(!editor.caretBlinks());
    }

    void lineFeedOnlyPagesBreakLinesWithLf()
    {
        // The second argument makes the page use bare line feeds, and Return must follow it: a CR
        // LF here would mix two kinds of break in one page.
        const FixedEditFormat lineFeeds(true, true);
        EditControl editor;
        editor.setEditFormat(&lineFeeds);
        editor.setPageBytes("a\nb");
        editor.setSelection(3, 0);
        QTest::keyClick(editor.focusProxy(), Qt::Key_Return);
        QCOMPARE(editor.pageBytes(), QByteArray("a\nb\n"));
    }

    // The page leaves the program's own shortcuts and every function key to the commands, and
    // types or edits with everything else.
    void leavesOnlyTheProgramsKeysToTheCommands()
    {
        EditControl page;
        // Ctrl+K is the only shortcut registered. F5 must be reported as the program's without it,
        // and K with no modifier or with Shift added must not, since the whole combination has to
        // match.
        page.setProgramShortcuts({QKeyCombination(Qt::ControlModifier, Qt::Key_K)});
        page.show();
        const auto program = [&page](Qt::KeyboardModifiers mods, Qt::Key key) {
            // The event is only asked about and never delivered, so nothing is typed or run.
            QKeyEvent press(QEvent::KeyPress, key, mods);
            return page.isProgramKey(&press);
        };
        QVERIFY(program(Qt::ControlModifier, Qt::Key_K));
        QVERIFY(program(Qt::NoModifier, Qt::Key_F5));
        QVERIFY(!program(Qt::ControlModifier, Qt::Key_Z));  // undo stays with the page
        QVERIFY(!program(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K));
        QVERIFY(!program(Qt::NoModifier, Qt::Key_K));
    }

    // A copy of any range, across the buffer's gap or not, is the page's bytes there, and taking
    // it leaves the gap where typing put it.
    void movingTheCaretToALineAndColumn_data()
    {
        // Line and column count from 1, the resulting offset from 0.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("offset");  // where the bare caret ends

        const QByteArray crLf("uno\r\ndue\r\ntre");
        QTest::newRow("start of a middle line, CR LF counting two") << crLf << true << 2 << 1 << 5;
        QTest::newRow("inside a line") << crLf << true << 3 << 2 << 11;
        QTest::newRow("past a line's end stops before its break") << crLf << true << 2 << 40 << 8;
        QTest::newRow("past the last line goes to the last") << crLf << true << 99 << 1 << 10;
        QTest::newRow("past the last line and its end") << crLf << true << 99 << 99 << 13;
        QTest::newRow("line and column below 1 are the first") << crLf << true << 0 << -3 << 0;
        // The third line starts at 5, so its third column is 7.
        QTest::newRow("LF-only page") << QByteArray("a\nbb\nccc") << true << 3 << 3 << 7;
        // The second line starts at 2, and its sixth column is the exclamation mark at offset 7.
        // Counted in bytes it would be at 10, as à takes two and the euro sign three.
        QTest::newRow("characters of several bytes count one")
            << QByteArray("x\nci\xc3\xa0 \xe2\x82\xac!") << true << 2 << 6 << 7;
        QTest::newRow("a character beyond 16 bits counts two, as in a QString")
            << QByteArray("\xf0\x9f\x98\x80z\nq") << true << 1 << 3 << 2;
        QTest::newRow("8-bit page") << QByteArray("\xe8\xe0\r\n\xe9x") << false << 2 << 2 << 5;
    }

    void movingTheCaretToALineAndColumn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, offset);

        const FixedEditFormat format(utf8);
        EditControl editor;
        editor.setEditFormat(&format);
        editor.setPageBytes(bytes);
        // Starts from a real selection, so each row also has to collapse it. Even then the signal
        // must come once, not once for the caret and again for the selection.
        editor.setSelection(1, 1);
        QSignalSpy moved(&editor, &EditControl::selectionChanged);
        editor.moveCaretTo(line, column);
        QCOMPARE(editor.selStart(), offset);
        QCOMPARE(editor.selLength(), 0);
        QCOMPARE(moved.size(), 1);
    }

    void movingTheCaretToALineScrollsItIntoView()
    {
        EditControl editor;
        editor.resize(300, 200);
        editor.show();
        QByteArray page;
        for (int i = 1; i <= 500; ++i)
            page += "riga " + QByteArray::number(i) + "\n";
        editor.setPageBytes(page);
        auto *sci = editor.findChild<QsciScintilla *>();
        QVERIFY(sci);
        editor.moveCaretTo(400, 1);
        const long first = sci->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        const long shown = sci->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
        QVERIFY2(first <= 399 && 399 < first + shown, qPrintable(QString::number(first)));
    }

    void theLineNumberMarginFitsTheLineCount()
    {
        EditControl editor;
        auto *sci = editor.findChild<QsciScintilla *>();
        QVERIFY(sci);
        editor.setPageBytes("a\nb\nc");
        QCOMPARE(sci->marginWidth(0), 0);
        editor.setLineNumbers(true);
        QCOMPARE(sci->marginType(0), QsciScintilla::NumberMargin);
        const int small = sci->marginWidth(0);
        QVERIFY(small > 0);
        editor.setSelection(editor.textLength(), 0);
        // Three lines and 20000 more. The margin has to widen on an edit, not only when a page is
        // loaded.
        editor.replaceSelection(QString("\nx").repeated(20000));  // five digits now
        const int wide = sci->marginWidth(0);
        QVERIFY2(wide > small, qPrintable(QStringLiteral("%1 %2").arg(small).arg(wide)));
        // Offset 5 is the end of the original text, and the length, too long on purpose, is cut to
        // what follows. Three lines remain and the margin must shrink back to its first width.
        editor.setSelection(5, editor.textLength());
        editor.replaceSelection(QString());
        QCOMPARE(sci->marginWidth(0), small);
        // 151 lines with the one after the last break, so the margin has to follow a load as well.
        editor.setPageBytes(QByteArray("\n").repeated(150));
        QVERIFY(sci->marginWidth(0) > small);
        editor.setLineNumberColour(0x0000AA);
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_LINENUMBER), 0x0000AAL);
        editor.setLineNumbers(false);
        QCOMPARE(sci->marginWidth(0), 0);
    }

    void copiesOfHeldBytesLeaveTheGapAlone_data()
    {
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("length");
        // The length -1 stands for the whole page, whose size is known only after the test has
        // typed into it.
        QTest::newRow("whole page") << qsizetype(0) << qsizetype(-1);
        QTest::newRow("before the gap") << qsizetype(10) << qsizetype(1000);
        // Runs from 49000 to 51000, with the gap at 50003 inside it, so the copy has to be put
        // together from both sides.
        QTest::newRow("across the gap") << qsizetype(49000) << qsizetype(2000);
        QTest::newRow("after the gap") << qsizetype(60000) << qsizetype(5000);
        QTest::newRow("nothing") << qsizetype(500) << qsizetype(0);
    }
    void copiesOfHeldBytesLeaveTheGapAlone()
    {
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, length);
        EditControl editor;
        editor.setPageBytes(linesOf(100000));
        editor.setSelection(50000, 0);
        QTest::keyClicks(editor.focusProxy(), QStringLiteral("xyz"));
        QsciScintilla &sci = scintillaOf(editor);
        // Scintilla keeps its text in one buffer with a gap where the last edit was made; three
        // letters typed at 50000 leave it at 50003. Moving it means moving the bytes in between,
        // which a mere copy should not cost.
        const long gap = sci.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION);
        QCOMPARE(gap, 50003L);
        if (length < 0)
            length = editor.heldLength();
        // No byte of the page is a question mark, so any place the copy leaves unwritten shows up
        // in the comparison.
        QByteArray copy(length, '?');
        editor.copyHeldBytes(start, length, copy.data());
        // Checked before pageBytes() is called, so that only the copy could have moved the gap.
        QCOMPARE(sci.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION), gap);
        QCOMPARE(copy, editor.pageBytes().mid(start, length));
    }
};

// Provides main() with the application object that the widgets need. The moc file has to be
// included after it because the test class, with its Q_OBJECT, is defined in a source file and not
// in a header.
QTEST_MAIN(TestEditControl)
#include "tst_edit_control.moc"
