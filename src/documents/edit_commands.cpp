#include "documents/edit_commands.h"

#include "documents/active_page.h"
#include "documents/find_clipboard.h"
#include "documents/find_dialog.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

void ShowFind(Workspace &workspace)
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
    state.SearchText = searchText;
    if (EditControl *page = activePage(workspace))
        FindText(*page, *searchText, 0);
}

void FindAgainInActivePage(Workspace &workspace)
{
    if (EditControl *page = activePage(workspace))
        FindAgain(*page, workspace.state().SearchText);
}
