/*
 * Drives the table wizard as a user would, to check that a table already on the page can be
 * opened, changed and put back without touching the text around it. PageRun covers the whole path:
 * caret in the page, F4, an action in the modal wizard, then the page's text, notice and undo.
 * FilledWizard skips the page and fills a TableWizard directly, so that its questions can be
 * answered from a queue.
 */
#include "app/status_panels.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "wizard_bench.h"
#include "tags/element_finder.h"
#include "wizards/structure/table_wizard.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// Three rows of two columns. The text stops at the TABLE close without a CR LF, because the
// element ends there; the break that follows belongs to the text after it.
const QString threeByTwo = QStringLiteral("<TABLE BORDER=1>\r\n"
                                          "<TR>\r\n<TD>Uno</TD>\r\n<TD>Due</TD>\r\n</TR>\r\n"
                                          "<TR>\r\n<TD>Tre</TD>\r\n<TD>Quattro</TD>\r\n</TR>\r\n"
                                          "<TR>\r\n<TD>Cinque</TD>\r\n<TD>Sei</TD>\r\n</TR>\r\n"
                                          "</TABLE>");
const QString before = QStringLiteral("<P>prima</P>\r\n");
const QString after = QStringLiteral("\r\n<P>dopo</P>\r\n");

// Clicks the second tab with the mouse. The click is only a request: aSmallerSizeAsksFirst relies
// on the wizard staying on tab 0 when the user says No.
void showGrid(QDialog &d)
{
    QTabBar *tabs = control<QTabWidget>(d, "tblTable")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
}

void clickCell(QDialog &d, int column, int row)
{
    // Callers count from 1 and name the column first; the model counts from 0 and wants the row
    // first, so column 2, row 4 becomes index(3, 1).
    auto *grid = control<QTableView>(d, "grdTabella");
    const QModelIndex index = grid->model()->index(row - 1, column - 1);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

QString gridText(QDialog &d, int column, int row)
{
    return control<QTableView>(d, "grdTabella")->model()->index(row - 1, column - 1).data().toString();
}

// F4 on a page holding `text` with the caret at `caret`, `action` run on the wizard.
struct PageRun {
    MainWindowFixture f;
    EditControl *editor = nullptr;
    QWidget *typing = nullptr; // the page's widget that takes the keys

    PageRun(const QString &text, int caret)
    {
        editor = &f.newPageWith(text, caret, 0);
        // QApplication::focusWidget gives a widget only in the active window, so f4 depends on
        // this wait.
        if (!QTest::qWaitForWindowActive(f.window.get()))
            qFatal("the main window did not show");
    }
    void f4(const std::function<void(QDialog &)> &action)
    {
        // Has to come before the F4 press: the wizard is modal, so the action must already be
        // waiting when it opens.
        whenModal(action, QStringLiteral("frmtabella"));
        // Kept for later keys too, such as the Ctrl+Z of the undo test.
        typing = QApplication::focusWidget();
        QVERIFY(typing && editor->isAncestorOf(typing));
        QTest::keyClick(typing, Qt::Key_F4);
    }
    QString notice() { return f.window->findChild<StatusPanels *>()->notice(); }
};

// A wizard on its own, filled from the table of `html`.
struct FilledWizard {
    // Declared ahead of dialog because members are built in this order and dialog takes
    // bench.workspace; on destruction the dialog goes first.
    WizardBench bench;
    TableWizard dialog{bench.workspace};
    QString refusal;

    explicit FilledWizard(const QString &html)
    {
        // 4 is the length of the TD tag, so the position is just inside the first cell. The search
        // is case-sensitive and fits tables written with a plain upper-case TD.
        const int inside = static_cast<int>(html.indexOf(QLatin1String("<TD>")) + 4);
        const auto table = findElementAround(html, inside, inside, {QStringLiteral("table")});
        if (!table)
            qFatal("no table");
        // fillFrom gets the table's text alone, so the element's positions, which count from the
        // start of html, are moved back by table->start to count from 0.
        refusal = dialog.fillFrom({html.mid(table->start, table->end - table->start), shiftedElement(*table, -table->start)});
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the table wizard did not show");
    }
};

} // namespace

