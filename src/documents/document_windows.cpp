/*
 * Keeps a table of pages by slot in step with the windows of an MDI area, and passes on what their
 * edit controls report as signals. NewDocument takes a slot, makes the page, connects its window
 * and gives it a frame. Closing comes back through queryUnload, which marks the slot free but
 * leaves the page there until the slot is taken again or the table shrinks. Both share the
 * document count, which also decides when document commands are switched on or off. Frames opened
 * while the area is hidden wait in a list, and eventFilter places them once it shows.
 */
#include "documents/document_windows.h"

#include "workspace/app_state.h"
#include "documents/document_window.h"
#include "documents/frame_keys.h"
#include "documents/page_colours.h"
#include "editor/edit_control.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

DocumentWindows::DocumentWindows(AppState &state, QMdiArea &area, QObject *parent)
    : QObject(parent), m_state(state), m_area(area)
{
    m_viewport = m_area.viewport();
    m_viewport->installEventFilter(this);
    // The frame passed in is ignored because it is null when the area loses activation; active()
    // asks for the current subwindow instead.
    m_activation = connect(&m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *) {
        DocumentWindow *window = active();
        if (window) {
            reportCaret(*window);
            emit overtypeChanged(window->editor().overtype());
        }
    });
}

void DocumentWindows::stopFollowingArea()
{
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    // A null viewport also keeps eventFilter from matching it afterwards.
    m_viewport = nullptr;
    disconnect(m_activation);
}

DocumentWindow &DocumentWindows::NewDocument()
{
    // The slot is taken before the count goes up, because a count of 0 is what shrinks the table.
    // With slots 1 to 3 in the table and 2 closed, k is 2.
    const int k = takeDocumentSlot(m_table.Documents, m_table.DocumentCount);
    ++m_table.DocumentCount;

    // A closed page that held the slot goes now (Modified and Closed of the new page are 0).
    m_table.Documents[k] = std::make_unique<Page>(k);
    Page &page = *m_table.Documents[k];
    DocumentWindow *window = page.window();
    window->setQueryUnload([this](DocumentWindow &w) { return queryUnload(w); });
    EditControl &editor = window->editor();
    editor.setProgramShortcuts(m_programShortcuts);
    // The window is the receiver, so DocumentWindow::forgetPage can cut this connection before the
    // captured page reference dangles. With another receiver, that disconnect would miss it.
    connect(&editor, &EditControl::textChanged, window, [this, window, &page] {
        page.state().Modified = 1;
        emit pageChanged(*window);
    });
    connect(&editor, &EditControl::selectionChanged, window, [this, window] {
        // A page in the background can change its selection too; its caret must not replace the
        // active page's.
        if (active() == window)
            reportCaret(*window);
    });
    connect(&editor, &EditControl::overtypeChanged, window, [this, window](bool overtype) {
        if (active() == window)
            emit overtypeChanged(overtype);
    });
    connect(&editor, &EditControl::rightButtonPressed, window, [this, window](const QPoint &pos) {
        emit rightButtonPressed(*window, pos);
    });
    connect(&editor, &EditControl::filesDropped, this, &DocumentWindows::filesDropped);
    if (m_table.DocumentCount == 1)
        emit documentCommandsNeeded(true);

    QMdiSubWindow *frame = m_area.addSubWindow(window);
    // The frame owns the window once it is added, so closing the frame destroys both, while the
    // Page stays in the table.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(m_area.window()->windowIcon());
    leaveKeysToCommands(*frame, m_programShortcuts);
    frame->show();
    if (m_area.viewport()->isVisible())
        placeNewFrame(*frame);
    else
        m_unplaced.append(frame);  // placed once the area has its size
    m_area.setActiveSubWindow(frame);
    window->setFocus();

    page.setPath(untitledCaption(k));
    applyPageColours(editor, m_state.Preferences);
    editor.setLineNumbers(m_state.viewOptions.lineNumbers);
    emit pageMade(*window);
    reportCaret(*window);
    return *window;
}

DocumentWindow *DocumentWindows::active() const
{
    // currentSubWindow still gives the page when the main window itself is not active, where
    // activeSubWindow would give null.
    QMdiSubWindow *frame = m_area.currentSubWindow();
    return frame ? qobject_cast<DocumentWindow *>(frame->widget()) : nullptr;
}

EditControl *DocumentWindows::activeEditor() const
{
    DocumentWindow *window = active();
    return window ? &window->editor() : nullptr;
}

