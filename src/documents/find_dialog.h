#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

// The find dialog (frmTrova). It opens with the last search text, all selected; "Trova" with a
// non-empty box gives the new search text, which the caller keeps and searches from offset 0.
// "Trova" with an empty box, "Annulla" and the close box give nothing.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(const std::optional<QString> &searchText, QWidget *parent = nullptr);

    std::optional<QString> searchText() const { return m_searchText; }

private:
    void find();

    QLineEdit *m_text = nullptr;
    std::optional<QString> m_searchText;
};
