/*
 * Builds the dialog that asks for a text, file patterns and whether case counts, and gives the
 * answers out through its getters. It searches nothing itself, and the folder is only shown. The
 * getters read the fields as they stand, so the caller asks them after exec() has returned.
 * Acceptance goes through the "Trova" button, whose check ensures that an accepted text is not
 * empty.
 */
#include "documents/site_find_dialog.h"

#include "widgets/dialog_kit.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SiteFindDialog::SiteFindDialog(const QString &folder, const QString &text, const QString &patterns, bool matchCase,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTrovaNeiFile"));
    setWindowTitle(QStringLiteral("Trova nei file"));
    setWindowIcon(QIcon(QStringLiteral(":/zelto.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_text = named(new QLineEdit(text, this), QStringLiteral("txtTrovaNeiFile"));
    m_text->setMinimumWidth(300);
    m_patterns = named(new QLineEdit(patterns, this), QStringLiteral("txtTipiDiFile"));
    m_matchCase = named(new QCheckBox(QStringLiteral("Maiuscole/minuscole"), this), QStringLiteral("chkMaiuscole"));
    m_matchCase->setChecked(matchCase);
    // Native separators are for display only; the caller goes on using its own form of the path.
    auto *where = named(new QLabel(QDir::toNativeSeparators(folder), this), QStringLiteral("lblCartella"));
    where->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    QPushButton *find = named(new QPushButton(QStringLiteral("Trova"), this), QStringLiteral("cmdTrova"));
    // Enter in a field presses this button, so it passes the same check as a click.
    find->setDefault(true);
    QPushButton *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("cmdAnnulla"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Testo da cercare"), this), m_text), 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(m_matchCase, 1, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&File"), this), m_patterns), 2, 0);
    grid->addWidget(m_patterns, 2, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("Nella cartella"), this), where), 3, 0);
    grid->addWidget(where, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(find, &QPushButton::clicked, this, [this] {
        // Without a text the press does nothing and the dialog stays open. The text is not
        // trimmed, so a single blank is accepted.
        if (!m_text->text().isEmpty())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_text->selectAll();
    m_text->setFocus();
}

QString SiteFindDialog::text() const { return m_text->text(); }
// Given as typed, possibly empty; siteSearchRequest() splits it into single patterns.
QString SiteFindDialog::patterns() const { return m_patterns->text(); }
bool SiteFindDialog::matchCase() const { return m_matchCase->isChecked(); }
