#pragma once

#include "documents/site_search.h"

#include <QDockWidget>
#include <QThreadPool>

#include <atomic>
#include <memory>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;
class SiteResultsModel;

// frmRisultati: the matches of "Trova nei file", one row each (file, line, the line with the
// match marked), added as the worker finds them. The search runs on a worker thread over the
// files and a copy of the open pages' text, so the window goes on answering; "Interrompi" stops
// it. Enter or a double click on a row asks for that match to be shown.
class SiteResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit SiteResultsPanel(QWidget *parent = nullptr);
    ~SiteResultsPanel() override;

    // Starts a search, dropping the one under way and its rows.
    void search(SiteSearchRequest request);
    void interrupt();
    bool isSearching() const { return m_running; }
    int resultCount() const;
    const SiteMatch &result(int row) const;

    // At most this many rows: a search for a common letter stops there and says so.
    static constexpr int kMostResults = 100000;

signals:
    void matchChosen(const SiteMatch &match);
    // A search ended (done, stopped or full) and its state line says so.
    void finished();

private:
    void take(int generation, const QList<SiteMatch> &batch);
    void end(int generation, const SiteSearchTally &tally, bool full);
    void showProgress();
    void choose(const QModelIndex &row);

    QLabel *m_state = nullptr;
    QTreeView *m_list = nullptr;
    QPushButton *m_interrupt = nullptr;
    SiteResultsModel *m_results = nullptr;
    QString m_text;
    int m_generation = 0;
    bool m_running = false;
    std::shared_ptr<std::atomic_bool> m_stop;
    QThreadPool m_worker;
};
