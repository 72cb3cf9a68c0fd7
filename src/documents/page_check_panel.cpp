/*
 * Checks the active page on a worker thread and lists the findings in a dock, where activating a
 * row moves the caret to the place. checkActivePage copies the text and queues CheckPage; the
 * findings return as a queued call to showFindings, which drops them unless their generation is
 * still the newest. Edits reported by pageChanged mark the results outdated. m_page, m_outdated
 * and m_generation describe the latest check asked for, even while the list still shows an earlier
 * one.
 */
#include "documents/page_check_panel.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/preview_path.h"
#include "platform/dialog_kit.h"
#include "platform/edit_control.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { LineColumn, KindColumn, MessageColumn };
// Both roles are stored on the line column, so goTo reads the position from the row and not from
// the text shown.
constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

const QString kOutdated =
    QStringLiteral(" (la pagina è cambiata dopo la verifica: i risultati possono non essere aggiornati)");

} // namespace

PageCheckPanel::PageCheckPanel(DocumentWindows &documents, QWidget *parent)
    : QDockWidget(QStringLiteral("Verifica"), parent), m_documents(documents)
{
    setObjectName(QStringLiteral("frmVerifica"));
    // One thread, so checks run one after another, in the order they were asked for.
    m_worker.setMaxThreadCount(1);
    auto *body = new QWidget(this);
    m_state = named(new QLabel(body), QStringLiteral("lblStato"));
    m_state->setWordWrap(true);
    m_list = named(new QTreeWidget(body), QStringLiteral("lstVerifica"));
    m_list->setAccessibleName(QStringLiteral("Problemi trovati"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Riga"), QStringLiteral("Tipo"), QStringLiteral("Messaggio")});
    m_list->header()->setSectionResizeMode(LineColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(KindColumn, QHeaderView::ResizeToContents);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *row) { goTo(row); });
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(m_state);
    layout->addWidget(m_list, 1);
    setWidget(body);
    setFocusProxy(m_list);
    connect(&documents, &DocumentWindows::pageChanged, this, &PageCheckPanel::markOutdated);
}

PageCheckPanel::~PageCheckPanel()
{
    // A check under way finishes first; its result goes nowhere.
    m_worker.waitForDone();
}

void PageCheckPanel::checkActivePage()
{
    DocumentWindow *page = m_documents.active();
    if (!page)
        return;
    m_page = page;
    m_outdated = false;
    // If this makes the generation 2 while check 1 still runs, the findings that arrive with 1 are
    // dropped.
    const int generation = ++m_generation;
    const QString caption = page->caption();
    const QString path = isUntitledCaption(caption) ? QString() : caption;
    // A copy, so the page may change while the worker reads it.
    QByteArray text = page->editor().pageView().toByteArray();
    m_state->setText(QStringLiteral("Verifica di %1 in corso...").arg(caption));
    ++m_running;
    show();
    raise();
    QPointer<PageCheckPanel> self(this);
    m_worker.start([self, generation, caption, path, text = std::move(text)] {
        QList<PageFinding> findings = CheckPage(text, path);
        // The call is queued to the panel's thread, the only one that may touch widgets; Qt
        // discards it if the panel is destroyed first.
        if (self)
            QMetaObject::invokeMethod(self, [self, generation, caption, findings = std::move(findings)] {
                if (self)
                    self->showFindings(generation, caption, findings);
            });
    });
}

void PageCheckPanel::showFindings(int generation, const QString &caption, const QList<PageFinding> &findings)
{
    // Counted down before the generation test, since a superseded check has ended too; otherwise
    // m_running would stay above zero and markOutdated would no longer update the label.
    --m_running;
    if (generation != m_generation)
        return;
    m_list->clear();
    for (const PageFinding &finding : findings) {
        // A finding whose line is 0 or less gets an empty cell, and goTo ignores its row.
        auto *row = new QTreeWidgetItem(m_list, {finding.line > 0 ? QString::number(finding.line) : QString(),
                                                 pageFindingKindName(finding.kind), finding.message});
        row->setData(LineColumn, kLineRole, finding.line);
        row->setData(LineColumn, kColumnRole, finding.column);
        for (int column = LineColumn; column <= MessageColumn; ++column)
            row->setToolTip(column, finding.detail.isEmpty() ? finding.message : finding.detail);
    }
    QString state = findings.isEmpty()       ? QStringLiteral("Nessun problema trovato")
                    : findings.size() == 1 ? QStringLiteral("%1: 1 problema").arg(caption)
                                           : QStringLiteral("%1: %2 problemi").arg(caption).arg(findings.size());
    // An edit made during the check was only noted in m_outdated, so its notice is added here.
    if (m_outdated)
        state += kOutdated;
    m_state->setText(state);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    emit checked();
}

void PageCheckPanel::goTo(QTreeWidgetItem *row)
{
    const int line = row->data(LineColumn, kLineRole).toInt();
    if (!m_page || line <= 0)
        return;
    // The subwindow is activated before the editor takes the focus below.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(m_page->parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    m_page->editor().moveCaretTo(line, row->data(LineColumn, kColumnRole).toInt());
    m_page->editor().setFocus();
}

void PageCheckPanel::markOutdated(DocumentWindow &window)
{
    // Later edits stop here until the next check resets m_outdated, so the notice is appended only
    // once.
    if (&window != m_page || m_outdated)
        return;
    m_outdated = true;
    // While a check runs the label says so, and showFindings adds the notice later.
    if (m_running == 0 && !m_state->text().isEmpty())
        m_state->setText(m_state->text() + kOutdated);
}
