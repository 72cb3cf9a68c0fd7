/*
 * Shows a folder on disk as a tree without making the window wait for the disk. A listing runs on
 * the worker thread and returns through the event loop to take, which hands a folder's first rows
 * to insertSome and a later listing of the same folder to merge. Listings and their results meet
 * through node ids rather than pointers, so a result that arrives after its folder is gone finds
 * nothing. The watcher and a pausing timer send changed folders back through list. The tree itself
 * is touched outside the worker, and setSite must run before there is anything to show.
 */
#include "app/site_tree_model.h"

#include "app/site_drops.h"
#include "documents/site_paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Rows put into the tree in one turn of the event loop.
constexpr int kRowsPerTurn = 2000;
// A change of a watched folder is listed again after this pause, so a burst of writes costs one.
constexpr int kRelistMilliseconds = 300;

// The single order of the tree. listFolder sorts by it and merge searches by it, so the two must
// not drift apart.
bool shownBefore(const SiteTreeModel::Entry &a, const SiteTreeModel::Entry &b)
{
    if (a.dir != b.dir)
        return a.dir;
    // Names that differ only in case fall back to an exact comparison: "A.htm" and "a.htm" tie at
    // first, then "A.htm" goes before "a.htm". Without this, two different names could count as
    // equal and their order would be left to chance.
    const int caseless = a.name.compare(b.name, Qt::CaseInsensitive);
    return caseless != 0 ? caseless < 0 : a.name < b.name;
}

// On the worker: the folder's entries, sorted as shown.
QList<SiteTreeModel::Entry> listFolder(const QString &path, const QString &canonicalSite)
{
    QList<SiteTreeModel::Entry> entries;
    // Hidden files stay out, since QDir::Hidden is not asked for. Qt's own sorting is skipped
    // because shownBefore decides the order below.
    const QFileInfoList found
        = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs, QDir::NoSort);
    entries.reserve(found.size());
    for (const QFileInfo &file : found) {
        SiteTreeModel::Entry entry;
        entry.name = file.fileName();
        entry.dir = file.isDir();
        // With no canonical site path there is nothing to compare with, so no link is marked as
        // leading out.
        entry.leadsOut = file.isSymLink() && !canonicalSite.isEmpty() && !isInsideFolder(file.canonicalFilePath(), canonicalSite);
        // Listing a folder and reaching what is in it take both the read and the execute
        // permission. A link that leads out is not tested, as it is never opened anyway.
        entry.unreadable = entry.dir && !entry.leadsOut && (!file.isReadable() || !file.isExecutable());
        entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(), shownBefore);
    return entries;
}

} // namespace

// One row of the tree, or the invisible root that stands for the site folder. Each node owns its
// children, while `parent`, m_nodes and the view's indexes hold plain pointers to it.
struct SiteTreeModel::Node {
    // Goes forward from Unlisted to Listed, and merge alone sends a folder back, to Listing, when
    // it has to fill again. A later listing of a Listed folder leaves the state as it is.
    enum class State { Unlisted, Listing, Filling, Listed };

    quint64 id = 0;
    Entry entry;
    Node *parent = nullptr;
    // Its place in the parent's `children`. Whoever inserts or erases siblings must renumber the
    // ones that follow, since indexOfNode relies on it.
    int row = 0;
    State state = State::Unlisted;
    bool changedMeanwhile = false;  // listed again once its rows are in
    // Held by pointer so that a node keeps its address when the vector grows or shifts; model
    // indexes carry that address.
    std::vector<std::unique_ptr<Node>> children;
    QList<Entry> incoming;  // listed, not yet in the tree
    qsizetype taken = 0;    // of `incoming`

    bool canHaveChildren() const { return entry.dir && !entry.leadsOut && !entry.unreadable; }
};

SiteTreeModel::SiteTreeModel(QObject *parent) : QAbstractItemModel(parent)
{
    // One thread, so listings run in the order they were asked for and an older result cannot
    // overtake a newer one.
    m_worker.setMaxThreadCount(1);
    m_inserter = new QTimer(this);
    // An interval of zero fires once per turn of the event loop, leaving room for painting and
    // input between batches.
    m_inserter->setInterval(0);
    connect(m_inserter, &QTimer::timeout, this, &SiteTreeModel::insertSome);
    m_relister = new QTimer(this);
    m_relister->setSingleShot(true);
    m_relister->setInterval(kRelistMilliseconds);
    connect(m_relister, &QTimer::timeout, this, &SiteTreeModel::listChangedAgain);
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        // Each change starts the pause afresh: changes at 0, 100 and 200 ms lead to one listing at
        // about 500 ms. The set keeps a folder reported several times from being listed more than
        // once.
        m_changed.insert(path);
        m_relister->start();
    });
}

