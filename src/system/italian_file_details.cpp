#include "system/italian_file_details.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QVariant ItalianFileDetails::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSizeColumn)
        // Folders keep the model's empty size.
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QVariant(m_italian.formattedDataSize(files->size(source)));
    return m_italian.toString(files->lastModified(source), QLocale::ShortFormat);
}
