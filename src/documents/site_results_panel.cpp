/*
 * Searches a site on a worker and lists the matches in a dock while they come in, each line drawn
 * with its match marked. search empties the model and starts searchSite, whose matches are capped,
 * gathered in batches and posted to take; the tally follows and goes to end. Both compare the
 * generation they were posted with, so what a replaced search still sends is ignored. The view
 * shows the model directly, so a view row is also the index of its match, and choose relies on
 * that.
 */
#include "documents/site_results_panel.h"

#include "documents/streamed_batches.h"
#include "system/count_text.h"
#include "widgets/dialog_kit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

// The rows as a model, so tens of thousands of matches are listed without an item each.
class SiteResultsModel : public QAbstractTableModel {
public:
    // The order is that of the columns on screen, and the titles in headerData follow it.
    enum Column { FileColumn, LineColumn, TextColumn, ColumnCount };
    static constexpr int MatchRole = Qt::UserRole;  // QPoint(start, length) of the match in the text

    using QAbstractTableModel::QAbstractTableModel;

    // A reset also makes the view drop its current row and selection, which would point at matches
    // that are gone. The file count is not touched here; search clears it with resetFiles.
    void clear(const QString &folder)
    {
        beginResetModel();
        m_rows.clear();
        m_folder = QDir(folder);
        endResetModel();
    }
    void append(const QList<SiteMatch> &batch)
    {
        // The last row is inclusive: 5 matches added to 10 rows are announced as 10 to 14. The
        // batch must hold at least one, or the last row would come before the first.
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + batch.size()) - 1);
        m_rows.append(batch);
        endInsertRows();
    }
    const SiteMatch &row(int r) const { return m_rows.at(r); }
    int files() const { return m_files; }
    void countFile() { ++m_files; }
    void resetFiles() { m_files = 0; }

    // A valid parent is a cell, and cells have no children. The tree view does ask, and any other
    // answer would nest the table within itself.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const SiteMatch &m = m_rows.at(index.row());
        // Answered for whichever column is asked. The start counts from the beginning of the
        // excerpt shown in the text column, not of the whole line in the file.
        if (role == MatchRole)
            return QPoint(m.match.excerptColumn, m.match.length);
        if (role == Qt::ToolTipRole && index.column() == FileColumn)
            return QDir::toNativeSeparators(m.path);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case FileColumn:
            return QDir::toNativeSeparators(m_folder.relativeFilePath(m.path));
        case LineColumn:
            return m.match.line;
        default:
            return QString(m.match.lineText).replace(u'\t', u' ');  // one for one: the mark stays on the match
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const QStringList titles{QStringLiteral("File"), QStringLiteral("Riga"), QStringLiteral("Testo")};
        return titles.value(section);
    }

private:
    QList<SiteMatch> m_rows;
    QDir m_folder;
    // Kept by the panel's take, which sees where one file's matches end and the next one's begin.
    int m_files = 0;
};

namespace {

// Draws the line's text with the match on the highlight colour.
class MatchMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws the cell without its text, for the background and selection, and the text
    // follows in three pieces from left to right. For "int total = 0;" with a match at 4 of length
    // 5 they are "int ", "total" in bold and " = 0;", each starting where the one before ended.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QPoint mark = index.data(SiteResultsModel::MatchRole).toPoint();
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
        const QFontMetrics metrics(opt.font);
        const QString before = text.left(mark.x());
        const QString match = text.mid(mark.x(), mark.y());
        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette &palette = opt.palette;
        painter->save();
        // The match's rectangle is as wide as its text, so on a long line the clip is what keeps
        // it out of the next cell.
        painter->setClipRect(area);
        painter->setFont(opt.font);
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        int x = area.left();
        painter->drawText(QRect(x, area.top(), area.width(), area.height()), Qt::AlignVCenter | Qt::TextSingleLine, before);
        x += metrics.horizontalAdvance(before);
        QFont bold = opt.font;
        bold.setBold(true);
        // Bold letters are usually wider, so the match is measured in its own font; with the plain
        // metrics the rest of the line could be drawn over its end.
        const QFontMetrics boldMetrics(bold);
        const QRect matchArea(x, area.top(), boldMetrics.horizontalAdvance(match), area.height());
        // A selected row already has the highlight colour behind it, so there the match takes the
        // plain base and text colours to stand out.
        painter->fillRect(matchArea, palette.color(selected ? QPalette::Base : QPalette::Highlight));
        painter->setPen(palette.color(selected ? QPalette::Text : QPalette::HighlightedText));
        painter->setFont(bold);
        painter->drawText(matchArea, Qt::AlignVCenter | Qt::TextSingleLine, match);
        painter->setFont(opt.font);
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        x += matchArea.width();
        painter->drawText(QRect(x, area.top(), area.right() - x, area.height()), Qt::AlignVCenter | Qt::TextSingleLine,
                          text.mid(mark.x() + mark.y()));
        // The painter is shared with the other cells, so the clip, font and pen must not outlast
        // this one.
        painter->restore();
    }
};

// How often found rows reach the window while a search runs.
constexpr int kBatchMilliseconds = 40;

} // namespace