// Drops the listings still queued, so that destroying the pool waits just for one already running.
SiteTreeModel::~SiteTreeModel() { m_worker.clear(); }

void SiteTreeModel::setSite(const QString &folder)
{
    beginResetModel();
    if (const QStringList watched = m_watcher->directories(); !watched.isEmpty())
        m_watcher->removePaths(watched);
    // The plain pointers go before the tree that owns the nodes is replaced below. m_nextId is not
    // reset: ids are never used twice, so a late listing of the former site cannot land on a new
    // node.
    m_nodes.clear();
    m_folders.clear();
    m_filling.clear();
    m_changed.clear();
    m_inserter->stop();
    m_site = folder;
    m_canonicalSite = QFileInfo(folder).canonicalFilePath();
    m_root = std::make_unique<Node>();
    m_root->id = m_nextId++;
    m_root->entry.name = folder;
    m_root->entry.dir = true;
    m_nodes.insert(m_root->id, m_root.get());
    endResetModel();
    // The root is listed at once instead of waiting for the view to ask through fetchMore.
    list(*m_root);
}

SiteTreeModel::Node *SiteTreeModel::nodeOf(const QModelIndex &index) const
{
    // An invalid index means the root, as usual in Qt models. The result is null until setSite has
    // made a root, hence the checks in the callers.
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex SiteTreeModel::indexOfNode(const Node &node) const
{
    return &node == m_root.get() ? QModelIndex() : createIndex(node.row, 0, const_cast<Node *>(&node));
}

QString SiteTreeModel::pathOf(const Node &node) const
{
    if (&node == m_root.get())
        return m_site;
    QStringList parts;
    // Climbs to the root, putting each name in front: "a.htm" inside "img" gives "img/a.htm",
    // which is then joined to the site folder.
    for (const Node *n = &node; n && n != m_root.get(); n = n->parent)
        parts.prepend(n->entry.name);
    return QDir(m_site).filePath(parts.join(u'/'));
}

QString SiteTreeModel::filePath(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? pathOf(*node) : QString();
}

bool SiteTreeModel::isDir(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node && node->entry.dir;
}

QModelIndex SiteTreeModel::indexOf(const QString &path) const
{
    if (!m_root)
        return {};
    const QString relative = QDir(m_site).relativeFilePath(path);
    if (relative.startsWith(QStringLiteral("..")))
        return {};
    // Walks down one name at a time through rows already in the tree. It starts no listing, so a
    // path in a folder not yet opened gives no index.
    const Node *node = m_root.get();
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
        const auto found = std::find_if(node->children.begin(), node->children.end(),
                                        [&](const std::unique_ptr<Node> &child) { return child->entry.name == part; });
        if (found == node->children.end())
            return {};
        node = found->get();
    }
    return indexOfNode(*node);
}

const SiteTreeModel::Entry *SiteTreeModel::entryAt(int row, const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    // The pointer leads into the node and is good only until that row is removed or the site
    // changes.
    return node && row >= 0 && row < int(node->children.size()) ? &node->children[std::size_t(row)]->entry : nullptr;
}

QModelIndex SiteTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    if (!node || column != 0 || row < 0 || row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[std::size_t(row)].get());
}

QModelIndex SiteTreeModel::parent(const QModelIndex &child) const
{
    const Node *node = child.isValid() ? nodeOf(child) : nullptr;
    return node && node->parent ? indexOfNode(*node->parent) : QModelIndex();
}

int SiteTreeModel::rowCount(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    // Only column 0 has children; an invalid parent has column -1 and passes too.
    return node && parent.column() <= 0 ? int(node->children.size()) : 0;
}

int SiteTreeModel::columnCount(const QModelIndex &) const { return 1; }

