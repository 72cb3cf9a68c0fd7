/*
 * Keeps the grid's texts in one flat vector, row by row, which setText writes and data reads;
 * resizeBlank replaces the vector together with both counts, so the computed positions stay in
 * range.
 */
#include "wizards/structure/grid_text_model.h"

GridTextModel::GridTextModel(QObject *parent) : QAbstractTableModel(parent), m_texts(1) {}

void GridTextModel::resizeBlank(int columns, int rows)
{
    // The reset makes attached views drop their old indexes and read the new size.
    beginResetModel();
    m_columns = columns;
    m_rows = rows;
    m_texts = QVector<QString>(qsizetype(columns) * rows);
    endResetModel();
}

void GridTextModel::setText(const QModelIndex &index, const QString &text)
{
    if (!index.isValid() || index.model() != this)
        return;
    // With 4 columns, row 2, column 1 is element 2 * 4 + 1 = 9.
    QString &cell = m_texts[index.row() * m_columns + index.column()];
    // An unchanged text emits no dataChanged, which spares views a repaint.
    if (cell == text)
        return;
    cell = text;
    emit dataChanged(index, index, {Qt::DisplayRole});
}

int GridTextModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int GridTextModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant GridTextModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return m_texts.at(index.row() * m_columns + index.column());
}

QVariant GridTextModel::headerData(int, Qt::Orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return QString(); // the fixed row and column stay blank
    return QVariant();
}
