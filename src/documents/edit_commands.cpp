#include "documents/edit_commands.h"

#include "app/main_window.h"
#include "documents/document_windows.h"
#include "documents/find_clipboard.h"
#include "documents/find_dialog.h"

#include <functional>

namespace {

// A command that acts on the active page, and does nothing while there is none.
std::function<void()> onActivePage(MainWindow &mainWindow, std::function<void(EditControl &)> action)
{
    return [&mainWindow, action = std::move(action)] {
        if (EditControl *page = mainWindow.documents().activeEditor())
            action(*page);
    };
}

void showFindDialog(MainWindow &mainWindow)
{
    AppState &state = mainWindow.state();
    std::optional<QString> searchText;
    {
        FindDialog dialog(state.SearchText, &mainWindow);
        dialog.exec();
        searchText = dialog.searchText();
    }
    if (!searchText)
        return;
    state.SearchText = searchText;
    if (EditControl *page = mainWindow.documents().activeEditor())
        FindText(*page, *searchText, 0);
}

} // namespace

void routeEditCommands(MainWindow &mainWindow)
{
    CommandRouter &router = mainWindow.router();
    router.handle(Command::Cut, onActivePage(mainWindow, CutSelection));
    router.handle(Command::CopySelection, onActivePage(mainWindow, CopySelection));
    router.handle(Command::PasteText, onActivePage(mainWindow, PasteText));
    router.handle(Command::SelectAllText, onActivePage(mainWindow, SelectAllText));
    router.handle(Command::EnlargeText, onActivePage(mainWindow, [](EditControl &page) { ChangeViewFontSize(page, +2); }));
    router.handle(Command::ShrinkText, onActivePage(mainWindow, [](EditControl &page) { ChangeViewFontSize(page, -2); }));
    router.handle(Command::ShowFind, [&mainWindow] { showFindDialog(mainWindow); });
    router.handle(Command::FindAgain, onActivePage(mainWindow, [&mainWindow](EditControl &page) {
                      FindAgain(page, mainWindow.state().SearchText);
                  }));
}
