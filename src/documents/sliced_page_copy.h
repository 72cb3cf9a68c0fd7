#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class EditControl;
class QTimer;

// Copies the bytes a page's edit control holds a slice at a time, the first at once and each
// next one when the event loop comes round again, so copying a huge page never holds typing up
// for more than one slice. A change of the text spoils a copy under way: the owner cancels it.
// The memory of a copy is used again by the next one once nobody else holds the copy: new
// memory costs the system far more to hand out than the copying itself, and giving a huge
// piece back slows down the program's other threads.
class SlicedPageCopy : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype sliceBytes = qsizetype(512) << 10;

    explicit SlicedPageCopy(EditControl &editor, QObject *parent = nullptr);

    // Starts afresh: the copy is `prefix` followed by the page's bytes, made in one piece of
    // memory (a huge copy is not moved again). A page of one slice is copied before this returns.
    void start(const QByteArray &prefix = QByteArray());
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    // The whole copy: the prefix, then the bytes as the control held them from start() on. It
    // stays shared with this object until the next start().
    void finished(const QByteArray &bytes);

private:
    void copySlice();

    QPointer<EditControl> m_editor;
    QTimer *m_next = nullptr;
    QByteArray m_copy;
    qsizetype m_prefix = 0;
    qsizetype m_copied = 0;  // bytes of the page, after the prefix
    bool m_running = false;
};
