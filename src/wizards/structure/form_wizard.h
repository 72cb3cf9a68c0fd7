#pragma once

#include "wizards/structure/option_list.h"
#include "wizards/wizard_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// frmForm "Form": six tabs each build one kind of form element; its "Inserisci " button appends
// the element to the source box testoForm, which the user may also edit by hand. OK inserts the
// box's text and, when a FORM header was inserted, the "</FORM>" it owes.
class FormWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit FormWizard(Workspace &workspace, QWidget *parent = nullptr);

    // The "</FORM>" OK owes once a FORM header was inserted in this opening; empty before.
    const QString &PendingFormCloseTag() const { return m_pendingFormCloseTag; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *headerTab();
    QWidget *textBoxTab();
    QWidget *optionTab();
    QWidget *textAreaTab();
    QWidget *checkBoxTab();
    QWidget *buttonsTab();
    QHBoxLayout *tabButtons(QWidget *tab, int insertIndex, int clearIndex);
    QPushButton *command1(int index, QWidget *tab);

    void focusFirstFieldOf(int tab);
    void onCommand1(int index);
    void insertFragment(const QString &fragment);
    void insertHeader();
    void insertTextBox();
    void insertSelect();
    void insertTextArea();
    void insertCheckBox();
    void insertButton();
    void clearHeader();
    void clearTextBox();
    void clearOptionTab();
    void clearTextArea();
    void clearCheckBox();
    void clearButtons();

    void AddOptionItem();
    void copyOptionBack(int row);
    void removeSelectedOption();
    void showOptionList();

    void onOk() override;

    QTabWidget *m_tblForm;
    // Header
    QComboBox *m_combo1;
    QLineEdit *m_text1;
    std::array<QRadioButton *, 2> m_option1{};
    // TextBox
    QLineEdit *m_text3, *m_text4, *m_text5, *m_text6;
    QCheckBox *m_check1;
    // Option
    QLineEdit *m_nomeOpt, *m_testoOpt, *m_valoreOpt;
    QListWidget *m_lstOption, *m_lstValore, *m_lstCheck;
    QCheckBox *m_chkOption;
    OptionList m_options;
    // TextArea
    QLineEdit *m_nomeArea, *m_colArea, *m_rowArea;
    QPlainTextEdit *m_txtArea;
    // CheckBox
    QRadioButton *m_optRadio, *m_optCheck;
    QLineEdit *m_chkNome, *m_chkTesto, *m_chkValore;
    QCheckBox *m_check2;
    // Bottoni
    QRadioButton *m_chkSubmit, *m_chkReset;
    QLineEdit *m_text7, *m_text8;

    QPlainTextEdit *m_testoForm;
    QString m_pendingFormCloseTag;
};
