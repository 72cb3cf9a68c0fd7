/*
 * Previews the active page in a fixed order: the caption gives the path, the page gives the bytes,
 * and only a successful write is noted on the window and opened. With no active page nothing
 * happens; the other early exits tell the user why.
 */
#include "documents/preview.h"

#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/open_with_association.h"
#include "documents/page.h"
#include "documents/page_file.h"
#include "documents/preview_path.h"
#include "system/app_identity.h"
#include "system/message_service.h"
#include "system/platform_services.h"
#include "workspace/workspace.h"

#include <QDir>

void PreviewDocument(Workspace &workspace)
{
    DocumentWindow *window = workspace.documents().active();
    if (!window)
        return;
    MessageService &messages = workspace.services().messages;
    const QString caption = window->page().path();
    // Checked before the path is built, since the preview is placed in the folder part of the
    // caption.
    if (isUntitledCaption(caption)) {
        messages.show(&workspace.frame(),
                      QStringLiteral("Devi salvare la pagina con un altro nome prima di eseguire l'anteprima"),
                      kApplicationTitle, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    const QString path = previewFilePath(caption, QDir::separator());
    const QByteArray bytes = pageBytesToWrite(window->page()).bytes;
    const FileResult written = writePreviewFile(path, bytes);
    if (!written.ok) {
        // An old preview file left in place would show the browser a stale page.
        messages.show(&workspace.frame(),
                      QStringLiteral("Non è stato possibile scrivere il file di anteprima \"%1\".\n%2").arg(path, written.reason),
                      kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // Noted only after the write succeeded: the path and bytes are what a later removal needs to
    // tell whether the file still holds this preview.
    window->previewFile().wrote(path, bytes);
    OpenWithAssociation(workspace.services().shell, messages, &workspace.frame(), path);
}
