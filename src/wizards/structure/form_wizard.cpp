#include "wizards/structure/form_wizard.h"

#include "platform/dialog_kit.h"
#include "platform/plain_text_box.h"
#include "platform/text_box_text.h"
#include "wizards/digits_only.h"
#include "wizards/structure/form_html.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

bool isEnter(const QKeyEvent *key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A number field of two digits at most, as narrow as its content.
QLineEdit *twoDigitField(QLineEdit *field)
{
    makeDigitsOnly(field);
    field->setMaxLength(2);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    return field;
}

// Label and field side by side in row `row` of a grid.
void addRow(QGridLayout *grid, int row, QLabel *label, QWidget *field)
{
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1, Qt::AlignLeft);
}

} // namespace

FormWizard::FormWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmForm"), QStringLiteral("Form"), parent)
{
    m_tblForm = named(new QTabWidget(this), QStringLiteral("tblForm"));
    m_tblForm->addTab(headerTab(), QStringLiteral("Header"));
    m_tblForm->addTab(textBoxTab(), QStringLiteral("TextBox"));
    m_tblForm->addTab(optionTab(), QStringLiteral("Option"));
    m_tblForm->addTab(textAreaTab(), QStringLiteral("TextArea"));
    m_tblForm->addTab(checkBoxTab(), QStringLiteral("CheckBox"));
    m_tblForm->addTab(buttonsTab(), QStringLiteral("Bottoni"));
    m_tblForm->setCurrentIndex(0);
    connect(m_tblForm, &QTabWidget::currentChanged, this, &FormWizard::focusFirstFieldOf);

    auto *text2 = named(new QLabel(QStringLiteral(" Sorgente"), this), QStringLiteral("Text2"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    text2->setFont(fixed);
    text2->setAlignment(Qt::AlignCenter);
    text2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text2->setAutoFillBackground(true);
    setColourRole(text2, QPalette::Window, 0xFFFFFF);
    setColourRole(text2, QPalette::WindowText, 0xFF0000); // blue, 0x00BBGGRR
    m_testoForm = named(new PlainTextBox(this), QStringLiteral("testoForm"));
    m_testoForm->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_testoForm->setTabChangesFocus(true);
    m_testoForm->setMinimumHeight(m_testoForm->fontMetrics().lineSpacing() * 8);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tblForm);
    layout->addWidget(text2);
    layout->addWidget(m_testoForm, 1);
    layout->addLayout(okCancelRow(QStringLiteral("cmdOKForm"), QStringLiteral("cmdAnnullaForm")));

    for (QObject *watched : {static_cast<QObject *>(m_testoOpt), static_cast<QObject *>(m_valoreOpt),
                             static_cast<QObject *>(m_lstOption)})
        watched->installEventFilter(this);

    setHelp(
        {{QStringLiteral("Combo1"), QStringLiteral("Scegli l'URL dell'azione della form o inseriscilo manualmente"),
          HelpEvent::ListOpened},
         {QStringLiteral("Text1"), QStringLiteral("Digita il documento a cui punta la form")},
         {QStringLiteral("Command1(0)"), QStringLiteral("Inserisci le istruzioni nella form")},
         {QStringLiteral("Command1(1)"), QStringLiteral("Cancella i dati sopra")},
         {QStringLiteral("Text3"), QStringLiteral("Digita il nome della TextBox")},
         {QStringLiteral("Text4"), QStringLiteral("Inserisci il testo contenuto nella TextBox")},
         {QStringLiteral("Text5"), QStringLiteral("Inserisci la lunghezza della TextBox")},
         {QStringLiteral("Text6"), QStringLiteral("Inserisci il numero massimo di caratteri accettati dalla TextBox")},
         {QStringLiteral("Check1"), QStringLiteral("Attiva questa opzione se la TextBox è invisibile")},
         {QStringLiteral("NomeOpt"), QStringLiteral("Digita il nome della lista")},
         {QStringLiteral("TestoOpt"), QStringLiteral("Digita il testo dell'elemento della lista e premi <ENTER>")},
         {QStringLiteral("ValoreOpt"), QStringLiteral("Digita il valore dell'elemento della lista e premi <ENTER>")},
         {QStringLiteral("chkOption"),
          QStringLiteral("Selezionare questa opzione per far apparire al primo posto della lista un elemento")},
         {QStringLiteral("cmdAddOption"), QStringLiteral("Aggiungi elemento alla lista")},
         {QStringLiteral("lstOption"), QStringLiteral("Per cancellare un elemento della lista selezionarlo e premere <CANC>")},
         {QStringLiteral("NomeArea"), QStringLiteral("Inserisci il nome dell'area di testo")},
         {QStringLiteral("ColArea"), QStringLiteral("Inserisci la larghezza in caratteri dell'area di testo")},
         {QStringLiteral("RowArea"), QStringLiteral("Inserisci la lunghezza dell'area di testo in caratteri")},
         {QStringLiteral("txtArea"), QStringLiteral("Scrivi il testo che l'area deve contenere")},
         {QStringLiteral("optRadio"), QStringLiteral("Attiva questa opzione per bottoni radio")},
         {QStringLiteral("optCheck"), QStringLiteral("Attiva questa opzione per caselle di selezione semplici")},
         {QStringLiteral("chkNome"), QStringLiteral("Digita il nome del bottone (Se sono Radio, devono avere lo stesso nome)")},
         {QStringLiteral("chkTesto"), QStringLiteral("Scrivi la descrizione del bottone")},
         {QStringLiteral("chkValore"), QStringLiteral("Digita il valore del bottone selezionato")},
         {QStringLiteral("Check2"), QStringLiteral("Attiva questa opzione se il bottone deve essere selezionato in partenza")},
         {QStringLiteral("chkSubmit"), QStringLiteral("Selezionarlo per inserire il tasto di invio della form")},
         {QStringLiteral("ChkReset"), QStringLiteral("Selezionarlo per inserire il bottone che cancella i dati nella form")},
         {QStringLiteral("Text7"), QStringLiteral("Digitare il nome del tasto")},
         {QStringLiteral("Text8"), QStringLiteral("Digitare il valore, nonchè il testo visibile, del bottone")},
         {QStringLiteral("testoForm"), QStringLiteral("Sorgente della form (modificabile manualmente)")},
         {QStringLiteral("cmdOKForm"), QStringLiteral("Inserisci il sorgente della form in pagina")},
         {QStringLiteral("cmdAnnullaForm"), QStringLiteral("Annulla l'operazione")},
         // The tabbed control's surface clears the line.
         {QStringLiteral("tblForm"), QString()},
         {QStringLiteral("Frame2"), QString(), HelpEvent::KeepsText},
         {QStringLiteral("Frame5"), QString(), HelpEvent::KeepsText}});
    fixSizeAndPlace();
}

// A tab's "Inserisci " and "Cancella", right-aligned at its foot, in this order.
QHBoxLayout *FormWizard::tabButtons(QWidget *tab, int insertIndex, int clearIndex)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(command1(insertIndex, tab));
    row->addWidget(command1(clearIndex, tab));
    return row;
}

