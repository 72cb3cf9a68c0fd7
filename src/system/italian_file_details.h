#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

// Between a file dialog and its file-system model: sizes and modification dates written in
// Italian, and the kind of what is not a file ("Cartella"). The model writes sizes and dates in
// the system's locale, which stays the C one under a bare environment, and those kinds in English;
// the rest of the dialog speaks Italian already.
class ItalianFileDetails : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QLocale m_italian{QLocale::Italian, QLocale::Italy};
};
