/*
 * Runs page and site checks on a one-thread pool and lists their findings in a dock. Starting a
 * check raises m_generation and m_running on the window's thread, then hands the worker its own
 * copy of the text or request. Results come back as calls on the window's thread to showFindings,
 * addSiteFindings and endSiteCheck, which drop those of an older generation. m_page is null while
 * a site is listed, so edits mark nothing outdated then.
 */
#include "check/page_check_panel.h"

#include "check/page_findings_model.h"
#include "check/tidy_reading.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "documents/preview_path.h"
#include "documents/site_paths.h"
#include "documents/streamed_batches.h"
#include "editor/edit_control.h"
#include "system/count_text.h"
#include "widgets/dialog_kit.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Starts with a space because it goes straight after the text already in m_state; m_outdated keeps
// it from being added twice.
const QString kOutdated =
    QStringLiteral(" (la pagina è cambiata dopo la verifica: i risultati possono non essere aggiornati)");

// How often a site check's findings reach the window while it runs.
constexpr int kBatchMilliseconds = 40;
// The most findings one batch brings, so the window lists each batch in a few milliseconds.
constexpr qsizetype kMostInABatch = 2000;
// The most findings shown under open file rows as a site's findings come.
constexpr int kMostShownOpen = 5000;
// A site of broken pages would fill the memory with rows no one reads: the check stops there.
constexpr int kMostSiteFindings = 100000;

} // namespace

PageCheckPanel::PageCheckPanel(DocumentWindows &documents, QWidget *parent)
    : QDockWidget(QStringLiteral("Verifica"), parent), m_documents(documents)
{
    setObjectName(QStringLiteral("frmVerifica"));
    // With one thread, checks run in the order they were asked for, so the latest is also the last
    // to end.
    m_worker.setMaxThreadCount(1);
    m_worker.setStackSize(TidyStackBytes);
    auto *body = new QWidget(this);
    m_state = named(new QLabel(body), QStringLiteral("lblStato"));
    m_state->setWordWrap(true);
    m_findings = new PageFindingsModel(this);
    m_list = named(new QTreeView(body), QStringLiteral("lstVerifica"));
    m_list->setAccessibleName(QStringLiteral("Problemi trovati"));
    m_list->setModel(m_findings);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->resizeSection(PageFindingsModel::LineColumn, 60);
    m_list->header()->resizeSection(PageFindingsModel::KindColumn, 110);
    connect(m_list, &QTreeView::activated, this, &PageCheckPanel::goTo);
    // A site's file rows span the columns, and open with their findings shown while the list is
    // short: the tree lays out every open row again as rows come, so later files come closed.
    connect(m_findings, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        // A valid parent means findings joining a file already listed, whose row is set up. The
        // model counts a new file's findings before this runs: with 4990 listed, a file bringing
        // 20 makes 5010, over the limit of 5000, and stays closed.
        if (parent.isValid() || !m_findings->isGrouped())
            return;
        for (int row = first; row <= last; ++row) {
            m_list->setFirstColumnSpanned(row, {}, true);
            if (m_findings->findingCount() <= kMostShownOpen)
                m_list->expand(m_findings->index(row, 0));
        }
    });
    // Escape in the list goes back to the page, as Enter on a row does.
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), m_list, nullptr, nullptr, Qt::WidgetShortcut);
    // The shortcut works only while the list itself has the keyboard. Without m_page, as for a
    // site's list or a page since closed, the active page takes the focus.
    connect(back, &QShortcut::activated, this, [this] {
        if (DocumentWindow *page = m_page ? m_page.data() : m_documents.active())
            page->editor().setFocus();
    });
    m_markup = named(new QCheckBox(QStringLiteral("Anche la &marcatura (HTML Tidy)"), body), QStringLiteral("chkMarcatura"));
    m_markup->setAccessibleName(QStringLiteral("Anche la marcatura"));
    m_markup->setToolTip(QStringLiteral("Elenca anche gli errori di marcatura di ogni pagina, come Verifica pagina"));
    // The panel keeps only the folder of the last request, so it asks for the new check by signal
    // instead of starting one.
    connect(m_markup, &QCheckBox::toggled, this, [this] {
        if (m_findings->isGrouped())
            emit siteCheckWanted();
    });
    m_interrupt = named(new QPushButton(QStringLiteral("Interrompi"), body), QStringLiteral("cmdInterrompi"));
    m_interrupt->setAccessibleName(QStringLiteral("Interrompi la verifica del sito"));
    connect(m_interrupt, &QPushButton::clicked, this, &PageCheckPanel::stopSiteCheck);
    auto *top = new QHBoxLayout;
    top->addWidget(m_state, 1);
    top->addWidget(m_markup);
    top->addWidget(m_interrupt);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    showSiteControls(false);
    setWidget(body);
    setFocusProxy(m_list);
    connect(&documents, &DocumentWindows::pageChanged, this, &PageCheckPanel::markOutdated);
}

