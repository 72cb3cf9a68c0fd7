#pragma once

#include "wizards/wizard_dialog.h"

#include <array>

class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

// frmList "Creazione Liste": items typed one by one into Testo gather in Lista; OK inserts them as
// an unordered (UL) or ordered (OL) list in the numbering style chosen in Combo1. An empty list
// inserts nothing.
class ListWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit ListWizard(Workspace &workspace, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddListItem();
    void removeSelectedItem();
    void showMarkersOf(int kind);
    void onOk() override;

    QPlainTextEdit *m_newItem = nullptr;
    QListWidget *m_items = nullptr;
    std::array<QRadioButton *, 2> m_kindButtons{};
    QComboBox *m_marker = nullptr;
};
