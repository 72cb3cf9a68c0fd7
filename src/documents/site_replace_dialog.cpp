/*
 * Shows the changes a replace would make across a site and lets the user untick some before
 * accepting. search runs planSiteReplace on a worker, which posts plans to take in batches and
 * then the tally to end. take stores the plans and wakes a timer, and listSomeRows turns them into
 * rows a portion at a time, so listing can lag behind searching. showState closes the search once
 * both have finished, whichever is later. A generation number marks what each search posts, so
 * leftovers of an earlier one are dropped. Rows keep the order of the plans and their changes,
 * which is how ticks reads them back.
 */
#include "documents/site_replace_dialog.h"

#include "documents/streamed_batches.h"
#include "widgets/dialog_kit.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

// How often found changes reach the window while a search runs, and how many at most at a time.
constexpr int kBatchMilliseconds = 40;
constexpr int kBatchChanges = 2000;
// Rows made in one turn of the event loop, so a long list never holds the window.
constexpr int kRowsPerTurn = 1000;

} // namespace

SiteReplaceDialog::SiteReplaceDialog(const QString &folder, const QString &text, const QString &patterns,
                                     bool matchCase, RequestMaker request, QWidget *parent)
    : QDialog(parent), m_request(std::move(request))
{
    setObjectName(QStringLiteral("frmSostituisciNeiFile"));
    setWindowTitle(QStringLiteral("Sostituisci nei file"));
    setWindowIcon(QIcon(QStringLiteral(":/zelto.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // With one thread a new search waits for the stopped one to return, so two never read the site
    // together.
    m_worker.setMaxThreadCount(1);

    m_text = named(new QLineEdit(text, this), QStringLiteral("txtTrovaNeiFile"));
    m_text->setMinimumWidth(300);
    m_replacement = named(new QLineEdit(this), QStringLiteral("txtSostituisciCon"));
    m_patterns = named(new QLineEdit(patterns, this), QStringLiteral("txtTipiDiFile"));
    m_matchCase = named(new QCheckBox(QStringLiteral("Maiuscole/minuscole"), this), QStringLiteral("chkMaiuscole"));
    m_matchCase->setChecked(matchCase);
    auto *where = named(new QLabel(QDir::toNativeSeparators(folder), this), QStringLiteral("lblCartella"));
    where->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_changes = named(new QTreeWidget(this), QStringLiteral("lstModifiche"));
    m_changes->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Riga"), QStringLiteral("Prima"),
                                QStringLiteral("Dopo")});
    m_changes->setRootIsDecorated(false);
    m_changes->setMinimumSize(640, 240);
    m_state = named(new QLabel(this), QStringLiteral("lblStatoRicerca"));

    QPushButton *find = named(new QPushButton(QStringLiteral("Cerca"), this), QStringLiteral("cmdCerca"));
    // Enter in a text field starts a search and not the replace.
    find->setDefault(true);
    m_replace = named(new QPushButton(QStringLiteral("Sostituisci"), this), QStringLiteral("cmdSostituisci"));
    m_replace->setEnabled(false);
    m_interrupt = named(new QPushButton(QStringLiteral("Interrompi"), this), QStringLiteral("cmdInterrompi"));
    m_interrupt->setEnabled(false);
    QPushButton *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("cmdAnnulla"));
    m_lister = new QTimer(this);
    // A zero interval fires once per turn of the event loop, so clicks and repaints get in between
    // two portions of rows.
    m_lister->setInterval(0);
    connect(m_lister, &QTimer::timeout, this, &SiteReplaceDialog::listSomeRows);

    auto *grid = new QGridLayout(this);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Testo da cercare"), this), m_text), 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Sostituisci con"), this), m_replacement), 1, 0);
    grid->addWidget(m_replacement, 1, 1);
    grid->addWidget(m_matchCase, 2, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&File"), this), m_patterns), 3, 0);
    grid->addWidget(m_patterns, 3, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("Nella cartella"), this), where), 4, 0);
    grid->addWidget(where, 4, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Modifiche"), this), m_changes), 5, 0, 1, 2);
    grid->addWidget(m_changes, 6, 0, 1, 2);
    grid->addWidget(m_state, 7, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(m_interrupt);
    buttons->addWidget(m_replace);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 8, 0, 1, 2);

    QWidget *const order[] = {m_text, m_replacement, m_matchCase, m_patterns, m_changes, find, m_interrupt, m_replace, cancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    connect(find, &QPushButton::clicked, this, &SiteReplaceDialog::search);
    connect(m_interrupt, &QPushButton::clicked, this, &SiteReplaceDialog::interrupt);
    connect(m_replace, &QPushButton::clicked, this, [this] {
        if (m_replace->isEnabled())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_text->selectAll();
    m_text->setFocus();
}

SiteReplaceDialog::~SiteReplaceDialog()
{
    // Just raises the flag. The pool's destructor does the waiting, and without the flag it would
    // last until the whole site was read.
    if (m_stop)
        *m_stop = true;
}

QString SiteReplaceDialog::patterns() const { return m_patterns->text(); }
bool SiteReplaceDialog::matchCase() const { return m_matchCase->isChecked(); }

// Walks the rows in the order listSomeRows made them: with plans of 2 and 3 changes, the second
// file's ticks are rows 2 to 4. It needs a row for each change, so it is to be called after
// planned(), and sorting the list would give ticks to the wrong changes.
QList<QList<bool>> SiteReplaceDialog::ticks() const
{
    QList<QList<bool>> ticks;
    int row = 0;
    for (const FileReplacePlan &plan : m_plans) {
        QList<bool> file;
        for (qsizetype i = 0; i < plan.changes.size(); ++i)
            file.append(m_changes->topLevelItem(row++)->checkState(0) == Qt::Checked);
        ticks.append(file);
    }
    return ticks;
}

void SiteReplaceDialog::search()
{
    if (m_text->text().isEmpty())
        return;
    if (m_stop)
        *m_stop = true;
    // A new flag and not the old one lowered: the earlier worker shares the old one and must go on
    // seeing it raised.
    m_stop = std::make_shared<std::atomic_bool>(false);
    const int generation = ++m_generation;
    m_plans.clear();
    m_listedPlan = 0;
    m_listedChange = 0;
    m_found = 0;
    m_ended.clear();
    m_over = false;
    m_lister->stop();
    m_changes->clear();
    m_replace->setEnabled(false);
    m_interrupt->setEnabled(true);
    // What was asked is kept, since replacement() and searchedText() answer from it. Typing in the
    // fields after the search therefore doesn't alter what the listed changes will write.
    m_planned = m_request(m_text->text(), m_replacement->text(), m_matchCase->isChecked(), m_patterns->text());
    showState();
    QPointer<SiteReplaceDialog> self(this);
    // The worker gets copies of the request and the stop flag, so a later search can replace both
    // members while this one is still winding down.
    m_worker.start([self, generation, stop = m_stop, request = m_planned] {
        FoundCap cap(kMostChanges);
        StreamedBatches<FileReplacePlan> batches(kBatchMilliseconds, kBatchChanges, [&](QList<FileReplacePlan> &&batch) {
            postTo(self, [generation, batch = std::move(batch)](SiteReplaceDialog &dialog) { dialog.take(generation, batch); });
        });
        const SiteSearchTally tally = planSiteReplace(request, *stop, [&](FileReplacePlan &&plan) {
            const qsizetype changes = plan.changes.size();
            cap.take(changes, *stop);  // the file's changes all stay in its plan
            // The batch is weighed by changes and not by files, as a single plan may bring
            // thousands of rows.
            batches.add(std::move(plan), changes);
        });
        // Must come before the end is posted: end makes its totals from m_found and m_plans, which
        // the last batch still adds to.
        batches.flush();
        postTo(self, [generation, tally, full = cap.full()](SiteReplaceDialog &dialog) { dialog.end(generation, tally, full); });
    });
}

void SiteReplaceDialog::interrupt()
{
    if (m_stop)
        *m_stop = true;
}

void SiteReplaceDialog::take(int generation, const QList<FileReplacePlan> &batch)
{
    if (generation != m_generation)
        return;
    m_plans.append(batch);
    for (const FileReplacePlan &plan : batch)
        m_found += int(plan.changes.size());
    // An active timer is left alone; an idle one had caught up with the plans and is needed again.
    if (!m_lister->isActive())
        m_lister->start();
    showState();
}

// m_listedPlan and m_listedChange keep the place between turns. A first plan of 2500 changes takes
// three turns: they stop at (0, 1000), then (0, 2000), then move on to (1, 0) if it is the only
// one. A plan must have at least one change, because its first is read without a test.
void SiteReplaceDialog::listSomeRows()
{
    const QDir folder(m_planned.search.folder);
    QList<QTreeWidgetItem *> rows;
    while (m_listedPlan < m_plans.size() && rows.size() < kRowsPerTurn) {
        const FileReplacePlan &plan = m_plans[m_listedPlan];
        const TextChange &change = plan.changes[m_listedChange];
        auto *row = new QTreeWidgetItem({QDir::toNativeSeparators(folder.relativeFilePath(plan.path)),
                                         QString::number(change.line), change.before, change.after});
        row->setCheckState(0, Qt::Checked);
        rows.append(row);
        if (++m_listedChange == plan.changes.size()) {
            ++m_listedPlan;
            m_listedChange = 0;
        }
    }
    // Asked before the rows go in. The first portion sizes the columns and sets the current row;
    // later ones leave both alone, so the list doesn't jump under the user.
    const bool first = m_changes->topLevelItemCount() == 0;
    m_changes->addTopLevelItems(rows);
    if (first && !rows.isEmpty()) {
        fitColumns();
        m_changes->setCurrentItem(m_changes->topLevelItem(0));
    }
    if (m_listedPlan < m_plans.size())
        return;
    // Caught up for now. If the search is still running, the next batch starts the timer again; if
    // it has ended, showState finishes here.
    m_lister->stop();
    showState();
}

void SiteReplaceDialog::fitColumns()
{
    // The view reads at most its first thousand rows for this, however long the list.
    for (int column : {0, 1, 2})
        m_changes->resizeColumnToContents(column);
    // Long lines would push the text after the change out of view, so the one before it gets at
    // most half the width: 400 of an 800 pixel viewport.
    m_changes->setColumnWidth(2, std::min(m_changes->columnWidth(2), m_changes->viewport()->width() / 2));
}

void SiteReplaceDialog::end(int generation, const SiteSearchTally &tally, bool full)
{
    if (generation != m_generation)
        return;
    // A search that reached its limit is told apart from one the user interrupted. The flag is
    // there to read, because a matching generation means this search set it and it is reset
    // nowhere but below.
    const bool stopped = *m_stop && !full;
    m_stop.reset();
    m_interrupt->setEnabled(false);
    m_ended = (stopped ? QStringLiteral("Ricerca interrotta: ") : QString())
              + replaceCountText(m_found, int(m_plans.size()))
              + QStringLiteral(" (%1 file cercati)").arg(tally.searched) + siteSkippedText(tally);
    if (full)
        m_ended += QStringLiteral("; la ricerca si è fermata alle prime %1 sostituzioni").arg(kMostChanges);
    showState();  // while rows are still to be listed, the last of them says the search is over
}

// Called by both sides, as the tally may come before the last rows are listed or after. An empty
// m_ended means the tally is still awaited.
void SiteReplaceDialog::showState()
{
    if (m_ended.isEmpty() || m_listedPlan < m_plans.size()) {
        m_state->setText(QStringLiteral("Ricerca in corso: ") + replaceCountText(m_found, int(m_plans.size())));
        return;
    }
    // Lets the closing steps run once per search, so planned() isn't emitted again.
    if (m_over)
        return;
    m_over = true;
    fitColumns();  // to the names and lines of every file, not only the first one's
    m_state->setText(m_ended);
    // An interrupted search can be accepted too, with the changes it had found; one that found
    // nothing leaves the button off.
    m_replace->setEnabled(!m_plans.isEmpty());
    emit planned();
}
