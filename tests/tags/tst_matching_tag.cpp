// The matching tag on a page: its marks, "Vai al tag corrispondente", "Seleziona l'elemento".
#include "editor/edit_control.h"
#include "tags/matching_tag.h"
#include "tags/tag_colouring.h"

#include <QAccessible>
#include <QtTest>

namespace {

using Stretches = QList<EditControl::HeldStretch>;

// The marks and selections tested below depend on this layout: four lines, three cells, and a list
// whose two items have no end tags. Positions run from 0 to 88.
const QByteArray kTable = "<TABLE>\r\n<TR><TD>a</TD><TD>b</TD></TR>\r\n<TR><TD>c<UL><LI>x<LI>y</UL></TD></TR>\r\n</TABLE>";

// The nth occurrence, counted from 0, as a start and the position just past the end: the second
// </TD> is {28, 33}. Each pass searches from one past the last hit, and the initial -1 makes the
// first one start at 0.
EditControl::HeldStretch stretchOf(const QByteArray &page, const char *tag, int nth = 0)
{
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i)
        at = page.indexOf(tag, at + 1);
    return {at, at + qsizetype(qstrlen(tag))};
}

void caretTo(EditControl &editor, qsizetype pos) { editor.selectHeld(pos, pos); }

// What assistive technology reads as the page's description.
QString description(const EditControl &editor)
{
    return QAccessible::queryAccessibleInterface(editor.focusProxy())->text(QAccessible::Description);
}

} // namespace

class TestMatchingTag : public QObject {
    Q_OBJECT
private slots:
    void marksFollowTheCaret_data();
    void marksFollowTheCaret();
    void marksFollowEdits();
    void marksChangeNeitherTextNorColours();
    void goesToThePartnerAndBack();
    void selectsTheElementThenTheOneAround();
};

void TestMatchingTag::marksFollowTheCaret_data()
{
    QTest::addColumn<qsizetype>("caret");
    QTest::addColumn<Stretches>("paired");
    QTest::addColumn<Stretches>("unpaired");
    QTest::addColumn<QString>("description");
    const QByteArray &p = kTable;
    QTest::newRow("in </TD>") << stretchOf(p, "</TD>").first + 2 << Stretches{stretchOf(p, "<TD>"), stretchOf(p, "</TD>")}
                              << Stretches{} << QStringLiteral("Tag </TD> alla riga 2: corrisponde a <TD> alla riga 2");
    QTest::newRow("in <TABLE>") << qsizetype(3) << Stretches{stretchOf(p, "<TABLE>"), stretchOf(p, "</TABLE>")} << Stretches{}
                                << QStringLiteral("Tag <TABLE> alla riga 1: corrisponde a </TABLE> alla riga 4");
    // The item ends where the next <LI> begins, but no tag of the page closes it, so its tag is
    // marked as unpaired.
    QTest::newRow("in an LI ended by the next") << stretchOf(p, "<LI>").first + 1 << Stretches{} << Stretches{stretchOf(p, "<LI>")}
                                                << QStringLiteral("Tag <LI> alla riga 3: nessun tag corrispondente");
    // The caret is at 17, between the > of <TD> and the "a": touching a tag from outside does not
    // count as being in it.
    QTest::newRow("in text") << stretchOf(p, "a</TD>").first << Stretches{} << Stretches{} << QString();
}

void TestMatchingTag::marksFollowTheCaret()
{
    QFETCH(qsizetype, caret);
    QFETCH(Stretches, paired);
    QFETCH(Stretches, unpaired);
    QFETCH(QString, description);
    EditControl editor;
    editor.setPageBytes(kTable);
    startMatchingTagMarks(editor);
    // From a tag elsewhere, so that every row sees the marks move.
    caretTo(editor, stretchOf(kTable, "</TR>", 1).first + 1);
    // Waits for the first marks. Without this the row in plain text, which expects none, could
    // pass before any had been set.
    QTRY_VERIFY(!editor.pairedTagMarks().isEmpty());
    caretTo(editor, caret);
    QTRY_COMPARE(editor.pairedTagMarks(), paired);
    // Compared without waiting: both kinds of marks and the description have to change together.
    QCOMPARE(editor.unpairedTagMarks(), unpaired);
    QCOMPARE(::description(editor), description);

    stopMatchingTagMarks(editor);
    QVERIFY(editor.pairedTagMarks().isEmpty() && editor.unpairedTagMarks().isEmpty());
    QVERIFY(::description(editor).isEmpty());
}

