#include "check/page_check_panel.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "editor/edit_control.h"
#include "main_window_fixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace {

// The list as text: a line per file row, and under it a line per finding (line, kind, message).
QStringList rowsOf(const QTreeView &list)
{
    QStringList rows;
    const QAbstractItemModel &model = *list.model();
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        rows.append(group.data().toString());
        for (int r = 0; r < model.rowCount(group); ++r)
            rows.append(QStringLiteral("  %1 %2 %3").arg(model.index(r, 0, group).data().toString(),
                                                         model.index(r, 1, group).data().toString(),
                                                         model.index(r, 2, group).data().toString()));
    }
    return rows;
}

QModelIndex findingRow(const QTreeView &list, const QString &message)
{
    const QAbstractItemModel &model = *list.model();
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        for (int r = 0; r < model.rowCount(group); ++r) {
            if (model.index(r, 2, group).data().toString() == message)
                return model.index(r, 0, group);
        }
    }
    return {};
}

} // namespace

// "Verifica sito" (Shift+F12, after "Verifica pagina"): the site's findings grouped by file in
// the "Verifica" panel (the files as the check meets them, the site's own findings last); Enter opens a finding's page at its line; open pages are checked in their
// windows' text; the markup tick checks again with Tidy's findings.
class TestSiteCheckCommand : public QObject {
    Q_OBJECT
private slots:
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void listsTheSiteByFileAndLeadsToThePages()
    {
        MainWindowFixture &f = *m_fixture;
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("img")));
        QVERIFY(f.writeFile(QStringLiteral("index.html"), "<HTML><BODY>\n<A HREF=\"sub/a.html#nowhere\">a</A>\n"
                                                          "<IMG SRC=\"img/Logo.gif\" ALT=\"l\">\n</BODY></HTML>\n"));
        QVERIFY(f.writeFile(QStringLiteral("sub/a.html"), "<HTML><BODY>\n\n<A HREF=\"mancante.html\">m</A>\n</BODY></HTML>\n"));
        QVERIFY(f.writeFile(QStringLiteral("orphan.html"), "<HTML></HTML>\n"));
        QVERIFY(f.writeFile(QStringLiteral("img/logo.gif"), "GIF89a"));
        QVERIFY(f.writeFile(QStringLiteral("img/unused.png"), "png"));
        MainWindow &window = f.start();
        DocumentWindow *index = f.openThroughDialog(f.path(QStringLiteral("index.html")));
        QVERIFY(index);

        QAction *command = window.commands().action(QStringLiteral("mnuVerifica(2)"));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Verifica sito"));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));
        auto *panel = window.findChild<PageCheckPanel *>(QStringLiteral("frmVerifica"));
        QSignalSpy checked(panel, &PageCheckPanel::checked);
        command->trigger();
        QVERIFY(checked.wait(20000));
        auto *list = panel->findChild<QTreeView *>(QStringLiteral("lstVerifica"));
        const QStringList expected = {
            "index.html (2 problemi)",
            "  2 Ancora Nessun ID o NAME \"nowhere\" in sub/a.html",
            "  3 Maiuscole \"img/Logo.gif\" esiste come logo.gif",
            "sub/a.html (1 problema)",
            "  3 File mancante File inesistente: \"mancante.html\"",
            "img/unused.png (1 problema)",
            "   Non usato File non usato",
            "orphan.html (1 problema)",
            "   Non collegata Pagina non collegata",
        };
        QCOMPARE(rowsOf(*list), expected);
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblStato"))->text(),
                 QStringLiteral("5 problemi in 4 file (3 file letti)"));
        auto *markup = panel->findChild<QCheckBox *>(QStringLiteral("chkMarcatura"));
        QVERIFY(markup && markup->isVisible() && !markup->isChecked());
        QVERIFY(!panel->findChild<QPushButton *>(QStringLiteral("cmdInterrompi"))->isEnabled());

        // Enter on a finding of a page not open opens it, the caret on the finding's line.
        list->setCurrentIndex(findingRow(*list, QStringLiteral("File inesistente: \"mancante.html\"")));
        QTest::keyClick(list, Qt::Key_Return);
        DocumentWindow *opened = f.active();
        QVERIFY(opened && opened != index);
        QCOMPARE(QFileInfo(opened->page().path()).fileName(), QStringLiteral("a.html"));
        QCOMPARE(opened->editor().lineFromOffset(opened->editor().selStart()) + 1, 3);
        // And one of an open page brings its window forward.
        list->setCurrentIndex(findingRow(*list, QStringLiteral("Nessun ID o NAME \"nowhere\" in sub/a.html")));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.active(), index);
        QCOMPARE(index->editor().lineFromOffset(index->editor().selStart()) + 1, 2);

        // The index as its window holds it, unsaved: the anchor link gone, so is sub/a.html's
        // last link in; a.html now has no page reaching it.
        index->editor().setSelection(0, index->editor().textLength());
        index->editor().replaceSelection(QStringLiteral("<HTML><BODY>\n<A HREF=\"nuova.html\">n</A>\n</BODY></HTML>\n"));
        // The markup tick checks again, with Tidy's findings.
        markup->setChecked(true);
        QVERIFY(checked.wait(20000));
        const QStringList rows = rowsOf(*list);
        QVERIFY2(rows.contains(QStringLiteral("  2 File mancante File inesistente: \"nuova.html\"")), qPrintable(rows.join('\n')));
        QVERIFY(!rows.filter(QStringLiteral("nowhere")).size());
        QVERIFY(rows.contains(QStringLiteral("sub/a.html (2 problemi)")));
        QVERIFY(rows.filter(QStringLiteral(" Marcatura ")).size() > 0);
        QCOMPARE(f.readFile(QStringLiteral("index.html")).count("nowhere"), 1);

        // "Verifica pagina" afterwards shows its own flat list again, without the site's controls.
        f.trigger(QStringLiteral("mnuVerifica(1)"));
        QVERIFY(checked.wait(20000));
        QVERIFY(markup->isHidden());
        QCOMPARE(list->model()->rowCount(list->model()->index(0, 0)), 0);
    }

    void interrompiStopsTheCheck()
    {
        MainWindowFixture &f = *m_fixture;
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("pagine")));
        for (int i = 0; i < 200; ++i)
            QVERIFY(f.writeFile(QStringLiteral("pagine/p%1.html").arg(i), "<HTML><BODY><A HREF=\"manca.html\">m</A></BODY></HTML>\n"));
        QVERIFY(f.writeFile(QStringLiteral("index.html"), "<HTML></HTML>\n"));
        MainWindow &window = f.start();
        QVERIFY(f.openThroughDialog(f.path(QStringLiteral("index.html"))));
        auto *panel = window.findChild<PageCheckPanel *>(QStringLiteral("frmVerifica"));
        auto *markup = panel->findChild<QCheckBox *>(QStringLiteral("chkMarcatura"));
        markup->setChecked(true);  // Tidy's reading: 200 pages take long enough to be stopped
        QSignalSpy checked(panel, &PageCheckPanel::checked);
        f.trigger(QStringLiteral("mnuVerifica(2)"));
        auto *interrupt = panel->findChild<QPushButton *>(QStringLiteral("cmdInterrompi"));
        QVERIFY(interrupt->isVisible() && interrupt->isEnabled());
        QTest::mouseClick(interrupt, Qt::LeftButton);
        QVERIFY(checked.wait(20000));
        QVERIFY2(panel->findChild<QLabel *>(QStringLiteral("lblStato"))->text().startsWith(QStringLiteral("Verifica interrotta: ")),
                 qPrintable(panel->findChild<QLabel *>(QStringLiteral("lblStato"))->text()));
        // Stopped before the last page: what the whole site shows (every page but the index
        // unlinked) never came, nor a finding of every page.
        const QStringList rows = rowsOf(*panel->findChild<QTreeView *>(QStringLiteral("lstVerifica")));
        QVERIFY(rows.filter(QStringLiteral("Non collegata")).isEmpty());
        QVERIFY(rows.filter(QStringLiteral("File mancante")).size() < 200);
        QVERIFY(!interrupt->isEnabled());
    }

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestSiteCheckCommand)
#include "tst_site_check_command.moc"