QVariant SiteTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *node = index.isValid() ? nodeOf(index) : nullptr;
    if (!node)
        return {};
    const Entry &entry = node->entry;
    switch (role) {
    case Qt::DisplayRole:
        return entry.name;
    case Qt::DecorationRole:
        return m_icons.icon(entry.dir ? QFileIconProvider::Folder : QFileIconProvider::File);
    case Qt::ForegroundRole:
        if (entry.unreadable || (!entry.dir && siteFileKind(entry.name) == SiteFileKind::Other))
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::ToolTipRole:
        if (entry.leadsOut)
            return QStringLiteral("Collegamento fuori dal sito: non viene seguito");
        if (entry.unreadable)
            return QStringLiteral("Cartella non leggibile");
        return {};
    case Qt::AccessibleDescriptionRole:
        if (entry.leadsOut)
            return QStringLiteral("collegamento fuori dal sito");
        if (entry.unreadable)
            return QStringLiteral("cartella non leggibile");
        return entry.dir ? QStringLiteral("cartella") : QString();
    default:
        return {};
    }
}

Qt::ItemFlags SiteTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Folders can be selected but not dragged, which agrees with mimeData passing over them.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (isDir(index) ? Qt::NoItemFlags : Qt::ItemIsDragEnabled);
}

bool SiteTreeModel::hasChildren(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    if (!node || !node->canHaveChildren())
        return false;
    // Unlisted, it may have some: the view offers to open it.
    return node->state == Node::State::Unlisted || !node->children.empty();
}

bool SiteTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    return node && node->canHaveChildren() && node->state == Node::State::Unlisted;
}

void SiteTreeModel::fetchMore(const QModelIndex &parent)
{
    // Only starts the listing: the rows arrive in later turns. As list leaves Unlisted at once,
    // canFetchMore then says no and the view does not ask twice.
    if (Node *node = nodeOf(parent); node && canFetchMore(parent))
        list(*node);
}

void SiteTreeModel::list(Node &node)
{
    if (node.state == Node::State::Unlisted)
        node.state = Node::State::Listing;
    const QString path = pathOf(node);
    // Watched before the listing starts, so a change made while it runs is still reported. A
    // folder listed again is already known and keeps its watch.
    if (!m_folders.contains(path)) {
        m_folders.insert(path, node.id);
        m_watcher->addPath(path);
    }
    QPointer<SiteTreeModel> self(this);
    // The worker gets copies of the id and the paths and does not read the tree, which may change
    // meanwhile. The result is queued to the model's own thread.
    m_worker.start([self, id = node.id, path, site = m_canonicalSite] {
        const QList<Entry> entries = listFolder(path, site);
        QMetaObject::invokeMethod(self, [self, id, entries] {
            if (self)
                self->take(id, entries);
        });
    });
}

void SiteTreeModel::take(quint64 id, const QList<Entry> &entries)
{
    Node *node = m_nodes.value(id);
    if (!node)
        return;  // gone with its site or its folder
    if (node->state == Node::State::Listed) {
        merge(*node, entries);
        return;
    }
    // Merging into a half-filled folder would mix two listings. This one is dropped, and
    // insertSome asks for a fresh one when the rows are in.
    if (node->state == Node::State::Filling) {
        node->changedMeanwhile = true;
        return;
    }
    node->state = Node::State::Filling;
    node->incoming = entries;
    node->taken = 0;
    m_filling.append(id);
    if (!m_inserter->isActive())
        m_inserter->start();
    if (entries.isEmpty())
        emit dataChanged(indexOfNode(*node), indexOfNode(*node));  // its expander goes
}

void SiteTreeModel::insertSome()
{
    // The budget is shared by the waiting folders: with 1,500 and 1,000 rows pending, a turn
    // inserts all 1,500 and 500 of the second, and the next turn the remaining 500.
    int budget = kRowsPerTurn;
    while (budget > 0 && !m_filling.isEmpty()) {
        Node *node = m_nodes.value(m_filling.first());
        if (!node) {
            m_filling.removeFirst();
            continue;
        }
        const qsizetype count = std::min<qsizetype>(budget, node->incoming.size() - node->taken);
        // An empty folder skips the insertion, as Qt does not accept an empty row range, and goes
        // straight on to Listed.
        if (count > 0) {
            const int first = int(node->children.size());
            beginInsertRows(indexOfNode(*node), first, first + int(count) - 1);
            node->children.reserve(node->children.size() + std::size_t(count));
            for (qsizetype i = 0; i < count; ++i) {
                auto child = std::make_unique<Node>();
                child->id = m_nextId++;
                child->entry = node->incoming[node->taken + i];
                child->parent = node;
                child->row = first + int(i);
                m_nodes.insert(child->id, child.get());
                node->children.push_back(std::move(child));
            }
            node->taken += count;
            endInsertRows();
            budget -= int(count);
        }
        if (node->taken < node->incoming.size())
            continue;
        m_filling.removeFirst();
        node->incoming.clear();
        node->taken = 0;
        node->state = Node::State::Listed;
        if (node->changedMeanwhile) {
            node->changedMeanwhile = false;
            list(*node);
        }
    }
    if (m_filling.isEmpty())
        m_inserter->stop();
}

