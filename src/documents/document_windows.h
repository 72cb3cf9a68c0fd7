#pragma once

#include "documents/document_slots.h"
#include "documents/page.h"
#include "system/file_names.h"

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

struct AppState;
class DocumentWindow;
class EditControl;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class QSize;

// DocStates[k]: the state of slot k, read where its page keeps it.
class DocStateColumn {
public:
    using Pages = std::vector<std::unique_ptr<Page>>;
    explicit DocStateColumn(const Pages &pages) : m_pages(pages) {}
    qsizetype size() const { return qsizetype(m_pages.size()); }
    const DocState &operator[](qsizetype k) const { return m_pages.at(size_t(k))->state(); }
    const DocState &at(qsizetype k) const { return (*this)[k]; }

private:
    const Pages &m_pages;
};

// The table of pages: slot k holds page k, open or closed (its window closed, the slot free
// until a new page takes it); slot 0 is never used.
struct DocumentTable {
    DocumentTable() = default;
    DocumentTable(const DocumentTable &) = delete;
    DocumentTable &operator=(const DocumentTable &) = delete;

    DocStateColumn::Pages Documents;
    DocStateColumn DocStates{Documents};
    qint16 DocumentCount = 0;
};

// The open document windows, with their table: creating untitled pages, the bookkeeping when one closes, and the
// active one that every text command works on.
class DocumentWindows : public QObject {
    Q_OBJECT
public:
    DocumentWindows(AppState &state, QMdiArea &area, QObject *parent = nullptr);

    // Stops following the area (its viewport's events, the page it activates). An owner whose
    // area goes before these windows calls it first: what the area sends while it is destroyed
    // would reach parts of it already gone.
    void stopFollowingArea();

    // Creates, shows and activates a new untitled page.
    DocumentWindow &NewDocument();
    const DocumentTable &table() const { return m_table; }
    // The document window that has the focus inside the main window, if any.
    DocumentWindow *active() const;
    // The edit control of the active window, if any.
    EditControl *activeEditor() const;
    // The open windows in slot order.
    QList<DocumentWindow *> openWindows() const;
    // The open windows in the order the area holds them: the tabs' order, or the order the
    // windows were opened.
    QList<DocumentWindow *> windowsInOrder() const;
    // Makes an open window the active one, restored when it was minimised.
    void bringForward(DocumentWindow &window);
    // Closes a window through its close handling; false when it stayed open.
    bool close(DocumentWindow &window);
    // Closes the active window, or the last in slot order when none is active; false when it
    // stayed open or no window is open.
    bool closeActive();

    // Modified of a page: set by every change of its text, cleared when the page is loaded or
    // saved. Kept by the page; these tell who follows it.
    bool isModified(const DocumentWindow &window) const;
    void markUnmodified(const DocumentWindow &window);
    // A page given text that no file holds yet, as a recovered page.
    void markModified(DocumentWindow &window);

    // The keys every page leaves to the program's commands (see EditControl::setProgramShortcuts):
    // the open pages' and those of the pages opened later.
    void setProgramShortcuts(QList<QKeyCombination> shortcuts);

    // Asked before a changed page closes (Modified is 1); answering false keeps it open.
    void setConfirmSaveOnClose(std::function<bool(DocumentWindow &)> confirm) { m_confirmSaveOnClose = std::move(confirm); }

    // Tiles the windows one above the other, or cascades them (each as large as the area allows).
    void tileOneAboveTheOther();
    void cascade();
    // Places a window as a new one is placed (see placeNewFrame).
    void placeFrame(QMdiSubWindow &frame) { placeNewFrame(frame); }
    // Activates the page `step` places after the active one (before it, for a negative step) in
    // the order the area holds them: the tabs' order, or the order the windows were opened;
    // past either end it goes round.
    void activateNeighbour(int step);

signals:
    // The first window opened (true) or the last one closed (false).
    void documentCommandsNeeded(bool enabled);
    // The caret of the active page moved: 1-based line and position.
    void caretMoved(int line, int position);
    void overtypeChanged(bool overtype);
    void rightButtonPressed(DocumentWindow &window, const QPoint &globalPos);
    // Files were dropped on a page from a file manager.
    void filesDropped(const QList<NamedFile> &files);
    // A page window was made, with its colours and still empty.
    void pageMade(DocumentWindow &window);
    // The page's text changed (it is modified now).
    void pageChanged(DocumentWindow &window);
    // The page in `slot` was loaded or saved (it is unmodified now), or it closed.
    void pageUnmodified(int slot);
    void pageClosed(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize newFrameSize() const;
    void placeNewFrame(QMdiSubWindow &frame);
    bool queryUnload(DocumentWindow &window);
    void reportCaret(DocumentWindow &window);
    QMdiSubWindow *frameOf(DocumentWindow &window) const;

    AppState &m_state;
    DocumentTable m_table;
    QMdiArea &m_area;
    QPointer<QWidget> m_viewport;  // the area's, watched until it shows to place new windows
    QMetaObject::Connection m_activation;
    std::function<bool(DocumentWindow &)> m_confirmSaveOnClose;
    QList<QPointer<QMdiSubWindow>> m_unplaced;
    QList<QKeyCombination> m_programShortcuts;
};
