#include "wizards/structure/form_wizard.h"

#include "widgets/dialog_kit.h"
#include "widgets/plain_text_box.h"
#include "widgets/text_box_text.h"
#include "wizards/digits_only.h"
#include "wizards/structure/form_html.h"
#include "wizards/tab_rows.h"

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

// Qt reports the main Return key and the keypad's Enter as two different keys; both count.
bool isEnter(const QKeyEvent *key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A number field of two digits at most, as narrow as its content.
QLineEdit *twoDigitField(QLineEdit *field)
{
    makeDigitsOnly(field);
    field->setMaxLength(2);
    // The width follows the font: four zeros plus 12 pixels leave room around the two digits that
    // the field accepts.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    return field;
}

// Label and field side by side in row `row` of a grid.
void addRow(QGridLayout *grid, int row, QLabel *label, QWidget *field)
{
    grid->addWidget(captioning(label, field), row, 0);
    // Left alignment keeps the field at its own width; without it the grid would stretch it over
    // the whole column, undoing the look of the narrow number fields.
    grid->addWidget(field, row, 1, Qt::AlignLeft);
}

} // namespace

FormWizard::FormWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmForm"), QStringLiteral("Form"), parent)
{
    m_tabs = named(new QTabWidget(this), QStringLiteral("tblForm"));
    m_tabs->addTab(headerTab(), QStringLiteral("Header"));
    m_tabs->addTab(textBoxTab(), QStringLiteral("TextBox"));
    m_tabs->addTab(optionTab(), QStringLiteral("Option"));
    m_tabs->addTab(textAreaTab(), QStringLiteral("TextArea"));
    m_tabs->addTab(checkBoxTab(), QStringLiteral("CheckBox"));
    m_tabs->addTab(buttonsTab(), QStringLiteral("Bottoni"));
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, &FormWizard::focusFirstFieldOf);

    auto *sourceCaption = named(new QLabel(QStringLiteral(" Sorgente"), this), QStringLiteral("Text2"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    sourceCaption->setFont(fixed);
    sourceCaption->setAlignment(Qt::AlignCenter);
    sourceCaption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sourceCaption->setAutoFillBackground(true);
    setColourRole(sourceCaption, QPalette::Window, 0xFFFFFF);
    setColourRole(sourceCaption, QPalette::WindowText, 0xFF0000); // blue, 0x00BBGGRR
    m_source = named(new PlainTextBox(this), QStringLiteral("testoForm"));
    spoken(m_source, sourceCaption->text().trimmed());
    m_source->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_source->setTabChangesFocus(true);
    m_source->setMinimumHeight(m_source->fontMetrics().lineSpacing() * 8);

    auto *tabbed = new QVBoxLayout;
    tabbed->setSpacing(0);
    tabbed->addWidget(new TabRows(m_tabs, 3, this)); // six tabs, three to a row
    tabbed->addWidget(m_tabs);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tabbed);
    layout->addWidget(sourceCaption);
    layout->addWidget(m_source, 1);
    layout->addLayout(okCancelRow(QStringLiteral("cmdOKForm"), QStringLiteral("cmdAnnullaForm")));

    for (QObject *watched : {static_cast<QObject *>(m_optionText), static_cast<QObject *>(m_optionValue),
                             static_cast<QObject *>(m_optionTexts)})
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
    m_actionPrefix->setFocus(); // the first field of the page shown at opening
    fixSizeAndPlace();
}

// A tab's "Inserisci " and "Cancella", right-aligned at its foot, in this order.
QHBoxLayout *FormWizard::tabButtons(QWidget *tab, int insertIndex, int clearIndex)
{
    auto *row = new QHBoxLayout;
    // The stretch in front takes up the spare width and so pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(command1(insertIndex, tab));
    row->addWidget(command1(clearIndex, tab));
    return row;
}

