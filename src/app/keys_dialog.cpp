/*
 * Edits its own copy of the key map in a list with one row for each command, and gives the copy
 * out only on OK. A row carries its command's objectName, by which the key is looked up in the
 * map. A new set or key goes into the map first; showKeys then rewrites the key column, filters
 * again and refreshes the key field. Filtering or moving to another row leaves the map as it is.
 */
#include "app/keys_dialog.h"

#include "app/keyed_commands.h"
#include "system/message_service.h"
#include "widgets/dialog_kit.h"
#include "widgets/key_capture_field.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
const QString kTitle = QStringLiteral("Tasti");
// Set on column 0 of each row; captions and keys are only for show, and the objectName stored here
// is what finds the command.
constexpr int kObjectNameRole = Qt::UserRole;
}

KeysDialog::KeysDialog(KeyMap keys, MessageService &messages, QWidget *parent)
    : QDialog(parent), m_keys(std::move(keys)), m_messages(messages)
{
    setObjectName(QStringLiteral("frmTasti"));
    setWindowTitle(kTitle);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_set = named(new QComboBox(this), QStringLiteral("cmbTasti"));
    m_set->addItems({QStringLiteral("Tasti originali"), QStringLiteral("Tasti comuni")});
    m_set->setCurrentIndex(m_keys.set() == KeySet::Common ? 1 : 0);
    m_filter = named(new QLineEdit(this), QStringLiteral("txtFiltro"));
    m_filter->setClearButtonEnabled(true);
    // A list is not read by the caption above it.
    m_list = spoken(named(new QTreeWidget(this), QStringLiteral("lstTasti")), QStringLiteral("Comandi"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("Comando"), QStringLiteral("Tasto")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_key = named(new KeyCaptureField(this), QStringLiteral("txtTasto"));
    m_key->setPlaceholderText(QStringLiteral("Premi il tasto: con Ctrl, Alt o un tasto funzione"));
    auto *none = named(new QPushButton(QStringLiteral("Nessuno"), this), QStringLiteral("cmdNessuno"));
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"));
    makeBold(ok);
    ok->setDefault(true);
    auto *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("cmdAnnulla"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Insieme di tasti:"), this), m_set), 0, 0);
    grid->addWidget(m_set, 0, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Filtro:"), this), m_filter), 1, 0);
    grid->addWidget(m_filter, 1, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Comandi:"), this), m_list), 2, 0, 1, 2);
    grid->addWidget(m_list, 3, 0, 1, 2);
    grid->addWidget(captioning(new QLabel(QStringLiteral("T&asto:"), this), m_key), 4, 0);
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(m_key, 1);
    keyRow->addWidget(none);
    grid->addLayout(keyRow, 4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    resize(620, 520);

    // Filled before the signals are connected, so that building the list sets off no handler.
    fillList();
    // activated comes only from the user's choice, so setting the index from code would not switch
    // the set.
    connect(m_set, &QComboBox::activated, this, [this](int index) {
        m_keys.chooseSet(index == 1 ? KeySet::Common : KeySet::Original);
        showKeys();
    });
    connect(m_filter, &QLineEdit::textChanged, this, &KeysDialog::narrow);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &KeysDialog::showChosenKey);
    connect(m_key, &KeyCaptureField::keyPressed, this,
            [this](QKeyCombination key) { giveKey(QKeySequence(key).toString(QKeySequence::PortableText)); });
    connect(none, &QPushButton::clicked, this, [this] { giveKey(QString()); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // The only place that sets the result: Annulla, Esc or closing the dialog leaves it
        // without a value, and the caller keeps the old keys.
        m_accepted = m_keys;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Done after the connections, so that the change of current row also fills the key field for
    // the first command.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

void KeysDialog::fillList()
{
    QList<QTreeWidgetItem *> rows;
    for (const KeyedCommand &command : m_keys.commands()) {
        // The rows have no owner until addTopLevelItems gives them to the list, in one go.
        auto *row = new QTreeWidgetItem({command.caption, shownKey(m_keys.keyOf(command.objectName))});
        row->setData(0, kObjectNameRole, command.objectName);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
}

void KeysDialog::showKeys()
{
    // Only the key texts are rewritten, not the rows, so the current row and the scroll position
    // stay where they were.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_list->topLevelItem(i);
        row->setText(1, shownKey(m_keys.keyOf(row->data(0, kObjectNameRole).toString())));
    }
    // The filter looks at the key column as well, so a changed key can make its row appear or
    // disappear.
    narrow();
    // Needed even after narrow: when the current row stays the same, no currentItemChanged comes
    // to refresh the field.
    showChosenKey();
}

void KeysDialog::narrow()
{
    const QString filter = m_filter->text();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_list->topLevelItem(i);
        row->setHidden(!keyRowMatches(row->text(0), row->text(1), filter));
    }
    // The chosen row stays one that shows.
    QTreeWidgetItem *current = m_list->currentItem();
    // When the filter hides the current row, the first row still showing takes its place. With
    // none showing, the current item becomes null, and chosenCommand then gives an empty name.
    if (!current || current->isHidden()) {
        QTreeWidgetItem *first = nullptr;
        for (int i = 0; i < m_list->topLevelItemCount() && !first; ++i) {
            if (!m_list->topLevelItem(i)->isHidden())
                first = m_list->topLevelItem(i);
        }
        m_list->setCurrentItem(first);
    }
}

QString KeysDialog::chosenCommand() const
{
    QTreeWidgetItem *row = m_list->currentItem();
    // A hidden row counts as no choice, so a key cannot go to a command that the user does not
    // see.
    return row && !row->isHidden() ? row->data(0, kObjectNameRole).toString() : QString();
}

void KeysDialog::showChosenKey()
{
    const QString command = chosenCommand();
    m_key->setText(command.isEmpty() ? QString() : shownKey(m_keys.keyOf(command)));
}

void KeysDialog::giveKey(const QString &key)
{
    const QString command = chosenCommand();
    if (command.isEmpty())
        return;
    // The map is asked who has the key before anything changes. A key the command itself already
    // has raises no question.
    const QString holder = m_keys.holderOf(key);
    bool take = false;
    if (!holder.isEmpty() && holder != command) {
        const QString question = keyTakenText(shownKey(key), m_keys.captionOf(holder))
            + QStringLiteral(".\nLo sposto su «%1»?").arg(m_keys.captionOf(command));
        // Only a Yes sets take, which tells assign that the key may leave its holder.
        take = m_messages.show(this, question, kTitle, MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
        if (!take) {
            // The map has not changed, so the field is written again with the key the command
            // still has.
            showChosenKey();
            return;
        }
    }
    m_keys.assign(command, key, take);
    // All rows are refreshed, not just the chosen one, since a moved key changes its former
    // holder's row as well.
    showKeys();
}
