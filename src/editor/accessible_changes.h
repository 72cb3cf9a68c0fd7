#pragma once

#include <QList>
#include <QString>

#include <utility>

class QObject;

// What assistive technology is told of a page's changes. Each insertion and removal is noted
// before it is made, with its character offset and its text taken then, and all are told in
// order once the change is complete, so a reader that asks about the page at once sees the page
// they describe. Nothing is noted while no reader listens.
class AccessibleChanges {
public:
    explicit AccessibleChanges(QObject &page) : m_page(page) {}

    static bool listening();
    void noteInserted(int offset, QString text) { m_pending.append({true, offset, std::move(text)}); }
    void noteRemoved(int offset, QString text) { m_pending.append({false, offset, std::move(text)}); }
    void tellChanges();
    // The caret stands at `caret`, the selection spans [selStart, selEnd) (empty: none).
    void tellCaret(int caret, int selStart, int selEnd);

private:
    struct Change {
        bool inserted;
        int offset;
        QString text;
    };
    QObject &m_page;
    QList<Change> m_pending;
    int m_lastSelStart = -1;
    int m_lastSelEnd = -1;
};
