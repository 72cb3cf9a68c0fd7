#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class EditControl;
class QLabel;
class QLineEdit;

// "Sostituisci": what to find and what to put in its place, acting on one page while it stays
// open. "Trova" (the default button) selects the next match, "Sostituisci" replaces the selected
// match and selects the next, "Sostituisci tutto" replaces every match in one undo step and tells
// how many; "Chiudi" and Escape close it. Past the last match it says so, and the next search
// starts from the top of the page.
class ReplaceDialog : public QDialog {
    Q_OBJECT
public:
    ReplaceDialog(EditControl &page, const std::optional<QString> &searchText, QWidget *parent = nullptr);

    // The last text sought, for "Ripeti trova"; none while nothing was sought.
    std::optional<QString> searchText() const { return m_searchText; }
    QString outcome() const;

private:
    bool takeSearchText();
    void find();
    void replace();
    void replaceAll();
    void tell(bool found);

    EditControl &m_page;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_with = nullptr;
    QLabel *m_outcome = nullptr;
    std::optional<QString> m_searchText;
    bool m_fromTop = false;
};