QList<DocumentWindow *> DocumentWindows::openWindows() const
{
    QList<DocumentWindow *> windows;
    // Starts at 1 because slot 0 holds a null pointer, which the loop body would dereference.
    for (size_t k = 1; k < m_table.Documents.size(); ++k) {
        const Page &page = *m_table.Documents.at(k);
        if (page.state().Closed == 0 && page.window())
            windows.append(page.window());
    }
    return windows;
}

QList<DocumentWindow *> DocumentWindows::windowsInOrder() const
{
    QList<DocumentWindow *> windows;
    for (QMdiSubWindow *frame : m_area.subWindowList(QMdiArea::CreationOrder)) {
        if (auto *window = qobject_cast<DocumentWindow *>(frame->widget()))
            windows.append(window);
    }
    return windows;
}

QMdiSubWindow *DocumentWindows::frameOf(DocumentWindow &window) const
{
    return qobject_cast<QMdiSubWindow *>(window.parentWidget());
}

void DocumentWindows::bringForward(DocumentWindow &window)
{
    QMdiSubWindow *frame = frameOf(window);
    if (!frame)
        return;
    if (frame->isMinimized())
        frame->showNormal();
    m_area.setActiveSubWindow(frame);
    window.setFocus();
}

bool DocumentWindows::close(DocumentWindow &window)
{
    QMdiSubWindow *frame = frameOf(window);
    // Closing the frame closes the widget inside it, whose closeEvent runs queryUnload; a refusal
    // there comes back as false.
    return frame ? frame->close() : window.close();
}

void DocumentWindows::setProgramShortcuts(QList<QKeyCombination> shortcuts)
{
    // Kept as well as handed out, since NewDocument gives the same list to later pages.
    m_programShortcuts = std::move(shortcuts);
    for (DocumentWindow *window : openWindows()) {
        window->editor().setProgramShortcuts(m_programShortcuts);
        if (QMdiSubWindow *frame = frameOf(*window))
            leaveKeysToCommands(*frame, m_programShortcuts);
    }
}

bool DocumentWindows::closeActive()
{
    DocumentWindow *window = active();
    if (!window && !openWindows().isEmpty())
        window = openWindows().constLast();
    return window && close(*window);
}

bool DocumentWindows::isModified(const DocumentWindow &window) const
{
    return window.page().state().Modified == 1;
}

void DocumentWindows::markUnmodified(const DocumentWindow &window)
{
    window.page().state().Modified = 0;
    emit pageUnmodified(window.slot());
}

void DocumentWindows::markModified(DocumentWindow &window)
{
    window.page().state().Modified = 1;
    emit pageChanged(window);
}

bool DocumentWindows::queryUnload(DocumentWindow &window)
{
    DocState &state = window.page().state();
    // A refusal returns before the count or the slot is touched, so the page stays fully open. An
    // unmodified page, or one with no confirm function set, closes without a question.
    if (state.Modified == 1 && m_confirmSaveOnClose && !m_confirmSaveOnClose(window))
        return false;
    // Count and Closed are updated before pageClosed goes out, so a listener that calls
    // openWindows no longer finds this page.
    --m_table.DocumentCount;
    state.Closed = -1;
    emit pageClosed(window.slot());
    if (m_table.DocumentCount == 0)
        emit documentCommandsNeeded(false);
    return true;
}

void DocumentWindows::reportCaret(DocumentWindow &window)
{
    const EditControl &editor = window.editor();
    const int start = editor.selStart();
    // The position counts from the start of the text, not of the line: offset 0 is reported as 1.
    emit caretMoved(editor.lineFromOffset(start) + 1, start + 1);
}

void DocumentWindows::activateNeighbour(int step)
{
    const QList<DocumentWindow *> windows = windowsInOrder();
    if (windows.isEmpty())
        return;
    const qsizetype count = windows.size();
    const qsizetype at = windows.indexOf(active());
    // With no active page, a forward step starts from the last window and so lands on the first; a
    // backward step starts from the first and lands on the last.
    const qsizetype from = at < 0 ? (step > 0 ? count - 1 : 0) : at;
    // The remainder of a negative number is negative in C++, hence the added count: with 3
    // windows, from 0 and step -1, -1 becomes 2, the last window.
    bringForward(*windows.at(((from + step) % count + count) % count));
}

void DocumentWindows::tileOneAboveTheOther()
{
    const QList<QMdiSubWindow *> frames = m_area.subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty())
        return;
    const QSize area = m_area.viewport()->size();
    // Three frames in an area 600 high get 200 each; rows the division leaves over stay empty at
    // the bottom. The minimum of 1 covers an area lower than the number of frames.
    const int height = std::max(area.height() / static_cast<int>(frames.size()), 1);
    int top = 0;
    for (QMdiSubWindow *frame : frames) {
        frame->showNormal();
        frame->setGeometry(0, top, area.width(), height);
        top += height;
    }
}

