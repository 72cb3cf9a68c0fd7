#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// The texts the table wizard's construction grid shows, one per table cell, with blank header
// sections for the fixed header row and column. Cells cannot be edited in the grid itself.
class GridTextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTextModel(QObject *parent = nullptr);

    // Gives the grid `columns` x `rows` cells, all blank.
    void resizeBlank(int columns, int rows);
    void setText(const QModelIndex &index, const QString &text);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_columns = 1;
    int m_rows = 1;
    QVector<QString> m_texts; // row by row
};
