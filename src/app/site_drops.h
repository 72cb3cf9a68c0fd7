#pragma once

#include <QObject>

class QMimeData;
class Workspace;

// What the site panel's drag carries: the file's path and the site folder.
QString siteFileDragFormat();
QMimeData *siteFileDrag(const QString &path, const QString &siteFolder);

class DocumentWindow;

// The IMG or A that `file` of the site in `siteFolder` gives in `window`'s page, its address
// relative to that page; an untitled page's starts from the site folder, and the status bar
// says so.
QString siteFileTagFor(Workspace &workspace, DocumentWindow &window, const QString &file, const QString &siteFolder);

// Writes the IMG or A of a file dragged from the site panel where it is dropped on a page.
// The drop reaches the page as dropped text, so the edit control places it, shows where it
// will go while dragging and makes it one undo step. Files dragged from outside still open.
class SiteDrops : public QObject {
    Q_OBJECT
public:
    explicit SiteDrops(Workspace &workspace);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Workspace &m_workspace;
    bool m_forwarding = false;
};
