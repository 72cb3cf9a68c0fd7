/*
 * Runs the main window over a small site written to disk and checks the panel that shows that site
 * as a tree. Before each test a new fixture gets its pages, an image and two links; the test then
 * starts the window, opens a page and finds the parts of the panel it needs by object name. Rows
 * may come some time after the panel is shown, so rowNamed looks them up inside polling checks.
 * Drops reach the editor as events built from the panel's own drag data, with no mouse involved.
 */
#include "app/site_drops.h"
#include "app/site_panel.h"
#include "documents/page.h"
#include "main_window_fixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QTreeView>
#include <QtTest>

namespace {

// The tree's row of `name` (a path from the site folder), once its folder is listed.
QModelIndex rowNamed(QTreeView &tree, const QString &folder, const QString &name)
{
    Q_UNUSED(folder);
    const QAbstractItemModel &model = *tree.model();
    // The walk starts at the index the view has as its root, not at the top of the model, so names
    // count from the folder on show.
    QModelIndex row = tree.rootIndex();
    for (const QString &part : name.split(u'/')) {
        // One level is searched at a time: "pagine/chi siamo.html" first finds "pagine", then "chi
        // siamo.html" among its children. The match is exact and case-sensitive, so "index" does
        // not find "index.html".
        const QModelIndexList found
            = model.match(model.index(0, 0, row), Qt::DisplayRole, part, 1, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A folder with no rows yet gives match() an invalid start, and the search can then return
        // a row from the top of the model. Comparing the parent turns such a hit into "not found",
        // which a polling caller simply tries again.
        if (found.isEmpty() || found.first().parent() != row)
            return {};
        row = found.first();
    }
    return row;
}

// Drops a file of the site panel on the page's text, as the mouse does.
void dropOnPage(EditControl &page, const QString &path, const QString &site)
{
    // The widget that takes drops may be a child of the editor, so the children are searched too.
    // The last one that accepts drops wins; with none, the focus proxy or the page itself is used.
    QWidget *target = page.focusProxy() ? page.focusProxy() : &page;
    for (QWidget *part : page.findChildren<QWidget *>()) {
        if (part->acceptDrops())
            target = part;
    }
    const QPoint at(4, 4);
    // The events hold only a pointer to this data, so it has to live until the drop has been
    // handled.
    std::unique_ptr<QMimeData> data(siteFileDrag(path, site));
    // The enter event must come first: Qt takes the widget that accepts it as the target of the
    // move and the drop that follow.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

// "Mostra il sito" (at the end of the Windows menu): the tree of the active page's folder beside
// the pages, kept on for the next start; Enter opens a page; a file dragged onto a page writes
// its IMG or A with the address relative to that page.
class TestSitePanel : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fixture for each test keeps the settings and files of one from reaching the next. The
        // window is not started here, so the site is complete on disk before a test calls start().
        m_fixture = std::make_unique<MainWindowFixture>();
        MainWindowFixture &f = *m_fixture;
        QDir root(f.dir.path());
        QVERIFY(root.mkpath(QStringLiteral("pagine")));
        QVERIFY(root.mkpath(QStringLiteral("img")));
        QVERIFY(f.writeFile(QStringLiteral("index.html"), "<P>casa\n"));
        QVERIFY(f.writeFile(QStringLiteral("note.txt"), "appunti"));
        QVERIFY(f.writeFile(QStringLiteral("pagine/chi siamo.html"), "<P>noi\n"));
        // "fuori" leads to a folder outside the site and "dentro" to one inside it; the tree has
        // to treat the two differently.
        QVERIFY(QFile::link(m_outside.path(), f.path(QStringLiteral("fuori"))));
        QVERIFY(QFile::link(f.path(QStringLiteral("pagine")), f.path(QStringLiteral("dentro"))));
        // The size comes back as WIDTH="12" HEIGHT="7" in the tags, and the space and the "è" in
        // the name make the address need escaping.
        QVERIFY(QImage(12, 7, QImage::Format_RGB32).save(f.path(QStringLiteral("img/foto è.png"))));
    }
    void cleanup() { m_fixture.reset(); }

    void showsTheSiteAndKeepsIt();
    void opensAndGreys();
    void dragWritesTags();
    void followsTheFolderAndNarrows();

private:
    // Gives the panel with its option on. The action is triggered only when unchecked, since a
    // second trigger would hide the panel again. The window must have been started before.
    SitePanel *shownPanel()
    {
        MainWindowFixture &f = *m_fixture;
        QAction *toggle = f.window->commands().action(QStringLiteral("mnuFinestre(4)"));
        if (!toggle->isChecked())
            toggle->trigger();
        return f.window->findChild<SitePanel *>(QStringLiteral("frmSito"));
    }
    QTemporaryDir m_outside;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestSitePanel::showsTheSiteAndKeepsIt()
{
    MainWindowFixture &f = *m_fixture;
    MainWindow &window = f.start();
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("index.html"))));
    QAction *toggle = window.commands().action(QStringLiteral("mnuFinestre(4)"));
    QCOMPARE(toggle->text(), QStringLiteral("Mostra il sito"));
    QVERIFY(toggle->isCheckable() && !toggle->isChecked());
    auto *panel = window.findChild<SitePanel *>(QStringLiteral("frmSito"));
    QVERIFY(panel && panel->isHidden() && panel->folder().isEmpty());  // off by default, reading nothing
    toggle->trigger();
    QVERIFY(panel->isVisible());
    QCOMPARE(window.dockWidgetArea(panel), Qt::LeftDockWidgetArea);
    // Canonical paths are compared because the temporary folder may itself be reached through a
    // link.
    QCOMPARE(QFileInfo(panel->folder()).canonicalFilePath(), QFileInfo(f.dir.path()).canonicalFilePath());
    QCOMPARE(f.settings.read(QStringLiteral("Preferenze"), QStringLiteral("MostraSito")), QStringLiteral("1"));

    // The restart gives another window, so the action and the panel are looked up again and the
    // earlier pointers are left alone.
    MainWindow &again = f.restart();
    QVERIFY(again.commands().action(QStringLiteral("mnuFinestre(4)"))->isChecked());
    auto *kept = again.findChild<SitePanel *>(QStringLiteral("frmSito"));
    QVERIFY(kept && kept->isVisible());
    // Its close box turns the option off.
    kept->close();
    QVERIFY(!again.commands().action(QStringLiteral("mnuFinestre(4)"))->isChecked());
    // The setting is read back with no restart: closing the panel has to store "0" at once, as
    // turning it on stored "1".
    QCOMPARE(f.settings.read(QStringLiteral("Preferenze"), QStringLiteral("MostraSito")), QStringLiteral("0"));
}

