/*
 * Checks which key events type into the control when modifiers are held. For each row a new Page
 * is shown with "word" selected, one key click is sent with the row's text, and the whole text is
 * compared. An ignored key leaves "one word"; a typed one replaces the selection.
 */
#include "platform/edit_control.h"

#include <QtTest>

namespace {

// The page "one word" with "word" selected and the focus in it.
struct Page {
    EditControl editor;
    Page()
    {
        editor.resize(400, 200);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            qFatal("the page did not show");
        editor.replaceSelection(QStringLiteral("one word"));
        editor.setSelection(4, 4);
        editor.setFocus();
    }
    // Keys go to the widget that really holds the focus, which is the proxy if the control has
    // one.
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
        // Kept as int because the column is declared as int, and row values must match that type.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << "+" << "one word";
        QTest::newRow("Ctrl++ typed with Shift") << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << "+" << "one word";
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "1" << "one word";
        QTest::newRow("Ctrl+.") << int(Qt::Key_Period) << ctrl << "." << "one word";
        QTest::newRow("Ctrl+Alt+e") << int(Qt::Key_E) << int(ctrl | Qt::AltModifier) << "e" << "one word";
        QTest::newRow("Ctrl+Shift+1") << int(Qt::Key_Exclam) << int(ctrl | Qt::ShiftModifier) << "!" << "one word";
        // What still types or edits.
        QTest::newRow("plain +") << int(Qt::Key_Plus) << 0 << "+" << "one +";
        // The group switch modifier is no Ctrl, so the euro sign replaces "word".
        QTest::newRow("AltGr e") << int(Qt::Key_E) << int(Qt::GroupSwitchModifier) << "\u20AC" << "one \u20AC";
        // Carries a control character as its text but must act as an edit, deleting the selection.
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\b" << "one ";
    }

    void ctrlWithAPrintableKeyTypesNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Page page;
        // Sends a press and a release with the row's own text, so that the character does not
        // depend on the key code.
        QTest::sendKeyEvent(QTest::Click, page.keys(), Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(page.editor.text(), expected);
    }
};

QTEST_MAIN(TestPageKeys)
#include "tst_page_keys.moc"
