#include "system/italian_file_details.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The kinds the model names for what is not a file, in English: the toolkit's Italian texts have
// none for them. A file's kind comes from the MIME database, in the default locale's language.
QString italianKind(const QFileInfo &info)
{
    if (info.isRoot())
        return QStringLiteral("Unità");
    if (info.isDir())
        return QStringLiteral("Cartella");
    if (info.isSymLink())
        return QStringLiteral("Collegamento");  // one that leads nowhere
    return QStringLiteral("Sconosciuto");
}

} // namespace

QVariant ItalianFileDetails::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files
        || (index.column() != kSizeColumn && index.column() != kTypeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kTypeColumn) {
        const QFileInfo info = files->fileInfo(source);
        return info.isFile() ? QIdentityProxyModel::data(index, role) : QVariant(italianKind(info));
    }
    if (index.column() == kSizeColumn)
        // Folders keep the model's empty size.
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QVariant(m_italian.formattedDataSize(files->size(source)));
    return m_italian.toString(files->lastModified(source), QLocale::ShortFormat);
}