QPushButton *FormWizard::command1(int index, QWidget *tab)
{
    // These indices must agree with the switch in onCommand1. The pairs of insert and clear are 0
    // and 1 for Header, 3 and 2 for TextBox, 4 and 5 for Option, 7 and 6 for TextArea, 8 and 9 for
    // CheckBox, 11 and 10 for Bottoni; the order within a pair is not the same on every tab.
    const bool inserts = index == 0 || index == 3 || index == 4 || index == 7 || index == 8 || index == 11;
    auto *button = named(new QPushButton(inserts ? QStringLiteral("Inserisci ") : QStringLiteral("Cancella"), tab),
                         QStringLiteral("Command1(%1)").arg(index));
    spoken(button, button->text().trimmed());
    // The index is captured by value, because the connection outlives this call.
    connect(button, &QPushButton::clicked, this, [this, index] { onCommand1(index); });
    return button;
}

QWidget *FormWizard::headerTab()
{
    auto *tab = new QWidget; // the tab pages are part of tblForm
    auto *action = named(new QGroupBox(QStringLiteral("Action"), tab), QStringLiteral("Frame1(1)"));
    m_actionPrefix = spoken(named(new QComboBox(action), QStringLiteral("Combo1")), QStringLiteral("URL dell'azione"));
    m_actionPrefix->setEditable(true);
    // Pressing Enter in an editable combo normally adds the typed text to its list; NoInsert keeps
    // the list at the three prefixes.
    m_actionPrefix->setInsertPolicy(QComboBox::NoInsert);
    m_actionPrefix->setCompleter(nullptr); // a prefix typed by hand stays as typed
    m_actionPrefix->addItems({QStringLiteral("http://"), QStringLiteral("/cgi-bin/"), QStringLiteral("mailto:")});
    m_actionPrefix->setMinimumContentsLength(10);
    m_actionPrefix->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_actionPrefix->setMinimumContentsLength(10);
    m_actionPrefix->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_actionPrefix->setCurrentIndex(-1);
    m_actionPrefix->clearEditText();
    m_actionPath = spoken(named(new QLineEdit(action), QStringLiteral("Text1")),
                          QStringLiteral("Documento a cui punta la form"));
    auto *actionRow = new QHBoxLayout(action);
    actionRow->addWidget(m_actionPrefix);
    actionRow->addWidget(m_actionPath, 1);

    // Radio buttons with the same parent exclude each other, so placing both in this group box is
    // what makes Get and Post a choice of one. insertHeader looks only at button 1; Get is simply
    // the case where Post is off.
    auto *method = named(new QGroupBox(QStringLiteral("Method"), tab), QStringLiteral("Frame1(0)"));
    m_methodButtons[0] = named(new QRadioButton(QStringLiteral("Get"), method), QStringLiteral("Option1(0)"));
    m_methodButtons[1] = named(new QRadioButton(QStringLiteral("Post"), method), QStringLiteral("Option1(1)"));
    m_methodButtons[0]->setChecked(true);
    auto *methodRow = new QHBoxLayout(method);
    methodRow->addWidget(m_methodButtons[0]);
    methodRow->addWidget(m_methodButtons[1]);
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
    m_textBoxName = named(new QLineEdit(tab), QStringLiteral("Text3"));
    m_textBoxValue = named(new QLineEdit(tab), QStringLiteral("Text4"));
    // Digits only and two at most, so size and maximum length run up to 99. An empty field is
    // allowed and leaves the attribute out of the tag.
    m_textBoxSize = twoDigitField(named(new QLineEdit(tab), QStringLiteral("Text5")));
    m_textBoxMaxLength = twoDigitField(named(new QLineEdit(tab), QStringLiteral("Text6")));
    m_textBoxHidden = named(new QCheckBox(QStringLiteral("Hidden"), tab), QStringLiteral("Check1"));
    for (QLineEdit *wide : {m_textBoxName, m_textBoxValue})
        wide->setMinimumWidth(260);

    auto *grid = new QGridLayout;
    addRow(grid, 0, named(new QLabel(QStringLiteral("Name"), tab), QStringLiteral("Label1")), m_textBoxName);
    addRow(grid, 1, named(new QLabel(QStringLiteral("Text"), tab), QStringLiteral("Label2")), m_textBoxValue);
    addRow(grid, 2, named(new QLabel(QStringLiteral("Lenght"), tab), QStringLiteral("Label3")), m_textBoxSize);
    addRow(grid, 3, named(new QLabel(QStringLiteral("Max Char"), tab), QStringLiteral("Label4")), m_textBoxMaxLength);
    grid->addWidget(m_textBoxHidden, 4, 1);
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
    m_selectName = named(new QLineEdit(frame2), QStringLiteral("NomeOpt"));
    (new QVBoxLayout(frame2))->addWidget(m_selectName);
    m_optionTexts = spoken(named(new QListWidget(tab), QStringLiteral("lstOption")), QStringLiteral("Elementi della lista"));
    m_optionTexts->setSelectionMode(QAbstractItemView::SingleSelection);
    // The values and flags travel with the visible items in two lists the user never sees.
    m_optionValues = named(new QListWidget(tab), QStringLiteral("lstValore"));
    m_optionMarks = named(new QListWidget(tab), QStringLiteral("lstCheck"));
    m_optionValues->hide();
    m_optionMarks->hide();

    auto *frame3 = named(new QGroupBox(QStringLiteral("List Items"), tab), QStringLiteral("Frame3"));
    m_optionText = named(new QLineEdit(frame3), QStringLiteral("TestoOpt"));
    m_optionValue = named(new QLineEdit(frame3), QStringLiteral("ValoreOpt"));
    m_optionSelected = named(new QCheckBox(QStringLiteral("Selected"), frame3), QStringLiteral("chkOption"));
    auto *addOptionButton = named(new QPushButton(QStringLiteral("Aggiungi alla lista"), frame3),
                               QStringLiteral("cmdAddOption"));
    auto *items = new QGridLayout(frame3);
    items->addWidget(captioning(named(new QLabel(QStringLiteral("Text"), frame3), QStringLiteral("Label5")), m_optionText), 0, 0);
    items->addWidget(m_optionText, 0, 1);
    items->addWidget(captioning(named(new QLabel(QStringLiteral("Value"), frame3), QStringLiteral("Label6")), m_optionValue), 1, 0);
    items->addWidget(m_optionValue, 1, 1);
    items->addWidget(m_optionSelected, 2, 1);
    items->addWidget(addOptionButton, 3, 0, 1, 2);
    items->setRowStretch(4, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(frame2);
    left->addWidget(m_optionTexts, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(frame3, 1);
    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(columns, 1);
    layout->addLayout(tabButtons(tab, 4, 5));

    connect(addOptionButton, &QPushButton::clicked, this, &FormWizard::AddOptionItem);
    // A click, or choosing an item with the keys, copies it back into the fields.
    connect(m_optionTexts, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { copyOptionBack(m_optionTexts->row(item)); });
    connect(m_optionTexts, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem *item = m_optionTexts->currentItem(); item && item->isSelected())
            copyOptionBack(m_optionTexts->row(item));
    });
    return tab;
}

