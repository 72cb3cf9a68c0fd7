/*
 * Tests the about box with a scripted shell and scripted messages, so a click on a link is
 * recorded and opens no browser. Each test builds its own doubles and box, then drives the box by
 * mouse, keyboard or accessibility action and compares what the doubles recorded. Controls are
 * found by object name, such as "Label6(2)", so those names are part of what the tests rely on.
 * The last test reads only properties and does not show the box.
 */
#include "app/about_box.h"
#include "widgets/help_filter.h"
#include "resources/resources_init.h"
#include "scripted_services.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Finds any label by its object name, link or not. A missing one ends the whole run with its name
// in the message, so callers use the result without a null check.
QLabel *link(QDialog &box, const QString &name)
{
    auto *found = box.findChild<QLabel *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests, so every box is built after the resources are initialised.
    void initTestCase() { initZeltoResources(); }

    // Each row gives the control to click, the address it must open and the text of the label
    // beside it.
    void linksOpenTheirAddresses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("description");
        QTest::newRow("Label6(0)") << "Label6(0)" << "http://www.pelmu.example/domini_virtuali"
                                   << "Domini virtuali e Hosting ...................>";
        QTest::newRow("Label6(1)") << "Label6(1)" << "http://www.pelmu.example/training"
                                   << "Corsi di formazione e tutorial on line...>";
        QTest::newRow("the third link opens /risorse") << "Label6(2)" << "http://www.pelmu.example/risorse"
                                                       << "Strumenti utili per i Webmasters.........>";
        QTest::newRow("the fourth link opens the second site")
            << "Label6(3)" << "http://www.pelmu-net.example/"
            << QString::fromUtf8("Connettività.......................................>");
        QTest::newRow("Label6(4)") << "Label6(4)" << "http://www.pelmu.example/links"
                                   << "Links utili e risorse grafiche................>";
        // The empty description here and in the next row is not compared: the test looks for a
        // describing label only when the control's name starts with "Label6".
        QTest::newRow("URL(1)") << "URL(1)" << "http://www.pelmu.example/zelto/" << "";
        QTest::newRow("Label4(0)") << "Label4(0)" << "http://www.pelmu.example/zelto/index.shtml" << "";
    }

    void linksOpenTheirAddresses()
    {
        QFETCH(QString, control);
        QFETCH(QString, address);
        QFETCH(QString, description);

        ScriptedShell shell;
        ScriptedMessages messages;
        AboutBox box(shell, messages, [](const QString &) {});
        box.show();
        // The click needs a window that is really on the screen, and show() alone does not wait
        // for that.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(link(box, control), Qt::LeftButton);
        // The whole list is compared, so a click that opened the address twice would fail too.
        QCOMPARE(shell.targets(), QStringList{address});
        QCOMPARE(messages.calls().size(), 0);
        QCOMPARE(box.addressOf(control), address);
        if (control.startsWith(QLatin1String("Label6"))) {
            QCOMPARE(link(box, control)->text(), address);  // each link shows its address
            // The describing label has the same index under another name: "Label6(2)" is described
            // by "Label7(2)".
            QCOMPARE(link(box, QString(control).replace("Label6", "Label7"))->text(), description);
        }
        QVERIFY(box.isVisible());  // a link leaves the box open

        // A screen reader finds a link named by what it shows, and can open it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link(box, control));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), link(box, control)->text());
        QVERIFY(accessible->state().focusable);
        QVERIFY(accessible->actionInterface());
        // Pressing through the accessibility interface must do what the click did, so the same
        // address is now recorded twice.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(shell.targets(), (QStringList{address, address}));
    }

    // Tab goes from OK through the seven links, top to bottom, and back to OK; Space or Enter
    // opens the link that has the focus and leaves the box open.
    void keysReachAndOpenEveryLink_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // A real keypad key press carries this modifier, so the row sends it as well; a box that
        // accepted Enter only without modifiers would fail here.
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void keysReachAndOpenEveryLink()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ScriptedShell shell;
        ScriptedMessages messages;
        AboutBox box(shell, messages, [](const QString &) {});
        box.show();
        // Waits for an active window, not just an exposed one, because QApplication::focusWidget()
        // is null while no window of the program has the focus.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        auto *ok = box.findChild<QPushButton *>("Command1");
        QCOMPARE(QApplication::focusWidget(), ok);

        // The expected focus order, which differs from the order of the rows in the mouse test:
        // the two links outside the "Label6" group come first.
        const QStringList order{"Label4(0)", "URL(1)", "Label6(0)", "Label6(1)", "Label6(2)", "Label6(3)", "Label6(4)"};
        QStringList reached;
        QStringList expected;
        for (const QString &name : order) {
            // Each key goes to whatever has the focus at that moment, so the loop follows the real
            // focus chain. A wrong stop shows up in `reached` instead of being hidden by sending
            // keys to the expected control.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
            expected << box.addressOf(name);
        }
        QCOMPARE(reached, order);
        QCOMPARE(shell.targets(), expected);
        QVERIFY(box.isVisible());
        // The eighth Tab must close the circle and come back to OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key(key), modifiers);  // and OK closes the box
        QVERIFY(!box.isVisible());
        // Still seven: the key that closed the box through OK opened no link.
        QCOMPARE(shell.targets().size(), order.size());
    }

    void aLinkWithoutAnAssociatedProgramIsReported()
    {
        ScriptedShell shell;
        ScriptedMessages messages;
        AboutBox box(shell, messages, [](const QString &) {});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The answer is queued before the click, because the click is what makes the box ask the
        // shell.
        shell.enqueue(ShellService::kNoAssociation);
        QTest::mouseClick(link(box, "URL(1)"), Qt::LeftButton);
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().text, QStringLiteral("Errore: non trovata nessuna associazione valida"));

        // Clicking text that is no link asks nothing of the shell.
        QTest::mouseClick(link(box, "Label7(2)"), Qt::LeftButton);
        QTest::mouseClick(link(box, "Label5"), Qt::LeftButton);
        // The one target is from the click on "URL(1)"; the two clicks on plain text added none.
        QCOMPARE(shell.targets().size(), 1);
    }

    void helpLineFollowsThePointer()
    {
        ScriptedShell shell;
        ScriptedMessages messages;
        // Declared before the box, which holds a function that refers to it, so the list outlives
        // the box and can take a text written while the box is destroyed.
        QStringList written;
        AboutBox box(shell, messages, [&written](const QString &text) { written << text; });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(written, QStringList{QString()});  // cleared as the box opens
        QVERIFY(box.findChild<HelpFilter *>());
        QCOMPARE(box.findChild<HelpFilter *>()->unmatchedNames(), QStringList());

        QTest::mouseMove(link(box, "Label6(2)"));
        QCOMPARE(written.last(), QStringLiteral("Collegati ora!!!"));
        QTest::mouseMove(link(box, "URL(1)"));
        QCOMPARE(written.last(), QStringLiteral("Vai a sito web PELMU"));
        // A point two pixels from the left edge, halfway down, where the test expects no control
        // to lie. Moving there from a link must clear the line.
        QTest::mouseMove(&box, QPoint(2, box.height() / 2));  // the box's own surface
        QCOMPARE(written.last(), QString());
        // Puts a text on the line again; without it the line would already be empty and the check
        // after the deactivation would prove nothing.
        QTest::mouseMove(link(box, "Label6(4)"));
        QCOMPARE(written.last(), QStringLiteral("Collegati ora!!!"));

        QEvent deactivate(QEvent::WindowDeactivate);
        // sendEvent delivers the event before it returns, so the result can be checked at once
        // without a second window to take the activation.
        QApplication::sendEvent(&box, &deactivate);
        QCOMPARE(written.last(), QString());

        // Again fills the line first, so that closing the box has something to clear.
        QTest::mouseMove(link(box, "Label6(0)"));
        QCOMPARE(written.last(), QStringLiteral("Collegati ora!!!"));
        QTest::mouseClick(box.findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(written.last(), QString());  // closing clears the help line
    }

    void looksAsAnAboutBox()
    {
        ScriptedShell shell;
        ScriptedMessages messages;
        AboutBox box(shell, messages, [](const QString &) {});
        QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Info"));
        // Equal minimum and maximum sizes mean that the user cannot resize the box.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!link(box, "Image1")->pixmap().isNull());
        QCOMPARE(QAccessible::queryAccessibleInterface(link(box, "Image1"))->text(QAccessible::Name),
                 QStringLiteral("Logo di Pelmu's Zelto"));
        QCOMPARE(link(box, "Label1")->text(), QStringLiteral("Pelmu's Zelto v.1.0"));
        QVERIFY(link(box, "Label1")->font().bold());
        QCOMPARE(link(box, "Label4(0)")->text(), QStringLiteral("Per le nuove versioni collegatevi a:"));
        QCOMPARE(link(box, "Label5")->text(), QStringLiteral("Risorse Utili"));
        QCOMPARE(link(box, "URL(1)")->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // Covers "Label6(0)" to "Label6(4)", the five links of the right column.
        for (int i = 0; i < 5; ++i) {
            QLabel *l = link(box, QStringLiteral("Label6(%1)").arg(i));
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::red));
            QVERIFY(l->font().bold());
            // Qt reports this shape for a cursor made from a picture. The hot spot is the pixel of
            // that picture that does the pointing, so it has to match the drawing.
            QCOMPARE(l->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(l->cursor().hotSpot(), QPoint(12, 2));
            QVERIFY(!l->cursor().pixmap().isNull());
        }
        QCOMPARE(link(box, "URL(1)")->cursor().hotSpot(), QPoint(12, 2));
        // A link of the right column is described by its text on the left, without the dots.
        QCOMPARE(QAccessible::queryAccessibleInterface(link(box, "Label6(3)"))->text(QAccessible::Description),
                 QString::fromUtf8("Connettività"));
        auto *ok = box.findChild<QPushButton *>("Command1");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->font().bold());
    }
};

// Supplies a main() with a QApplication, which widgets need. The .moc include below is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
