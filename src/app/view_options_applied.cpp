#include "app/view_options_applied.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "editor/edit_control.h"
#include "system/platform_services.h"
#include "tags/live_tag_colouring.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

void setLineNumbers(Workspace &workspace, bool shown)
{
    AppState &state = workspace.state();
    state.viewOptions.lineNumbers = shown;
    StoreViewOptions(workspace.services().settings, state.viewOptions);
    for (DocumentWindow *window : workspace.documents().openWindows())
        window->editor().setLineNumbers(shown);
}

void setLiveTagColours(Workspace &workspace, bool on)
{
    AppState &state = workspace.state();
    state.viewOptions.liveTagColours = on;
    StoreViewOptions(workspace.services().settings, state.viewOptions);
    for (DocumentWindow *window : workspace.documents().openWindows())
        followLiveTagColours(workspace, window->editor());
}

void followLiveTagColours(const Workspace &workspace, EditControl &page)
{
    const AppState &state = workspace.state();
    if (state.viewOptions.liveTagColours)
        StartLiveTagColours(page, state.Preferences.ColTags, state.Preferences.ColText);
    else if (HasLiveTagColours(page))
        StopLiveTagColours(page);
}
