#pragma once

#include "wizards/structure/form_reading.h"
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

    static QStringList editedTags() { return {QStringLiteral("form")}; }
    // Shows `form` in the source box, up to its end tag, which OK then owes; when it cannot,
    // changes nothing and answers why.
    QString fillFrom(const EditedElement &form);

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

    QTabWidget *m_tabs = nullptr;
    // Header
    QComboBox *m_actionPrefix = nullptr;
    QLineEdit *m_actionPath = nullptr;
    std::array<QRadioButton *, 2> m_methodButtons{};
    // TextBox
    QLineEdit *m_textBoxName = nullptr;
    QLineEdit *m_textBoxValue = nullptr;
    QLineEdit *m_textBoxSize = nullptr;
    QLineEdit *m_textBoxMaxLength = nullptr;
    QCheckBox *m_textBoxHidden = nullptr;
    // Option
    QLineEdit *m_selectName = nullptr;
    QLineEdit *m_optionText = nullptr;
    QLineEdit *m_optionValue = nullptr;
    QListWidget *m_optionTexts = nullptr;
    QListWidget *m_optionValues = nullptr;
    QListWidget *m_optionMarks = nullptr;
    QCheckBox *m_optionSelected = nullptr;
    OptionList m_options;
    // TextArea
    QLineEdit *m_textAreaName = nullptr;
    QLineEdit *m_textAreaColumns = nullptr;
    QLineEdit *m_textAreaRows = nullptr;
    QPlainTextEdit *m_textAreaText = nullptr;
    // CheckBox
    QRadioButton *m_radioKind = nullptr;
    QRadioButton *m_checkBoxKind = nullptr;
    QLineEdit *m_choiceName = nullptr;
    QLineEdit *m_choiceLabel = nullptr;
    QLineEdit *m_choiceValue = nullptr;
    QCheckBox *m_choiceSelected = nullptr;
    // Bottoni
    QRadioButton *m_submitKind = nullptr;
    QRadioButton *m_resetKind = nullptr;
    QLineEdit *m_buttonName = nullptr;
    QLineEdit *m_buttonText = nullptr;

    QPlainTextEdit *m_source = nullptr;
    QString m_pendingFormCloseTag;
    std::optional<EditedElement> m_edited; // the FORM of the page being edited, if any
};
