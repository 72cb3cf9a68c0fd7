/*
 * Runs convertEntities() on an EditControl and checks the page's bytes, the selection, the undo
 * state and the colours it leaves. Each table row is loaded, converted once and compared, and then
 * a single Ctrl+Z must bring the first bytes back. Selection offsets count characters of the text,
 * while the page itself is given in bytes. The wording of the conversion count is checked apart,
 * without a page.
 */
#include "editor/edit_control.h"
#include "editor/edit_format.h"
#include "tags/entity_commands.h"

#include <QtTest>

Q_DECLARE_METATYPE(EntityDirection)

class TestEntityCommands : public QObject {
    Q_OBJECT
private slots:
    void convertsTheSelectionOrThePageInOneUndoStep_data();
    void convertsTheSelectionOrThePageInOneUndoStep();
    void onlyTheConvertedBytesChange();
    void countsInItalian();
};

void TestEntityCommands::convertsTheSelectionOrThePageInOneUndoStep_data()
{
    QTest::addColumn<EntityDirection>("direction");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QByteArray>("page");  // the file's bytes, before and after
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("converted");
    QTest::addColumn<int>("conversions");
    QTest::addColumn<int>("startAfter");
    QTest::addColumn<int>("lengthAfter");

    const auto to = EntityDirection::ToReferences;
    const auto back = EntityDirection::ToCharacters;
    // The caret stands after the accented letter, at character 6. The letter grows from one
    // character to the eight of its reference, so the caret moves on by 7 to 13.
    QTest::newRow("the whole page, the caret kept in the text")
        << to << true << QByteArray("perch\xc3\xa9!") << 6 << 0 << QByteArray("perch&eacute;!") << 1 << 13 << 0;
    QTest::newRow("the selection only") << to << true << QByteArray("\xc3\xa8 \xc3\xa8") << 2 << 1
                                        << QByteArray("\xc3\xa8 &egrave;") << 1 << 2 << 8;
    // The selection covers characters 7 to 14 and opens on the comment's second letter. Only the
    // letter after the comment changes, so the length grows from 7 to 14.
    QTest::newRow("a selection that starts in a comment")
        << to << true << QByteArray("<!-- \xc3\xa8 \xc3\xa8 --> \xc3\xa8") << 7 << 7
        << QByteArray("<!-- \xc3\xa8 \xc3\xa8 --> &egrave;") << 1 << 7 << 14;
    // Ten characters take in the first reference and "&e" of the second. The first shrinks to one
    // letter, which leaves 1 + 2 = 3 selected.
    QTest::newRow("a reference the selection cuts stays")
        << back << true << QByteArray("&eacute;&eacute;") << 0 << 10 << QByteArray("\xc3\xa9&eacute;") << 1 << 0 << 3;
    QTest::newRow("an 8-bit page to references") << to << false << QByteArray("caf\xe9 \x80") << 0 << 0
                                                 << QByteArray("caf&eacute; &euro;") << 2 << 0 << 0;
    QTest::newRow("an 8-bit page back, what it cannot hold kept")
        << back << false << QByteArray("&euro;&Omega;&#233;") << 0 << 0 << QByteArray("\x80&Omega;\xe9") << 2 << 0 << 0;
    // Past one slice of the page: runs of changes and a comment that cross the slices' ends.
    const QByteArray manyLetters = QByteArray("\xc3\xa0").repeated(70000);
    QTest::newRow("many letters") << to << true << manyLetters << 0 << 0 << QByteArray("&agrave;").repeated(70000)
                                  << 70000 << 0 << 0;
    // With no conversions the test also expects nothing to undo, so its Ctrl+Z must leave the page
    // alone.
    const QByteArray openComment = "<!-- " + manyLetters;
    QTest::newRow("an unterminated comment to the end") << to << true << openComment << 0 << 0 << openComment << 0 << 0 << 0;
}

void TestEntityCommands::convertsTheSelectionOrThePageInOneUndoStep()
{
    QFETCH(EntityDirection, direction);
    QFETCH(bool, utf8);
    QFETCH(QByteArray, page);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QByteArray, converted);
    QFETCH(int, conversions);
    QFETCH(int, startAfter);
    QFETCH(int, lengthAfter);
    // The editor gets a pointer to the format, so the format is declared first and destroyed last.
    const FixedEditFormat format(utf8);
    EditControl editor;
    editor.setEditFormat(&format);
    editor.setPageBytes(page);
    editor.setSelection(start, length);
    QCOMPARE(convertEntities(editor, direction), conversions);
    QCOMPARE(editor.pageBytes(), converted);
    QCOMPARE(editor.selStart(), startAfter);
    QCOMPARE(editor.selLength(), lengthAfter);
    QCOMPARE(editor.canUndo(), conversions > 0);
    QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.pageBytes(), page);
    QVERIFY(!editor.canUndo());
}

// The converted runs are replaced where they lie: the text around them keeps its colours.
void TestEntityCommands::onlyTheConvertedBytesChange()
{
    EditControl editor;
    editor.setPageBytes("\xc3\xa9<b>\xc3\xa9</b>");
    const quint32 tagColour = 0x0000FF;
    // Characters 1 to 3 are the opening tag and 5 to 8 the closing one.
    editor.setRangeColour(1, 3, tagColour);
    editor.setRangeColour(5, 4, tagColour);
    QCOMPARE(convertEntities(editor, EntityDirection::ToReferences), 2);
    QCOMPARE(editor.text(), QStringLiteral("&eacute;<b>&eacute;</b>"));
    // Each letter grows by 7 characters, so the tags now lie at 8 to 10 and 19 to 22; these are
    // their first and last characters.
    for (const int tagOffset : {8, 10, 19, 22})
        QCOMPARE(editor.colourAt(tagOffset), tagColour);
}

void TestEntityCommands::countsInItalian()
{
    // Only 1 takes the singular; zero goes with the plural.
    QCOMPARE(conversionCountText(1), QStringLiteral("1 conversione"));
    QCOMPARE(conversionCountText(0), QStringLiteral("0 conversioni"));
    QCOMPARE(conversionCountText(12), QStringLiteral("12 conversioni"));
}

QTEST_MAIN(TestEntityCommands)
#include "tst_entity_commands.moc"
