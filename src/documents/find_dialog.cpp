#include "documents/find_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton *button(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

} // namespace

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

    QPushButton *find = button(QStringLiteral("cmdOK"), QStringLiteral("Trova"), this);
    QFont bold = find->font();
    bold.setBold(true);
    find->setFont(bold);
    find->setDefault(true);
    QPushButton *cancel = button(QStringLiteral("Command2"), QStringLiteral("Annulla"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    setFixedSize(sizeHint());

    connect(find, &QPushButton::clicked, this, &FindDialog::find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_text->setText(searchText.value_or(QString()));
    m_text->selectAll();
    m_text->setFocus();
}

void FindDialog::find()
{
    if (m_text->text().isEmpty()) {
        reject();
        return;
    }
    m_searchText = m_text->text();
    accept();
}
