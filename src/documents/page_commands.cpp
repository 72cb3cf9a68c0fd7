/*
 * Hooks the file commands and the closing prompt to the functions that carry them out, as lambdas
 * holding a pointer to the main window, which must therefore live as long as they can be called.
 */
#include "documents/page_commands.h"

#include "app/main_window.h"
#include "app/recent_files_menu.h"
#include "documents/document_windows.h"
#include "documents/opening_saving.h"
#include "documents/preview.h"

void routeFileCommands(MainWindow &mainWindow)
{
    MainWindow *main = &mainWindow;
    CommandRouter &router = mainWindow.router();
    router.handle(Command::OpenDocument, [main] { OpenDocument(*main); });
    router.handle(Command::SaveDocument, [main] { SaveDocument(*main); });
    router.handle(Command::SaveDocumentAs, [main] {
        // SaveDocumentAs takes the window by reference, so the case of no active page has to end
        // here.
        if (DocumentWindow *window = main->documents().active())
            SaveDocumentAs(*main, *window);
    });
    router.handle(Command::SaveAllDocuments, [main] { SaveAllDocuments(*main); });
    router.handle(Command::OpenRecentFile, [main](int entry) { OpenRecentFile(*main, entry); });
    router.handle(Command::PreviewDocument, [main] { PreviewDocument(*main); });
    mainWindow.documents().setConfirmSaveOnClose(
        [main](DocumentWindow &window) { return ConfirmSaveOnClose(*main, window); });
}
