/*
 * Builds the dialog that offers left-over pages and holds the user's answer for each one. The
 * constructor turns each LeftOverPage into a grid row with a name, a description of the copy and
 * two radio buttons, and stores the row's button group in m_choices. After the dialog closes, the
 * caller asks reopens() row by row, with the same indexes as the list it passed in. Nothing here
 * reads, moves or deletes a recovery file: the dialog only records choices.
 */
#include "recovery/recovery_offer_dialog.h"

#include "system/app_identity.h"
#include "system/count_text.h"
#include "widgets/dialog_kit.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString copyDescription(const LeftOverPage &page)
{
    // A damaged copy may have no readable header, so its record and byte count are not shown.
    if (page.damaged)
        return QStringLiteral("Copia danneggiata");
    const RecoveryRecord &record = page.record;
    const QDateTime when = record.savedAt.toLocalTime();
    // Fixed to Italian whatever the system locale, to match the text around it: 1234567 bytes
    // reads "1.234.567".
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    return QStringLiteral("copia del %1 alle %2, %3 byte%4")
        .arg(when.toString(QStringLiteral("dd/MM/yyyy")), when.toString(QStringLiteral("HH:mm:ss")),
             italian.toString(page.byteCount),
             record.format.utf8 ? QString() : QStringLiteral(", 8 bit"));
}

} // namespace

// A damaged copy whose header could not be read has an empty path too, so it gets the untitled
// name as well.
QString recoveredPageName(const RecoveryRecord &record)
{
    return record.pagePath.isEmpty() ? QStringLiteral("Senza titolo") : record.pagePath;
}

RecoveryOfferDialog::RecoveryOfferDialog(const QList<LeftOverPage> &pages, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecupero"));
    setWindowTitle(forCount(pages.size(), QStringLiteral("Pagina non salvata"), QStringLiteral("Pagine non salvate")));

    auto *intro = new QLabel(
        kApplicationTitle + QStringLiteral(" non è stato chiuso normalmente e ")
            + forCount(pages.size(), QStringLiteral("questa pagina non era salvata. Scegli se riaprirla o scartarla:"),
                       QStringLiteral("queste pagine non erano salvate. Scegli per ognuna se riaprirla o scartarla:")),
        this);
    intro->setWordWrap(true);

    // Has no parent yet: the scroll area takes ownership in setWidget below.
    auto *rows = new QWidget;
    auto *grid = new QGridLayout(rows);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(16);
    for (int row = 0; row < pages.size(); ++row) {
        const LeftOverPage &page = pages.at(row);
        const QString number = QString::number(row + 1);
        auto *name = named(new QLabel(recoveredPageName(page.record)), QStringLiteral("lblPagina(%1)").arg(number));
        makeBold(name);
        name->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *detail = new QLabel(copyDescription(page));
        // The recovery file's own path, not that of the page it was copied from.
        detail->setToolTip(QDir::toNativeSeparators(page.file));
        auto *reopen = named(new QRadioButton(QStringLiteral("Riapri")), QStringLiteral("optRiapri(%1)").arg(number));
        auto *discard = named(new QRadioButton(QStringLiteral("Scarta")), QStringLiteral("optScarta(%1)").arg(number));
        // A damaged copy can only be given up.
        reopen->setVisible(!page.damaged);
        (page.damaged ? discard : reopen)->setChecked(true);
        // One group per row: radio buttons under the same parent exclude each other, so without it
        // the whole dialog could hold a single choice. The ids 1 and 0 are what reopens() tests.
        auto *choice = new QButtonGroup(this);
        choice->addButton(reopen, 1);
        choice->addButton(discard, 0);
        // Appended in row order, so the index counts from 0 while the object names count from 1.
        m_choices.append(choice);
        auto *text = new QVBoxLayout;
        text->setSpacing(0);
        text->addWidget(name);
        text->addWidget(detail);
        grid->addLayout(text, row, 0);
        grid->addWidget(reopen, row, 1);
        grid->addWidget(discard, row, 2);
    }
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(560);
    // Room for up to five rows of 48 pixels: 2 pages give 96, 8 pages give 240 and the rest
    // scrolls.
    scroll->setMinimumHeight(std::min(int(pages.size()), 5) * 48);

    auto *later = new QLabel(QStringLiteral("Con \"Più tardi\" ")
                                 + forCount(pages.size(), QStringLiteral("la pagina resta da parte ed è offerta"),
                                            QStringLiteral("le pagine restano da parte e sono offerte"))
                                 + QStringLiteral(" di nuovo al prossimo avvio."),
                             this);
    later->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), QStringLiteral("cmdOK"));
    named(buttons->addButton(QStringLiteral("Più tardi"), QDialogButtonBox::RejectRole), QStringLiteral("cmdPiuTardi"));
    ok->setDefault(true);
    makeBold(ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(scroll, 1);
    layout->addWidget(later);
    layout->addWidget(buttons);
}

// `row` must be a valid index of the list given to the constructor. A damaged page gives false,
// since its discard button starts checked and the other is hidden.
bool RecoveryOfferDialog::reopens(int row) const { return m_choices.at(row)->checkedId() == 1; }