QWidget *FormWizard::textAreaTab()
{
    auto *tab = new QWidget;
    auto *frame4 = named(new QGroupBox(QStringLiteral("Dimensioni"), tab), QStringLiteral("Frame4"));
    m_textAreaName = named(new QLineEdit(frame4), QStringLiteral("NomeArea"));
    // Same two-digit limit as in the TextBox tab, but here an empty field still writes its
    // attribute, since FormTextAreaFragment adds COLS and ROWS unconditionally.
    m_textAreaColumns = twoDigitField(named(new QLineEdit(frame4), QStringLiteral("ColArea")));
    m_textAreaRows = twoDigitField(named(new QLineEdit(frame4), QStringLiteral("RowArea")));
    auto *sizes = new QGridLayout(frame4);
    sizes->addWidget(captioning(named(new QLabel(QStringLiteral("Name"), frame4), QStringLiteral("Label9")), m_textAreaName), 0, 0);
    sizes->addWidget(m_textAreaName, 0, 1);
    sizes->addWidget(captioning(named(new QLabel(QStringLiteral("Cols"), frame4), QStringLiteral("Label7")), m_textAreaColumns), 1, 0);
    sizes->addWidget(m_textAreaColumns, 1, 1, Qt::AlignLeft);
    sizes->addWidget(captioning(named(new QLabel(QStringLiteral("Rows"), frame4), QStringLiteral("Label8")), m_textAreaRows), 2, 0);
    sizes->addWidget(m_textAreaRows, 2, 1, Qt::AlignLeft);
    sizes->setRowStretch(3, 1);

    auto *frame5 = named(new QGroupBox(QStringLiteral("Testo"), tab), QStringLiteral("Frame5"));
    m_textAreaText = named(new PlainTextBox(frame5), QStringLiteral("txtArea"));
    m_textAreaText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // As in the source box, Tab moves on to the next control, so the whole tab can be used from
    // the keyboard.
    m_textAreaText->setTabChangesFocus(true);
    (new QVBoxLayout(frame5))->addWidget(m_textAreaText);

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
    // The two kinds exclude each other through their common parent frame6. insertCheckBox reads
    // only m_checkBoxKind, so Radio stands for the other case.
    m_radioKind = named(new QRadioButton(QStringLiteral("Radio"), frame6), QStringLiteral("optRadio"));
    m_checkBoxKind = named(new QRadioButton(QStringLiteral("Check Box"), frame6), QStringLiteral("optCheck"));
    m_radioKind->setChecked(true);
    auto *kinds = new QVBoxLayout(frame6);
    kinds->addWidget(m_radioKind);
    kinds->addWidget(m_checkBoxKind);
    kinds->addStretch();

    m_choiceName = named(new QLineEdit(tab), QStringLiteral("chkNome"));
    m_choiceLabel = named(new QLineEdit(tab), QStringLiteral("chkTesto"));
    m_choiceValue = named(new QLineEdit(tab), QStringLiteral("chkValore"));
    m_choiceSelected = named(new QCheckBox(QStringLiteral("Selected"), tab), QStringLiteral("Check2"));
    auto *grid = new QGridLayout;
    grid->addWidget(captioning(named(new QLabel(QStringLiteral("Name"), tab), QStringLiteral("Label10")), m_choiceName), 0, 0);
    grid->addWidget(m_choiceName, 0, 1);
    grid->addWidget(captioning(named(new QLabel(QStringLiteral("Text"), tab), QStringLiteral("Label11")), m_choiceLabel), 1, 0);
    grid->addWidget(m_choiceLabel, 1, 1);
    grid->addWidget(captioning(named(new QLabel(QStringLiteral("Value"), tab), QStringLiteral("Label12")), m_choiceValue), 2, 0);
    grid->addWidget(m_choiceValue, 2, 1);
    grid->addWidget(m_choiceSelected, 3, 1);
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
    // Works like the kinds of the CheckBox tab: insertButton asks only whether Reset is on, and
    // Submit is what remains.
    m_submitKind = named(new QRadioButton(QStringLiteral("Submit"), frame7), QStringLiteral("chkSubmit"));
    m_resetKind = named(new QRadioButton(QStringLiteral("Reset"), frame7), QStringLiteral("ChkReset"));
    m_submitKind->setChecked(true);
    auto *kinds = new QVBoxLayout(frame7);
    kinds->addWidget(m_submitKind);
    kinds->addWidget(m_resetKind);
    kinds->addStretch();

    m_buttonName = named(new QLineEdit(tab), QStringLiteral("Text7"));
    m_buttonText = named(new QLineEdit(tab), QStringLiteral("Text8"));
    auto *grid = new QGridLayout;
    grid->addWidget(captioning(named(new QLabel(QStringLiteral("Name"), tab), QStringLiteral("Label13")), m_buttonName), 0, 0);
    grid->addWidget(m_buttonName, 0, 1);
    grid->addWidget(captioning(named(new QLabel(QStringLiteral("Text"), tab), QStringLiteral("Label14")), m_buttonText), 1, 0);
    grid->addWidget(m_buttonText, 1, 1);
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
    // Indexed by tab, so a new or moved tab needs its entry moved as well. The null for tab 0 is
    // never used: the Header tab leaves the focus where it is.
    QWidget *const first[] = {nullptr, m_textBoxName, m_selectName, m_textAreaName, m_radioKind, m_submitKind};
    // Keeps the index within the six entries; currentChanged gives -1 when no tab is current.
    if (tab > 0 && tab < 6)
        first[tab]->setFocus();
}

