/*
 * Keeps a recovery copy of each changed page, written some time after the typing pauses. A change
 * starts the page's timer, the timer calls keep, keep queues a write, and the result returns to
 * onWritten. The page records are touched only on this object's thread; the writer thread works on
 * copies. Saving or closing a page drops its record and queues the removal of its file.
 */
#include "documents/recovery_keeper.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page_format.h"
#include "documents/preview_path.h"
#include "documents/recovery_file.h"
#include "documents/recovery_store.h"
#include "platform/edit_control.h"
#include "platform/eight_bit_text.h"
#include "platform/safe_file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// The file a page belongs to; none for a page that was never named.
QString pagePathOf(const DocumentWindow &window)
{
    const QString caption = window.caption();
    return isUntitledCaption(caption) ? QString() : QFileInfo(caption).absoluteFilePath();
}

// Runs on the writer thread: everything but the copy of the control's bytes.
FileResult writeRecoveryFile(const QString &file, const QString &pagePath, const PageFormat &format,
                             const QByteArray &heldBytes, const QDateTime &savedAt)
{
    // The held bytes are read as UTF-8 even for an 8-bit page, so they are converted to the page's
    // own bytes before being stored.
    const QByteArray pageBytes = format.utf8 ? heldBytes : eightBitBytes(QString::fromUtf8(heldBytes));
    const RecoveryRecord record{pagePath, savedAt, format, encodePage(pageBytes, format)};
    return writeFileSafely(file, buildRecoveryFile(record), {ReplaceMode::FreshFile, QString(), true});
}

} // namespace

RecoveryKeeper::RecoveryKeeper(RecoveryStore &store, DocumentWindows &documents, int pause, QObject *parent)
    : QObject(parent), m_store(store), m_pause(pause)
{
    m_writer.setMaxThreadCount(1);  // one thread: the writes and removals happen in the order asked
    // The writer thread is kept for good instead of ending after an idle spell.
    m_writer.setExpiryTimeout(-1);
    connect(&documents, &DocumentWindows::pageChanged, this, &RecoveryKeeper::onPageChanged);
    connect(&documents, &DocumentWindows::pageUnmodified, this, &RecoveryKeeper::forget);
    connect(&documents, &DocumentWindows::pageClosed, this, &RecoveryKeeper::forget);
}

// Queued jobs use this object to report back, so it must outlive them.
RecoveryKeeper::~RecoveryKeeper() { m_writer.waitForDone(); }

void RecoveryKeeper::onPageChanged(DocumentWindow &window)
{
    PageCare &care = m_pages[window.slot()];
    if (!care.timer) {
        care.window = &window;
        // Tells this record from a later one for the same slot, so that a late write result is not
        // credited to the wrong one.
        care.generation = m_nextGeneration++;
        care.timer = new QTimer(this);
        care.timer->setSingleShot(true);
        connect(care.timer, &QTimer::timeout, this, [this, slot = window.slot()] { keep(slot); });
    }
    if (!care.timer->isActive()) {
        care.waitingSince.start();
        // Each change puts the copy off by another pause, until that would reach longestWait since
        // the first change. With a pause of 2 s and a longest wait of 10 s, a change after 7 s
        // restarts the timer, but one after 8 s lets it run out.
        care.timer->start(m_pause);
    } else if (care.waitingSince.elapsed() + m_pause < longestWait) {
        care.timer->start(m_pause);
    }
}

void RecoveryKeeper::forget(int slot)
{
    const auto found = m_pages.constFind(slot);
    if (found == m_pages.constEnd())
        return;
    delete found->timer;
    m_pages.erase(found);
    // Queued behind any write of the page still under way, so the file cannot come back.
    m_writer.start([file = m_store.pageFile(slot)] { QFile::remove(file); });
}

void RecoveryKeeper::keep(int slot)
{
    const auto found = m_pages.find(slot);
    if (found == m_pages.end() || !found->window)
        return;
    PageCare &care = *found;
    // At most one write per page is under way; changes that come due meanwhile are folded into a
    // single further write, started by onWritten.
    if (care.writing) {
        care.changedWhileWriting = true;
        return;
    }
    care.writing = true;
    care.changedWhileWriting = false;
    const DocumentWindow &window = *care.window;
    // The captures are evaluated here, on the calling thread, so the job never touches the window,
    // which may be closed before it runs.
    m_writer.start([this, slot, generation = care.generation, file = m_store.pageFile(slot),
                    pagePath = pagePathOf(window), format = window.format(),
                    bytes = window.editor().heldBytes(), savedAt = QDateTime::currentDateTimeUtc()] {
        const FileResult result = writeRecoveryFile(file, pagePath, format, bytes, savedAt);
        // Posted to this object's thread, where the page records may be used.
        QMetaObject::invokeMethod(this, [this, slot, generation, result] { onWritten(slot, generation, result); },
                                  Qt::QueuedConnection);
    });
}

void RecoveryKeeper::onWritten(int slot, quint64 generation, const FileResult &result)
{
    // A run of failures is reported once, whichever pages it concerns; the next success announces
    // the recovery and arms the report again.
    if (!result.ok && !m_failureReported) {
        m_failureReported = true;
        emit keepingFailed(result.reason);
    } else if (result.ok && m_failureReported) {
        m_failureReported = false;
        emit keepingWorksAgain();
    }
    const auto found = m_pages.find(slot);
    if (found == m_pages.end() || found->generation != generation)
        return;  // saved or closed meanwhile: its file is gone again
    found->writing = false;
    if (result.ok)
        emit pageKept(slot);
    // The copy just written is already out of date, so another is taken at once without a new
    // pause.
    if (found->changedWhileWriting)
        keep(slot);
}

void RecoveryKeeper::keepWaitingPages()
{
    // Pages whose pause is still running are copied now. keep neither adds nor removes records, so
    // the iteration stays valid.
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->timer->isActive()) {
            it->timer->stop();
            keep(it.key());
        }
    }
}

// Blocks until the queued writes and removals have run; their onWritten calls still wait for the
// event loop.
void RecoveryKeeper::waitForWrites() { m_writer.waitForDone(); }
