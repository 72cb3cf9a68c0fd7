#pragma once

#include "workspace/remembered_pages.h"

#include <QList>

class DocumentWindow;
class DocumentWindows;
class Workspace;

// "Riapri le pagine all'avvio": the saved pages open at an orderly quit come back at the next
// start.

// The pages to remember now: every open page with a file of its own, in the order the area holds
// them (the tabs' order, or the order the windows were opened), with its caret and first line
// shown. An untitled page is left to crash recovery; so are the edits of a changed page, whose
// file alone is remembered.
RememberedPages pagesToRemember(const DocumentWindows &documents);

// Opens the remembered pages in their order, each with its caret and first line shown, and then
// brings the one that was active forward. The pages that cannot be opened (gone, unreadable) are
// named once, in one notice on the status bar; the others still open. Answers the windows
// opened.
QList<DocumentWindow *> reopenPages(Workspace &workspace, const RememberedPages &remembered);