// Receives the index that command1 put into the button's name and connection. An index outside 0
// to 11 does nothing.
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
    // A cursor of its own, made from the document, has no selection, so text that the user has
    // marked in the box is not replaced by the insertion.
    QTextCursor end(m_source->document());
    end.movePosition(QTextCursor::End);
    // The builders end their text with CR LF, which insertText takes as one break, so the next
    // fragment starts on a new line. Behind a hand edit without a break at its end, the fragment
    // continues that same line.
    end.insertText(fragment);
    // Moves the visible caret to the end too; ensureCursorVisible scrolls to that caret, so it has
    // to be set first.
    m_source->setTextCursor(end);
    m_source->ensureCursorVisible();
}

void FormWizard::insertHeader()
{
    insertFragment(formHeaderFragment({m_methodButtons[1]->isChecked(), m_actionPrefix->currentText(), m_actionPath->text()}));
    m_pendingFormCloseTag = FormCloseTag;
}

void FormWizard::insertTextBox()
{
    insertFragment(formTextBoxFragment(
        {m_textBoxName->text(), m_textBoxValue->text(), m_textBoxSize->text(), m_textBoxMaxLength->text(), m_textBoxHidden->isChecked()}));
    for (QLineEdit *field : {m_textBoxName, m_textBoxValue, m_textBoxSize, m_textBoxMaxLength})
        field->clear();
    m_textBoxHidden->setChecked(false);
}

