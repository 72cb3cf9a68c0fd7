#pragma once

#include "documents/site_replace.h"

#include <QDialog>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

// "Sostituisci nei file": the text, its replacement, whether case counts and which files;
// "Cerca" lists on a worker every change the site would take (its line before and after, each
// ticked), file by file as they are found, "Interrompi" stops it, and once the search is over
// "Sostituisci" accepts with the ticked ones. Nothing is written here.
class SiteReplaceDialog : public QDialog {
    Q_OBJECT
public:
    // `request` makes the search of the typed text, case and files.
    using RequestMaker = std::function<SiteReplaceRequest(const QString &text, const QString &replacement,
                                                          bool matchCase, const QString &patterns)>;
    SiteReplaceDialog(const QString &folder, const QString &text, const QString &patterns, bool matchCase,
                      RequestMaker request, QWidget *parent = nullptr);
    ~SiteReplaceDialog() override;

    QString patterns() const;
    bool matchCase() const;
    QString replacement() const { return m_planned.replacement; }
    // The text the last "Cerca" sought; none before it.
    QString searchedText() const { return m_planned.search.text; }
    // The files found, and for each its changes' ticks.
    QList<FileReplacePlan> &plans() { return m_plans; }
    QList<QList<bool>> ticks() const;
    bool isSearching() const { return m_stop != nullptr; }

    // At most this many changes are listed: a replace of a common letter stops there and says so.
    static constexpr int kMostChanges = 100000;

signals:
    // The search is over (done, stopped or full) and every change found is listed.
    void planned();

private:
    void search();
    void interrupt();
    void take(int generation, const QList<FileReplacePlan> &batch);
    void end(int generation, const SiteSearchTally &tally, bool full);
    void listSomeRows();
    void fitColumns();
    void showState();

    QLineEdit *m_text = nullptr;
    QLineEdit *m_replacement = nullptr;
    QLineEdit *m_patterns = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QTreeWidget *m_changes = nullptr;
    QLabel *m_state = nullptr;
    QPushButton *m_replace = nullptr;
    QPushButton *m_interrupt = nullptr;
    QTimer *m_lister = nullptr;
    RequestMaker m_request;
    SiteReplaceRequest m_planned;
    QList<FileReplacePlan> m_plans;
    // The next change to list: its plan, and the change in it.
    qsizetype m_listedPlan = 0;
    qsizetype m_listedChange = 0;
    int m_found = 0;  // changes found
    int m_generation = 0;
    QString m_ended;  // the state line once the search is over; empty while it runs
    bool m_over = false;  // the search is over and every change it found is listed
    std::shared_ptr<std::atomic_bool> m_stop;
    QThreadPool m_worker;  // last: waits for the search before the rest goes
};