QPushButton *FormWizard::command1(int index, QWidget *tab)
{
    const bool inserts = index == 0 || index == 3 || index == 4 || index == 7 || index == 8 || index == 11;
    auto *button = named(new QPushButton(inserts ? QStringLiteral("Inserisci ") : QStringLiteral("Cancella"), tab),
                         QStringLiteral("Command1(%1)").arg(index));
    connect(button, &QPushButton::clicked, this, [this, index] { onCommand1(index); });
    return button;
}

QWidget *FormWizard::headerTab()
{
    auto *tab = new QWidget; // the tab pages are part of tblForm
    auto *action = named(new QGroupBox(QStringLiteral("Action"), tab), QStringLiteral("Frame1(1)"));
    m_combo1 = named(new QComboBox(action), QStringLiteral("Combo1"));
    m_combo1->setEditable(true);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    m_combo1->setCompleter(nullptr); // a prefix typed by hand stays as typed
    m_combo1->addItems({QStringLiteral("http://"), QStringLiteral("/cgi-bin/"), QStringLiteral("mailto:")});
    m_combo1->setMinimumContentsLength(10);
    m_combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo1->setMinimumContentsLength(10);
    m_combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo1->setCurrentIndex(-1);
    m_combo1->clearEditText();
    m_text1 = named(new QLineEdit(action), QStringLiteral("Text1"));
    auto *actionRow = new QHBoxLayout(action);
    actionRow->addWidget(m_combo1);
    actionRow->addWidget(m_text1, 1);

    auto *method = named(new QGroupBox(QStringLiteral("Method"), tab), QStringLiteral("Frame1(0)"));
    m_option1[0] = named(new QRadioButton(QStringLiteral("Get"), method), QStringLiteral("Option1(0)"));
    m_option1[1] = named(new QRadioButton(QStringLiteral("Post"), method), QStringLiteral("Option1(1)"));
    m_option1[0]->setChecked(true);
    auto *methodRow = new QHBoxLayout(method);
    methodRow->addWidget(m_option1[0]);
    methodRow->addWidget(m_option1[1]);
    methodRow->addStretch();

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(action);
    layout->addWidget(method);
    layout->addStretch();
    layout->addLayout(tabButtons(tab, 0, 1));
    return tab;
}

