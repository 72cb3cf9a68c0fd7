// Syntax colours follow every change of a page as a fresh colouring of it would paint it.
#include "editor/edit_control.h"
#include "tags/live_syntax_colouring.h"
#include "tags/syntax_scanner.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractEventDispatcher>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {

constexpr quint32 kTags = 0x0000FF;
constexpr quint32 kText = 0x332211;
constexpr quint32 kBackground = 0xFFFFFF;

bool isTag(SyntaxClass cls)
{
    return cls == SyntaxClass::TagMark || cls == SyntaxClass::TagName || cls == SyntaxClass::AttributeName ||
           cls == SyntaxClass::AttributeValue;
}

// The colours of an ASCII page as a fresh reading gives them, a colour per character.
QList<quint32> freshColours(const EditControl &editor, bool tagsInTagColour)
{
    const QByteArray bytes = editor.pageBytes();
    const SyntaxPalette palette = syntaxPaletteFor(kBackground, kText);
    QList<quint32> colours;
    SyntaxScanner scanner(SplitBytes{bytes, {}}, 0);
    while (!scanner.atEnd()) {
        const SyntaxClass cls = scanner.next();
        colours.append(tagsInTagColour && isTag(cls) ? kTags : palette.of(cls));
    }
    return colours;
}

QList<quint32> shownColours(const EditControl &editor)
{
    QList<quint32> colours;
    for (int i = 0; i < editor.textLength(); ++i)
        colours.append(editor.colourAt(i));
    return colours;
}

void start(EditControl &editor, bool liveTags = false)
{
    editor.setTypingColour(kText);
    startSyntaxColours(editor, syntaxPaletteFor(kBackground, kText), kTags, liveTags);
}

void undo(EditControl &editor) { QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier); }

// Until the page's work in the background (colours, the rest of a long line measured) is done.
void runUntilIdle()
{
    int quietPasses = 0;
    while (quietPasses < 2)
        quietPasses = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : quietPasses + 1;
}

// A minified page of `size` bytes: paragraphs of words that seldom come back, with classes,
// links and references, all on one line.
QByteArray minifiedLine(qsizetype size)
{
    QRandomGenerator random(44);
    QByteArray line = "<!DOCTYPE html><html><head><style>p{color:#a1b2c3}</style></head><body>";
    while (line.size() < size) {
        line += "<p class=\"c" + QByteArray::number(random.bounded(40)) + "\">";
        for (int words = random.bounded(3, 12); words > 0; --words) {
            for (int letters = random.bounded(2, 9); letters > 0; --letters)
                line += char('a' + random.bounded(26));
            line += ' ';
        }
        line += "&amp; <a href=\"p" + QByteArray::number(random.bounded(500)) + ".html\">vedi</a></p>";
    }
    return line + "</body></html>";
}

struct ViewAfterKey {
    long xOffset;
    long caretX;  // on the screen, from the text's left edge
    long scrollReach;  // the horizontal scroll bar's largest offset
};

// Where the view stands, once all is done, after `key` pressed at once on a page just given.
ViewAfterKey viewAfterKey(const QByteArray &page, QKeyCombination key, bool colours)
{
    EditControl editor;
    editor.resize(800, 300);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return {-1, -1, -1};
    if (colours)
        start(editor);
    editor.setPageBytes(page);
    auto *sci = editor.findChild<QsciScintilla *>();
    QTest::keyClick(sci, key.key(), key.keyboardModifiers());
    runUntilIdle();
    const long caret = sci->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    return {long(sci->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET)),
            long(sci->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret)), long(sci->horizontalScrollBar()->maximum())};
}

} // namespace

Q_DECLARE_METATYPE(std::function<void(EditControl &)>)

class TestLiveSyntaxColouring : public QObject {
    Q_OBJECT
private slots:
    void everyChangeKeepsTheColoursOfAFreshReading_data();
    void everyChangeKeepsTheColoursOfAFreshReading();
    void tagsTakeTheTagColourWhenTold();
    void aLargePageIsColouredAsFarAsItIsShown();
    void whatComesIntoViewIsColoured_data();
    void whatComesIntoViewIsColoured();
    void theViewFollowsTheCaretToTheEndOfALongLineBeingColoured_data();
    void theViewFollowsTheCaretToTheEndOfALongLineBeingColoured();
};