void FormWizard::insertSelect()
{
    insertFragment(formSelectFragment(m_selectName->text(), m_options));
    m_selectName->clear();
}

void FormWizard::insertTextArea()
{
    insertFragment(formTextAreaFragment({m_textAreaName->text(), m_textAreaColumns->text(), m_textAreaRows->text(),
                                         textAsTyped(*m_textAreaText)}));
    for (QLineEdit *field : {m_textAreaName, m_textAreaColumns, m_textAreaRows})
        field->clear();
    m_textAreaText->clear();
}

void FormWizard::insertCheckBox()
{
    insertFragment(formCheckBoxFragment({m_checkBoxKind->isChecked(), m_choiceName->text(), m_choiceLabel->text(),
                                         m_choiceValue->text(), m_choiceSelected->isChecked()}));
    for (QLineEdit *field : {m_choiceName, m_choiceLabel, m_choiceValue})
        field->clear();
    m_choiceSelected->setChecked(false);
}

void FormWizard::insertButton()
{
    insertFragment(formButtonFragment({m_resetKind->isChecked(), m_buttonName->text(), m_buttonText->text()}));
    m_buttonName->clear();
    m_buttonText->clear();
}

void FormWizard::clearHeader()
{
    m_actionPath->clear();
    m_methodButtons[0]->setChecked(true);
    m_actionPrefix->setCurrentIndex(0);
    m_actionPrefix->setFocus();
}

void FormWizard::clearTextBox()
{
    for (QLineEdit *field : {m_textBoxName, m_textBoxValue, m_textBoxSize, m_textBoxMaxLength})
        field->clear();
    m_textBoxHidden->setChecked(false);
    // The click on Cancella has moved the focus to the button; putting it back on the first field
    // lets the user start typing at once.
    m_textBoxName->setFocus();
}

void FormWizard::clearOptionTab()
{
    for (QLineEdit *field : {m_selectName, m_optionText, m_optionValue})
        field->clear();
    // The items must go before showOptionList runs, since that method copies whatever m_options
    // holds into the three lists.
    m_options.clear();
    showOptionList();
    m_optionSelected->setChecked(false);
    m_selectName->setFocus();
}

void FormWizard::clearTextArea()
{
    for (QLineEdit *field : {m_textAreaName, m_textAreaColumns, m_textAreaRows})
        field->clear();
    m_textAreaText->clear();
    // Starts over at the name, the first field of this tab.
    m_textAreaName->setFocus();
}

