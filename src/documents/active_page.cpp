/*
 * Answers from the workspace's document windows on every call, keeping no state.
 */
#include "documents/active_page.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/preview_path.h"
#include "workspace/workspace.h"

#include <QFileInfo>

EditControl *activePage(const Workspace &workspace) { return workspace.documents().activeEditor(); }

QString activePageFolder(const Workspace &workspace)
{
    const DocumentWindow *window = workspace.documents().active();
    // The caption serves as the file path below, so an untitled one must stop here.
    if (!window || isUntitledCaption(window->caption()))
        return QString();
    return QFileInfo(window->caption()).absolutePath();
}