class TestTableReEdit : public QObject {
    Q_OBJECT
private slots:
    void aRowMoreReplacesOnlyTheTableAndUndoes();
    void untouchedOkAndAnnullaLeaveThePage_data();
    void untouchedOkAndAnnullaLeaveThePage();
    void aPageOfLineFeedsKeepsThem();
    void aSmallerSizeAsksFirst();
    void spannedCellsShowAsOneAndStay();
    void aTableItCannotShowOpensANewOne();
    void theCaretBesideTheTableInsertsANewOne();
};

void TestTableReEdit::aRowMoreReplacesOnlyTheTableAndUndoes()
{
    const QString page = before + threeByTwo + after;
    PageRun run(page, static_cast<int>(page.indexOf(QLatin1String("Quattro")) + 2));
    // The lambda fills these and the checks wait until f4 is back. A QCOMPARE that failed inside
    // would return from the lambda only, before the click that closes the wizard.
    QString rows, columns;
    QStringList texts;
    run.f4([&](QDialog &d) {
        rows = control<QLineEdit>(d, "txtRighe")->text();
        columns = control<QLineEdit>(d, "txtColonne")->text();
        control<QLineEdit>(d, "txtRighe")->setText(QStringLiteral("4"));
        showGrid(d);
        for (int row = 1; row <= 3; ++row)
            texts << gridText(d, 1, row) + QLatin1Char('/') + gridText(d, 2, row);
        // The editor shows cell (1, 1) as soon as the grid opens, before a cell was clicked.
        texts << control<QPlainTextEdit>(d, "txtTesto")->toPlainText();
        clickCell(d, 2, 4);
        QTest::keyClicks(control<QPlainTextEdit>(d, "txtTesto"), QStringLiteral("Otto"));
        control<QPushButton>(d, "Command4(0)")->click();
    });
    QCOMPARE(rows, QStringLiteral("3"));
    QCOMPARE(columns, QStringLiteral("2"));
    QCOMPARE(texts, QStringList({"Uno/Due", "Tre/Quattro", "Cinque/Sei", "Uno"}));
    // Just one row is added ahead of the TABLE close: its first cell was never filled and stays an
    // empty TD, the second holds Otto.
    const QString grown = QString(threeByTwo).replace(QStringLiteral("</TABLE>"),
                                                      QStringLiteral("<TR>\r\n<TD></TD>\r\n<TD>Otto</TD>\r\n</TR>\r\n</TABLE>"));
    QCOMPARE(run.editor->text(), before + grown + after);
    // One Ctrl+Z brings back the entire page, so the wizard's change has to be a single undo step.
    QTest::keyClick(run.typing, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(run.editor->text(), page);
}

void TestTableReEdit::untouchedOkAndAnnullaLeaveThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::newRow("OK, written by the wizard") << "Command4(0)" << threeByTwo;
    QTest::newRow("Annulla") << "Command4(1)" << threeByTwo;
    // The mixed quotes, the lower case, the THEAD and the less-than sign inside onclick would not
    // survive if the table were built anew.
    QTest::newRow("OK, written by hand")
        << "Command4(0)"
        << "<table Class=x border='1' style=\"a:b\">\n <thead><tr><th>Uno</th><th>Due</th></tr></thead>\n"
           " <tr><td ALIGN=right><b>Tre</b></td><td onclick='f(\"<\")'>Quattro</td></tr>\n</table>";
}

void TestTableReEdit::untouchedOkAndAnnullaLeaveThePage()
{
    QFETCH(QString, button);
    QFETCH(QString, table);
    const QString page = before + table + after;
    PageRun run(page, static_cast<int>(page.indexOf(QLatin1String("Quattro"))));
    QSignalSpy changes(run.editor, &EditControl::textChanged);
    run.f4([button](QDialog &d) {
        showGrid(d);
        // Selecting a cell loads it into the editor, and that alone must not count as a change.
        clickCell(d, 2, 2);
        control<QPushButton>(d, qPrintable(button))->click();
    });
    QCOMPARE(run.editor->text(), page);
    // Replacing the table with an equal text would pass the comparison above yet still emit
    // textChanged.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(run.notice(), QString());
}