void SiteTreeModel::merge(Node &node, const QList<Entry> &entries)
{
    const QModelIndex parent = indexOfNode(node);
    QSet<QString> listed;
    for (const Entry &entry : entries)
        listed.insert(entry.name);
    // From the last row to the first, so that an erased row does not shift those still to be
    // looked at. Rows still listed keep their nodes, and with them their opened subfolders.
    for (int row = int(node.children.size()) - 1; row >= 0; --row) {
        Node &child = *node.children[std::size_t(row)];
        if (listed.contains(child.entry.name))
            continue;
        beginRemoveRows(parent, row, row);
        // Before the erase, because forget needs the child and its parents alive to work out the
        // paths.
        forget(child);
        node.children.erase(node.children.begin() + row);
        for (std::size_t r = std::size_t(row); r < node.children.size(); ++r)
            node.children[r]->row = int(r);
        endRemoveRows();
    }
    QSet<QString> shown;
    for (const auto &child : node.children)
        shown.insert(child->entry.name);
    const auto added = std::count_if(entries.begin(), entries.end(),
                                     [&](const Entry &entry) { return !shown.contains(entry.name); });
    if (added > kRowsPerTurn) {
        // Many new files: the folder fills again, a turn at a time.
        if (!node.children.empty()) {
            beginRemoveRows(parent, 0, int(node.children.size()) - 1);
            for (const auto &child : node.children)
                forget(*child);
            node.children.clear();
            endRemoveRows();
        }
        // Away from Listed, or take would call merge again with the same entries. The folder
        // itself was not forgotten, so its id and watch still hold.
        node.state = Node::State::Listing;
        take(node.id, entries);
        return;
    }
    for (const Entry &entry : entries) {
        if (shown.contains(entry.name))
            continue;
        // The rows are sorted by shownBefore, so this finds the new one's place: "b.htm" arriving
        // between "a.htm" and "c.htm" gets row 1, and "c.htm" is renumbered to 2.
        const auto at = std::lower_bound(node.children.begin(), node.children.end(), entry,
                                         [](const std::unique_ptr<Node> &child, const Entry &e) {
                                             return shownBefore(child->entry, e);
                                         });
        const int row = int(at - node.children.begin());
        beginInsertRows(parent, row, row);
        auto child = std::make_unique<Node>();
        child->id = m_nextId++;
        child->entry = entry;
        child->parent = &node;
        m_nodes.insert(child->id, child.get());
        node.children.insert(at, std::move(child));
        for (std::size_t r = std::size_t(row); r < node.children.size(); ++r)
            node.children[r]->row = int(r);
        endInsertRows();
    }
}

void SiteTreeModel::forget(Node &node)
{
    // An explicit stack: a deep tree of folders must not run out of the call stack.
    std::vector<Node *> pending{&node};
    while (!pending.empty()) {
        Node *n = pending.back();
        pending.pop_back();
        m_nodes.remove(n->id);
        // Only folders that went through list have an entry in m_folders and a watch to take back.
        if (n->state != Node::State::Unlisted) {
            const QString path = pathOf(*n);
            m_folders.remove(path);
            m_watcher->removePath(path);
        }
        for (const auto &child : n->children)
            pending.push_back(child.get());
    }
}

void SiteTreeModel::listChangedAgain()
{
    // Emptied first, so that changes reported from here on gather for the next round.
    const QSet<QString> changed = std::exchange(m_changed, {});
    for (const QString &path : changed) {
        // A path no longer known gives id 0, which no node has as ids start at 1, and is passed
        // over.
        if (Node *node = m_nodes.value(m_folders.value(path)))
            list(*node);
    }
}

QMimeData *SiteTreeModel::mimeData(const QModelIndexList &indexes) const
{
    // A drag carries one file, the first in the selection; with folders alone there is no data and
    // so no drag.
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && !isDir(index))
            return siteFileDrag(filePath(index), m_canonicalSite);
    }
    return nullptr;
}

QStringList SiteTreeModel::mimeTypes() const { return {siteFileDragFormat()}; }
