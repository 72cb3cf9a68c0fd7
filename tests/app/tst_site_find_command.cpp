#include "app/site_panel.h"
#include "documents/site_replace_dialog.h"
#include "documents/site_results_panel.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {

struct Answer {
    QString text;
    QString patterns;  // empty: as the dialog offers them
    bool matchCase = false;
};

// Runs "Trova nei file..." answering its dialog; the patterns the dialog offered.
QString findInFiles(MainWindowFixture &f, const Answer &answer)
{
    QString offered;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QStringLiteral("frmTrovaNeiFile"))
            return;
        auto *patterns = dialog->findChild<QLineEdit *>(QStringLiteral("txtTipiDiFile"));
        offered = patterns->text();
        if (!answer.patterns.isEmpty())
            patterns->setText(answer.patterns);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtTrovaNeiFile"))->setText(answer.text);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkMaiuscole"))->setChecked(answer.matchCase);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdTrova"))->click();
    });
    f.trigger(QStringLiteral("mnuTrova(7)"));
    return offered;
}

// "file:line:text" of each row.
QStringList rowsOf(const QTreeView &list)
{
    QStringList rows;
    const QAbstractItemModel &model = *list.model();
    for (int r = 0; r < model.rowCount(); ++r)
        rows << model.index(r, 0).data().toString() + u':' + model.index(r, 1).data().toString() + u':'
                    + model.index(r, 2).data().toString();
    return rows;
}

} // namespace

// "Trova nei file..." (Ctrl+Shift+F, at the end of the Find menu): the matches of the site folder
// listed in the "Risultati" panel, the open pages read in their windows, Enter on one shows it.
class TestSiteFindCommand : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_fixture = std::make_unique<MainWindowFixture>();
        MainWindowFixture &f = *m_fixture;
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(f.writeFile(QStringLiteral("index.html"), "<P>mondo su disco\n"));
        QVERIFY(f.writeFile(QStringLiteral("sub/altra.html"), "riga\r\nun Mondo\r\n"));
        QVERIFY(f.writeFile(QStringLiteral("sub/note.txt"), "Mondo\nmondo"));
    }
    void cleanup() { m_fixture.reset(); }

    void listsMatchesAndShowsThem();
    void keepsFilesAndCase();
    void searchesTheChosenSite();
    void searchesTheSiteThePageLedInto();
    void sharesTheLastText();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestSiteFindCommand::listsMatchesAndShowsThem()
{
    MainWindowFixture &f = *m_fixture;
    MainWindow &window = f.start();
    DocumentWindow *index = f.openThroughDialog(f.path(QStringLiteral("index.html")));
    QVERIFY(index);
    // The window's text, not the file's, is searched.
    index->editor().setSelection(0, index->editor().textLength());
    index->editor().replaceSelection(QStringLiteral("nuovo\nil mondo cambiato"));

    QAction *command = window.commands().action(QStringLiteral("mnuTrova(7)"));
    QCOMPARE(command->text(), QStringLiteral("Trova nei file..."));
    QCOMPARE(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    findInFiles(f, {QStringLiteral("mondo"), QString(), false});
    auto *panel = window.findChild<SiteResultsPanel *>(QStringLiteral("frmRisultati"));
    QVERIFY(panel);
    QSignalSpy finished(panel, &SiteResultsPanel::finished);
    if (panel->isSearching())
        QVERIFY(finished.wait(10000));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->windowTitle(), QStringLiteral("Risultati"));
    auto *list = panel->findChild<QTreeView *>(QStringLiteral("lstRisultati"));
    const QString altra = QDir::toNativeSeparators(QStringLiteral("sub/altra.html"));
    QCOMPARE(rowsOf(*list), (QStringList{"index.html:2:il mondo cambiato", altra + ":2:un Mondo"}));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblStatoRicerca"))->text(),
             QStringLiteral("\"mondo\": 2 risultati in 2 file (2 file cercati)"));

    // Enter on the closed page's row opens it with the match selected.
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    DocumentWindow *opened = f.active();
    QVERIFY(opened && opened != index);
    QCOMPARE(QFileInfo(opened->page().path()).fileName(), QStringLiteral("altra.html"));
    QCOMPARE(opened->editor().selectedText(), QStringLiteral("Mondo"));
    QCOMPARE(opened->editor().lineFromOffset(opened->editor().selStart()) + 1, 2);

    // The open page's row brings its window forward, without a second one.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(f.active(), index);
    QCOMPARE(f.documentCount(), 2);
    QCOMPARE(index->editor().selStart(), 9);
    QCOMPARE(index->editor().selectedText(), QStringLiteral("mondo"));
}

