#pragma once

#include "check/page_check.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QString>

// The findings of the check panel as rows of line, kind and message: a model rather than an item
// per row, so a hundred thousand findings are listed at once. Flat for one page; for a site,
// grouped under a row per file ("pagina.html (2 problemi)"), the findings its children in the
// order of the file's lines, the files in the order they came.
class PageFindingsModel : public QAbstractItemModel {
public:
    enum Column { LineColumn, KindColumn, MessageColumn, ColumnCount };

    using QAbstractItemModel::QAbstractItemModel;

    // One page's findings, flat.
    void setFindings(QList<PageFinding> findings);
    // Empties the list for a site's findings, grouped by file.
    void startGroups();
    bool isGrouped() const { return m_grouped; }
    // Adds findings of `file` (shown as `shownName`, in line order) to its group, made at the end
    // when new.
    void addToGroup(const QString &file, const QString &shownName, const QList<PageFinding> &findings);
    int findingCount() const;
    int groupCount() const { return int(m_groups.size()); }

    // The finding of a row, null on a group's row.
    const PageFinding *findingAt(const QModelIndex &index) const;
    // The file of a row of a site's findings (its group's), empty for a page's.
    QString fileAt(const QModelIndex &index) const;
    // The first finding's row, invalid when there is none.
    QModelIndex firstFinding() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Group {
        QString file;
        QString shownName;
        QList<PageFinding> findings;
    };
    // A finding's index holds its group's row + 1; a group's row, or a flat finding, holds 0.
    static constexpr quintptr kTopRow = 0;

    QList<PageFinding> m_findings;
    bool m_grouped = false;
    QList<Group> m_groups;
    QHash<QString, int> m_groupOf;
};