void TestLiveSyntaxColouring::everyChangeKeepsTheColoursOfAFreshReading_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    const QString page = QStringLiteral("<p class=a>x &amp; y</p>\r\n<style>b{color:red}</style><script>var s='a';</script>\r\nz");
    QTest::newRow("a comment opened") << page << 0 << 0 << QStringLiteral("<!--");
    QTest::newRow("a quote into a tag") << page << 9 << 0 << QStringLiteral("\"");
    QTest::newRow("a style ended early") << page << 34 << 0 << QStringLiteral("</style>");
    QTest::newRow("a script's end taken away") << page << 71 << 9 << QString();
    QTest::newRow("a string opened") << page << 62 << 0 << QStringLiteral("'");
    QTest::newRow("a tag's name replaced") << page << 1 << 1 << QStringLiteral("textarea");
}

void TestLiveSyntaxColouring::everyChangeKeepsTheColoursOfAFreshReading()
{
    QFETCH(QString, page);
    QFETCH(int, at);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    EditControl editor;
    editor.setPageBytes(page.toUtf8());
    start(editor);
    QCOMPARE(shownColours(editor), freshColours(editor, false));
    editor.setSelection(at, removed);
    editor.replaceSelection(inserted);
    QCOMPARE(shownColours(editor), freshColours(editor, false));
    undo(editor);
    QCOMPARE(editor.pageBytes(), page.toUtf8());
    QCOMPARE(shownColours(editor), freshColours(editor, false));
}

// "Colora Tags" paints tags in the tag colour and "Togli colore ai tags" gives them their syntax
// colours back; while tags are coloured live, typed tags take the tag colour.
void TestLiveSyntaxColouring::tagsTakeTheTagColourWhenTold()
{
    EditControl editor;
    editor.setPageBytes("<p title=\"t\">a<!-- c --><style>i{}</style>");
    start(editor);
    QVERIFY(editor.colourAt(1) != kTags);
    paintSyntaxTags(editor, true);
    QCOMPARE(shownColours(editor), freshColours(editor, true));
    editor.setSelection(editor.textLength(), 0);
    editor.replaceSelection("<b>");
    QCOMPARE(shownColours(editor), freshColours(editor, true));
    paintSyntaxTags(editor, false);
    QCOMPARE(shownColours(editor), freshColours(editor, false));
    QVERIFY(!stopSyntaxColours(editor));

    start(editor, true);
    editor.replaceSelection("<i x=y>");
    QCOMPARE(shownColours(editor), freshColours(editor, true));
    QVERIFY(stopSyntaxColours(editor));
    QVERIFY(!hasSyntaxColours(editor));
}

