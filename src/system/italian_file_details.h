#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

// Between a file dialog and its file-system model: sizes and modification dates written in
// Italian. The model writes them in the system's locale, which stays the C one under a bare
// environment; the rest of the dialog speaks Italian already.
class ItalianFileDetails : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QLocale m_italian{QLocale::Italian, QLocale::Italy};
};
