/*
 * Turns a file dragged from the site panel into page text. siteFileDrag packs the path and site
 * folder under a private format, and SiteDrops watches the editors for that format. When it finds
 * it, the filter sends the same widget a replacement event carrying plain text and swallows the
 * original. siteFileTagFor makes the tag for the drop and can also be called without a drag.
 */
#include "app/site_drops.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "documents/preview_path.h"
#include "documents/site_paths.h"
#include "editor/edit_control.h"
#include "system/picture_file.h"
#include "workspace/workspace.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

namespace {

const QString kUntitledNote =
    QStringLiteral("La pagina non ha ancora un nome: l'indirizzo parte dalla cartella del sito");

struct DraggedFile {
    QString path;
    QString site;
};

DraggedFile draggedFile(const QMimeData &data)
{
    // Reads back what siteFileDrag wrote, path first and folder after the newline; value() gives
    // an empty string for a missing part.
    const QStringList parts = QString::fromUtf8(data.data(siteFileDragFormat())).split(u'\n');
    return {parts.value(0), parts.value(1)};
}

DocumentWindow *windowOf(QObject *object)
{
    // The search begins with the object itself and climbs its parents, since the event may have
    // reached a widget deep inside the editor.
    for (; object; object = object->parent()) {
        if (auto *window = qobject_cast<DocumentWindow *>(object))
            return window;
    }
    return nullptr;
}

} // namespace

QString siteFileDragFormat() { return QStringLiteral("application/x-zelto-site-file"); }

QMimeData *siteFileDrag(const QString &path, const QString &siteFolder)
{
    auto *data = new QMimeData;
    data->setData(siteFileDragFormat(), (path + u'\n' + siteFolder).toUtf8());
    return data;
}

QString siteFileTagFor(Workspace &workspace, DocumentWindow &window, const QString &file, const QString &siteFolder)
{
    const QString caption = window.page().path();
    const bool untitled = isUntitledCaption(caption);
    const SiteFileKind kind = siteFileKind(file);
    // Stays an invalid QSize unless the file is a picture that could be read.
    QSize size;
    if (kind == SiteFileKind::Picture) {
        if (const std::optional<PicturePreview> picture = loadPicturePreview(file))
            size = picture->pixelSize;
    }
    // Sent on each call for an untitled page, so call this once per insertion and not while a drag
    // is moving.
    if (untitled)
        emit workspace.noticeRequested(kUntitledNote);
    // A named page's addresses start from its own folder: for C:/site/pages/a.htm that is
    // C:/site/pages, whatever the site folder is.
    return siteFileTag(relativeUrl(untitled ? siteFolder : QFileInfo(caption).absolutePath(), file),
                       QFileInfo(file).fileName(), kind, size);
}

SiteDrops::SiteDrops(Workspace &workspace) : QObject(&workspace), m_workspace(workspace)
{
    // Qt sends drag events to the widget under the pointer, which can be a child of the editor, so
    // the children present now are watched too.
    const auto watch = [this](DocumentWindow &window) {
        window.editor().installEventFilter(this);
        for (QWidget *part : window.editor().findChildren<QWidget *>())
            part->installEventFilter(this);
    };
    // Covers the pages already open; the connection below covers those made later.
    for (DocumentWindow *window : workspace.documents().openWindows())
        watch(*window);
    connect(&workspace.documents(), &DocumentWindows::pageMade, this, watch);
}

bool SiteDrops::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // sendEvent runs at once and comes back through this filter, and m_forwarding lets the
    // replacement pass. Other events, DragLeave among them, reach the widget unchanged.
    if (m_forwarding || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QObject::eventFilter(watched, event);
    // One cast serves the three types, because Qt's drag enter and drag move events derive from
    // QDropEvent.
    auto *drag = static_cast<QDropEvent *>(event);
    if (!drag->mimeData() || !drag->mimeData()->hasFormat(siteFileDragFormat()))
        return QObject::eventFilter(watched, event);
    DocumentWindow *window = windowOf(watched);
    if (!window)
        return QObject::eventFilter(watched, event);

    // While dragging, any text shows the drop point; the tag is made once, at the drop.
    QMimeData text;
    if (type == QEvent::Drop) {
        const DraggedFile file = draggedFile(*drag->mimeData());
        text.setText(siteFileTagFor(m_workspace, *window, file.path, file.site));
    } else {
        text.setText(QStringLiteral(" "));
    }
    const Qt::DropActions actions = Qt::CopyAction;
    m_forwarding = true;
    if (type == QEvent::DragEnter) {
        QDragEnterEvent forwarded(drag->position().toPoint(), actions, &text, drag->buttons(), drag->modifiers());
        QCoreApplication::sendEvent(watched, &forwarded);
        // The widget judged only the replacement, so its answer is copied to the original, which
        // is what the drag itself reads.
        drag->setAccepted(forwarded.isAccepted());
    } else if (type == QEvent::DragMove) {
        QDragMoveEvent forwarded(drag->position().toPoint(), actions, &text, drag->buttons(), drag->modifiers());
        QCoreApplication::sendEvent(watched, &forwarded);
        drag->setAccepted(forwarded.isAccepted());
    } else {
        QDropEvent forwarded(drag->position(), actions, &text, drag->buttons(), drag->modifiers());
        QCoreApplication::sendEvent(watched, &forwarded);
        drag->setAccepted(forwarded.isAccepted());
    }
    m_forwarding = false;
    // The source is told of a copy, so it has no reason to treat the file as moved away.
    drag->setDropAction(Qt::CopyAction);
    return true;
}
