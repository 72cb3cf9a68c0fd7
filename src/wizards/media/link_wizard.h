#pragma once

#include "wizards/media/link_reading.h"
#include "wizards/wizard_dialog.h"

class DropDownCombo;
class QLineEdit;

// frmLink "Link": a URL scheme, a path, a target and a status-bar message become an A tag that
// wraps the selection. Filled from an A of the page, OK gives that A with only the changed
// attributes rewritten.
class LinkWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit LinkWizard(Workspace &workspace, QWidget *parent = nullptr);

    static QStringList editedTags() { return {QStringLiteral("a")}; }
    // Shows `link`; when it cannot, changes nothing and answers why.
    QString fillFrom(const EditedElement &link);

private:
    void chooseFile();
    LinkFields fields() const;
    void onOk() override;

    DropDownCombo *m_scheme = nullptr;
    QLineEdit *m_path = nullptr;
    DropDownCombo *m_target = nullptr;
    QLineEdit *m_statusText = nullptr;
    std::optional<EditedElement> m_edited; // the A of the page being edited, if any
    LinkFields m_read;                     // what was read from it
};