void TestSiteFindCommand::keepsFilesAndCase()
{
    MainWindowFixture &f = *m_fixture;
    MainWindow &window = f.start();
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("sub/altra.html"))));
    QCOMPARE(findInFiles(f, {QStringLiteral("mondo"), QStringLiteral("*.txt"), true}),
             QStringLiteral("*.htm *.html *.shtml *.css *.js"));
    auto *panel = window.findChild<SiteResultsPanel *>(QStringLiteral("frmRisultati"));
    QSignalSpy finished(panel, &SiteResultsPanel::finished);
    if (panel->isSearching())
        QVERIFY(finished.wait(10000));
    // The site is the page's folder; the text file only, and case counts.
    QCOMPARE(rowsOf(*panel->findChild<QTreeView *>(QStringLiteral("lstRisultati"))), QStringList{"note.txt:2:mondo"});

    f.restart();
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("sub/altra.html"))));
    QString caseTick;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        caseTick = dialog->findChild<QCheckBox *>(QStringLiteral("chkMaiuscole"))->isChecked() ? "on" : "off";
        dialog->findChild<QPushButton *>(QStringLiteral("cmdAnnulla"))->click();
    });
    f.trigger(QStringLiteral("mnuTrova(7)"));
    QCOMPARE(caseTick, QStringLiteral("on"));
    QCOMPARE(f.settings.read(QStringLiteral("Preferenze"), QStringLiteral("TrovaNeiFileTipi")), QStringLiteral("*.txt"));
}

// "Apri sito..." in the site panel's menu: the chosen folder is the site from then on, for the
// panel and for find in files, kept for the next start until "Segui la pagina" is ticked again.
void TestSiteFindCommand::searchesTheChosenSite()
{
    MainWindowFixture &f = *m_fixture;
    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkpath(QStringLiteral("parte")));
    QFile page(other.filePath(QStringLiteral("parte/lontana.html")));
    QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<P>un mondo lontano\n") > 0);
    page.close();
    MainWindow &window = f.start();
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("index.html"))));
    f.trigger(QStringLiteral("mnuFinestre(4)"));
    auto *panel = window.findChild<SitePanel *>(QStringLiteral("frmSito"));
    QVERIFY(panel && panel->isVisible());
    QAction *follow = window.commands().action(QStringLiteral("mnuSito(2)"));
    QCOMPARE(follow->text(), QStringLiteral("Segui la pagina"));
    QVERIFY(follow->isChecked());
    // The panel's menu button holds the menu.
    auto *button = panel->findChild<QToolButton *>(QStringLiteral("cmdMenuSito"));
    QVERIFY(button && button->menu() && button->menu()->actions().contains(follow));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);

    f.dialogs.enqueueFile(other.path());
    f.trigger(QStringLiteral("mnuSito(1)"));
    QCOMPARE(window.commands().action(QStringLiteral("mnuSito(1)"))->text(), QStringLiteral("Apri sito..."));
    QCOMPARE(f.dialogs.calls().last().kind, ScriptedDialogs::Kind::Folder);
    QCOMPARE(QFileInfo(f.dialogs.calls().last().settings.fileName).canonicalFilePath(),
             QFileInfo(f.dir.path()).canonicalFilePath());  // it opens on the site shown
    QCOMPARE(panel->folder(), QDir::cleanPath(other.path()));
    QVERIFY(!follow->isChecked());
    QCOMPARE(f.settings.read(QStringLiteral("Preferenze"), QStringLiteral("UltimoSito")), QDir::cleanPath(other.path()));
    // Another page of the first folder leaves the chosen site in place.
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("sub/altra.html"))));
    QCOMPARE(panel->folder(), QDir::cleanPath(other.path()));

    MainWindow &again = f.restart();
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("index.html"))));
    QCOMPARE(again.findChild<SitePanel *>(QStringLiteral("frmSito"))->folder(), QDir::cleanPath(other.path()));
    findInFiles(f, {QStringLiteral("mondo"), QString(), false});
    auto *results = again.findChild<SiteResultsPanel *>(QStringLiteral("frmRisultati"));
    QSignalSpy finished(results, &SiteResultsPanel::finished);
    if (results->isSearching())
        QVERIFY(finished.wait(10000));
    QCOMPARE(rowsOf(*results->findChild<QTreeView *>(QStringLiteral("lstRisultati"))),
             QStringList{QDir::toNativeSeparators(QStringLiteral("parte/lontana.html")) + ":1:<P>un mondo lontano"});

    // "Segui la pagina" brings back the active page's folder, for the panel and for the search.
    QAction *followAgain = again.commands().action(QStringLiteral("mnuSito(2)"));
    QVERIFY(!followAgain->isChecked());
    followAgain->trigger();
    QVERIFY(followAgain->isChecked());
    QCOMPARE(f.settings.read(QStringLiteral("Preferenze"), QStringLiteral("UltimoSito")), QString());
    QCOMPARE(QFileInfo(again.findChild<SitePanel *>(QStringLiteral("frmSito"))->folder()).canonicalFilePath(),
             QFileInfo(f.dir.path()).canonicalFilePath());
    findInFiles(f, {QStringLiteral("lontano"), QString(), false});
    if (results->isSearching())
        QVERIFY(finished.wait(10000));
    QCOMPARE(results->resultCount(), 0);
}

