/*
 * Runs the page check from its menu command and reads the outcome where the user sees it, in the
 * panel's list and status label. One test checks a saved page with three planted faults, follows a
 * finding into the editor and back, then edits the page to make the findings stale. The other
 * checks a new page that has nothing to report. The result arrives by signal, so the panel is read
 * only after that signal has been waited for.
 */
#include "documents/document_window.h"
#include "documents/page.h"
#include "documents/document_windows.h"
#include "check/page_check_panel.h"
#include "main_window_fixture.h"
#include "editor/edit_control.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace {

// One finding as the list displays it; the line stays text, counted from 1.
struct Row {
    QString line;
    QString kind;
    QString message;
};

// Copies the top-level rows in model order, taking columns 0, 1 and 2 as line, kind and message.
// The view must already have its model; an empty one gives an empty list.
QList<Row> rowsOf(QTreeView &list)
{
    QList<Row> rows;
    const QAbstractItemModel &model = *list.model();
    for (int r = 0; r < model.rowCount(); ++r)
        rows.append({model.index(r, 0).data().toString(), model.index(r, 1).data().toString(),
                     model.index(r, 2).data().toString()});
    return rows;
}

} // namespace

// "Verifica pagina" (F12, at the end of the Tools menu): the findings of the active page listed
// in the panel, Enter on one puts the caret there, and the page is never changed.
class TestPageCheckCommand : public QObject {
    Q_OBJECT
private slots:
    // Only builds the fixture. Each test starts the window itself, which leaves room to write
    // files before that.
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void listsFindingsAndLeadsToThem()
    {
        MainWindowFixture &f = *m_fixture;
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("img")));
        // The page links to logo.gif in lower case, so this file differs from the link only by the
        // case of one letter.
        QVERIFY(f.writeFile(QStringLiteral("img/Logo.gif"), "gif"));
        // An 8-bit page: "è" is one byte, and the findings' lines are the page's own.
        const QByteArray bytes = "<HTML><BODY>\r\nPerch\xE8 s\xEC\r\n<IMG SRC=\"img/missing.gif\" ALT=\"m\">\r\n"
                                 "<A HREF=\"img/logo.gif\">l</A>\r\n<TABLE><TR><TD>x\r\n</BODY></HTML>\r\n";
        QVERIFY(f.writeFile(QStringLiteral("page.html"), bytes));
        MainWindow &window = f.start();
        DocumentWindow *page = f.openThroughDialog(f.path(QStringLiteral("page.html")));
        // The byte E8 followed by a space is not valid UTF-8, so the page has to be read as 8-bit
        // text.
        QVERIFY(page && !page->page().format().utf8);

        QAction *command = window.commands().action(QStringLiteral("mnuVerifica(1)"));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Verifica pagina"));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F12));
        auto *panel = window.findChild<PageCheckPanel *>(QStringLiteral("frmVerifica"));
        QVERIFY(panel && panel->isHidden());
        // Connected before the command runs, so that no signal is lost. The wait counts only
        // signals that arrive while it is waiting, so the check must finish after the trigger has
        // returned.
        QSignalSpy checked(panel, &PageCheckPanel::checked);
        command->trigger();
        QVERIFY(checked.wait(20000));
        QVERIFY(panel->isVisible());

        auto *list = panel->findChild<QTreeView *>(QStringLiteral("lstVerifica"));
        const QList<Row> rows = rowsOf(*list);
        // Exactly three: the unclosed TABLE gives one row, with none added for the TR and TD left
        // open inside it.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).line, QStringLiteral("3"));
        QCOMPARE(rows.at(0).kind, QStringLiteral("File mancante"));
        QCOMPARE(rows.at(1).line, QStringLiteral("4"));
        QVERIFY(rows.at(1).message.contains(QStringLiteral("esiste come Logo.gif")));
        QCOMPARE(rows.at(2).line, QStringLiteral("5"));
        QVERIFY(rows.at(2).message.contains(QStringLiteral("</TABLE>")));

        // The keys reach the list: Down to the second row, Enter puts the caret on its line.
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EditControl &editor = page->editor();
        QCOMPARE(editor.lineFromOffset(editor.selStart()) + 1, 4);  // lines counted from 0 there
        // Going to a finding moves the caret only: the page stays unmodified and its file keeps
        // the same bytes.
        QCOMPARE(f.modified(page), qint16(0));
        QCOMPARE(f.readFile(QStringLiteral("page.html")), bytes);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        // A widget with a focus proxy hands the focus on to it, so the proxy is the one to expect
        // when there is one.
        QCOMPARE(QApplication::focusWidget(), editor.focusProxy() ? editor.focusProxy() : &editor);

        // Typed into afterwards: the findings are said to be out of date.
        editor.replaceSelection(QStringLiteral("x"));
        QVERIFY(panel->findChild<QLabel *>(QStringLiteral("lblStato"))->text().contains(QStringLiteral("cambiata")));
    }

    void aCleanPageSaysSo()
    {
        MainWindowFixture &f = *m_fixture;
        MainWindow &window = f.start();
        window.run("mnuFile(1)");
        // Typed into a new page and never saved, so the check has to work on the editor's text.
        f.active()->editor().replaceSelection(QStringLiteral("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><P>ciao</P></BODY></HTML>"));
        auto *panel = window.findChild<PageCheckPanel *>(QStringLiteral("frmVerifica"));
        QSignalSpy checked(panel, &PageCheckPanel::checked);
        f.trigger(QStringLiteral("mnuVerifica(1)"));
        QVERIFY(checked.wait(20000));
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblStato"))->text(), QStringLiteral("Nessun problema trovato"));
        // The label alone would not show rows left in the list, so the list must be empty too.
        QCOMPARE(panel->findChild<QTreeView *>(QStringLiteral("lstVerifica"))->model()->rowCount(), 0);
    }

private:
    // Made anew for each test and destroyed after it, so no window or file is shared between them.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestPageCheckCommand)
#include "tst_page_check_command.moc"
