/*
 * Starts the real main window through the fixture and looks at its toolbars from outside, as
 * assistive software and a keyboard user meet them. One test walks the toolbar tables and compares
 * each button's accessible name with its tool tip; the other follows the focus from the page to a
 * format button and back. Both find widgets by command name through buttonOf, so the names in the
 * tables and those of the window's actions must agree.
 */
#include "app/command_tables.h"
#include "main_window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Asks every toolbar in turn, since the action alone does not tell which bar shows it;
// widgetForAction gives null on the others. The result is null when no bar has a QToolButton for
// the action, so callers check or compare it.
QToolButton *buttonOf(MainWindow &w, const QString &actionName)
{
    QAction *action = w.commands().action(actionName);
    for (QToolBar *bar : w.findChildren<QToolBar *>()) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            return button;
    }
    return nullptr;
}

bool pageHasFocus(MainWindow &w)
{
    QWidget *focus = QApplication::focusWidget();
    EditControl &editor = w.documents().active()->editor();
    // The focus may be on a widget inside the editor rather than on the editor itself, so both
    // count; with no focus at all the answer is false.
    return focus && (focus == &editor || editor.isAncestorOf(focus));
}

} // namespace

class TestToolbarKeys : public QObject {
    Q_OBJECT
private slots:
    // Read aloud by their tooltips, never by their keys.
    void toolbarButtonsAreNamedByTheirTooltips()
    {
        MainWindowFixture f;
        MainWindow &w = f.start();
        int buttons = 0;
        for (const ToolbarSpec *spec : {&fileToolbar(), &wizardToolbar(), &formatToolbar()}) {
            for (const ToolButtonSpec &button : spec->buttons) {
                // Entries keyed "-" are passed over before the lookup, which would otherwise
                // demand a button for them.
                if (button.key == QLatin1String("-"))
                    continue;
                // Action names are the toolbar's object name, a dot and the key, as in
                // "Toolbar2.bold".
                QToolButton *widget = buttonOf(w, spec->objectName + QLatin1Char('.') + button.key);
                QVERIFY2(widget, qPrintable(button.key));
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
                QCOMPARE(accessible->text(QAccessible::Name), button.toolTip);
                ++buttons;
            }
        }
        // The loop compares the buttons with the table they come from; this one name is spelled
        // out, so a wrong text in the table shows too.
        QCOMPARE(QAccessible::queryAccessibleInterface(buttonOf(w, QStringLiteral("tlbforms.anteprima")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Anteprima"));
        QVERIFY(buttons > 0);
    }

    // Ctrl+F6 reaches the toolbars from the page, Tab walks on to the format buttons, Space
    // presses one, and Ctrl+F6 or Escape goes back to the page.
    void theFormatToolbarWorksFromTheKeyboard_data()
    {
        QTest::addColumn<int>("backKey");
        QTest::addColumn<int>("backModifiers");
        QTest::newRow("back with Ctrl+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier);
        QTest::newRow("back with Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }

    void theFormatToolbarWorksFromTheKeyboard()
    {
        QFETCH(int, backKey);
        QFETCH(int, backModifiers);
        MainWindowFixture f;
        MainWindow &w = f.start();
        w.run("mnuFile(1)");
        // Focus is given only in an active window; without this wait focusWidget() could still be
        // null below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        EditControl &editor = w.documents().active()->editor();
        editor.setFocus();
        QVERIFY(pageHasFocus(w));

        // Keys go to whichever widget has the focus at that moment, because each press may move
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), buttonOf(w, QStringLiteral("Toolbar1.Nuovo")));

        QToolButton *bold = buttonOf(w, QStringLiteral("Toolbar2.bold"));
        // The limit of 40 makes a broken Tab order end in a failed comparison instead of an
        // endless loop.
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != bold; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bold);
        QTest::keyClick(bold, Qt::Key_Space);
        // The new page was empty, so its whole text is the tag pair the button inserted.
        QCOMPARE(editor.text(), QStringLiteral("<B></B>"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(backKey), Qt::KeyboardModifiers(backModifiers));
        QVERIFY(pageHasFocus(w));
    }
};

QTEST_MAIN(TestToolbarKeys)
#include "tst_toolbar_keys.moc"
