/*
 * Serves findings to a tree view in two shapes: a flat list set at once by setFindings, or file
 * rows with findings under them, begun by startGroups and grown by addToGroup. Each index carries
 * an internal id, 0 for a top row and the group's row + 1 for a finding in a group, and index,
 * parent, findingAt and fileAt all rest on it. Groups are only appended until the next reset, so a
 * group's row stays the same while its indexes are in use.
 */
#include "check/page_findings_model.h"

#include "system/count_text.h"

#include <algorithm>
#include <numeric>

void PageFindingsModel::setFindings(QList<PageFinding> findings)
{
    beginResetModel();
    m_grouped = false;
    m_groups.clear();
    m_groupOf.clear();
    m_findings = std::move(findings);
    endResetModel();
}

void PageFindingsModel::startGroups()
{
    beginResetModel();
    m_grouped = true;
    m_findings.clear();
    m_groups.clear();
    m_groupOf.clear();
    endResetModel();
}

void PageFindingsModel::addToGroup(const QString &file, const QString &shownName, const QList<PageFinding> &findings)
{
    // An empty group is never made, which firstFinding relies on.
    if (findings.isEmpty())
        return;
    const auto known = m_groupOf.constFind(file);
    if (known == m_groupOf.cend()) {
        const int row = int(m_groups.size());
        beginInsertRows({}, row, row);
        m_groupOf.insert(file, row);
        m_groups.append({file, shownName, findings});
        endInsertRows();
        return;
    }
    const int row = *known;
    Group &group = m_groups[row];
    const QModelIndex parent = createIndex(row, 0, kTopRow);
    // In the order of the page's lines, as a page's own findings are.
    for (const PageFinding &finding : findings) {
        const auto at = std::upper_bound(group.findings.cbegin(), group.findings.cend(), finding,
                                         [](const PageFinding &a, const PageFinding &b) {
                                             return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                                         });
        const int place = int(at - group.findings.cbegin());
        beginInsertRows(parent, place, place);
        group.findings.insert(place, finding);
        endInsertRows();
    }
    // The file's row shows its number of findings, which has just changed.
    emit dataChanged(parent, parent, {Qt::DisplayRole});
}

int PageFindingsModel::findingCount() const
{
    if (!m_grouped)
        return int(m_findings.size());
    return std::accumulate(m_groups.begin(), m_groups.end(), 0,
                           [](int sum, const Group &group) { return sum + int(group.findings.size()); });
}

const PageFinding *PageFindingsModel::findingAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    if (!m_grouped)
        return &m_findings.at(index.row());
    if (index.internalId() == kTopRow)
        return nullptr;
    // Id 3 means the group at row 2; the index's own row is then the finding's place in that
    // group.
    return &m_groups.at(int(index.internalId() - 1)).findings.at(index.row());
}

QString PageFindingsModel::fileAt(const QModelIndex &index) const
{
    if (!m_grouped || !index.isValid())
        return QString();
    return m_groups.at(index.internalId() == kTopRow ? index.row() : int(index.internalId() - 1)).file;
}

QModelIndex PageFindingsModel::firstFinding() const
{
    if (!m_grouped)
        return m_findings.isEmpty() ? QModelIndex() : createIndex(0, 0, kTopRow);
    // The first group holds at least one finding, so its row 0 exists; id 1 stands for group 0.
    return m_groups.isEmpty() ? QModelIndex() : createIndex(0, 0, quintptr(1));
}

QModelIndex PageFindingsModel::index(int row, int column, const QModelIndex &parent) const
{
    // rowCount is 0 under a finding, so this test also refuses a child of one.
    if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent))
        return {};
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : kTopRow);
}

QModelIndex PageFindingsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kTopRow)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kTopRow);
}

int PageFindingsModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_grouped ? m_groups.size() : m_findings.size());
    // Only a file's row has children, and only in its first column, as Qt's tree models have it.
    if (!m_grouped || parent.internalId() != kTopRow || parent.column() != 0)
        return 0;
    return int(m_groups.at(parent.row()).findings.size());
}

int PageFindingsModel::columnCount(const QModelIndex &) const { return ColumnCount; }

QVariant PageFindingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const PageFinding *f = findingAt(index);
    // No finding for a valid index means a file's row, so index.row() is the group's place.
    if (!f) {
        const Group &group = m_groups.at(index.row());
        if (index.column() != 0)
            return {};
        if (role == Qt::ToolTipRole)
            return group.file;
        if (role != Qt::DisplayRole)
            return {};
        return group.shownName + QStringLiteral(" (")
               + forCount(group.findings.size(), QStringLiteral("%n problema"), QStringLiteral("%n problemi"))
               + u')';
    }
    if (role == Qt::ToolTipRole)
        return f->detail.isEmpty() ? f->message : f->detail;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case LineColumn:
        return f->line > 0 ? QVariant(f->line) : QVariant(QString());
    case KindColumn:
        return pageFindingKindName(f->kind);
    default:
        return f->message;
    }
}

QVariant PageFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titles{QStringLiteral("Riga"), QStringLiteral("Tipo"), QStringLiteral("Messaggio")};
    return titles.value(section);
}