void TestMatchingTag::marksFollowEdits()
{
    EditControl editor;
    editor.setPageBytes("<P>x<B>bold</B>");
    startMatchingTagMarks(editor);
    caretTo(editor, 5);
    // The caret at 5 is inside <B>, whose tag is {4, 7}, and </B> is {11, 15}. The unclosed <P>
    // before them does not disturb the pair.
    QTRY_COMPARE(editor.pairedTagMarks(), (Stretches{{4, 7}, {11, 15}}));
    // Typing before the pair moves the marks with the tags, the caret now outside them.
    editor.setSelection(0, 0);
    editor.replaceSelection(QStringLiteral("ab"));
    // No waiting here: the marks must shift by the two inserted characters within the edit itself.
    // Only afterwards does the new caret position, 2, clear them.
    QCOMPARE(editor.pairedTagMarks(), (Stretches{{6, 9}, {13, 17}}));
    QTRY_VERIFY(editor.pairedTagMarks().isEmpty());
    // Writing the end tag the B lacked pairs the tags anew.
    editor.setPageBytes("<DIV><B>x</DIV>");
    caretTo(editor, 6);
    QTRY_COMPARE(editor.unpairedTagMarks(), (Stretches{{5, 8}}));
    editor.setSelection(9, 0);
    // Inserted at 9, between the x and </DIV>. The caret ends up behind the new tag, so it has to
    // go back into <B> to see the pair.
    editor.replaceSelection(QStringLiteral("</B>"));
    caretTo(editor, 6);
    QTRY_COMPARE(editor.pairedTagMarks(), (Stretches{{5, 8}, {9, 13}}));
}

void TestMatchingTag::marksChangeNeitherTextNorColours()
{
    EditControl editor;
    editor.setPageBytes(kTable);
    // Coloured first, so that there are two colours on the page for the marks to disturb.
    ColorTags(editor, 0x0000FF, 0x000000);
    QList<quint32> colours;
    for (int i = 0; i < editor.textLength(); ++i)
        colours.append(editor.colourAt(i));
    // Taken after the colouring, whatever that does to the undo state: only a change made by the
    // marks counts.
    const bool couldUndo = editor.canUndo();
    startMatchingTagMarks(editor);
    caretTo(editor, stretchOf(kTable, "</TD>").first + 2);
    QTRY_COMPARE(editor.pairedTagMarks().size(), 2);
    QCOMPARE(editor.pageBytes(), kTable);
    QCOMPARE(editor.canUndo(), couldUndo);
    for (int i = 0; i < editor.textLength(); ++i)
        QCOMPARE(editor.colourAt(i), colours.at(i));
}

void TestMatchingTag::goesToThePartnerAndBack()
{
    EditControl editor;
    editor.setPageBytes(kTable);
    const qsizetype end = stretchOf(kTable, "</TD>", 1).first;
    const qsizetype start = stretchOf(kTable, "<TD>", 1).first;
    // The caret goes from 31 to 24 and then to 29, not back to 31: a jump always lands just behind
    // the < of the partner. The marks are not started here, so the command must find the pair by
    // itself.
    caretTo(editor, end + 3);
    QVERIFY(goToMatchingTag(editor));
    QCOMPARE(editor.heldCaret(), start + 1);
    QCOMPARE(editor.heldAnchor(), start + 1);
    QVERIFY(goToMatchingTag(editor));
    QCOMPARE(editor.heldCaret(), end + 1);
    // No partner, or no tag: the caret stays.
    for (const qsizetype stays : {stretchOf(kTable, "<LI>").first + 2, stretchOf(kTable, "b</TD>").first}) {
        caretTo(editor, stays);
        QVERIFY(!goToMatchingTag(editor));
        QCOMPARE(editor.heldCaret(), stays);
    }
}

void TestMatchingTag::selectsTheElementThenTheOneAround()
{
    EditControl editor;
    editor.setPageBytes(kTable);
    // Anchor first, caret second, so these comparisons also demand that the selection runs
    // forwards, with the caret at the end of the element.
    const auto selected = [&] { return EditControl::HeldStretch{editor.heldAnchor(), editor.heldCaret()}; };
    const auto element = [&](const char *start, const char *end, int nth = 0) {
        return EditControl::HeldStretch{stretchOf(kTable, start, nth).first, stretchOf(kTable, end, nth).second};
    };
    // From the text of an item without an end tag: the list, its cell, its row, the table.
    caretTo(editor, stretchOf(kTable, "y</UL>").first);
    // Each call widens the selection that the one before it left, so their order is part of the
    // test. The <LI> around the y has no end tag and is passed over; the first stop is the list,
    // {49, 68}.
    QVERIFY(selectElement(editor));
    QCOMPARE(selected(), element("<UL>", "</UL>"));
    QVERIFY(selectElement(editor));
    // The 2 is for </TD>, the third one on the page. "<TD>c" occurs once, so its second pass finds
    // nothing and gives -1, and the third starts again at 0 and finds 44.
    QCOMPARE(selected(), element("<TD>c", "</TD>", 2));
    QVERIFY(selectElement(editor));
    QCOMPARE(selected(), element("<TR>", "</TR>", 1));
    QVERIFY(selectElement(editor));
    QCOMPARE(selected(), element("<TABLE>", "</TABLE>"));
    // Nothing surrounds the table: the call reports failure and must leave the selection as it
    // was.
    QVERIFY(!selectElement(editor));
    QCOMPARE(selected(), element("<TABLE>", "</TABLE>"));
    // From inside an end tag: its own element.
    caretTo(editor, stretchOf(kTable, "</TD>").first + 2);
    QVERIFY(selectElement(editor));
    QCOMPARE(selected(), element("<TD>", "</TD>"));
}

QTEST_MAIN(TestMatchingTag)
#include "tst_matching_tag.moc"