PageCheckPanel::~PageCheckPanel()
{
    // A check under way stops the next time Tidy takes memory, which it does all along; its
    // result goes nowhere.
    m_stop = true;
    if (m_siteStop)
        *m_siteStop = true;
    // The page check reads m_stop through a bare pointer into this object, so the worker must end
    // before the members go. The flags have to be set before this wait, which keeps the window's
    // thread from listing the batches a site check may be waiting for.
    m_worker.waitForDone();
}

void PageCheckPanel::checkActivePage()
{
    DocumentWindow *page = m_documents.active();
    if (!page)
        return;
    // A site check would hold the only worker for long. A page check under way is left to run to
    // its end, and its result is dropped by its generation.
    if (m_siteStop)
        *m_siteStop = true;
    showSiteControls(false);
    m_list->setRootIsDecorated(false);
    m_page = page;
    m_outdated = false;
    const int generation = ++m_generation;
    const QString caption = page->page().path();
    const QString path = isUntitledCaption(caption) ? QString() : caption;
    // A copy, so the page may change while the worker reads it.
    QByteArray text = page->editor().pageView().toByteArray();
    m_state->setText(QStringLiteral("Verifica di %1 in corso...").arg(caption));
    ++m_running;
    show();
    raise();
    // The keyboard goes to the findings at once, so arrows and Enter reach them and not the page.
    m_list->setFocus();
    QPointer<PageCheckPanel> self(this);
    m_worker.start([self, stop = &m_stop, generation, caption, path, text = std::move(text)] {
        QList<PageFinding> findings = checkPage(text, path, stop);
        if (self)
            QMetaObject::invokeMethod(self, [self, generation, caption, findings = std::move(findings)] {
                if (self)
                    self->showFindings(generation, caption, findings);
            });
    });
}

void PageCheckPanel::showFindings(int generation, const QString &caption, const QList<PageFinding> &findings)
{
    // Every check started counts one up, so a result about to be dropped must count down too, or
    // isChecking would stay true.
    --m_running;
    if (generation != m_generation)
        return;
    m_findings->setFindings(findings);
    QString state = findings.isEmpty()
                        ? QStringLiteral("Nessun problema trovato")
                        : caption + QStringLiteral(": ")
                              + forCount(findings.size(), QStringLiteral("%n problema"), QStringLiteral("%n problemi"));
    // A change made while the worker was reading only set m_outdated; the words are added now that
    // the text is replaced.
    if (m_outdated)
        state += kOutdated;
    m_state->setText(state);
    if (!findings.isEmpty())
        m_list->setCurrentIndex(m_findings->index(0, 0));
    emit checked();
}

void PageCheckPanel::checkSite(SiteCheckRequest request)
{
    if (m_siteStop)
        *m_siteStop = true;
    // Each site check gets a flag of its own. The old one stays true for a check still winding
    // down, which would go on if the same flag were set back to false. The worker shares
    // ownership, so replacing the pointer here does not take the old flag away.
    m_siteStop = std::make_shared<std::atomic_bool>(false);
    m_page = nullptr;
    m_outdated = false;
    const int generation = ++m_generation;
    // Kept before the request moves into the worker's lambda; addSiteFindings shows file names
    // relative to it.
    m_siteFolder = request.folder;
    m_findings->startGroups();
    m_list->setRootIsDecorated(true);
    showSiteControls(true);
    m_interrupt->setEnabled(true);
    m_state->setText(QStringLiteral("Verifica del sito %1 in corso...").arg(QDir::toNativeSeparators(request.folder)));
    ++m_running;
    show();
    raise();
    m_list->setFocus();
    QPointer<PageCheckPanel> self(this);
    m_worker.start([self, generation, stop = m_siteStop, request = std::move(request)] {
        FoundCap cap(kMostSiteFindings);
        // Batches the window has not listed yet: the check waits rather than flood it.
        const auto unlisted = std::make_shared<std::atomic_int>(0);
        StreamedBatches<SiteFinding> batches(kBatchMilliseconds, kMostInABatch, [&](QList<SiteFinding> &&batch) {
            // At most two batches wait in the window's queue: with 0 or 1 unlisted another is
            // posted, with 2 the worker sleeps until one is listed. Testing the stop flag here
            // ends the wait even when the window's thread lists nothing more.
            while (*unlisted > 1 && !*stop)
                QThread::msleep(2);
            if (!self)
                return;
            ++*unlisted;
            QMetaObject::invokeMethod(self, [self, generation, unlisted, batch = std::move(batch)] {
                --*unlisted;
                if (self)
                    self->addSiteFindings(generation, batch);
            });
        });
        const SiteSearchTally tally = ::checkSite(request, *stop, [&](const QList<SiteFinding> &findings) {
            batches.add(findings.first(cap.take(findings.size(), *stop)));
        });
        // The findings still being gathered go out first, so they are posted ahead of the end that
        // counts them.
        batches.flush();
        postTo(self, [generation, tally, full = cap.full()](PageCheckPanel &panel) { panel.endSiteCheck(generation, tally, full); });
    });
}

