/*
 * Asks for a line number in a fixed-size dialog and holds it for the caller to read after exec.
 * The validator keeps the field to digits, go converts them, and a cancelled dialog leaves the
 * result without a value. The line count is shown in the label but does not limit the answer,
 * which can be anything from 0 to 999999999, so placing a number beyond the last line is left to
 * the caller.
 */
#include "documents/go_to_line_dialog.h"

#include "widgets/dialog_kit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

GoToLineDialog::GoToLineDialog(int currentLine, int lineCount, QWidget *parent)
    : QDialog(parent), m_number(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmVaiRiga"));
    setWindowTitle(QStringLiteral("Vai alla riga"));
    setWindowIcon(QIcon(QStringLiteral(":/zelto.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *label = new QLabel(QStringLiteral("Numero di riga (1 - %1)").arg(lineCount), this);
    label->setObjectName(QStringLiteral("lblRiga"));
    label->setBuddy(m_number);
    m_number->setObjectName(QStringLiteral("txtRiga"));
    m_number->setAccessibleName(QStringLiteral("Numero di riga"));
    // Nine digits always fit an int, and no page has more lines than that.
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_number));
    m_number->setText(QString::number(currentLine));
    m_number->selectAll();

    QPushButton *go = named(new QPushButton(QStringLiteral("Vai"), this), QStringLiteral("cmdVai"));
    go->setAccessibleName(QStringLiteral("Vai"));
    makeBold(go);
    go->setDefault(true);
    QPushButton *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("cmdAnnulla"));
    cancel->setAccessibleName(QStringLiteral("Annulla"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_number, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // Taken once the layout is filled, since the hint is computed from its contents.
    setFixedSize(sizeHint());

    connect(go, &QPushButton::clicked, this, &GoToLineDialog::go);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_number->setFocus();
}

void GoToLineDialog::go()
{
    bool ok = false;
    // With the validator in place, an empty field is what makes the conversion fail, and it is
    // treated as a cancel. Leading zeros are harmless: "007" gives 7.
    const int line = m_number->text().toInt(&ok);
    if (!ok) {
        reject();
        return;
    }
    m_line = line;
    accept();
}