namespace {

constexpr int kCascadeStep = 24;

// How many cascade steps fit before a window of `size` would cross the area's right or bottom.
int stepsThatFit(const QSize &area, const QSize &size)
{
    const int across = (area.width() - size.width()) / kCascadeStep;
    const int down = (area.height() - size.height()) / kCascadeStep;
    // An area of 800 x 600 and a window of 600 x 450 allow 8 steps across and 6 down, so 7
    // positions counting the corner. The result is at least 1, even for a window larger than the
    // area, so callers can use it as a divisor.
    return std::max(std::min(across, down), 0) + 1;
}

QPoint cascadePosition(int k) { return QPoint(k * kCascadeStep, k * kCascadeStep); }

} // namespace

QSize DocumentWindows::newFrameSize() const
{
    // At least 480 x 320 where the area has room for it, never beyond the area.
    const QSize area = m_area.viewport()->size();
    // A width of 1000 gives 750, 600 gives 480 and 400 gives 400; the innermost 1 keeps the size
    // positive for an empty area.
    return QSize(std::min(std::max(area.width() * 3 / 4, 480), std::max(area.width(), 1)),
                 std::min(std::max(area.height() * 3 / 4, 320), std::max(area.height(), 1)));
}

// A new window takes three quarters of the area (never less than 480 x 320 unless the area is
// smaller), on the first step of the cascade that no other
// window stands on; the steps wrap around inside the area.
void DocumentWindows::placeNewFrame(QMdiSubWindow &frame)
{
    if (frame.isMaximized())
        return;
    const QSize size = newFrameSize();
    frame.resize(size);
    QList<QPoint> taken;
    for (QMdiSubWindow *other : m_area.subWindowList()) {
        // A window still waiting for its place stands nowhere yet.
        if (other != &frame && !m_unplaced.contains(other))
            taken.append(other->pos());
    }
    const int steps = stepsThatFit(m_area.viewport()->size(), size);
    for (int k = 0; k < steps; ++k) {
        // Only an exact match counts as taken, so a window the user moved off its step frees that
        // step for the next one.
        if (!taken.contains(cascadePosition(k))) {
            frame.move(cascadePosition(k));
            return;
        }
    }
    // With every step taken, the number of placed windows picks one: 9 windows over 7 steps give
    // step 2, at (48, 48).
    frame.move(cascadePosition(int(taken.size()) % steps));
}

bool DocumentWindows::eventFilter(QObject *watched, QEvent *event)
{
    const bool shownOrResized = event->type() == QEvent::Show || event->type() == QEvent::Resize;
    if (watched == m_viewport.data() && shownOrResized && !m_unplaced.isEmpty() && m_area.viewport()->isVisible()) {
        // In the order they were opened, each beside those placed before it.
        while (!m_unplaced.isEmpty()) {
            // Taken off the list before it is placed, so the frames after it count its position as
            // taken. The pointer is null if the frame was destroyed while it waited.
            const QPointer<QMdiSubWindow> frame = m_unplaced.takeFirst();
            if (frame)
                placeNewFrame(*frame);
        }
    }
    // The event is only observed here; the area still has to handle it.
    return QObject::eventFilter(watched, event);
}

// Every window in creation order, as large as the area allows while each steps down and right
// from the one before (never smaller than half the area); the steps wrap around inside the area.
void DocumentWindows::cascade()
{
    const QList<QMdiSubWindow *> frames = m_area.subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty())
        return;
    const QSize area = m_area.viewport()->size();
    const int shift = kCascadeStep * int(frames.size() - 1);
    // Five frames in 1000 x 700 shift by 96 in all, giving 904 x 604 and exactly 5 steps. Fifty
    // frames would shift by 1176, so half the area, 500 x 350, is used; that allows 15 steps, and
    // the sixteenth frame is back at the corner.
    const QSize size(std::max(area.width() - shift, area.width() / 2), std::max(area.height() - shift, area.height() / 2));
    const int steps = stepsThatFit(area, size);
    for (int k = 0; k < frames.size(); ++k) {
        QMdiSubWindow *frame = frames.at(k);
        frame->showNormal();
        frame->setGeometry(QRect(cascadePosition(k % steps), size));
        // Raising in creation order stacks each frame over the one before, which leaves the last
        // on top, ready to be activated.
        frame->raise();
    }
    m_area.setActiveSubWindow(frames.constLast());
}
