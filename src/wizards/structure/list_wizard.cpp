/*
 * Runs the list dialog: typed items gather in the list widget, and OK reads the widgets back into
 * ListFields. Without a call to fillFrom, OK builds a new list from them. After fillFrom, m_edited
 * holds the element on the page and m_read the fields read from it, and OK hands both to
 * rewriteList together with the current fields. Enter in the item box and Delete in the item list
 * arrive through the event filter.
 */
#include "wizards/structure/list_wizard.h"

#include "widgets/dialog_kit.h"
#include "widgets/plain_text_box.h"
#include "widgets/text_box_text.h"
#include "wizards/structure/list_html.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ListWizard::ListWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmList"), QStringLiteral("Creazione Liste"), parent)
{
    auto *label11 = named(new QLabel(QStringLiteral("Nuovo elemento"), this), QStringLiteral("Label1(1)"));
    m_newItem = named(new PlainTextBox(this), QStringLiteral("Testo"));
    m_newItem->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of putting a tab character into the item.
    m_newItem->setTabChangesFocus(true);
    m_newItem->setFixedHeight(m_newItem->fontMetrics().lineSpacing() * 3 + 12);
    auto *add = named(new QPushButton(QStringLiteral("Inserisci elemento"), this), QStringLiteral("Ok(0)"));

    auto *label10 = named(new QLabel(QStringLiteral("Elementi della lista"), this), QStringLiteral("Label1(0)"));
    m_items = spoken(named(new QListWidget(this), QStringLiteral("Lista")), QStringLiteral("Elementi della lista"));
    m_items->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *frame1 = named(new QGroupBox(QStringLiteral("Tipo lista"), this), QStringLiteral("Frame1"));
    m_kindButtons[0] = named(new QRadioButton(QStringLiteral("Unordered"), frame1), QStringLiteral("Option1(0)"));
    m_kindButtons[1] = named(new QRadioButton(QStringLiteral("Ordered"), frame1), QStringLiteral("Option1(1)"));
    m_kindButtons[0]->setChecked(true);
    m_marker = spoken(named(new QComboBox(frame1), QStringLiteral("Combo1")), QStringLiteral("Marcatori della lista"));
    m_marker->setEditable(true);
    // Typed text must not become an item of its own, because fields() takes the item's index as
    // the marker.
    m_marker->setInsertPolicy(QComboBox::NoInsert);
    m_marker->setCompleter(nullptr); // a typed text stays as typed
    m_marker->addItem(ListMarkerAtLoad);
    m_marker->setMinimumContentsLength(24);
    m_marker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto *kinds = new QVBoxLayout(frame1);
    kinds->addWidget(m_kindButtons[0]);
    kinds->addWidget(m_kindButtons[1]);
    kinds->addWidget(m_marker);
    kinds->addStretch();

    auto *clearList = named(new QPushButton(QStringLiteral("Cancella lista"), this), QStringLiteral("Command2(1)"));
    QHBoxLayout *buttons = okCancelRow(QStringLiteral("Command2(0)"), QStringLiteral("Command2(2)"));
    buttons->insertWidget(2, clearList); // between OK and Annulla

    label11->setBuddy(m_newItem);

    auto *grid = new QGridLayout(this);
    grid->addWidget(label11, 0, 0);
    grid->addWidget(m_newItem, 1, 0);
    grid->addWidget(add, 1, 1, Qt::AlignTop);
    grid->addWidget(label10, 2, 0);
    grid->addWidget(m_items, 3, 0);
    grid->addWidget(frame1, 3, 1);
    grid->addLayout(buttons, 4, 0, 1, 2);

    m_newItem->installEventFilter(this);
    m_items->installEventFilter(this);
    connect(add, &QPushButton::clicked, this, &ListWizard::AddListItem);
    // A click, or choosing an item with the keys, copies it into the item box.
    connect(m_items, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { m_newItem->setPlainText(item->text()); });
    // Both signals are needed: clicking an item that is already selected changes no selection, yet
    // should copy its text again. The isSelected test keeps a deselection from copying the item
    // that is merely current.
    connect(m_items, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem *item = m_items->currentItem(); item && item->isSelected())
            m_newItem->setPlainText(item->text());
    });
    // clicked is not emitted by setChecked, so fillFrom can set the kind without rebuilding the
    // drop-down behind its back; it calls showMarkersOf itself where that is needed.
    for (int kind = 0; kind < 2; ++kind)
        connect(m_kindButtons[kind], &QRadioButton::clicked, this, [this, kind] { showMarkersOf(kind); });
    connect(clearList, &QPushButton::clicked, m_items, &QListWidget::clear);

    // The entries refer to controls by the names given to named() above, so a control that is
    // renamed needs its entry changed too.
    setHelp(
        {{QStringLiteral("Testo"), QStringLiteral("Digita il testo di un elemento e premi <ENTER> per inserirlo nella lista")},
         {QStringLiteral("Lista"), QStringLiteral("Per eliminare un elemento della lista, selezionarlo e digitare <CANC>")},
         {QStringLiteral("Option1(0)"), QStringLiteral("Lista non ordinata")},
         {QStringLiteral("Option1(1)"), QStringLiteral("Lista ordinata")},
         {QStringLiteral("Combo1"), QStringLiteral("Scegliere i marcatori della lista"), HelpEvent::ListOpened},
         {QStringLiteral("Command2(0)"), QStringLiteral("Inserisci la lista in pagina")},
         {QStringLiteral("Command2(1)"), QStringLiteral("Resetta i dati della lista")},
         {QStringLiteral("Command2(2)"), QStringLiteral("Annulla l'operazione")},
         {QStringLiteral("Frame1"), QString(), HelpEvent::KeepsText}});
    fixSizeAndPlace();
}

