/*
 * Checks replacing a text across the files of a folder, first through the dialog alone and then
 * through the menu command of a running window. The two dialog tests build a site of thousands of
 * small pages, so that the search is still going on when they look at it or stop it. The command
 * test mixes an open, edited page with closed files, and compares the listed rows, the files on
 * disk, the editor's text and the final notice. The dialog tells that its list is settled through
 * its planned signal, and what depends on the full list waits for that.
 */
#include "documents/site_replace_dialog.h"
#include "main_window_fixture.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// "Sostituisci nei file..." (at the end of the Find menu): every change of the site listed with
// a tick, nothing written before "Sostituisci"; open pages change in their windows, closed files
// on disk, a file changed meanwhile is left alone and named.
class TestSiteReplaceCommand : public QObject {
    Q_OBJECT
private slots:
    void replacesAcrossOpenAndClosedPages();
    void listsChangesAsTheyAreFound();
    void stoppingWritesNothing();

private:
    // A site of many pages, each with one "mondo", beside a binary file.
    static void makeSite(const QTemporaryDir &site, int pages);
};

// A failed check in here returns from this function only, so the calling test goes on and is still
// marked as failed.
void TestSiteReplaceCommand::makeSite(const QTemporaryDir &site, int pages)
{
    for (int i = 0; i < pages; ++i) {
        // The pages are spread over twenty folders: page 21 becomes parte1/pagina21.html.
        const QString folder = site.filePath(QStringLiteral("parte%1").arg(i % 20));
        QVERIFY(QDir().mkpath(folder));
        QFile page(folder + QStringLiteral("/pagina%1.html").arg(i));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<P>il mondo\n") > 0);
    }
    QFile binary(site.filePath(QStringLiteral("dati.html")));
    // The length is given so that the final zero byte is written too. With its .html name the file
    // passes the "*.html" pattern, so it can only be left out for its content.
    QVERIFY(binary.open(QIODevice::WriteOnly) && binary.write(QByteArray("mondo\0", 6)) == 6);
}

namespace {

// Builds the function the dialog calls to turn its fields into a request. The folder is captured
// by value, since the function is used after this call has returned.
SiteReplaceDialog::RequestMaker requestOf(const QString &folder)
{
    return [folder](const QString &text, const QString &replacement, bool matchCase, const QString &patterns) {
        SiteReplaceRequest request;
        request.search.folder = folder;
        request.search.text = text;
        request.search.sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        request.search.patterns = splitFilePatterns(patterns);
        request.search.sizeLimit = 1 << 20;
        request.replacement = replacement;
        return request;
    };
}

} // namespace

// The rows come in while the search goes on, "Interrompi" is enabled exactly then, and
// "Sostituisci" once every change is listed; the state line counts the files left out.
void TestSiteReplaceCommand::listsChangesAsTheyAreFound()
{
    QTemporaryDir site;
    makeSite(site, 3000);
    SiteReplaceDialog dialog(site.path(), QStringLiteral("mondo"), QStringLiteral("*.html"), false,
                             requestOf(site.path()));
    dialog.findChild<QLineEdit *>(QStringLiteral("txtSostituisciCon"))->setText(QStringLiteral("sito"));
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lstModifiche"));
    auto *interrupt = dialog.findChild<QPushButton *>(QStringLiteral("cmdInterrompi"));
    auto *replace = dialog.findChild<QPushButton *>(QStringLiteral("cmdSostituisci"));
    QVERIFY(interrupt && !interrupt->isEnabled());
    // The spy is in place before the click, so the signal cannot come unnoticed.
    QSignalSpy planned(&dialog, &SiteReplaceDialog::planned);
    dialog.findChild<QPushButton *>(QStringLiteral("cmdCerca"))->click();
    // No events have run since the click, so the buttons must change within the click itself.
    QVERIFY(interrupt->isEnabled() && !replace->isEnabled());
    QElapsedTimer waited;
    waited.start();
    // Events are processed a pass at a time, so the loop can stop at the first rows; waiting for
    // the signal here would show only the finished list. Ten seconds is the limit.
    while (list->topLevelItemCount() == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents();  // one pass: the rows of one turn at most
    QVERIFY(list->topLevelItemCount() > 0);
    QVERIFY(planned.isEmpty());  // the first rows are shown while the walk goes on
    QVERIFY(!replace->isEnabled());
    // Column 3 has the line as it would read after the change: "<P>il mondo" becomes "<P>il sito".
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("<P>il sito"));
    QVERIFY(planned.wait(20000));
    QCOMPARE(list->topLevelItemCount(), 3000);
    QVERIFY(!interrupt->isEnabled() && replace->isEnabled());
    // Each page has one match, so changes and files are both 3000. The binary file is counted
    // apart and not among the files searched.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblStatoRicerca"))->text(),
             QStringLiteral("3000 sostituzioni in 3000 file (3000 file cercati); esclusi: 1 binario"));
}