// Opened, a page is coloured at once as far as it is shown; shown further (scrolled to, Ctrl+End)
// it is coloured on up to there in slices.
void TestLiveSyntaxColouring::aLargePageIsColouredAsFarAsItIsShown()
{
    QByteArray page;
    while (page.size() < 3'000'000)
        page += "<p class=\"a\">Some text &amp; more</p>\n<style>a{color:red}</style><script>x=1/2;</script>\n";
    page += "<!-- end";
    EditControl editor;
    editor.resize(800, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    start(editor);
    editor.setPageBytes(page);
    const SyntaxPalette palette = syntaxPaletteFor(kBackground, kText);
    QCOMPARE(editor.colourAt(1), palette.of(SyntaxClass::TagName));
    QVERIFY(!syntaxColoursPending(editor));
    runUntilIdle();
    const int middle = editor.textLength() / 2;
    QCOMPARE(editor.colourAt(middle + 1), kText);
    QCOMPARE(editor.colourAt(editor.textLength() - 1), kText);

    editor.showFromLine(editor.lineFromOffset(middle));
    QTRY_VERIFY_WITH_TIMEOUT(!syntaxColoursPending(editor), 20000);
    const int shownTag = editor.textBetween(middle, middle + 200).indexOf(QStringLiteral("<p")) + middle + 1;
    QCOMPARE(editor.colourAt(shownTag), palette.of(SyntaxClass::TagName));
    QCOMPARE(editor.colourAt(editor.textLength() - 1), kText);

    QTest::keyClick(editor.focusProxy(), Qt::Key_End, Qt::ControlModifier);
    QVERIFY(syntaxColoursPending(editor));
    QTRY_VERIFY_WITH_TIMEOUT(!syntaxColoursPending(editor), 20000);
    QCOMPARE(editor.colourAt(editor.textLength() - 1), palette.of(SyntaxClass::Comment));
    QCOMPARE(shownColours(editor), freshColours(editor, false));

    // A comment opened at the top turns the rest into a comment, and closed brings it back.
    const quint32 before = editor.colourAt(middle);
    editor.setSelection(0, 0);
    editor.replaceSelection("<!--");
    QCOMPARE(editor.colourAt(1), palette.of(SyntaxClass::Comment));
    editor.moveCaretTo(editor.lineCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!syntaxColoursPending(editor), 20000);
    QCOMPARE(editor.colourAt(middle), palette.of(SyntaxClass::Comment));
    editor.setSelection(0, 4);
    editor.replaceSelection(QString());
    editor.moveCaretTo(editor.lineCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!syntaxColoursPending(editor), 20000);
    QCOMPARE(editor.colourAt(middle), before);
    QCOMPARE(shownColours(editor), freshColours(editor, false));
}

using ShowMore = std::function<void(EditControl &)>;

void TestLiveSyntaxColouring::whatComesIntoViewIsColoured_data()
{
    QTest::addColumn<ShowMore>("showMore");
    QTest::newRow("Ctrl+End") << ShowMore([](EditControl &editor) {
        QTest::keyClick(editor.focusProxy(), Qt::Key_End, Qt::ControlModifier);
    });
    QTest::newRow("the scroll bar dragged") << ShowMore([](EditControl &editor) {
        QScrollBar *bar = editor.findChild<QsciScintilla *>()->verticalScrollBar();
        bar->setValue(bar->maximum() * 2 / 3);
    });
    QTest::newRow("find taking the caret far down") << ShowMore([](EditControl &editor) {
        QVERIFY(editor.findText(QStringLiteral("lontano"), 0));
    });
    QTest::newRow("the view made taller") << ShowMore([](EditControl &editor) { editor.resize(800, 1600); });
}

// However more of the page comes into view, what is shown is coloured once the slices are done,
// and only up to a screen past it.
void TestLiveSyntaxColouring::whatComesIntoViewIsColoured()
{
    QFETCH(ShowMore, showMore);
    QByteArray page;
    while (page.size() < 600'000) {
        page += "<p class=\"a\">Some text &amp; more</p>\n<style>a{color:red}</style><script>x=1/2;</script>\n";
        if (page.size() > 400'000 && !page.contains("lontano"))
            page += "<b>lontano</b>\n";
    }
    EditControl editor;
    editor.resize(800, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    start(editor);
    editor.setPageBytes(page);
    runUntilIdle();
    const SyntaxPalette palette = syntaxPaletteFor(kBackground, kText);
    // Each line starts with a tag: its name's first letter tells whether the line is coloured.
    QList<qsizetype> lineStarts{0};
    for (qsizetype at = page.indexOf('\n'); at >= 0; at = page.indexOf('\n', at + 1))
        lineStarts.append(at + 1);
    const auto lineColoured = [&](int line) {
        return editor.colourAt(int(lineStarts.at(line)) + 1) == palette.of(SyntaxClass::TagName);
    };
    QVERIFY(lineColoured(0));
    QVERIFY(!lineColoured(70));
    showMore(editor);
    QTRY_VERIFY_WITH_TIMEOUT(!syntaxColoursPending(editor), 20000);
    // The lines shown: at most 25 pixels a line
    const int first = editor.firstShownLine();
    for (int line = first; line < first + editor.height() / 25 && line < editor.lineCount() - 1; ++line)
        QVERIFY2(lineColoured(line), qPrintable(QString::number(line)));
    QVERIFY(editor.lineCount() - 1 < first + 1000 || !lineColoured(first + 1000));
}

void TestLiveSyntaxColouring::theViewFollowsTheCaretToTheEndOfALongLineBeingColoured_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("End") << QKeyCombination(Qt::Key_End);
    QTest::newRow("Ctrl+End") << QKeyCombination(Qt::ControlModifier, Qt::Key_End);
}

// Pressed while the line is still being measured and coloured, the key shows the line's end;
// the colours, ahead of the measure, must not move the caret out of the view.
void TestLiveSyntaxColouring::theViewFollowsTheCaretToTheEndOfALongLineBeingColoured()
{
    QFETCH(QKeyCombination, key);
    const QByteArray page = minifiedLine(3'000'000);
    const ViewAfterKey plain = viewAfterKey(page, key, false);
    const ViewAfterKey coloured = viewAfterKey(page, key, true);
    for (const ViewAfterKey &view : {plain, coloured}) {
        QVERIFY2(view.caretX >= 0 && view.caretX <= 800, qPrintable(QString::number(view.caretX)));
        // Dragged to its end, the scroll bar shows the end too
        QVERIFY2(view.scrollReach >= view.xOffset, qPrintable(QStringLiteral("%1 against %2").arg(view.scrollReach).arg(view.xOffset)));
    }
    // The same end in view, but for the few pixels runs of other colours measure otherwise
    QVERIFY2(std::abs(coloured.xOffset - plain.xOffset) < 100,
             qPrintable(QStringLiteral("%1 coloured, %2 plain").arg(coloured.xOffset).arg(plain.xOffset)));
}

QTEST_MAIN(TestLiveSyntaxColouring)
#include "tst_live_syntax_colouring.moc"
