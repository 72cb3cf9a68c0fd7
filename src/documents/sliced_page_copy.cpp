/*
 * Copies the editor's bytes behind a prefix, one slice per turn of the event loop. start() sizes
 * the buffer and runs the first copySlice(), which rearms the zero-interval timer until the buffer
 * is full and then emits finished().
 */
#include "documents/sliced_page_copy.h"

#include "editor/edit_control.h"

#include <QTimer>

#include <cstring>

SlicedPageCopy::SlicedPageCopy(EditControl &editor, QObject *parent)
    : QObject(parent), m_editor(&editor), m_next(new QTimer(this))
{
    m_next->setSingleShot(true);
    m_next->setInterval(0);
    connect(m_next, &QTimer::timeout, this, &SlicedPageCopy::copySlice);
}

void SlicedPageCopy::start(const QByteArray &prefix)
{
    cancel();
    if (!m_editor)
        return;
    const qsizetype size = prefix.size() + m_editor->heldLength();
    // While a receiver still shares the last copy, resizing it would duplicate the old bytes
    // first, so the share is dropped instead.
    if (!m_copy.isDetached() || m_copy.capacity() < size) {
        m_copy = QByteArray();
        m_copy.reserve(size + size / 16 + 64 * 1024);  // room for the page to grow by typing
    }
    m_copy.resize(size);
    std::memcpy(m_copy.data(), prefix.constData(), size_t(prefix.size()));
    m_prefix = prefix.size();
    m_copied = 0;
    m_running = true;
    copySlice();
}

void SlicedPageCopy::cancel()
{
    m_next->stop();
    m_running = false;
}

void SlicedPageCopy::copySlice()
{
    if (!m_running || !m_editor)
        return cancel();
    // An empty page gives a length of 0 and finishes at once, inside start().
    const qsizetype length = std::min(sliceBytes, m_copy.size() - m_prefix - m_copied);
    m_editor->copyHeldBytes(m_copied, length, m_copy.data() + m_prefix + m_copied);
    m_copied += length;
    if (m_prefix + m_copied < m_copy.size()) {
        m_next->start();
        return;
    }
    m_running = false;
    emit finished(m_copy);
}