void TestSitePanel::opensAndGreys()
{
    MainWindowFixture &f = *m_fixture;
    f.start();
    DocumentWindow *index = f.openThroughDialog(f.path(QStringLiteral("index.html")));
    QVERIFY(index);
    SitePanel *panel = shownPanel();
    auto *tree = panel->findChild<QTreeView *>(QStringLiteral("treSito"));
    const QString site = panel->folder();
    QTRY_VERIFY(rowNamed(*tree, site, QStringLiteral("note.txt")).isValid());
    // A link out of the site is shown and never opened; one inside is a folder as any other.
    QTRY_VERIFY(rowNamed(*tree, site, QStringLiteral("fuori")).isValid());
    // With no children reported, the view offers nothing to expand for the outside link, while
    // "dentro" opens like a real folder.
    QVERIFY(!tree->model()->hasChildren(rowNamed(*tree, site, QStringLiteral("fuori"))));
    QVERIFY(tree->model()->hasChildren(rowNamed(*tree, site, QStringLiteral("dentro"))));
    const QBrush grey = QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    // A file the editor does not open as a page is drawn with the palette's disabled text brush; a
    // page must have some other brush.
    QCOMPARE(rowNamed(*tree, site, QStringLiteral("note.txt")).data(Qt::ForegroundRole).value<QBrush>(), grey);
    QVERIFY(rowNamed(*tree, site, QStringLiteral("index.html")).data(Qt::ForegroundRole).value<QBrush>() != grey);

    // Enter on an open page brings it forward; on another page, opens it.
    tree->setFocus();
    tree->setCurrentIndex(rowNamed(*tree, site, QStringLiteral("index.html")));
    QTest::keyClick(tree, Qt::Key_Return);
    // The count stays at 1 and the same window is active, so no second window was made for a page
    // already open.
    QCOMPARE(f.documentCount(), 1);
    QCOMPARE(f.active(), index);
    // The page inside "pagine" is looked for only after the folder is expanded, and its row may
    // take a while to arrive.
    tree->expand(rowNamed(*tree, site, QStringLiteral("pagine")));
    QTRY_VERIFY(rowNamed(*tree, site, QStringLiteral("pagine/chi siamo.html")).isValid());
    tree->setCurrentIndex(rowNamed(*tree, site, QStringLiteral("pagine/chi siamo.html")));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(f.documentCount(), 2);
    QCOMPARE(QFileInfo(f.active()->page().path()).fileName(), QStringLiteral("chi siamo.html"));
}