// "Interrompi" ends the search with the changes found so far listed; closing then writes nothing.
void TestSiteReplaceCommand::stoppingWritesNothing()
{
    QTemporaryDir site;
    makeSite(site, 2000);
    {
        SiteReplaceDialog dialog(site.path(), QStringLiteral("mondo"), QStringLiteral("*.html"), false,
                                 requestOf(site.path()));
        QSignalSpy planned(&dialog, &SiteReplaceDialog::planned);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdCerca"))->click();
        // The stop follows the start with no events run in between, so the search has no chance to
        // finish first. The planned signal must come for a stopped search as well.
        dialog.findChild<QPushButton *>(QStringLiteral("cmdInterrompi"))->click();
        QVERIFY(planned.wait(20000));
        QVERIFY(!dialog.isSearching());
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lblStatoRicerca"))->text().startsWith(
            QStringLiteral("Ricerca interrotta: ")));
        // Fewer rows than pages shows that the search really ended early; how many were found is
        // left open.
        QVERIFY(dialog.findChild<QTreeWidget *>(QStringLiteral("lstModifiche"))->topLevelItemCount() < 2000);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdAnnulla"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    for (int i = 0; i < 2000; ++i) {
        // The dialog is gone by now, and each page is read back under the same folder rule
        // makeSite used.
        QFile page(site.filePath(QStringLiteral("parte%1/pagina%2.html").arg(i % 20).arg(i)));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), QByteArray("<P>il mondo\n"));
    }
}