QWidget *FormWizard::textBoxTab()
{
    auto *tab = new QWidget;
    m_text3 = named(new QLineEdit(tab), QStringLiteral("Text3"));
    m_text4 = named(new QLineEdit(tab), QStringLiteral("Text4"));
    m_text5 = twoDigitField(named(new QLineEdit(tab), QStringLiteral("Text5")));
    m_text6 = twoDigitField(named(new QLineEdit(tab), QStringLiteral("Text6")));
    m_check1 = named(new QCheckBox(QStringLiteral("Hidden"), tab), QStringLiteral("Check1"));
    for (QLineEdit *wide : {m_text3, m_text4})
        wide->setMinimumWidth(260);

    auto *grid = new QGridLayout;
    addRow(grid, 0, named(new QLabel(QStringLiteral("Name"), tab), QStringLiteral("Label1")), m_text3);
    addRow(grid, 1, named(new QLabel(QStringLiteral("Text"), tab), QStringLiteral("Label2")), m_text4);
    addRow(grid, 2, named(new QLabel(QStringLiteral("Lenght"), tab), QStringLiteral("Label3")), m_text5);
    addRow(grid, 3, named(new QLabel(QStringLiteral("Max Char"), tab), QStringLiteral("Label4")), m_text6);
    grid->addWidget(m_check1, 4, 1);
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(tabButtons(tab, 3, 2));
    return tab;
}

QWidget *FormWizard::optionTab()
{
    auto *tab = new QWidget;
    auto *frame2 = named(new QGroupBox(QStringLiteral("Name"), tab), QStringLiteral("Frame2"));
    m_nomeOpt = named(new QLineEdit(frame2), QStringLiteral("NomeOpt"));
    (new QVBoxLayout(frame2))->addWidget(m_nomeOpt);
    m_lstOption = named(new QListWidget(tab), QStringLiteral("lstOption"));
    m_lstOption->setSelectionMode(QAbstractItemView::SingleSelection);
    // The values and flags travel with the visible items in two lists the user never sees.
    m_lstValore = named(new QListWidget(tab), QStringLiteral("lstValore"));
    m_lstCheck = named(new QListWidget(tab), QStringLiteral("lstCheck"));
    m_lstValore->hide();
    m_lstCheck->hide();

    auto *frame3 = named(new QGroupBox(QStringLiteral("List Items"), tab), QStringLiteral("Frame3"));
    m_testoOpt = named(new QLineEdit(frame3), QStringLiteral("TestoOpt"));
    m_valoreOpt = named(new QLineEdit(frame3), QStringLiteral("ValoreOpt"));
    m_chkOption = named(new QCheckBox(QStringLiteral("Selected"), frame3), QStringLiteral("chkOption"));
    auto *cmdAddOption = named(new QPushButton(QStringLiteral("Aggiungi alla lista"), frame3),
                               QStringLiteral("cmdAddOption"));
    auto *items = new QGridLayout(frame3);
    items->addWidget(named(new QLabel(QStringLiteral("Text"), frame3), QStringLiteral("Label5")), 0, 0);
    items->addWidget(m_testoOpt, 0, 1);
    items->addWidget(named(new QLabel(QStringLiteral("Value"), frame3), QStringLiteral("Label6")), 1, 0);
    items->addWidget(m_valoreOpt, 1, 1);
    items->addWidget(m_chkOption, 2, 1);
    items->addWidget(cmdAddOption, 3, 0, 1, 2);
    items->setRowStretch(4, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(frame2);
    left->addWidget(m_lstOption, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(frame3, 1);
    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(columns, 1);
    layout->addLayout(tabButtons(tab, 4, 5));

    connect(cmdAddOption, &QPushButton::clicked, this, &FormWizard::AddOptionItem);
    // A click, or choosing an item with the keys, copies it back into the fields.
    connect(m_lstOption, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { copyOptionBack(m_lstOption->row(item)); });
    connect(m_lstOption, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem *item = m_lstOption->currentItem(); item && item->isSelected())
            copyOptionBack(m_lstOption->row(item));
    });
    return tab;
}