void TestSitePanel::dragWritesTags()
{
    MainWindowFixture &f = *m_fixture;
    f.start();
    DocumentWindow *page = f.openThroughDialog(f.path(QStringLiteral("pagine/chi siamo.html")));
    QVERIFY(page);
    const QString site = f.dir.path();
    dropOnPage(page->editor(), f.path(QStringLiteral("img/foto è.png")), site);
    // The page lies in "pagine", hence the "../". The space becomes %20 and "è" its two UTF-8
    // bytes, %C3%A8. Only containment is checked, as the page still has its own text around the
    // tag.
    QVERIFY(page->editor().text().contains(QStringLiteral("<IMG SRC=\"../img/foto%20%C3%A8.png\" WIDTH=\"12\" HEIGHT=\"7\">")));
    dropOnPage(page->editor(), f.path(QStringLiteral("index.html")), site);
    // A page gives a link instead of an image, with the file name less its extension as the link
    // text.
    QVERIFY(page->editor().text().contains(QStringLiteral("<A HREF=\"../index.html\">index</A>")));
    // Unlike a file manager's drag, the panel's opens nothing.
    QCOMPARE(f.documentCount(), 1);

    // Ctrl+Enter in the tree does the same at the caret of the active page.
    page->editor().setSelection(0, page->editor().textLength());
    // The page is emptied so that the last check can compare its whole text with the one tag.
    page->editor().replaceSelection(QString());
    SitePanel *panel = shownPanel();
    // The active page is in a subfolder, while the rows below are named from the site folder, so
    // the panel is pointed there explicitly.
    panel->showFolder(site);
    auto *tree = panel->findChild<QTreeView *>(QStringLiteral("treSito"));
    QTRY_VERIFY(rowNamed(*tree, panel->folder(), QStringLiteral("img")).isValid());
    tree->expand(rowNamed(*tree, panel->folder(), QStringLiteral("img")));
    QTRY_VERIFY(rowNamed(*tree, panel->folder(), QStringLiteral("img/foto è.png")).isValid());
    tree->setCurrentIndex(rowNamed(*tree, panel->folder(), QStringLiteral("img/foto è.png")));
    QTest::keyClick(tree, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(page->editor().text(), QStringLiteral("<IMG SRC=\"../img/foto%20%C3%A8.png\" WIDTH=\"12\" HEIGHT=\"7\">"));
}

// The tree lists folders first, then files, by name; a file written or removed in a listed folder
// comes and goes; the filter box narrows the files, never the folders.
void TestSitePanel::followsTheFolderAndNarrows()
{
    MainWindowFixture &f = *m_fixture;
    f.start();
    QVERIFY(f.openThroughDialog(f.path(QStringLiteral("index.html"))));
    SitePanel *panel = shownPanel();
    auto *tree = panel->findChild<QTreeView *>(QStringLiteral("treSito"));
    const QString site = panel->folder();
    // Reads the top-level rows afresh at each call, in the order the view has them, so it can be
    // used in a polling comparison.
    const auto names = [tree] {
        QStringList shown;
        for (int r = 0; r < tree->model()->rowCount(tree->rootIndex()); ++r)
            shown << tree->model()->index(r, 0, tree->rootIndex()).data().toString();
        return shown;
    };
    QTRY_VERIFY(rowNamed(*tree, site, QStringLiteral("note.txt")).isValid());
    // Both links sort among the folders. "settings.ini" is listed because the fixture keeps it in
    // this same folder.
    QCOMPARE(names(), (QStringList{"dentro", "fuori", "img", "pagine", "index.html", "note.txt", "settings.ini"}));

    QVERIFY(f.writeFile(QStringLiteral("Aggiunta.html"), "<P>nuova\n"));
    QVERIFY(QFile::remove(f.path(QStringLiteral("note.txt"))));
    QTRY_COMPARE(names(), (QStringList{"dentro", "fuori", "img", "pagine", "Aggiunta.html", "index.html", "settings.ini"}));

    // The row the keys are on stays theirs while it matches.
    tree->setCurrentIndex(rowNamed(*tree, site, QStringLiteral("index.html")));
    auto *filter = panel->findChild<QLineEdit *>(QStringLiteral("txtFiltroSito"));
    filter->setText(QStringLiteral("IN"));
    // "IN" is found in "index.html" and in "settings.ini" whatever the case, but not in
    // "Aggiunta.html". The comparison does not poll, so the filter has to act at once.
    QCOMPARE(names(), (QStringList{"dentro", "fuori", "img", "pagine", "index.html", "settings.ini"}));
    QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("index.html"));
    filter->setText(QStringLiteral("INDEX"));
    QCOMPARE(names(), (QStringList{"dentro", "fuori", "img", "pagine", "index.html"}));
    QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("index.html"));
    filter->setText(QStringLiteral("INDEXE"));
    // No file name contains "INDEXE", and the four folders still remain.
    QCOMPARE(names(), (QStringList{"dentro", "fuori", "img", "pagine"}));
    filter->clear();
    // Four folders and three files are back once the box is empty.
    QCOMPARE(names().size(), 7);
    // Inside a folder too.
    const QModelIndex pages = rowNamed(*tree, site, QStringLiteral("pagine"));
    tree->expand(pages);
    QTRY_VERIFY(rowNamed(*tree, site, QStringLiteral("pagine/chi siamo.html")).isValid());
    filter->setText(QStringLiteral("SIAMO"));
    QVERIFY(rowNamed(*tree, site, QStringLiteral("pagine/chi siamo.html")).isValid());
    // The row is looked up again after filtering, and the folder must still be expanded with its
    // matching page inside.
    QVERIFY(tree->isExpanded(rowNamed(*tree, site, QStringLiteral("pagine"))));
    filter->setText(QStringLiteral("casa"));
    // "casa" is in the text of index.html but in no file name here, so the folder stays and shows
    // no rows.
    QCOMPARE(tree->model()->rowCount(rowNamed(*tree, site, QStringLiteral("pagine"))), 0);
}

QTEST_MAIN(TestSitePanel)
#include "tst_site_panel.moc"
