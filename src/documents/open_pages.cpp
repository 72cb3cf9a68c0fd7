/*
 * Finds the open window that shows a given file by comparing file identities, not path text.
 */
#include "documents/open_pages.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "documents/preview_path.h"
#include "system/file_identity.h"

DocumentWindow *windowOfFile(const DocumentWindows &documents, const QString &path)
{
    // Taken once per call, while the identity behind each caption is read afresh.
    const FileIdentity wanted = fileIdentity(path);
    for (DocumentWindow *window : documents.openWindows()) {
        const QString caption = window->page().path();
        if (!isUntitledCaption(caption) && sameFile(fileIdentity(caption), wanted))
            return window;
    }
    return nullptr;
}