void ListWizard::AddListItem()
{
    const QString item = textAsTyped(*m_newItem); // line breaks of a pasted item already CR LF
    if (item.isEmpty())
        return;
    m_items->addItem(item);
    m_newItem->clear();
}

void ListWizard::removeSelectedItem()
{
    QListWidgetItem *item = m_items->currentItem();
    if (!item || !item->isSelected())
        return;
    // Deleting a QListWidgetItem also takes it out of its list widget, so no separate removal is
    // needed.
    delete item;
    // No item stays selected, so a second Delete removes nothing until one is chosen again.
    m_items->setCurrentRow(-1);
    // Comes last because removing an item can move the selection to a neighbour, whose text the
    // selection handler then copies into this box.
    m_newItem->clear();
}

void ListWizard::showMarkersOf(int kind)
{
    // This also drops a kept type that fillFrom appended. Typing its text again does not bring it
    // back, since fields() then finds no item with it.
    m_marker->clear();
    m_marker->addItems(listMarkerItems(kind == 0 ? ListKind::Unordered : ListKind::Ordered));
    m_marker->setCurrentIndex(0);
}

bool ListWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_newItem && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AddListItem();
            return true; // no line break in the item, no button pressed
        }
    }
    if (watched == m_items && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ignoring auto-repeat makes a held Delete remove a single item. The event is not consumed
        // and still goes on to the base class.
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat())
            removeSelectedItem();
    }
    return WizardDialog::eventFilter(watched, event);
}

QString ListWizard::fillFrom(const EditedElement &list)
{
    const ElementReading<ListFields> reading = readList(list);
    // Leaves before any widget or member is touched, so a refused list does not turn OK into a
    // rewrite.
    if (!reading.fields)
        return reading.refusal;
    const int kind = reading.fields->kind == ListKind::Ordered ? 1 : 0;
    m_kindButtons[kind]->setChecked(true);
    if (kind == 1)
        showMarkersOf(kind);
    // The kept type must land on the index readList gave it. An unordered list still has its
    // single opening item, so it becomes row 1; an ordered one has just received its four markers,
    // so it becomes row 4.
    if (!reading.fields->keptType.isEmpty())
        m_marker->addItem(reading.fields->keptType);
    if (kind == 1 || !reading.fields->keptType.isEmpty())
        m_marker->setCurrentIndex(reading.fields->marker);
    // Items are appended, so the item list is expected to be empty at this point; leftover ones
    // would count as new items on OK.
    m_items->addItems(reading.fields->items);
    m_edited = list;
    m_read = *reading.fields;
    return QString();
}

ListFields ListWizard::fields() const
{
    ListFields fields;
    for (int i = 0; i < m_items->count(); ++i)
        fields.items.append(m_items->item(i)->text());
    fields.kind = m_kindButtons[1]->isChecked() ? ListKind::Ordered : ListKind::Unordered;
    // The edit text is the choice: an item's text chooses that item, anything else none.
    fields.marker = m_marker->findText(m_marker->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A kept type survives only while the kind, the row and the text are all as read. For a UL
    // with type=square, m_read has marker 1; choosing the opening item gives marker 0, keptType
    // stays empty, and the rewrite drops the attribute.
    if (!m_read.keptType.isEmpty() && fields.kind == m_read.kind && fields.marker == m_read.marker &&
        m_marker->currentText() == m_read.keptType)
        fields.keptType = m_read.keptType;
    return fields;
}

// m_read serves as the state before the user's changes. A new list needs no test for items here,
// because buildListHtml answers an empty one with an empty Insertion.
void ListWizard::onOk()
{
    const ListFields chosen = fields();
    // A list emptied of its items is left as it was, as an empty new list inserts nothing.
    if (m_edited && !chosen.items.isEmpty())
        acceptWith(Insertion::insert(rewriteList(*m_edited, m_read, chosen)));
    else if (m_edited)
        acceptWith(Insertion());
    else
        acceptWith(buildListHtml(chosen));
}
