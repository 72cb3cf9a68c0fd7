/*
 * Gets the active page's editor from the workspace's document windows.
 */
#include "documents/active_page.h"

#include "documents/document_windows.h"
#include "workspace/workspace.h"

EditControl *activePage(const Workspace &workspace) { return workspace.documents().activeEditor(); }
