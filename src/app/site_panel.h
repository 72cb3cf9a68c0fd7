#pragma once

#include <QDockWidget>

#include <functional>

class QLineEdit;
class QModelIndex;
class QTreeView;
class SiteFileModel;
class Workspace;

// frmSito, "Sito": the tree of the site folder beside the pages, read lazily (a folder is listed
// when it is opened, off the window's thread), its pages, style sheets, scripts and pictures
// shown, other files greyed, a box narrowing the files by name. A symbolic link that leads out
// of the site is shown but never opened. Enter or a double click opens a page (or brings its
// window forward) and shows a picture in "Anteprima immagine"; a file dragged onto a page writes
// its IMG or A there (site_drops.h), as Ctrl+Enter does at the active page's caret.
class SitePanel : public QDockWidget {
    Q_OBJECT
public:
    SitePanel(Workspace &workspace, QWidget *parent);

    // `ofPage`: the folder is a page's, not the current folder taken while no page had one.
    void showFolder(const QString &folder, bool ofPage);
    QString folder() const { return m_folder; }
    bool isOfPage() const { return m_ofPage; }

signals:
    // The panel's own close box was pressed.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const QModelIndex &index);
    void insertIntoPage();

    Workspace &m_workspace;
    QString m_folder;
    bool m_ofPage = false;
    QLineEdit *m_filter = nullptr;
    QTreeView *m_tree = nullptr;
    SiteFileModel *m_model = nullptr;
};

// "Mostra il sito": shows or hides the panel and keeps the choice; the panel then follows the
// active page into another site.
void setSitePanelShown(Workspace &workspace, bool shown);
// At start: makes the panel, shown as the kept choice says, following the active page from then
// on; `ticksChanged` is told when its close box turns the option off.
void followSitePanel(Workspace &workspace, const std::function<void()> &ticksChanged);
