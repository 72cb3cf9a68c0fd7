// The matching tag in the main window: its option in "Aiuti alla scrittura", on by default and
// remembered, and its two commands at the end of "&Selezione".
#include "main_window_fixture.h"
#include "app/status_panels.h"

#include <QKeyEvent>
#include <QMenu>
#include <QtTest>

namespace {

// The literal offsets below depend on this text: the opening TD tag covers 11 to 15, the letter a
// sits at 15 and the closing TD tag covers 16 to 21, ends excluded, out of 34 characters in all.
const QString kPage = QStringLiteral("<TABLE><TR><TD>a</TD></TR></TABLE>");

// Needs a started fixture: the new page comes from the menu command, and the page then active is
// taken to be it. An empty text leaves the page blank.
EditControl &pageWith(MainWindowFixture &fx, const QString &text)
{
    fx.trigger(QStringLiteral("mnuFile(1)"));
    EditControl &page = fx.active()->editor();
    page.replaceSelection(text);
    return page;
}

// Either kind of mark counts, so a negated check proves both lists empty.
bool marked(const EditControl &page) { return !page.pairedTagMarks().isEmpty() || !page.unpairedTagMarks().isEmpty(); }

} // namespace

class TestMatchingTagCommands : public QObject {
    Q_OBJECT
private slots:
    void theOptionIsOnUntilUntickedAndRemembered()
    {
        MainWindowFixture fx;
        fx.start();
        QAction *entry = fx.window->commands().action("mnuAiuti(3)");
        QCOMPARE(entry->text(), QStringLiteral("Evidenzia il tag corrispondente"));
        QVERIFY(entry->isCheckable() && entry->isChecked());
        EditControl &page = pageWith(fx, kPage);
        page.setSelection(kPage.indexOf(QLatin1String("</TD>")) + 2, 0);
        // The caret is at 18, inside the closing TD tag, and both tags of the pair are marked, end
        // offsets excluded. The comparison is retried because the marks need not be there as soon
        // as the caret moves.
        QTRY_COMPARE(page.pairedTagMarks(), (QList<EditControl::HeldStretch>{{11, 15}, {16, 21}}));

        entry->trigger();
        // Checked without waiting: unticking has to clear the marks before the trigger returns.
        QVERIFY(!marked(page));
        QCOMPARE(fx.settings.read("Preferenze", "EvidenziaCoppia"), QStringLiteral("0"));
        fx.restart();
        QVERIFY(!fx.window->commands().action("mnuAiuti(3)")->isChecked());
        EditControl &unmarked = pageWith(fx, kPage);
        unmarked.setSelection(3, 0);
        // Lets pending events run first, since a mark drawn late would otherwise go unnoticed.
        QTest::qWait(1);
        QVERIFY(!marked(unmarked));
        fx.window->commands().action("mnuAiuti(3)")->trigger();
        QTRY_VERIFY(marked(unmarked));
        QCOMPARE(fx.settings.read("Preferenze", "EvidenziaCoppia"), QStringLiteral("1"));
    }

    // The marks change no byte: the same keys give the same page and the same undo, on or off.
    void theSameKeysWriteTheSamePageOnOrOff()
    {
        MainWindowFixture fx;
        fx.start();
        QList<QByteArray> written[2]; // on, off: the page after the keys, then after Ctrl+Z
        for (const bool on : {true, false}) {
            // The entry is a toggle, so it is triggered only when its state differs from the one
            // this pass needs.
            if (fx.window->commands().action("mnuAiuti(3)")->isChecked() != on)
                fx.trigger(QStringLiteral("mnuAiuti(3)"));
            EditControl &page = pageWith(fx, QString());
            QTest::keyClicks(page.focusProxy(), QStringLiteral("<ul><li>uno</li>"));
            // Two steps left put the caret inside the closing li tag, between its l and its i, so
            // the next keys break a tag that was paired.
            QTest::keyClick(page.focusProxy(), Qt::Key_Left, Qt::NoModifier);
            QTest::keyClick(page.focusProxy(), Qt::Key_Left, Qt::NoModifier);
            QTest::keyClicks(page.focusProxy(), QStringLiteral("x</ul>"));
            QTest::qWait(1);
            // Each pass appends two entries to its own list, the page after typing and the page
            // after the undo, so one comparison of the lists covers both.
            written[on ? 0 : 1].append(page.pageBytes());
            QTest::keyClick(page.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
            QTest::qWait(1);
            written[on ? 0 : 1].append(page.pageBytes());
        }
        QCOMPARE(written[0], written[1]);
        QCOMPARE(written[0].first(), QByteArray("<ul><li>uno</lx</ul>i>"));
    }

    void theSelectionMenuEndsWithTheCommands()
    {
        MainWindowFixture fx;
        fx.start();
        const QList<QAction *> actions = fx.window->findChild<QMenu *>("mnuFun(2)")->actions();
        QVERIFY(actions.size() >= 3);
        // Positions are counted from the end, so entries added earlier in the menu do not disturb
        // the check.
        QVERIFY(actions.at(actions.size() - 3)->isSeparator());
        QCOMPARE(actions.at(actions.size() - 2)->text(), QStringLiteral("Vai al tag corrispondente"));
        QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        QCOMPARE(actions.last()->text(), QStringLiteral("Seleziona l'elemento"));
        QCOMPARE(actions.last()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));

        EditControl &page = pageWith(fx, kPage);
        // The page leaves both keys to the menu.
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
            const QKeyEvent key(QEvent::KeyPress, Qt::Key_M, modifiers);
            QVERIFY(page.isProgramKey(&key));
        }
        page.setSelection(kPage.indexOf(QLatin1String("</TD>")) + 3, 0);
        fx.trigger(QStringLiteral("mnuModifica(7)"));
        // From 19, inside the closing tag, the caret goes to 12, just after the opening bracket of
        // its partner.
        QCOMPARE(page.selStart(), kPage.indexOf(QLatin1String("<TD>")) + 1);
        fx.trigger(QStringLiteral("mnuModifica(8)"));
        QCOMPARE(page.selectedText(), QStringLiteral("<TD>a</TD>"));
        // Run again on its own result, the command grows the selection to the parent element.
        fx.trigger(QStringLiteral("mnuModifica(8)"));
        QCOMPARE(page.selectedText(), QStringLiteral("<TR><TD>a</TD></TR>"));

        // Nowhere to go: the status bar says so.
        page.setSelection(kPage.indexOf(QLatin1String("a</TD>")), 0);
        // The caret is at 15, between the opening TD tag and the letter, and so in no tag.
        fx.trigger(QStringLiteral("mnuModifica(7)"));
        QCOMPARE(fx.window->statusPanels().notice(), QStringLiteral("Nessun tag corrispondente"));
        page.setSelection(0, kPage.size());
        // With all 34 characters selected, no element is left that could enclose the selection.
        fx.trigger(QStringLiteral("mnuModifica(8)"));
        QCOMPARE(fx.window->statusPanels().notice(), QStringLiteral("Nessun elemento intorno alla selezione"));
    }
};

QTEST_MAIN(TestMatchingTagCommands)
#include "tst_matching_tag_commands.moc"
