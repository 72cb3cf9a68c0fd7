#include "app/app_dialog_commands.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/preferences_dialog.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"

namespace {

void showPreferences(MainWindow &mainWindow)
{
    std::optional<Preferences> accepted;
    {
        PreferencesDialog dialog(mainWindow.services().settings, mainWindow.commonDialog(), &mainWindow);
        dialog.exec();
        accepted = dialog.accepted();
    }
    if (!accepted)
        return;
    mainWindow.state().Preferences = *accepted;
    QList<EditControl *> pages;
    for (DocumentWindow *window : mainWindow.documents().openWindows())
        pages.append(&window->editor());
    ApplyPreferenceColours(pages, *accepted);
}

void showAbout(MainWindow &mainWindow)
{
    PlatformServices &services = mainWindow.services();
    AboutBox box(services.shell, services.messages,
                 [&mainWindow](const QString &text) { mainWindow.SetHelpText(text); }, &mainWindow);
    box.exec();
}

} // namespace

void routeAppDialogCommands(MainWindow &mainWindow)
{
    mainWindow.router().handle(Command::ShowPreferences, [&mainWindow] { showPreferences(mainWindow); });
    mainWindow.router().handle(Command::ShowAbout, [&mainWindow] { showAbout(mainWindow); });
}
