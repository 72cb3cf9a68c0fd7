/*
 * Sends key events to a shown EditControl and checks the text, the selection and the signal that
 * asks for a pop-up. A test builds its own Page, whose text and selection make a stray character
 * visible: typing over the selection changes "one word" to something else. The functions ending in
 * _data fill a table, and Qt Test runs the function of the same name once per row. The last test
 * compares where the pop-up opens for two caret positions.
 */
#include "editor/edit_control.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The page "one word" with "word" selected and the focus in it.
struct Page {
    EditControl editor;
    Page()
    {
        editor.resize(400, 200);
        editor.show();
        // The tests send keys and turn widget positions into screen positions, so the window has
        // to be on the display before a test goes on.
        if (!QTest::qWaitForWindowExposed(&editor))
            qFatal("the page did not show");
        editor.replaceSelection(QStringLiteral("one word"));
        // Start 4 and length 4 cover offsets 4 to 7, the "word" after "one ".
        editor.setSelection(4, 4);
        editor.setFocus();
    }
    // Where the control hands its focus to an inner widget, the keys must go to that widget, as
    // real ones would. Without a proxy the control takes them itself.
    QWidget *keys() { return editor.focusProxy() ? editor.focusProxy() : &editor; }
};

} // namespace

class TestPageKeys : public QObject {
    Q_OBJECT
private slots:
    // Keys as X11 delivers them: with Ctrl, a key that is not a letter keeps its character.
    void ctrlWithAPrintableKeyTypesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // A row must supply the exact type its column was declared with, so enum values become int
        // here and are turned back in the test.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << "+" << "one word";
        QTest::newRow("Ctrl++ typed with Shift") << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << "+" << "one word";
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "1" << "one word";
        QTest::newRow("Ctrl+.") << int(Qt::Key_Period) << ctrl << "." << "one word";
        // Differs from the "AltGr e" row in its modifier: Ctrl and Alt held together count as a
        // command, while the group switch modifier types its character.
        QTest::newRow("Ctrl+Alt+e") << int(Qt::Key_E) << int(ctrl | Qt::AltModifier) << "e" << "one word";
        QTest::newRow("Ctrl+Shift+1") << int(Qt::Key_Exclam) << int(ctrl | Qt::ShiftModifier) << "!" << "one word";
        // What still types or edits.
        QTest::newRow("plain +") << int(Qt::Key_Plus) << 0 << "+" << "one +";
        QTest::newRow("AltGr e") << int(Qt::Key_E) << int(Qt::GroupSwitchModifier) << "\u20AC" << "one \u20AC";
        // The event carries "\b" as its text, yet it must edit: the selected "word" goes and "one
        // " stays, with its space.
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\b" << "one ";
    }

    void ctrlWithAPrintableKeyTypesNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Page page;
        // The text is passed apart from the key, so that a row can pair Ctrl with the character
        // the event carries.
        QTest::sendKeyEvent(QTest::Click, page.keys(), Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(page.editor.text(), expected);
    }

    void menuKeysOpenThePopupAsTheRightButtonDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << 0 << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("F10 alone") << int(Qt::Key_F10) << 0 << false;
        QTest::newRow("Ctrl+Shift+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }

    void menuKeysOpenThePopupAsTheRightButtonDoes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        Page page;
        QSignalSpy popups(&page.editor, &EditControl::rightButtonPressed);
        QTest::keyClick(page.keys(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A click is a press and a release, so a count of exactly 1 also shows that the pair opens
        // one pop-up, not two.
        QCOMPARE(popups.size(), opens ? 1 : 0);
        QCOMPARE(page.editor.text(), QStringLiteral("one word"));
        QCOMPARE(page.editor.selStart(), 4);
        QCOMPARE(page.editor.selLength(), 4);
    }

    // The pop-up opens just under the caret, inside the page, wherever the caret is.
    void thePopupOpensAtTheCaret()
    {
        Page page;
        page.editor.setSelection(0, 8);
        page.editor.replaceSelection(QStringLiteral("a\nb\nc\nlonger line"));
        QSignalSpy popups(&page.editor, &EditControl::rightButtonPressed);
        page.editor.setSelection(0, 0);
        QTest::keyClick(page.keys(), Qt::Key_Menu);
        // The line feeds count one unit each, so "a\nb\nc\n" fills offsets 0 to 5 and offset 10
        // lies four characters into the fourth line.
        page.editor.setSelection(10, 0); // "c\nlong|er line"
        QTest::keyClick(page.keys(), Qt::Key_Menu);
        QCOMPARE(popups.size(), 2);
        const QPoint first = popups.at(0).at(0).toPoint();
        const QPoint second = popups.at(1).at(0).toPoint();
        const QRect page_(page.editor.mapToGlobal(QPoint(0, 0)), page.editor.size());
        QVERIFY2(page_.contains(first) && page_.contains(second), "the pop-up opens outside the page");
        const int lineHeight = page.editor.fontMetrics().height();
        // The carets are three lines apart; asking for two line heights leaves room for rounding
        // and margins.
        QVERIFY2(second.y() - first.y() >= 2 * lineHeight, "not on the caret's line");
        // Four characters precede the second caret and none the first. One and a half widths of
        // "o" is a loose lower bound, as "l" may be much narrower.
        QVERIFY2(second.x() - first.x() >= 3 * page.editor.fontMetrics().horizontalAdvance(QLatin1Char('o')) / 2,
                 "not at the caret's column");
    }
};

QTEST_MAIN(TestPageKeys)
#include "tst_page_keys.moc"
