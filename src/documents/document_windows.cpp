#include "documents/document_windows.h"

#include "workspace/app_state.h"
#include "documents/document_window.h"
#include "platform/edit_control.h"

#include <QMdiArea>
#include <QMdiSubWindow>

DocumentWindows::DocumentWindows(AppState &state, QMdiArea &area, QObject *parent)
    : QObject(parent), m_state(state), m_area(area)
{
    connect(&m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *) {
        DocumentWindow *window = active();
        if (window) {
            reportCaret(*window);
            emit overtypeChanged(window->editor().overtype());
        }
    });
}

DocumentWindow &DocumentWindows::NewDocument()
{
    const int k = TakeDocumentSlot(m_state.DocStates, m_state.DocumentCount);
    m_state.Documents.resize(m_state.DocStates.size());
    ++m_state.DocumentCount;

    auto *window = new DocumentWindow(k);
    m_state.Documents[k] = window;
    window->setQueryUnload([this](DocumentWindow &w) { return queryUnload(w); });
    EditControl &editor = window->editor();
    connect(&editor, &EditControl::textChanged, window, [this, window] {
        m_state.DocStates[window->slot()].Modified = 1;
    });
    connect(&editor, &EditControl::selectionChanged, window, [this, window] {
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
    if (m_state.DocumentCount == 1)
        emit documentCommandsNeeded(true);

    QMdiSubWindow *frame = m_area.addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(m_area.window()->windowIcon());
    const QSize areaSize = m_area.viewport()->size();
    frame->resize(std::max(areaSize.width() * 3 / 4, 480), std::max(areaSize.height() * 3 / 4, 320));
    // Each new window steps down and right from the last, as in a cascade.
    const int step = 24 * ((m_area.subWindowList().size() - 1) % 8);
    frame->move(step, step);
    frame->show();
    m_area.setActiveSubWindow(frame);
    window->setFocus();

    window->setCaption(UntitledCaption(k));
    editor.setTypingColor(m_state.Preferences.ColText);
    editor.setBackgroundColor(m_state.Preferences.ColSfondo);
    m_state.DocStates[k] = DocState{};
    reportCaret(*window);
    return *window;
}

DocumentWindow *DocumentWindows::active() const
{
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
    for (int k = 1; k < m_state.Documents.size(); ++k) {
        if (m_state.DocStates.at(k).Closed == 0 && m_state.Documents.at(k))
            windows.append(m_state.Documents.at(k).data());
    }
    return windows;
}

QMdiSubWindow *DocumentWindows::frameOf(DocumentWindow &window) const
{
    return qobject_cast<QMdiSubWindow *>(window.parentWidget());
}

bool DocumentWindows::close(DocumentWindow &window)
{
    QMdiSubWindow *frame = frameOf(window);
    return frame ? frame->close() : window.close();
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
    return m_state.DocStates.at(window.slot()).Modified == 1;
}

void DocumentWindows::markUnmodified(const DocumentWindow &window) { m_state.DocStates[window.slot()].Modified = 0; }

bool DocumentWindows::queryUnload(DocumentWindow &window)
{
    const int k = window.slot();
    if (m_state.DocStates.at(k).Modified == 1 && m_confirmSaveOnClose && !m_confirmSaveOnClose(window))
        return false;
    --m_state.DocumentCount;
    m_state.DocStates[k].Closed = -1;
    m_state.Documents[k] = nullptr;
    if (m_state.DocumentCount == 0)
        emit documentCommandsNeeded(false);
    return true;
}

void DocumentWindows::reportCaret(DocumentWindow &window)
{
    const EditControl &editor = window.editor();
    const int start = editor.selStart();
    emit caretMoved(editor.lineFromOffset(start) + 1, start + 1);
}

void DocumentWindows::tileOneAboveTheOther()
{
    const QList<QMdiSubWindow *> frames = m_area.subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty())
        return;
    const QSize area = m_area.viewport()->size();
    const int height = std::max(area.height() / static_cast<int>(frames.size()), 1);
    int top = 0;
    for (QMdiSubWindow *frame : frames) {
        frame->showNormal();
        frame->setGeometry(0, top, area.width(), height);
        top += height;
    }
}

void DocumentWindows::cascade() { m_area.cascadeSubWindows(); }