void PageCheckPanel::stopSiteCheck()
{
    if (m_siteStop)
        *m_siteStop = true;
}

bool PageCheckPanel::markupWanted() const { return m_markup->isChecked(); }

void PageCheckPanel::addSiteFindings(int generation, const QList<SiteFinding> &findings)
{
    if (generation != m_generation)
        return;
    // Read before anything is added: only the batch with the first findings sets the current row,
    // so later ones do not move the reader's place.
    const bool first = m_findings->findingCount() == 0;
    const QDir site(m_siteFolder);
    for (qsizetype from = 0; from < findings.size();) {
        // Takes the run of neighbours that name the same file as one call. For a.html, a.html,
        // b.html the first run goes from 0 to 2 and the next from 2 to 3. A file split over two
        // batches joins its group in the second.
        qsizetype to = from;
        QList<PageFinding> ofFile;
        while (to < findings.size() && findings.at(to).file == findings.at(from).file)
            ofFile.append(findings.at(to++).finding);
        const QString &file = findings.at(from).file;
        m_findings->addToGroup(file, QDir::toNativeSeparators(site.relativeFilePath(file)), ofFile);
        from = to;
    }
    if (first && m_findings->findingCount() > 0)
        m_list->setCurrentIndex(m_findings->firstFinding());
}

void PageCheckPanel::endSiteCheck(int generation, const SiteSearchTally &tally, bool full)
{
    --m_running;
    if (generation != m_generation)
        return;
    m_interrupt->setEnabled(false);
    const int count = m_findings->findingCount();
    const QString read = forCount(tally.searched, QStringLiteral("%n file letto"), QStringLiteral("%n file letti"));
    // The generation matched, so no later checkSite has replaced m_siteStop and it is this check's
    // own flag. A check that filled its cap is told by the words added below, not as interrupted.
    QString state = *m_siteStop && !full ? QStringLiteral("Verifica interrotta: ") : QString();
    if (count == 0)
        state += QStringLiteral("Nessun problema trovato nel sito (%1%2)").arg(read, siteSkippedText(tally));
    else
        state += QStringLiteral("%1 in %2 (%3%4)")
                     .arg(forCount(count, QStringLiteral("%n problema"), QStringLiteral("%n problemi")),
                          forCount(m_findings->groupCount(), QStringLiteral("%n file"), QStringLiteral("%n file")),
                          read, siteSkippedText(tally));
    if (full)
        state += QStringLiteral("; la verifica si è fermata ai primi %1 problemi").arg(kMostSiteFindings);
    m_state->setText(state);
    emit checked();
}

void PageCheckPanel::showSiteControls(bool shown)
{
    m_markup->setVisible(shown);
    m_interrupt->setVisible(shown);
}

void PageCheckPanel::goTo(const QModelIndex &row)
{
    // What is listed decides, not what is being checked: a site's rows stay until a page check's
    // findings replace them.
    if (m_findings->isGrouped()) {
        const QString file = m_findings->fileAt(row);
        if (file.isEmpty() || siteFileKind(file) != SiteFileKind::Page)
            return;
        const PageFinding *finding = m_findings->findingAt(row);
        const bool placed = finding && finding->line > 0;
        emit siteFindingChosen(file, placed ? finding->line : 1, placed ? std::max(finding->column, 1) : 1);
        return;
    }
    if (!row.isValid() || !m_page)
        return;
    // findingAt gives null only for an invalid index or a file's row, and neither gets this far.
    const PageFinding &finding = *m_findings->findingAt(row);
    if (finding.line <= 0)
        return;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(m_page->parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    m_page->editor().moveCaretTo(finding.line, finding.column);
    m_page->editor().setFocus();
}

void PageCheckPanel::markOutdated(DocumentWindow &window)
{
    if (&window != m_page || m_outdated)
        return;
    m_outdated = true;
    // While a check runs the text says so and is left alone; showFindings adds the words when it
    // ends.
    if (m_running == 0 && !m_state->text().isEmpty())
        m_state->setText(m_state->text() + kOutdated);
}
