/*
 * Runs the preferences dialog and the about box modally over the main window. Accepted preferences
 * go first into the program's state and then to the open pages.
 */
#include "app/app_dialog_commands.h"

#include "app/about_box.h"
#include "app/preferences_dialog.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "system/platform_services.h"
#include "app/view_options_applied.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

void showPreferences(Workspace &workspace)
{
    // Copied out of the block below, so the dialog is already destroyed when the pages change.
    // While it is empty, nothing is stored or recoloured.
    std::optional<Preferences> accepted;
    {
        PreferencesDialog dialog(workspace.services().settings, workspace.cmdImg(), &workspace.frame());
        dialog.exec();
        accepted = dialog.accepted();
    }
    if (!accepted)
        return;
    workspace.state().Preferences = *accepted;
    QList<EditControl *> pages;
    for (DocumentWindow *window : workspace.documents().openWindows())
        pages.append(&window->editor());
    ApplyPreferenceColours(pages, *accepted);
    // Follows the new colours, so that pages coloured while typing take up the colours just set.
    if (workspace.state().viewOptions.liveTagColours || workspace.state().viewOptions.syntaxColours) {
        for (EditControl *page : pages)
            followLiveTagColours(workspace, *page);
    }
}

void showAbout(Workspace &workspace)
{
    PlatformServices &services = workspace.services();
    AboutBox box(services.shell, services.messages, workspace.helpLine(), &workspace.frame());
    box.exec();
}
