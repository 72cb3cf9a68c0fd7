#pragma once

#include "recovery/recovery_file.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

class DocumentWindow;
class DocumentWindows;
class QTimer;
class RecoveryStore;
class SlicedPageCopy;
struct FileResult;

// Keeps a recovery file of every modified page while the program runs. A page is copied once
// typing has paused for `pause` ms; after `longestWait` ms of changes without a copy, at every
// short pause. The UI thread only copies the control's bytes, a slice at a time between events
// (a change while copying starts the wait over); a worker thread encodes and writes them, one
// file at a time in the order asked. Loading, saving or closing a page removes its file. A write
// that fails never stops editing: it is reported once, until a write succeeds again.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    RecoveryKeeper(RecoveryStore &store, DocumentWindows &documents, int pause, QObject *parent = nullptr);
    // Waits for the writes already asked for.
    ~RecoveryKeeper() override;

    int pause() const { return m_pause; }
    static constexpr int longestWait = 30000;
    static constexpr int shortPause = 250;
    // Starts copying every page waiting for its pause now.
    void keepWaitingPages();
    // Blocks until the writes asked for so far are done (their reports still come as events).
    void waitForWrites();

signals:
    // The recovery file of the page in `slot` holds its text as it was at the copy.
    void pageKept(int slot);
    // A recovery file could not be written; not repeated until a write has succeeded again.
    void keepingFailed(const QString &reason);
    // A write succeeded after a failure was reported.
    void keepingWorksAgain();

private:
    struct PageCare {
        QPointer<DocumentWindow> window;
        QTimer *timer = nullptr;
        SlicedPageCopy *copy = nullptr;
        QElapsedTimer changedSince;  // the first change not in a copy yet
        RecoveryRecord copying;      // the page's file, format and time of the copy under way
        quint64 generation = 0;   // a write of an older generation no longer speaks for the page
        bool writing = false;
        bool changedWhileWriting = false;
    };

    void onPageChanged(DocumentWindow &window);
    void forget(int slot);
    void keep(int slot);
    void write(int slot, const QByteArray &copy);
    void onWritten(int slot, quint64 generation, const FileResult &result);

    RecoveryStore &m_store;
    int m_pause;
    QHash<int, PageCare> m_pages;
    quint64 m_nextGeneration = 1;
    bool m_failureReported = false;
    QThreadPool m_writer;
};
