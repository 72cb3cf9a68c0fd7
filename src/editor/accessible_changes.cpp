/*
 * Turns queued text changes and caret moves into QAccessible events, remembering the last
 * selection told so that it is not repeated.
 */
#include "editor/accessible_changes.h"

#include <QAccessible>

#include <utility>

bool AccessibleChanges::listening() { return QAccessible::isActive(); }

void AccessibleChanges::tellChanges()
{
    // The queue is emptied before anything is sent, so a change added meanwhile waits for the next
    // call.
    const QList<Change> changes = std::exchange(m_pending, {});
    for (const Change &change : changes) {
        if (change.inserted) {
            QAccessibleTextInsertEvent event(&m_page, change.offset, change.text);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextRemoveEvent event(&m_page, change.offset, change.text);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void AccessibleChanges::tellCaret(int caret, int selStart, int selEnd)
{
    QAccessibleTextCursorEvent moved(&m_page, caret);
    QAccessible::updateAccessibility(&moved);
    // A caret moving with nothing selected changes no selection.
    if (selStart == selEnd)
        selStart = selEnd = -1;
    // -1, -1 stands for no selection. After 3 to 7 was told, a bare caret at 9 differs from it and
    // sends an empty selection, 9 to 9; the next bare move sends none.
    if (selStart == m_lastSelStart && selEnd == m_lastSelEnd)
        return;
    m_lastSelStart = selStart;
    m_lastSelEnd = selEnd;
    QAccessibleTextSelectionEvent selected(&m_page, selStart < 0 ? caret : selStart, selEnd < 0 ? caret : selEnd);
    selected.setCursorPosition(caret);
    QAccessible::updateAccessibility(&selected);
}
