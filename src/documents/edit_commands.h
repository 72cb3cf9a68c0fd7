#pragma once

#include <QString>

struct AppState;
class Workspace;

// The find commands of the Selection and Find menus; the clipboard and view-size commands act
// on the active page directly (find_clipboard.h).

// "&Trova...": asks for the text (offering the last one) and searches the active page from its
// start; the text is kept for "&Ripeti trova" even when no page is open.
void showFind(Workspace &workspace);
// "&Ripeti trova": the last text again, after the current selection; false when there is a
// search text and no further match, and then the next one searches from the top of the page.
bool findAgainInActivePage(Workspace &workspace);
// "Vai alla riga...": asks for a line number and puts the caret at the start of that line of
// the active page (the last line when the page has fewer), scrolled into view.
void showGoToLine(Workspace &workspace);
// "&Sostituisci...": the replace dialog on the active page; the text it last sought becomes the
// search text of "Ripeti trova".
void showReplace(Workspace &workspace);
// The text a find or replace command (in the page or in the site's files) last sought: every
// one of them offers it next, and "&Ripeti trova" searches it from the selection on.
void keepSearchText(AppState &state, const QString &text);
