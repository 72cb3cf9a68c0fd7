#pragma once

#include <QDockWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTreeView;
class SiteNameFilter;
class SiteTreeModel;
class Workspace;

// frmSito, "Sito": the tree of the site folder beside the pages, read lazily (site_tree_model.h),
// its pages, style sheets, scripts and pictures
// shown, other files greyed, a box narrowing the files by name. A symbolic link that leads out
// of the site is shown but never opened. Enter or a double click opens a page (or brings its
// window forward) and shows a picture in "Anteprima immagine"; a file dragged onto a page writes
// its IMG or A there (site_drops.h), as Ctrl+Enter does at the active page's caret. Its own menu
// (a button beside the filter box, and the tree's context menu) chooses another site.
class SitePanel : public QDockWidget {
    Q_OBJECT
public:
    SitePanel(Workspace &workspace, QMenu &menu, QWidget *parent);

    void showFolder(const QString &folder);
    QString folder() const { return m_folder; }

signals:
    // The panel's own close box was pressed.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const QModelIndex &index);
    void narrow(const QString &typed);
    void insertIntoPage();

    Workspace &m_workspace;
    QMenu &m_menu;
    QLabel *m_where = nullptr;
    QString m_folder;
    QLineEdit *m_filter = nullptr;
    QTreeView *m_tree = nullptr;
    SiteTreeModel *m_model = nullptr;
    SiteNameFilter *m_filtered = nullptr;
};

// "Mostra il sito": shows or hides the panel and keeps the choice; the panel then shows the site
// folder in force (site_folder.h), following the active page into another site unless a site
// was chosen.
void setSitePanelShown(Workspace &workspace, bool shown);
// At start: makes the panel with `menu` as its own, shown as the kept choice says, following the
// site in force from then on; `ticksChanged` is told when its close box turns the option off.
void followSitePanel(Workspace &workspace, QMenu &menu, const std::function<void()> &ticksChanged);

// "Apri sito...": chooses a folder with the folder chooser; from then on it is the site (kept for
// the next start) until another is chosen or "Segui la pagina" is ticked again.
void chooseSiteFolder(Workspace &workspace);
// "Segui la pagina": ticked, the site is the active page's folder again; unticked, the folder
// shown now stays the site, as if chosen.
void setSiteFollowsPage(Workspace &workspace, bool follows);
