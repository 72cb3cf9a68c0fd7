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
class QTreeWidget;

// "Sostituisci nei file": the text, its replacement, whether case counts and which files;
// "Cerca" lists on a worker every change the site would take (its line before and after, each
// ticked), and "Sostituisci" accepts with the ticked ones. Nothing is written here.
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
    // The files found, and for each its changes' ticks.
    QList<FileReplacePlan> &plans() { return m_plans; }
    QList<QList<bool>> ticks() const;
    bool isSearching() const { return m_stop != nullptr; }

signals:
    void planned();

private:
    void search();
    void showPlans(const QList<FileReplacePlan> &plans);

    QLineEdit *m_text = nullptr;
    QLineEdit *m_replacement = nullptr;
    QLineEdit *m_patterns = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QTreeWidget *m_changes = nullptr;
    QLabel *m_state = nullptr;
    QPushButton *m_replace = nullptr;
    RequestMaker m_request;
    SiteReplaceRequest m_planned;
    QList<FileReplacePlan> m_plans;
    std::shared_ptr<std::atomic_bool> m_stop;
    QThreadPool m_worker;  // last: waits for the search before the rest goes
};
