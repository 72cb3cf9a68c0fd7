/*
 * Drives a line edit prepared by makeDigitsOnly with real key events and checks what reaches its
 * text and the clipboard. Each test builds its own Field, so the text "12", the caret and the
 * clipboard start out the same. The table feeds single keys with chosen text and modifiers; the
 * remaining tests cover cutting, the editing keys that must survive, and a paste that arrives
 * without a key event.
 */
#include "wizards/digits_only.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A number field "12" with the caret at its end, in a dialog with a default button, and "x<y>"
// on the clipboard.
struct Field {
    // Declared first because the initialisers below take its address as parent; as their parent it
    // also deletes them.
    QDialog dialog;
    QLineEdit *field = new QLineEdit(QStringLiteral("12"), &dialog);
    QLineEdit *next = new QLineEdit(&dialog);
    QPushButton *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    Field()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(field);
        layout->addWidget(next);
        layout->addWidget(ok);
        // Return in the field then clicks this button, which editingKeysStillWork counts on.
        ok->setDefault(true);
        makeDigitsOnly(field);
        // Holds no digit, so a paste that got through would show in the field, and a cut or copy
        // would replace it.
        QGuiApplication::clipboard()->setText(QStringLiteral("x<y>"));
        dialog.show();
        dialog.activateWindow();
        // A widget reports hasFocus() only while its window is active.
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("the dialog did not show");
        field->setFocus();
        // Puts the caret after "12" with nothing selected, so typing 3 gives "123" and Backspace
        // leaves "1".
        field->end(false);
    }
};

} // namespace

class TestDigitsOnly : public QObject {
    Q_OBJECT
private slots:
    // Keys as X11 delivers them: Ctrl with a letter types its control character.
    void keysOfTheField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("digit") << int(Qt::Key_3) << 0 << "3" << "123";
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << "12";
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << "-" << "12";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << "1";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "\x16" << "12";
        // The same shortcut carrying a printable letter, so the filter cannot rely on the control
        // character alone.
        QTest::newRow("Ctrl+V typing v") << int(Qt::Key_V) << ctrl << "v" << "12";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << "" << "12";
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "\x18" << "12";
    }

    void keysOfTheField()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Field f;
        if (key == Qt::Key_X)
            f.field->selectAll(); // so that a cut would show
        // Sends the row's own text with the key, where keyClick would derive the text from the key
        // itself.
        QTest::sendKeyEvent(QTest::Click, f.field, Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.field->text(), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x<y>"));
    }

    // Shift+Delete would cut the selection onto the clipboard.
    void shiftDeleteCutsNothing()
    {
        Field f;
        f.field->selectAll();
        QTest::keyClick(f.field, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(f.field->text(), QStringLiteral("12"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x<y>"));
    }

    // Moving, deleting, leaving and Enter still work.
    void editingKeysStillWork()
    {
        Field f;
        // From "|12" Delete takes the 1, Right passes the 2 and typing 5 gives "25".
        QTest::keyClick(f.field, Qt::Key_Home);
        QTest::keyClick(f.field, Qt::Key_Delete);
        QCOMPARE(f.field->text(), QStringLiteral("2"));
        QTest::keyClick(f.field, Qt::Key_Right);
        QTest::keyClicks(f.field, QStringLiteral("5"));
        QCOMPARE(f.field->text(), QStringLiteral("25"));
        QTest::keyClick(f.field, Qt::Key_Tab);
        QVERIFY(f.next->hasFocus());
        f.field->setFocus();
        // The spy must exist before Return is pressed; a count of 1 shows that the key passed
        // through the field to the default button.
        QSignalSpy pressed(f.ok, &QPushButton::clicked);
        QTest::keyClick(f.field, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
    }

    // The context menu's paste is the one way text gets in unfiltered.
    void contextMenuPasteStaysUnfiltered()
    {
        Field f;
        // Calls the slot directly, so no key event is there to be filtered, and the text lands at
        // the caret after "12".
        f.field->paste();
        QCOMPARE(f.field->text(), QStringLiteral("12x<y>"));
    }
};

QTEST_MAIN(TestDigitsOnly)
#include "tst_digits_only.moc"
