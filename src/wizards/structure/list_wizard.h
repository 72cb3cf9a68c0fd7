#pragma once

#include "wizards/structure/list_reading.h"
#include "wizards/wizard_dialog.h"

#include <array>

class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

// frmList "Creazione Liste": items typed one by one into Testo gather in Lista; OK inserts them as
// an unordered (UL) or ordered (OL) list in the numbering style chosen in Combo1. An empty list
// inserts nothing. Filled from a UL or OL of the page, OK gives that list with only what changed
// written anew.
class ListWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit ListWizard(Workspace &workspace, QWidget *parent = nullptr);

    static QStringList editedTags() { return {QStringLiteral("ul"), QStringLiteral("ol")}; }
    // Shows `list`; when it cannot, changes nothing and answers why.
    QString fillFrom(const EditedElement &list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddListItem();
    void removeSelectedItem();
    void showMarkersOf(int kind);
    ListFields fields() const;
    void onOk() override;

    QPlainTextEdit *m_newItem = nullptr;
    QListWidget *m_items = nullptr;
    std::array<QRadioButton *, 2> m_kindButtons{};
    QComboBox *m_marker = nullptr;
    std::optional<EditedElement> m_edited; // the list of the page being edited, if any
    ListFields m_read;                     // what was read from it
};
