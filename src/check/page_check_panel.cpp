#include "check/page_check_panel.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "documents/preview_path.h"
#include "system/count_text.h"
#include "widgets/dialog_kit.h"
#include "editor/edit_control.h"
#include "check/tidy_reading.h"
#include "widgets/dialog_kit.h"
#include "editor/edit_control.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

// The findings as rows of line, kind and message: a model rather than an item per row, so a page
// with a hundred thousand findings is listed at once.
class PageFindingsModel : public QAbstractTableModel {
public:
    enum Column { LineColumn, KindColumn, MessageColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setFindings(QList<PageFinding> findings)
    {
        beginResetModel();
        m_findings = std::move(findings);
        endResetModel();
    }
    const PageFinding &finding(int row) const { return m_findings.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_findings.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const PageFinding &f = m_findings.at(index.row());
        if (role == Qt::ToolTipRole)
            return f.detail.isEmpty() ? f.message : f.detail;
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case LineColumn:
            return f.line > 0 ? QVariant(f.line) : QVariant(QString());
        case KindColumn:
            return pageFindingKindName(f.kind);
        default:
            return f.message;
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const QStringList titles{QStringLiteral("Riga"), QStringLiteral("Tipo"), QStringLiteral("Messaggio")};
        return titles.value(section);
    }

private:
    QList<PageFinding> m_findings;
};

namespace {

const QString kOutdated =
    QStringLiteral(" (la pagina è cambiata dopo la verifica: i risultati possono non essere aggiornati)");

} // namespace

PageCheckPanel::PageCheckPanel(DocumentWindows &documents, QWidget *parent)
    : QDockWidget(QStringLiteral("Verifica"), parent), m_documents(documents)
{
    setObjectName(QStringLiteral("frmVerifica"));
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
    // Escape in the list goes back to the page, as Enter on a row does.
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(back, &QShortcut::activated, this, [this] {
        if (m_page)
            m_page->editor().setFocus();
    });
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
    // A check under way stops the next time Tidy takes memory, which it does all along; its
    // result goes nowhere.
    m_stop = true;
    m_worker.waitForDone();
}

void PageCheckPanel::checkActivePage()
{
    DocumentWindow *page = m_documents.active();
    if (!page)
        return;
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
    --m_running;
    if (generation != m_generation)
        return;
    m_findings->setFindings(findings);
    QString state = findings.isEmpty()
                        ? QStringLiteral("Nessun problema trovato")
                        : caption + QStringLiteral(": ")
                              + forCount(findings.size(), QStringLiteral("%n problema"), QStringLiteral("%n problemi"));
    if (m_outdated)
        state += kOutdated;
    m_state->setText(state);
    if (!findings.isEmpty())
        m_list->setCurrentIndex(m_findings->index(0, 0));
    emit checked();
}

void PageCheckPanel::goTo(const QModelIndex &row)
{
    if (!row.isValid() || !m_page)
        return;
    const PageFinding &finding = m_findings->finding(row.row());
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
    if (m_running == 0 && !m_state->text().isEmpty())
        m_state->setText(m_state->text() + kOutdated);
}
