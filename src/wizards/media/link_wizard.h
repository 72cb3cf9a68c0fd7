#pragma once

#include "wizards/wizard_result.h"

#include <QDialog>

#include <functional>

class CommonDialog;
class DropDownCombo;
class QLineEdit;

// frmLink "Link": a URL scheme, a path, a target and a status-bar message become an A tag that
// wraps the selection. result() is Nothing until OK is pressed.
class LinkWizard : public QDialog {
    Q_OBJECT
public:
    LinkWizard(CommonDialog &cmdImg, std::function<void(const QString &)> setHelpText,
               QWidget *parent = nullptr);

    WizardResult result() const { return m_result; }

private:
    void chooseFile();
    void accept() override;

    CommonDialog &m_cmdImg;
    DropDownCombo *m_lstUrl;
    QLineEdit *m_txtPercorso;
    DropDownCombo *m_lstTarget;
    QLineEdit *m_txtTesto;
    WizardResult m_result;
};
