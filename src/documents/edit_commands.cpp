/*
 * Runs the modal find, replace and go-to-line dialogs and carries their results to the active page
 * and the shared AppState. Both showFind and showReplace store their text through keepSearchText;
 * findAgainInActivePage reads it back together with findAgainFromTop, which makes the search after
 * a miss start at offset 0.
 */
#include "documents/edit_commands.h"

#include "documents/active_page.h"
#include "documents/find_clipboard.h"
#include "documents/find_dialog.h"
#include "documents/go_to_line_dialog.h"
#include "documents/replace_dialog.h"
#include "editor/edit_control.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <utility>

void showFind(Workspace &workspace)
{
    AppState &state = workspace.state();
    std::optional<QString> searchText;
    {
        FindDialog dialog(state.SearchText, &workspace.frame());
        dialog.exec();
        searchText = dialog.searchText();
    }
    if (!searchText)
        return;
    keepSearchText(state, *searchText);
    if (EditControl *page = activePage(workspace))
        FindText(*page, *searchText, 0);
}

bool findAgainInActivePage(Workspace &workspace)
{
    EditControl *page = activePage(workspace);
    AppState &state = workspace.state();
    if (!page || !state.SearchText)
        return true;
    // Reading the flag also clears it, so a restart lasts for one search: in a page with a single
    // match selected, the next calls miss, find it again from offset 0, then miss again.
    const bool fromTop = std::exchange(state.findAgainFromTop, false);
    const bool found = fromTop ? FindText(*page, *state.SearchText, 0) : FindAgain(*page, state.SearchText);
    state.findAgainFromTop = !found;
    return found;
}

void showGoToLine(Workspace &workspace)
{
    EditControl *page = activePage(workspace);
    if (!page)
        return;
    std::optional<int> line;
    {
        // The dialog counts lines from 1, so line index 0 is offered as 1.
        GoToLineDialog dialog(page->lineFromOffset(page->selStart()) + 1, page->lineCount(), &workspace.frame());
        dialog.exec();
        line = dialog.line();
    }
    if (line)
        page->moveCaretTo(*line, 1);
}

void showReplace(Workspace &workspace)
{
    EditControl *page = activePage(workspace);
    if (!page)
        return;
    AppState &state = workspace.state();
    std::optional<QString> sought;
    {
        ReplaceDialog dialog(*page, state.SearchText, &workspace.frame());
        dialog.exec();
        sought = dialog.searchText();
    }
    if (sought)
        keepSearchText(state, *sought);
}

void keepSearchText(AppState &state, const QString &text)
{
    state.SearchText = text;
    // A miss recorded for the former text must not send the first repeat of the new one to the
    // top.
    state.findAgainFromTop = false;
}
