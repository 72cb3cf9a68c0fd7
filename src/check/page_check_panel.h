#pragma once

#include "check/page_check.h"
#include "check/site_check.h"

#include <QDockWidget>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>

class DocumentWindow;
class DocumentWindows;
class PageFindingsModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QModelIndex;
class QTreeView;

// frmVerifica: the findings of "Verifica pagina", one row each (line, kind, message; the
// checker's own words in the tool tip). The keyboard goes to the list when a check starts; Enter
// or a double click on a row puts the caret there, Escape goes back to the page.
// The check runs off the window's thread, on a copy of the page, so typing goes on meanwhile;
// a page changed since its check says its findings may be out of date.
// It shows the site check too ("Verifica sito"): the findings grouped under each file as they
// come, a tick for the markup findings (off unless ticked; ticking it checks again) and
// "Interrompi"; Enter or a double click on a finding opens its page at its line.
class PageCheckPanel : public QDockWidget {
    Q_OBJECT
public:
    PageCheckPanel(DocumentWindows &documents, QWidget *parent = nullptr);
    ~PageCheckPanel() override;

    // Checks the active page; nothing while no page is open.
    void checkActivePage();
    // Checks a site on the worker, its findings streaming in grouped by file; a check under way
    // stops. The page check afterwards shows its own list again.
    void checkSite(SiteCheckRequest request);
    // Stops the site check under way ("Interrompi"): what it found stays listed.
    void stopSiteCheck();
    // Whether the site check is to give markup findings too (the panel's tick).
    bool markupWanted() const;
    // Whether a check is under way.
    bool isChecking() const { return m_running > 0; }

signals:
    // A check ended and its findings are shown.
    void checked();
    // Enter or a double click on a site finding: its file, at the finding's line and column.
    void siteFindingChosen(const QString &file, int line, int column);
    // The markup tick changed while the list is a site's: the site is to be checked again.
    void siteCheckWanted();

private:
    void showFindings(int generation, const QString &caption, const QList<PageFinding> &findings);
    void addSiteFindings(int generation, const QList<SiteFinding> &findings);
    void endSiteCheck(int generation, const SiteSearchTally &tally, bool full);
    void showSiteControls(bool shown);
    void goTo(const QModelIndex &row);
    void markOutdated(DocumentWindow &window);

    DocumentWindows &m_documents;
    QLabel *m_state = nullptr;
    QTreeView *m_list = nullptr;
    QCheckBox *m_markup = nullptr;
    QPushButton *m_interrupt = nullptr;
    QString m_siteFolder;                       // of the site whose findings are listed
    std::shared_ptr<std::atomic_bool> m_siteStop; // of the last site check
    PageFindingsModel *m_findings = nullptr;
    QPointer<DocumentWindow> m_page;  // the page the list is of
    int m_generation = 0;             // of the last check asked for: older results are dropped
    int m_running = 0;
    bool m_outdated = false;
    std::atomic_bool m_stop{false}; // set on closing: a check under way ends at once
    QThreadPool m_worker;
};
