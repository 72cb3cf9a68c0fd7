#include "recovery/recovery_keeper.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "documents/page_format.h"
#include "documents/preview_path.h"
#include "recovery/recovery_file.h"
#include "recovery/recovery_store.h"
#include "documents/sliced_page_copy.h"
#include "system/background_priority.h"
#include "editor/edit_control.h"
#include "system/eight_bit_text.h"
#include "system/safe_file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// The file a page belongs to; none for a page that was never named.
QString pagePathOf(const DocumentWindow &window)
{
    const QString caption = window.page().path();
    return isUntitledCaption(caption) ? QString() : QFileInfo(caption).absoluteFilePath();
}

// A UTF-8 page's copy is its whole recovery file: the header and the page's bytes are put in one
// piece of memory by the UI thread as it copies, so the worker allocates nothing more for a huge
// page (which would slow down the UI thread's own memory work while typing). An 8-bit page's
// copy holds the control's UTF-8, which only the worker can turn into the page's bytes.
QByteArray copyPrefix(const RecoveryRecord &record, qsizetype heldLength)
{
    if (!record.format.utf8)
        return QByteArray();
    const QByteArray mark = record.format.byteOrderMark ? utf8ByteOrderMarkBytes().toByteArray() : QByteArray();
    return recoveryHeader(record, mark.size() + heldLength) + mark;
}

// Runs on the writer thread.
FileResult writeRecoveryFile(const QString &file, RecoveryRecord record, const QByteArray &copy)
{
    lowerCurrentThreadPriority();
    QByteArray recoveryFile = copy;
    if (!record.format.utf8) {
        record.fileBytes = eightBitBytes(QString::fromUtf8(copy));
        recoveryFile = buildRecoveryFile(record);
    }
    return writeFileSafely(file, recoveryFile, {ReplaceMode::FreshFile, QString(), true});
}

} // namespace

RecoveryKeeper::RecoveryKeeper(RecoveryStore &store, DocumentWindows &documents, int pause, QObject *parent)
    : QObject(parent), m_store(store), m_pause(pause)
{
    m_writer.setMaxThreadCount(1);  // one thread: the writes and removals happen in the order asked
    m_writer.setExpiryTimeout(-1);
    connect(&documents, &DocumentWindows::pageChanged, this, &RecoveryKeeper::onPageChanged);
    connect(&documents, &DocumentWindows::pageUnmodified, this, &RecoveryKeeper::forget);
    connect(&documents, &DocumentWindows::pageClosed, this, &RecoveryKeeper::forget);
}

RecoveryKeeper::~RecoveryKeeper() { m_writer.waitForDone(); }

void RecoveryKeeper::onPageChanged(DocumentWindow &window)
{
    const int slot = window.slot();
    PageCare &care = m_pages[slot];
    if (!care.timer) {
        care.window = &window;
        care.generation = m_nextGeneration++;
        care.timer = new QTimer(this);
        care.timer->setSingleShot(true);
        connect(care.timer, &QTimer::timeout, this, [this, slot] { keep(slot); });
        care.copy = new SlicedPageCopy(window.editor(), this);
        connect(care.copy, &SlicedPageCopy::finished, this, [this, slot](const QByteArray &bytes) { write(slot, bytes); });
    }
    care.copy->cancel();
    if (!care.changedSince.isValid())
        care.changedSince.start();
    care.timer->start(care.changedSince.elapsed() + m_pause < longestWait ? m_pause : shortPause);
}

void RecoveryKeeper::forget(int slot)
{
    const auto found = m_pages.constFind(slot);
    if (found == m_pages.constEnd())
        return;
    delete found->timer;
    delete found->copy;
    m_pages.erase(found);
    // Queued behind any write of the page still under way, so the file cannot come back.
    m_writer.start([file = m_store.pageFile(slot)] { QFile::remove(file); });
}

void RecoveryKeeper::keep(int slot)
{
    const auto found = m_pages.find(slot);
    if (found == m_pages.end() || !found->window)
        return;
    if (found->writing) {
        found->changedWhileWriting = true;
        return;
    }
    const DocumentWindow &window = *found->window;
    found->copying = {pagePathOf(window), QDateTime::currentDateTimeUtc(), window.page().format(), QByteArray()};
    found->copy->start(copyPrefix(found->copying, window.editor().heldLength()));
}

void RecoveryKeeper::write(int slot, const QByteArray &copy)
{
    const auto found = m_pages.find(slot);
    if (found == m_pages.end())
        return;
    PageCare &care = *found;
    care.changedSince.invalidate();
    if (const FileResult opened = m_store.open(); !opened.ok) {
        onWritten(slot, care.generation, opened);  // tried again at the next change
        return;
    }
    care.writing = true;
    care.changedWhileWriting = false;
    m_writer.start([this, slot, generation = care.generation, file = m_store.pageFile(slot), record = care.copying, copy] {
        const FileResult result = writeRecoveryFile(file, record, copy);
        QMetaObject::invokeMethod(this, [this, slot, generation, result] { onWritten(slot, generation, result); },
                                  Qt::QueuedConnection);
    });
}

void RecoveryKeeper::onWritten(int slot, quint64 generation, const FileResult &result)
{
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
    if (found->changedWhileWriting)
        keep(slot);
}

void RecoveryKeeper::keepWaitingPages()
{
    QList<int> waiting;
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        if (it->timer->isActive()) {
            it->timer->stop();
            waiting.append(it.key());
        }
    }
    for (int slot : waiting)
        keep(slot);
}

void RecoveryKeeper::waitForWrites() { m_writer.waitForDone(); }
