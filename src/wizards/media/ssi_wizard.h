#pragma once

#include "wizards/wizard_dialog.h"

#include <array>

class DropDownCombo;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// frmSSI "Comandi SSI": four tabs, each building one kind of server-side include directive: the
// system date and time in a chosen format, the page's name, URL or last change (one button each,
// inserting at once), the include of another file, and the exec of a system command. Each tab
// with an OK has its own OK and "Annulla"; the OK of the tab on show is the default button.
class SsiWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit SsiWizard(Workspace &workspace, QWidget *parent = nullptr);

private:
    QWidget *buildDateTab();
    QWidget *buildPageInfoTab();
    QWidget *buildIncludeTab();
    QWidget *buildExecTab();
    void showTab(int index);
    void chooseInfo(int mode);
    void choosePath(int kind);
    void chooseFile();
    void insertInclude();
    void insertExec();
    // The OK of the "Data/Ora" tab: the date and time directive.
    void onOk() override;

    QTabWidget *m_tabs = nullptr;
    std::array<QRadioButton *, 3> m_infoButtons{};
    DropDownCombo *m_timeFormat = nullptr;
    DropDownCombo *m_dateFormat = nullptr;
    QLineEdit *m_fileName = nullptr;
    std::array<QRadioButton *, 2> m_pathKindButtons{};
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_command = nullptr;
    std::array<QPushButton *, 4> m_okOfTab{}; // none on the page-information tab
};