void TestSiteReplaceCommand::replacesAcrossOpenAndClosedPages()
{
    MainWindowFixture f;
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("sub")));
    // The text on disk differs from what the editor will have, so the result tells which of the
    // two was searched and changed.
    QVERIFY(f.writeFile(QStringLiteral("index.html"), "<P>mondo su disco\n"));
    QVERIFY(f.writeFile(QStringLiteral("sub/a.html"), "riga\r\nun Mondo, un mondo\r\n"));
    QVERIFY(f.writeFile(QStringLiteral("sub/b.html"), "mondo\n"));
    QVERIFY(f.writeFile(QStringLiteral("sub/c.html"), "il mondo\n"));
    MainWindow &window = f.start();
    DocumentWindow *index = f.openThroughDialog(f.path(QStringLiteral("index.html")));
    QVERIFY(index);
    EditControl &page = index->editor();
    page.setSelection(0, page.textLength());
    // The edit is not saved. It gives the open page two matches on two lines, one of them in
    // capitals.
    page.replaceSelection(QStringLiteral("<P>il mondo\r\nMONDO"));
    const QString edited = page.text();

    QAction *command = window.commands().action(QStringLiteral("mnuTrova(8)"));
    QCOMPARE(command->text(), QStringLiteral("Sostituisci nei file..."));
    QStringList rows;
    QByteArray beforeReplace;
    // The command shows a modal dialog and returns only when that closes, so the work on it is
    // queued first and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<SiteReplaceDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("txtTrovaNeiFile"))->setText(QStringLiteral("mondo"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtSostituisciCon"))->setText(QStringLiteral("sito"));
        // With the case box off, "Mondo" and "MONDO" are found as well as "mondo".
        dialog->findChild<QCheckBox *>(QStringLiteral("chkMaiuscole"))->setChecked(false);
        QSignalSpy planned(dialog, &SiteReplaceDialog::planned);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdCerca"))->click();
        if (!planned.wait(10000))
            return;
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lstModifiche"));
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = list->topLevelItem(r);
            // A row becomes one string, file:line:before>after, so the whole list can be compared
            // at once.
            rows << row->text(0) + u':' + row->text(1) + u':' + row->text(2) + u'>' + row->text(3);
        }
        // Read after the search and before the replace button is pressed, to show that listing the
        // changes leaves the disk alone.
        beforeReplace = f.readFile(QStringLiteral("sub/a.html"));
        // Rows 0 and 1 belong to index.html, so row 2 is the first match in a.html.
        list->topLevelItem(2)->setCheckState(0, Qt::Unchecked);  // a.html's first change stays
        QVERIFY(f.writeFile(QStringLiteral("sub/c.html"), "il mondo!\n"));  // changed meanwhile
        dialog->findChild<QPushButton *>(QStringLiteral("cmdSostituisci"))->click();
    });
    QSignalSpy notices(&window.workspace(), &Workspace::noticeRequested);
    command->trigger();

    const QString a = QDir::toNativeSeparators(QStringLiteral("sub/a.html"));
    const QString b = QDir::toNativeSeparators(QStringLiteral("sub/b.html"));
    const QString c = QDir::toNativeSeparators(QStringLiteral("sub/c.html"));
    // A line with two matches gives two rows, each showing the line with just its own change: "un
    // sito, un mondo" and "un Mondo, un sito".
    QCOMPARE(rows, (QStringList{"index.html:1:<P>il mondo><P>il sito", "index.html:2:MONDO>sito",
                                a + ":2:un Mondo, un mondo>un sito, un mondo", a + ":2:un Mondo, un mondo>un Mondo, un sito",
                                b + ":1:mondo>sito", c + ":1:il mondo>il sito"}));
    QCOMPARE(beforeReplace, QByteArray("riga\r\nun Mondo, un mondo\r\n"));
    // Only the ticked change is written, and the line ends stay \r\n.
    QCOMPARE(f.readFile(QStringLiteral("sub/a.html")), QByteArray("riga\r\nun Mondo, un sito\r\n"));
    QCOMPARE(f.readFile(QStringLiteral("sub/b.html")), QByteArray("sito\n"));
    QCOMPARE(f.readFile(QStringLiteral("sub/c.html")), QByteArray("il mondo!\n"));
    // The open page's file keeps its old text, as its changes go to the editor and wait there to
    // be saved.
    QCOMPARE(f.readFile(QStringLiteral("index.html")), QByteArray("<P>mondo su disco\n"));
    QCOMPARE(page.text(), QStringLiteral("<P>il sito\r\nsito"));
    QVERIFY(f.modified(index) != 0);
    QCOMPARE(notices.size(), 1);
    // Two changes in index.html, one in a.html and one in b.html make 4 in 3 files; c.html is
    // named and not counted.
    QCOMPARE(notices[0][0].toString(),
             QStringLiteral("4 sostituzioni in 3 file; cambiati dopo la ricerca, non toccati: c.html"));

    // The open page's changes go in one undo step.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    page.setFocus();
    // The key goes to the widget that really has the focus, which must be inside the editor for
    // the undo to reach it.
    QWidget *typing = QApplication::focusWidget();
    QVERIFY(typing && page.isAncestorOf(typing));
    QTest::keyClick(typing, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z takes back both changes and stops at the unsaved edit, not at the text on disk.
    QCOMPARE(page.text(), edited);
}

QTEST_MAIN(TestSiteReplaceCommand)
#include "tst_site_replace_command.moc"