void FormWizard::clearCheckBox()
{
    // In an exclusive pair one button is unchecked by checking the other; calling
    // setChecked(false) on the checked one would have no effect.
    m_radioKind->setChecked(true);
    m_choiceSelected->setChecked(false);
    for (QLineEdit *field : {m_choiceName, m_choiceLabel, m_choiceValue})
        field->clear();
    m_radioKind->setFocus();
}

void FormWizard::clearButtons()
{
    m_submitKind->setChecked(true);
    m_buttonName->clear();
    m_buttonText->clear();
    // The focus goes to the kind, matching what focusFirstFieldOf does when this tab is opened.
    m_submitKind->setFocus();
}

void FormWizard::AddOptionItem()
{
    // When the option list does not take the item, the fields keep what was typed and the list is
    // not redrawn.
    if (!m_options.add(m_optionText->text(), m_optionValue->text(), m_optionSelected->isChecked()))
        return;
    showOptionList();
    m_optionText->clear();
    m_optionValue->clear();
    m_optionSelected->setChecked(false);
    // Back to the text field, so a list can be entered without the mouse: text, Enter, value,
    // Enter, and then the next text.
    m_optionText->setFocus();
}

void FormWizard::copyOptionBack(int row)
{
    // Guards the lookups below, since a QListWidget answers -1 for an item it does not hold.
    if (row < 0 || row >= m_options.size())
        return;
    // Copies without removing: the item stays in the list, and pressing the add button afterwards
    // offers the fields to m_options as a further item rather than changing this one.
    m_optionText->setText(m_options.texts().at(row));
    m_optionValue->setText(m_options.values().at(row));
    m_optionSelected->setChecked(m_options.isSelected(row));
}

void FormWizard::removeSelectedOption()
{
    QListWidgetItem *item = m_optionTexts->currentItem();
    // An item can be current without being selected, as after its selection is taken away; Delete
    // acts only on what the user sees marked.
    if (!item || !item->isSelected())
        return;
    // The row serves as the index into m_options because showOptionList fills the list in the same
    // order. It has to be asked for before the redraw, which destroys the item that the pointer
    // refers to.
    m_options.remove(m_optionTexts->row(item));
    showOptionList();
    // Selecting the item had copied it into the fields; they are emptied so that the removed item
    // does not linger there.
    m_optionText->clear();
    m_optionValue->clear();
    m_optionSelected->setChecked(false);
}

// The three lists show the option list again; afterwards no item is selected, so a second
// Delete removes nothing until an item is chosen again.
void FormWizard::showOptionList()
{
    // All three lists are emptied and refilled together, which keeps row n of each belonging to
    // item n of m_options. Filling without clearing first would add the items a second time.
    m_optionTexts->clear();
    m_optionTexts->addItems(m_options.texts());
    m_optionValues->clear();
    m_optionValues->addItems(m_options.values());
    m_optionMarks->clear();
    m_optionMarks->addItems(m_options.flags());
}

bool FormWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_optionText || watched == m_optionValue)) {
        // Other keys go on to the field, so typing there works as usual.
        if (!isEnter(static_cast<QKeyEvent *>(event)))
            return false;
        // The first Enter moves from text to value and the second adds the item, which brings the
        // focus back to the text.
        if (watched == m_optionText)
            m_optionValue->setFocus();
        else
            AddOptionItem();
        return true; // the Enter presses no button
    }
    if (event->type() == QEvent::KeyRelease && watched == m_optionTexts) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Holding Delete down produces repeated releases marked as auto-repeat. Skipping them
        // makes one press remove one item, however long the key is held.
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat())
            removeSelectedOption();
    }
    // The release is not consumed here, so the base class filter still gets to see it.
    return WizardDialog::eventFilter(watched, event);
}

QString FormWizard::fillFrom(const EditedElement &form)
{
    const ElementReading<FormReading> reading = readForm(form);
    if (!reading.fields)
        return reading.refusal;
    m_source->setPlainText(reading.fields->sourceBox);
    m_pendingFormCloseTag = reading.fields->closeTag;
    m_edited = form;
    return QString();
}

void FormWizard::onOk()
{
    const QString text = formOkText(textAsTyped(*m_source), m_pendingFormCloseTag);
    acceptWith(Insertion::insert(m_edited ? rewriteForm(*m_edited, text) : text));
}