SiteResultsPanel::SiteResultsPanel(QWidget *parent) : QDockWidget(QStringLiteral("Risultati"), parent)
{
    setObjectName(QStringLiteral("frmRisultati"));
    m_worker.setMaxThreadCount(1);
    auto *body = new QWidget(this);
    m_state = named(new QLabel(body), QStringLiteral("lblStatoRicerca"));
    m_state->setWordWrap(true);
    m_interrupt = named(new QPushButton(QStringLiteral("Interrompi"), body), QStringLiteral("cmdInterrompi"));
    m_interrupt->setEnabled(false);
    m_results = new SiteResultsModel(this);
    m_list = named(new QTreeView(body), QStringLiteral("lstRisultati"));
    m_list->setAccessibleName(QStringLiteral("Risultati della ricerca"));
    m_list->setModel(m_results);
    // The view doesn't take ownership of a delegate, hence the list as its parent.
    m_list->setItemDelegateForColumn(SiteResultsModel::TextColumn, new MatchMarkDelegate(m_list));
    m_list->setRootIsDecorated(false);
    // Lets the view measure one row and not each of them, which counts with a list this long.
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->resizeSection(SiteResultsModel::FileColumn, 220);
    m_list->header()->resizeSection(SiteResultsModel::LineColumn, 60);
    connect(m_list, &QTreeView::activated, this, &SiteResultsPanel::choose);
    connect(m_interrupt, &QPushButton::clicked, this, &SiteResultsPanel::interrupt);
    auto *top = new QHBoxLayout;
    top->addWidget(m_state, 1);
    top->addWidget(m_interrupt);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    setWidget(body);
    setFocusProxy(m_list);
}

// The flag goes up before the wait, which would otherwise last for the rest of the search.
SiteResultsPanel::~SiteResultsPanel()
{
    if (m_stop)
        *m_stop = true;
    m_worker.waitForDone();
}

int SiteResultsPanel::resultCount() const { return m_results->rowCount(); }
// The row must exist. The reference holds until the rows change, with a new batch or a new search.
const SiteMatch &SiteResultsPanel::result(int row) const { return m_results->row(row); }

void SiteResultsPanel::search(SiteSearchRequest request)
{
    if (m_stop)
        *m_stop = true;
    // The previous worker keeps its own flag, still raised; lowering that one would set it going
    // again.
    m_stop = std::make_shared<std::atomic_bool>(false);
    const int generation = ++m_generation;
    m_text = request.text;
    m_results->clear(request.folder);
    m_results->resetFiles();
    m_running = true;
    m_interrupt->setEnabled(true);
    showProgress();
    show();
    raise();
    m_list->setFocus();
    QPointer<SiteResultsPanel> self(this);
    m_worker.start([self, generation, stop = m_stop, request = std::move(request)] {
        FoundCap cap(kMostResults);
        StreamedBatches<SiteMatch> batches(kBatchMilliseconds, kAnyWeight, [&](QList<SiteMatch> &&batch) {
            postTo(self, [generation, batch = std::move(batch)](SiteResultsPanel &panel) { panel.take(generation, batch); });
        });
        const SiteSearchTally tally = searchSite(request, *stop, [&](const QList<SiteMatch> &matches) {
            // A file's matches may be cut here: just the first ones, as many as the cap grants,
            // are passed on. The replace dialog instead keeps each plan whole.
            batches.add(matches.first(cap.take(matches.size(), *stop)));
        });
        // Sends what is still gathered before the end is posted, since end takes its totals from
        // the model.
        batches.flush();
        postTo(self, [generation, tally, full = cap.full()](SiteResultsPanel &panel) { panel.end(generation, tally, full); });
    });
}

void SiteResultsPanel::interrupt()
{
    if (m_stop)
        *m_stop = true;
}

void SiteResultsPanel::take(int generation, const QList<SiteMatch> &batch)
{
    if (generation != m_generation)
        return;
    const bool first = m_results->rowCount() == 0;
    // Starts from the last path already listed, so a file split between two batches counts once:
    // [a, a, b] gives 2 files and [b, c] adds 1. This needs a file's matches to arrive together,
    // and the path to be read before the batch is appended.
    QString last = first ? QString() : m_results->row(m_results->rowCount() - 1).path;
    for (const SiteMatch &m : batch) {
        if (m.path != last)
            m_results->countFile();
        last = m.path;
    }
    m_results->append(batch);
    // Gives the keyboard a row to start from; later batches leave the user's place alone.
    if (first)
        m_list->setCurrentIndex(m_results->index(0, 0));
    showProgress();
}

void SiteResultsPanel::showProgress()
{
    // Both values go in with a single arg call, which doesn't look for markers in what it has just
    // inserted. With chained calls, a search for "%2" would have the count put inside the quoted
    // text.
    m_state->setText(QStringLiteral("Ricerca di \"%1\" in corso: %2").arg(m_text,
        forCount(m_results->rowCount(), QStringLiteral("%n risultato"), QStringLiteral("%n risultati"))));
}

void SiteResultsPanel::end(int generation, const SiteSearchTally &tally, bool full)
{
    if (generation != m_generation)
        return;
    m_running = false;
    m_interrupt->setEnabled(false);
    // A full list is not reported as interrupted, even if the flag is up. The flag stays in place
    // after the end, and m_running is what records that the search is over.
    const bool stopped = *m_stop && !full;
    QString state = stopped ? QStringLiteral("Ricerca interrotta: ") : QString();
    state += QStringLiteral("\"%1\": %2 in %3 (%4 cercati)%5")
                 .arg(m_text,
                      forCount(m_results->rowCount(), QStringLiteral("%n risultato"), QStringLiteral("%n risultati")),
                      QString::number(m_results->files()) + QStringLiteral(" file"),
                      QString::number(tally.searched) + QStringLiteral(" file"), siteSkippedText(tally));
    if (full)
        state += QStringLiteral("; la ricerca si è fermata ai primi %1 risultati").arg(kMostResults);
    m_state->setText(state);
    // Last, so that a receiver finds the counts, the state line and m_running already settled.
    emit finished();
}

void SiteResultsPanel::choose(const QModelIndex &row)
{
    if (row.isValid())
        emit matchChosen(m_results->row(row.row()));
}
