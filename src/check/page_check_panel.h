#pragma once

#include "check/page_check.h"

#include <QDockWidget>
#include <QPointer>
#include <QThreadPool>

#include <atomic>

class DocumentWindow;
class DocumentWindows;
class PageFindingsModel;
class QLabel;
class QModelIndex;
class QTreeView;

// frmVerifica: the findings of "Verifica pagina", one row each (line, kind, message; the
// checker's own words in the tool tip). The keyboard goes to the list when a check starts; Enter
// or a double click on a row puts the caret there, Escape goes back to the page.
// The check runs off the window's thread, on a copy of the page, so typing goes on meanwhile;
// a page changed since its check says its findings may be out of date.
class PageCheckPanel : public QDockWidget {
    Q_OBJECT
public:
    PageCheckPanel(DocumentWindows &documents, QWidget *parent = nullptr);
    ~PageCheckPanel() override;

    // Checks the active page; nothing while no page is open.
    void checkActivePage();
    // Whether a check is under way.
    bool isChecking() const { return m_running > 0; }

signals:
    // A check ended and its findings are shown.
    void checked();

private:
    void showFindings(int generation, const QString &caption, const QList<PageFinding> &findings);
    void goTo(const QModelIndex &row);
    void markOutdated(DocumentWindow &window);

    DocumentWindows &m_documents;
    QLabel *m_state = nullptr;
    QTreeView *m_list = nullptr;
    PageFindingsModel *m_findings = nullptr;
    QPointer<DocumentWindow> m_page;  // the page the list is of
    int m_generation = 0;             // of the last check asked for: older results are dropped
    int m_running = 0;
    bool m_outdated = false;
    std::atomic_bool m_stop{false}; // set on closing: a check under way ends at once
    QThreadPool m_worker;
};