// The cells and the title a wizard adds break their lines as the page does.
void TestTableReEdit::aPageOfLineFeedsKeepsThem()
{
    const QString table = QString(threeByTwo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString page = QStringLiteral("<P>prima</P>\n") + table + QStringLiteral("\n<P>dopo</P>\n");
    PageRun run(page, static_cast<int>(page.indexOf(QLatin1String("Uno")) + 1));
    Page &shown = run.f.active()->page();
    // LF is set as the page's line break before the wizard opens; the tables built elsewhere in
    // these tests use CR LF.
    PageFormat lineFeeds = shown.format();
    lineFeeds.lineBreak = LineBreak::Lf;
    shown.setFormat(lineFeeds);
    run.f4([](QDialog &d) {
        control<QLineEdit>(d, "txtColonne")->setText(QStringLiteral("3"));
        control<QLineEdit>(d, "Titolo")->setText(QStringLiteral("Orari"));
        control<QPushButton>(d, "Command4(0)")->click();
    });
    // Each of the three rows ends in a TD close, LF and TR close, so the first replacement adds
    // one empty cell per row. The caption gets its own line right after the TABLE tag.
    QCOMPARE(run.editor->text(), QString(page)
                                     .replace(QStringLiteral("</TD>\n</TR>"), QStringLiteral("</TD>\n<TD></TD>\n</TR>"))
                                     .replace(QStringLiteral("<TABLE BORDER=1>\n"),
                                              QStringLiteral("<TABLE BORDER=1>\n<CAPTION>Orari</CAPTION>\n")));
}

void TestTableReEdit::aSmallerSizeAsksFirst()
{
    FilledWizard w(threeByTwo);
    QCOMPARE(w.refusal, QString());
    auto *tabs = control<QTabWidget>(w.dialog, "tblTable");
    control<QLineEdit>(w.dialog, "txtRighe")->setText(QStringLiteral("2"));
    // The answer must be queued before the tab click, because the question comes up during that
    // click.
    w.bench.messages.enqueue(MessageAnswer::No);
    showGrid(w.dialog);
    QCOMPARE(w.bench.messages.calls().size(), 1);
    QCOMPARE(w.bench.messages.calls().at(0).text,
             QStringLiteral("Le celle oltre la nuova dimensione andranno perse. Continuo?"));
    QCOMPARE(w.bench.messages.calls().at(0).buttons, MessageButtons::YesNo);
    // After No the wizard stays on the first tab, but the 2 stays in the rows field: the final
    // result has two rows, not three.
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(tabs->isTabEnabled(0));
    // A size no smaller asks nothing; a smaller one goes once the user agrees.
    control<QLineEdit>(w.dialog, "txtColonne")->setText(QStringLiteral("1"));
    w.bench.messages.enqueue(MessageAnswer::Yes);
    control<QPushButton>(w.dialog, "Command4(0)")->click();
    QCOMPARE(w.bench.messages.calls().size(), 2);
    // Rows 1 and 2 of column 1 are left. The text ends without CR LF because it takes the place of
    // the old element only.
    QCOMPARE(w.dialog.result().text, QStringLiteral("<TABLE BORDER=1>\r\n<TR>\r\n<TD>Uno</TD>\r\n</TR>\r\n"
                                                    "<TR>\r\n<TD>Tre</TD>\r\n</TR>\r\n</TABLE>"));
}

// The grid shows a spanned cell as one, which the cell editor shows but does not edit; the size
// stays; the cells that fill one slot each are edited as in any table.
void TestTableReEdit::spannedCellsShowAsOneAndStay()
{
    const QString table = QStringLiteral("<TABLE BORDER=1>\r\n<TR>\r\n<TH COLSPAN=2 BGCOLOR=red>Orari</TH>\r\n</TR>\r\n"
                                         "<TR>\r\n<TD>Lun</TD>\r\n<TD>9-12</TD>\r\n</TR>\r\n</TABLE>");
    const QString page = before + table + after;
    PageRun run(page, static_cast<int>(page.indexOf(QLatin1String("Lun"))));
    bool sizeFixed = false;
    int span = 0;
    QStringList editable;
    QString spannedText;
    run.f4([&](QDialog &d) {
        sizeFixed = control<QLineEdit>(d, "txtRighe")->isReadOnly() && control<QLineEdit>(d, "txtColonne")->isReadOnly();
        showGrid(d);
        span = control<QTableView>(d, "grdTabella")->columnSpan(0, 0);
        auto *editor = d.findChild<QGroupBox *>(QStringLiteral("Frame3"));
        spannedText = control<QPlainTextEdit>(d, "txtTesto")->toPlainText();
        // Taken three times: on opening at the spanned heading, on cell (2, 2) and back on the
        // heading, which gives 0, 1, 0.
        editable << QString::number(editor->isEnabled());
        clickCell(d, 2, 2);
        editable << QString::number(editor->isEnabled());
        control<QPlainTextEdit>(d, "txtTesto")->setPlainText(QStringLiteral("9-13"));
        // Leaving cell (2, 2) must keep the text just set, as the page is expected to hold 9-13.
        clickCell(d, 1, 1);
        editable << QString::number(editor->isEnabled());
        control<QPushButton>(d, "Command4(0)")->click();
    });
    QVERIFY(sizeFixed);
    QCOMPARE(span, 2);
    QCOMPARE(spannedText, QStringLiteral("Orari"));
    QCOMPARE(editable, QStringList({"0", "1", "0"}));
    QCOMPARE(run.editor->text(), QString(page).replace(QStringLiteral(">9-12<"), QStringLiteral(">9-13<")));
    QCOMPARE(run.notice(), QString());
}

void TestTableReEdit::aTableItCannotShowOpensANewOne()
{
    const QString table = QStringLiteral("<table><caption>T<tr><td>a</td></tr></table>");
    const QString page = before + table + after;
    // Points just before the letter a, inside the only cell. The caption is never closed, so the
    // table is refused and a new one goes in at this very position, within the old one.
    const int caret = static_cast<int>(page.indexOf(QLatin1String(">a<")) + 1);
    PageRun run(page, caret);
    QString rows;
    QString notice; // while the wizard is open: the new table moves the caret, which takes it away
    run.f4([&](QDialog &d) {
        rows = control<QLineEdit>(d, "txtRighe")->text();
        notice = run.notice();
        control<QPushButton>(d, "Command4(0)")->click();
    });
    QCOMPARE(notice,
             QStringLiteral("Elemento non modificabile con la procedura guidata: manca </CAPTION>"));
    QCOMPARE(rows, QStringLiteral("1"));
    QCOMPARE(run.editor->text(), QString(page).insert(caret, QStringLiteral("<TABLE BORDER=1>\r\n<TR>\r\n<TD></TD>\r\n"
                                                                           "</TR>\r\n</TABLE>\r\n")));
}

void TestTableReEdit::theCaretBesideTheTableInsertsANewOne()
{
    const QString page = before + threeByTwo + after;
    // before.size() is the offset of the TABLE tag's first character. A caret there touches the
    // table but is not inside it, so the wizard opens with its one default row and gives no
    // notice.
    PageRun run(page, static_cast<int>(before.size()));
    QString rows;
    run.f4([&rows](QDialog &d) {
        rows = control<QLineEdit>(d, "txtRighe")->text();
        control<QPushButton>(d, "Command4(1)")->click();
    });
    QCOMPARE(rows, QStringLiteral("1"));
    QCOMPARE(run.editor->text(), page);
    QCOMPARE(run.notice(), QString());
}

QTEST_MAIN(TestTableReEdit)
#include "tst_table_re_edit.moc"
