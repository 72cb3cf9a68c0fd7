/*
 * Asks for a search string in a fixed-size dialog and holds the answer for the caller to read
 * after exec. The result is set only when find accepts, so a dialog that was cancelled or closed
 * leaves it without a value.
 */
#include "documents/find_dialog.h"

#include "widgets/dialog_kit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FindDialog::FindDialog(const std::optional<QString> &searchText, QWidget *parent)
    : QDialog(parent), m_text(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmTrova"));
    setWindowTitle(QStringLiteral("Trova Stringa"));
    setWindowIcon(QIcon(QStringLiteral(":/zelto.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *label = new QLabel(QStringLiteral("Stringa da cercare"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(m_text);
    m_text->setObjectName(QStringLiteral("txtStringa"));
    m_text->setMinimumWidth(220);

    QPushButton *find = named(new QPushButton(QStringLiteral("Trova"), this), QStringLiteral("cmdOK"));
    makeBold(find);
    find->setDefault(true);
    QPushButton *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("Command2"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // The size hint comes from the layout, so this must follow the adding of the widgets.
    setFixedSize(sizeHint());

    connect(find, &QPushButton::clicked, this, &FindDialog::find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Before any search there is no text and the box starts empty.
    m_text->setText(searchText.value_or(QString()));
    m_text->selectAll();
    m_text->setFocus();
}

void FindDialog::find()
{
    // An empty box counts as cancelling, so a text handed back has at least one character. Nothing
    // is trimmed: a single space is a valid search.
    if (m_text->text().isEmpty()) {
        reject();
        return;
    }
    m_searchText = m_text->text();
    accept();
}