QWidget *FormWizard::textAreaTab()
{
    auto *tab = new QWidget;
    auto *frame4 = named(new QGroupBox(QStringLiteral("Dimensioni"), tab), QStringLiteral("Frame4"));
    m_nomeArea = named(new QLineEdit(frame4), QStringLiteral("NomeArea"));
    m_colArea = twoDigitField(named(new QLineEdit(frame4), QStringLiteral("ColArea")));
    m_rowArea = twoDigitField(named(new QLineEdit(frame4), QStringLiteral("RowArea")));
    auto *sizes = new QGridLayout(frame4);
    sizes->addWidget(named(new QLabel(QStringLiteral("Name"), frame4), QStringLiteral("Label9")), 0, 0);
    sizes->addWidget(m_nomeArea, 0, 1);
    sizes->addWidget(named(new QLabel(QStringLiteral("Cols"), frame4), QStringLiteral("Label7")), 1, 0);
    sizes->addWidget(m_colArea, 1, 1, Qt::AlignLeft);
    sizes->addWidget(named(new QLabel(QStringLiteral("Rows"), frame4), QStringLiteral("Label8")), 2, 0);
    sizes->addWidget(m_rowArea, 2, 1, Qt::AlignLeft);
    sizes->setRowStretch(3, 1);

    auto *frame5 = named(new QGroupBox(QStringLiteral("Testo"), tab), QStringLiteral("Frame5"));
    m_txtArea = named(new PlainTextBox(frame5), QStringLiteral("txtArea"));
    m_txtArea->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtArea->setTabChangesFocus(true);
    (new QVBoxLayout(frame5))->addWidget(m_txtArea);

    auto *columns = new QHBoxLayout;
    columns->addWidget(frame4);
    columns->addWidget(frame5, 1);
    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(columns, 1);
    layout->addLayout(tabButtons(tab, 7, 6));
    return tab;
}

