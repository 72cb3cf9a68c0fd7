/*
 * Builds a dialog with two text fields, an outcome line and four buttons, and acts on one page
 * through the functions of replace_text.h. Each action first passes takeSearchText(), which
 * refuses an empty text and stores the one sought. find() and replace() then go to the top if the
 * last search came to nothing, and give their result to tell(), which sets the outcome and
 * m_fromTop for the next press. The page is held by reference and must live as long as the dialog
 * can act on it.
 */
#include "documents/replace_dialog.h"

#include "documents/replace_text.h"
#include "widgets/dialog_kit.h"
#include "editor/edit_control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton *button(QWidget *parent, const QString &caption, const QString &objectName)
{
    QPushButton *b = named(new QPushButton(caption, parent), objectName);
    // The mnemonic sign is taken out: "Sostituisci t&utto" is announced as "Sostituisci tutto".
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    // Buttons in a QDialog are auto-default otherwise, and the one with the focus would take Enter
    // away from "Trova".
    b->setAutoDefault(false);
    return b;
}

} // namespace

ReplaceDialog::ReplaceDialog(EditControl &page, const std::optional<QString> &searchText, QWidget *parent)
    : QDialog(parent), m_page(page), m_find(new QLineEdit(this)), m_with(new QLineEdit(this)),
      m_outcome(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSostituisci"));
    setWindowTitle(QStringLiteral("Sostituisci"));
    setWindowIcon(QIcon(QStringLiteral(":/zelto.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // With the buddy set, Alt and the marked letter move to the field. The marked letters must
    // differ across the dialog: T and C for the fields, S and U for the buttons.
    auto *findLabel = new QLabel(QStringLiteral("&Trova:"), this);
    findLabel->setBuddy(m_find);
    auto *withLabel = new QLabel(QStringLiteral("Sostituisci &con:"), this);
    withLabel->setBuddy(m_with);
    m_find->setObjectName(QStringLiteral("txtTrova"));
    m_find->setAccessibleName(QStringLiteral("Testo da cercare"));
    m_find->setMinimumWidth(240);
    m_with->setObjectName(QStringLiteral("txtSostituisci"));
    m_with->setAccessibleName(QStringLiteral("Testo che lo sostituisce"));
    m_outcome->setObjectName(QStringLiteral("lblEsito"));
    m_outcome->setAccessibleName(QStringLiteral("Esito"));

    QPushButton *find = button(this, QStringLiteral("Trova"), QStringLiteral("cmdTrova"));
    makeBold(find);
    find->setDefault(true);
    QPushButton *replace = button(this, QStringLiteral("&Sostituisci"), QStringLiteral("cmdSostituisci"));
    QPushButton *all = button(this, QStringLiteral("Sostituisci t&utto"), QStringLiteral("cmdSostituisciTutto"));
    QPushButton *close = button(this, QStringLiteral("Chiudi"), QStringLiteral("cmdChiudi"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(m_find, 0, 1);
    grid->addWidget(withLabel, 1, 0);
    grid->addWidget(m_with, 1, 1);
    grid->addWidget(m_outcome, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {find, replace, all, close})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(find, &QPushButton::clicked, this, &ReplaceDialog::find);
    connect(replace, &QPushButton::clicked, this, &ReplaceDialog::replace);
    connect(all, &QPushButton::clicked, this, &ReplaceDialog::replaceAll);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Only fills the field; searchText() stays empty until an action has taken the text.
    m_find->setText(searchText.value_or(QString()));
    m_find->selectAll();
    m_find->setFocus();
}

QString ReplaceDialog::outcome() const { return m_outcome->text(); }

bool ReplaceDialog::takeSearchText()
{
    if (m_find->text().isEmpty())
        return false;
    // Compared before the new text is stored: a different text is sought from the selection on,
    // even if the previous one had run out.
    if (m_searchText != m_find->text())
        m_fromTop = false;
    m_searchText = m_find->text();
    return true;
}

void ReplaceDialog::tell(bool found)
{
    m_outcome->setText(found ? QString() : QStringLiteral("Nessun'altra occorrenza"));
    m_fromTop = !found;
}

void ReplaceDialog::find()
{
    if (!takeSearchText())
        return;
    if (m_fromTop)
        m_page.setSelection(0, 0);
    tell(findNextMatch(m_page, *m_searchText));
}

void ReplaceDialog::replace()
{
    if (!takeSearchText())
        return;
    // The empty selection at the top is no match, so this press only selects the first one and
    // replaces nothing.
    if (m_fromTop)
        m_page.setSelection(0, 0);
    // False also when the selected match was replaced but no other follows; the outcome then
    // reports the end.
    tell(replaceAndFindNext(m_page, *m_searchText, m_with->text()));
}

void ReplaceDialog::replaceAll()
{
    if (!takeSearchText())
        return;
    m_outcome->setText(replacedCountText(replaceAllMatches(m_page, *m_searchText, m_with->text())));
    m_fromTop = false;
}
