/*
 * Gathers file drops from two sources, the main window through an event filter and the pages
 * through the filesDropped signal, into one deferred call that opens them.
 */
#include "documents/file_drops.h"

#include "documents/document_windows.h"
#include "documents/opening_saving.h"
#include "system/dropped_files.h"

#include <QDropEvent>
#include <QTimer>
#include <QWidget>

FileDrops::FileDrops(QWidget &frame, DocumentWindows &documents, Workspace &workspace)
    : QObject(&frame), m_workspace(workspace)
{
    frame.setAcceptDrops(true);
    frame.installEventFilter(this);
    connect(&documents, &DocumentWindows::filesDropped, this, &FileDrops::openAfterTheDrop);
}

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Drag enter and move events derive from QDropEvent, so the cast holds for all three
        // cases.
        auto *drop = static_cast<QDropEvent *>(event);
        const QList<NamedFile> files = droppedFiles(*drop->mimeData());
        if (files.isEmpty())
            break;
        // Copy is forced because a source told that its files were moved may delete them.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop)
            openAfterTheDrop(files);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FileDrops::openAfterTheDrop(const QList<NamedFile> &files)
{
    // The list is captured by value, since the event's own list is gone when the timer fires.
    QTimer::singleShot(0, this, [this, files] { openNamedDocuments(m_workspace, files); });
}