QWidget *FormWizard::checkBoxTab()
{
    auto *tab = new QWidget;
    auto *frame6 = named(new QGroupBox(QStringLiteral(" Tipo "), tab), QStringLiteral("Frame6"));
    m_optRadio = named(new QRadioButton(QStringLiteral("Radio"), frame6), QStringLiteral("optRadio"));
    m_optCheck = named(new QRadioButton(QStringLiteral("Check Box"), frame6), QStringLiteral("optCheck"));
    m_optRadio->setChecked(true);
    auto *kinds = new QVBoxLayout(frame6);
    kinds->addWidget(m_optRadio);
    kinds->addWidget(m_optCheck);
    kinds->addStretch();

    m_chkNome = named(new QLineEdit(tab), QStringLiteral("chkNome"));
    m_chkTesto = named(new QLineEdit(tab), QStringLiteral("chkTesto"));
    m_chkValore = named(new QLineEdit(tab), QStringLiteral("chkValore"));
    m_check2 = named(new QCheckBox(QStringLiteral("Selected"), tab), QStringLiteral("Check2"));
    auto *grid = new QGridLayout;
    grid->addWidget(named(new QLabel(QStringLiteral("Name"), tab), QStringLiteral("Label10")), 0, 0);
    grid->addWidget(m_chkNome, 0, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Text"), tab), QStringLiteral("Label11")), 1, 0);
    grid->addWidget(m_chkTesto, 1, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Value"), tab), QStringLiteral("Label12")), 2, 0);
    grid->addWidget(m_chkValore, 2, 1);
    grid->addWidget(m_check2, 3, 1);
    grid->setRowStretch(4, 1);

    auto *columns = new QHBoxLayout;
    columns->addWidget(frame6, 0, Qt::AlignTop);
    columns->addLayout(grid, 1);
    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(columns, 1);
    layout->addLayout(tabButtons(tab, 8, 9));
    return tab;
}

QWidget *FormWizard::buttonsTab()
{
    auto *tab = new QWidget;
    auto *frame7 = named(new QGroupBox(QStringLiteral(" Tipo "), tab), QStringLiteral("Frame7"));
    m_chkSubmit = named(new QRadioButton(QStringLiteral("Submit"), frame7), QStringLiteral("chkSubmit"));
    m_chkReset = named(new QRadioButton(QStringLiteral("Reset"), frame7), QStringLiteral("ChkReset"));
    m_chkSubmit->setChecked(true);
    auto *kinds = new QVBoxLayout(frame7);
    kinds->addWidget(m_chkSubmit);
    kinds->addWidget(m_chkReset);
    kinds->addStretch();

    m_text7 = named(new QLineEdit(tab), QStringLiteral("Text7"));
    m_text8 = named(new QLineEdit(tab), QStringLiteral("Text8"));
    auto *grid = new QGridLayout;
    grid->addWidget(named(new QLabel(QStringLiteral("Name"), tab), QStringLiteral("Label13")), 0, 0);
    grid->addWidget(m_text7, 0, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Text"), tab), QStringLiteral("Label14")), 1, 0);
    grid->addWidget(m_text8, 1, 1);
    grid->setRowStretch(2, 1);

    auto *columns = new QHBoxLayout;
    columns->addWidget(frame7, 0, Qt::AlignTop);
    columns->addLayout(grid, 1);
    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(columns, 1);
    layout->addLayout(tabButtons(tab, 11, 10));
    return tab;
}

void FormWizard::focusFirstFieldOf(int tab)
{
    QWidget *const first[] = {nullptr, m_text3, m_nomeOpt, m_nomeArea, m_optRadio, m_chkSubmit};
    if (tab > 0 && tab < 6)
        first[tab]->setFocus();
}

void FormWizard::onCommand1(int index)
{
    switch (index) {
    case 0: insertHeader(); break;
    case 1: clearHeader(); break;
    case 2: clearTextBox(); break;
    case 3: insertTextBox(); break;
    case 4: insertSelect(); break;
    case 5: clearOptionTab(); break;
    case 6: clearTextArea(); break;
    case 7: insertTextArea(); break;
    case 8: insertCheckBox(); break;
    case 9: clearCheckBox(); break;
    case 10: clearButtons(); break;
    case 11: insertButton(); break;
    default: break;
    }
}

// Appends at the very end of the source box, behind any hand edit, and shows the end.
void FormWizard::insertFragment(const QString &fragment)
{
    QTextCursor end(m_testoForm->document());
    end.movePosition(QTextCursor::End);
    end.insertText(fragment);
    m_testoForm->setTextCursor(end);
    m_testoForm->ensureCursorVisible();
}

void FormWizard::insertHeader()
{
    insertFragment(FormHeaderFragment({m_option1[1]->isChecked(), m_combo1->currentText(), m_text1->text()}));
    m_pendingFormCloseTag = FormCloseTag;
}

void FormWizard::insertTextBox()
{
    insertFragment(FormTextBoxFragment(
        {m_text3->text(), m_text4->text(), m_text5->text(), m_text6->text(), m_check1->isChecked()}));
    for (QLineEdit *field : {m_text3, m_text4, m_text5, m_text6})
        field->clear();
    m_check1->setChecked(false);
}

void FormWizard::insertSelect()
{
    insertFragment(FormSelectFragment(m_nomeOpt->text(), m_options));
    m_nomeOpt->clear();
}

void FormWizard::insertTextArea()
{
    insertFragment(FormTextAreaFragment({m_nomeArea->text(), m_colArea->text(), m_rowArea->text(),
                                         textAsTyped(*m_txtArea)}));
    for (QLineEdit *field : {m_nomeArea, m_colArea, m_rowArea})
        field->clear();
    m_txtArea->clear();
}

void FormWizard::insertCheckBox()
{
    insertFragment(FormCheckBoxFragment({m_optCheck->isChecked(), m_chkNome->text(), m_chkTesto->text(),
                                         m_chkValore->text(), m_check2->isChecked()}));
    for (QLineEdit *field : {m_chkNome, m_chkTesto, m_chkValore})
        field->clear();
    m_check2->setChecked(false);
}

void FormWizard::insertButton()
{
    insertFragment(FormButtonFragment({m_chkReset->isChecked(), m_text7->text(), m_text8->text()}));
    m_text7->clear();
    m_text8->clear();
}

void FormWizard::clearHeader()
{
    m_text1->clear();
    m_option1[0]->setChecked(true);
    m_combo1->setCurrentIndex(0);
    m_combo1->setFocus();
}

void FormWizard::clearTextBox()
{
    for (QLineEdit *field : {m_text3, m_text4, m_text5, m_text6})
        field->clear();
    m_check1->setChecked(false);
    m_text3->setFocus();
}

void FormWizard::clearOptionTab()
{
    for (QLineEdit *field : {m_nomeOpt, m_testoOpt, m_valoreOpt})
        field->clear();
    m_options.clear();
    showOptionList();
    m_chkOption->setChecked(false);
    m_nomeOpt->setFocus();
}

void FormWizard::clearTextArea()
{
    for (QLineEdit *field : {m_nomeArea, m_colArea, m_rowArea})
        field->clear();
    m_txtArea->clear();
    m_nomeArea->setFocus();
}

void FormWizard::clearCheckBox()
{
    m_optRadio->setChecked(true);
    m_check2->setChecked(false);
    for (QLineEdit *field : {m_chkNome, m_chkTesto, m_chkValore})
        field->clear();
    m_optRadio->setFocus();
}

void FormWizard::clearButtons()
{
    m_chkSubmit->setChecked(true);
    m_text7->clear();
    m_text8->clear();
    m_chkSubmit->setFocus();
}

void FormWizard::AddOptionItem()
{
    if (!m_options.add(m_testoOpt->text(), m_valoreOpt->text(), m_chkOption->isChecked()))
        return;
    showOptionList();
    m_testoOpt->clear();
    m_valoreOpt->clear();
    m_chkOption->setChecked(false);
    m_testoOpt->setFocus();
}

void FormWizard::copyOptionBack(int row)
{
    if (row < 0 || row >= m_options.size())
        return;
    m_testoOpt->setText(m_options.texts().at(row));
    m_valoreOpt->setText(m_options.values().at(row));
    m_chkOption->setChecked(m_options.isSelected(row));
}

void FormWizard::removeSelectedOption()
{
    QListWidgetItem *item = m_lstOption->currentItem();
    if (!item || !item->isSelected())
        return;
    m_options.remove(m_lstOption->row(item));
    showOptionList();
    m_testoOpt->clear();
    m_valoreOpt->clear();
    m_chkOption->setChecked(false);
}

// The three lists show the option list again; afterwards no item is selected, so a second
// Delete removes nothing until an item is chosen again.
void FormWizard::showOptionList()
{
    m_lstOption->clear();
    m_lstOption->addItems(m_options.texts());
    m_lstValore->clear();
    m_lstValore->addItems(m_options.values());
    m_lstCheck->clear();
    m_lstCheck->addItems(m_options.flags());
}

bool FormWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_testoOpt || watched == m_valoreOpt)) {
        if (!isEnter(static_cast<QKeyEvent *>(event)))
            return false;
        if (watched == m_testoOpt)
            m_valoreOpt->setFocus();
        else
            AddOptionItem();
        return true; // the Enter presses no button
    }
    if (event->type() == QEvent::KeyRelease && watched == m_lstOption) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat())
            removeSelectedOption();
    }
    return WizardDialog::eventFilter(watched, event);
}

void FormWizard::onOk()
{
    acceptWith(Insertion::insert(FormOkText(textAsTyped(*m_testoForm), m_pendingFormCloseTag)));
}
