#pragma once

#include "wizards/wizard_dialog.h"

class DropDownCombo;
class QLineEdit;

// frmLink "Link": a URL scheme, a path, a target and a status-bar message become an A tag that
// wraps the selection.
class LinkWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit LinkWizard(Workspace &workspace, QWidget *parent = nullptr);

private:
    void chooseFile();
    void onOk() override;

    DropDownCombo *m_scheme = nullptr;
    QLineEdit *m_path = nullptr;
    DropDownCombo *m_target = nullptr;
    QLineEdit *m_linkText = nullptr;
};