// A page of a subfolder keeps the site its first page led into, as the site panel shows it.
void TestSiteFindCommand::searchesTheSiteThePageLedInto()
{
    MainWindowFixture &f = *m_fixture;
    MainWindow &window = f.start();
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("index.html"))));
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("sub/altra.html"))));
    findInFiles(f, {QStringLiteral("mondo"), QString(), false});
    auto *results = window.findChild<SiteResultsPanel *>(QStringLiteral("frmRisultati"));
    QSignalSpy finished(results, &SiteResultsPanel::finished);
    if (results->isSearching())
        QVERIFY(finished.wait(10000));
    QCOMPARE(rowsOf(*results->findChild<QTreeView *>(QStringLiteral("lstRisultati"))),
             (QStringList{"index.html:1:<P>mondo su disco",
                          QDir::toNativeSeparators(QStringLiteral("sub/altra.html")) + ":2:un Mondo"}));
}

// The text find in files sought is offered by replace in files, and the text replace in files
// sought by find in files and "&Ripeti trova" in the page, as the page's own find and replace
// share theirs.
void TestSiteFindCommand::sharesTheLastText()
{
    MainWindowFixture &f = *m_fixture;
    MainWindow &window = f.start();
    DocumentWindow *index = f.openThroughDialog(f.path(QStringLiteral("index.html")));
    QVERIFY(index);
    findInFiles(f, {QStringLiteral("mondo"), QString(), false});
    auto *panel = window.findChild<SiteResultsPanel *>(QStringLiteral("frmRisultati"));
    QSignalSpy finished(panel, &SiteResultsPanel::finished);
    if (panel->isSearching())
        QVERIFY(finished.wait(10000));

    QString offered;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<SiteReplaceDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("txtTrovaNeiFile"));
        offered = text->text();
        text->setText(QStringLiteral("disco"));
        QSignalSpy planned(dialog, &SiteReplaceDialog::planned);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdCerca"))->click();
        planned.wait(10000);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdAnnulla"))->click();  // searched, not replaced
    });
    f.trigger(QStringLiteral("mnuTrova(8)"));
    QCOMPARE(offered, QStringLiteral("mondo"));

    offered.clear();
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        offered = dialog->findChild<QLineEdit *>(QStringLiteral("txtTrovaNeiFile"))->text();
        dialog->findChild<QPushButton *>(QStringLiteral("cmdAnnulla"))->click();
    });
    f.trigger(QStringLiteral("mnuTrova(7)"));
    QCOMPARE(offered, QStringLiteral("disco"));
    f.trigger(QStringLiteral("mnuTrova(2)"));
    QCOMPARE(index->editor().selectedText(), QStringLiteral("disco"));
}

QTEST_MAIN(TestSiteFindCommand)
#include "tst_site_find_command.moc"
