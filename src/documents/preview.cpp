#include "documents/preview.h"

#include "app/main_window.h"
#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/open_with_association.h"
#include "documents/page_file.h"
#include "documents/preview_path.h"
#include "platform/app_identity.h"
#include "platform/message_service.h"

#include <QDir>

void PreviewDocument(MainWindow &mainWindow)
{
    DocumentWindow *window = mainWindow.documents().active();
    if (!window)
        return;
    MessageService &messages = mainWindow.services().messages;
    const QString caption = window->caption();
    if (isUntitledCaption(caption)) {
        messages.show(&mainWindow,
                      QStringLiteral("Devi salvare la pagina con un altro nome prima di eseguire l'anteprima"),
                      kApplicationTitle, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    const QString path = previewFilePath(caption, QDir::separator());
    const FileResult written = writePreviewFile(path, PageFileBytes(*window));
    if (!written.ok) {
        // An old preview file left in place would show the browser a stale page.
        messages.show(&mainWindow,
                      QStringLiteral("The preview file \"%1\" could not be written.\n%2").arg(path, written.reason),
                      kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    OpenWithAssociation(mainWindow.services().shell, messages, &mainWindow, path);
}
