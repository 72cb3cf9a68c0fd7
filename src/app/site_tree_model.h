#pragma once

#include <QAbstractItemModel>
#include <QFileIconProvider>
#include <QHash>
#include <QSet>
#include <QThreadPool>

#include <memory>

class QFileSystemWatcher;
class QTimer;

// The files of a site folder as a tree, read lazily: a folder is listed on a worker thread when
// it is first opened, and its rows come into the tree a couple of thousand per turn of the event
// loop, so a folder of 100,000 files never holds the window. Folders first, then files, by name
// with letter case ignored. A listed folder is watched and listed again when it changes. A
// symbolic link that leads out of the site is shown without children; a folder that cannot be
// read is shown as such. Files other than pages, style sheets, scripts and pictures are greyed.
// Dragged, a file carries its path for the pages (site_drops.h).
class SiteTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit SiteTreeModel(QObject *parent = nullptr);
    ~SiteTreeModel() override;

    // Shows `folder`'s files, dropping what was shown before.
    void setSite(const QString &folder);
    QString filePath(const QModelIndex &index) const;
    bool isDir(const QModelIndex &index) const;
    // The row of `path` (a file under the site), once its folder is listed; none before.
    QModelIndex indexOf(const QString &path) const;

    struct Entry {
        QString name;
        bool dir = false;
        bool leadsOut = false;    // a symbolic link out of the site
        bool unreadable = false;  // a folder that cannot be listed
    };
    // What row `row` of `parent` shows; none for a row that is not there.
    const Entry *entryAt(int row, const QModelIndex &parent) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    QStringList mimeTypes() const override;

private:
    struct Node;

    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOfNode(const Node &node) const;
    QString pathOf(const Node &node) const;
    void list(Node &node);
    void take(quint64 id, const QList<Entry> &entries);
    void insertSome();
    void merge(Node &node, const QList<Entry> &entries);
    void forget(Node &node);
    void listChangedAgain();

    std::unique_ptr<Node> m_root;
    QString m_site;           // as given
    QString m_canonicalSite;  // for telling a link out of the site
    QHash<quint64, Node *> m_nodes;
    QHash<QString, quint64> m_folders;  // listed folders by path, watched
    quint64 m_nextId = 1;
    QList<quint64> m_filling;  // folders whose listed rows are still coming in
    QTimer *m_inserter = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
    QSet<QString> m_changed;   // watched folders changed since they were last listed
    QTimer *m_relister = nullptr;
    QFileIconProvider m_icons;
    QThreadPool m_worker;  // last: waits for a listing before the rest goes
};
