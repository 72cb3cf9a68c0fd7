/*
 * Each setter changes one field of the view options in the application state, stores the options
 * in the settings and, where something on screen depends on the field, passes the change on to the
 * open editors or to a child of the frame. The follow functions go the other way: they read the
 * state and bring a single page in line with it. A setter therefore has to write the state before
 * it calls them.
 */
#include "app/view_options_applied.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page_tabs.h"
#include "editor/edit_control.h"
#include "system/platform_services.h"
#include "tags/live_syntax_colouring.h"
#include "tags/live_tag_colouring.h"
#include "tags/matching_tag.h"
#include "tags/page_spelling.h"
#include "tags/writing_helps.h"
#include "tags/tag_colouring.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

void setLineNumbers(Workspace &workspace, bool shown)
{
    AppState &state = workspace.state();
    state.viewOptions.lineNumbers = shown;
    storeViewOptions(workspace.services().settings, state.viewOptions);
    for (DocumentWindow *window : workspace.documents().openWindows())
        window->editor().setLineNumbers(shown);
}

// Shares followLiveTagColours with setSyntaxColours, because the two options together decide what
// a page shows.
void setLiveTagColours(Workspace &workspace, bool on)
{
    AppState &state = workspace.state();
    state.viewOptions.liveTagColours = on;
    storeViewOptions(workspace.services().settings, state.viewOptions);
    for (DocumentWindow *window : workspace.documents().openWindows())
        followLiveTagColours(workspace, window->editor());
}

// No open editor is told of the change: the option is only kept in the state and the settings.
void setTagCompletion(Workspace &workspace, bool on)
{
    AppState &state = workspace.state();
    state.viewOptions.tagCompletion = on;
    storeViewOptions(workspace.services().settings, state.viewOptions);
}

void setSyntaxColours(Workspace &workspace, bool on)
{
    AppState &state = workspace.state();
    state.viewOptions.syntaxColours = on;
    storeViewOptions(workspace.services().settings, state.viewOptions);
    for (DocumentWindow *window : workspace.documents().openWindows())
        followLiveTagColours(workspace, window->editor());
}

void followLiveTagColours(const Workspace &workspace, EditControl &page)
{
    const AppState &state = workspace.state();
    const Preferences &preferences = state.Preferences;
    if (state.viewOptions.syntaxColours) {
        // Syntax colouring takes the live tag option as an argument, so the separate live tag
        // colouring is not started beside it.
        startSyntaxColours(page, syntaxPaletteFor(preferences.ColSfondo, preferences.ColText), preferences.ColTags,
                           state.viewOptions.liveTagColours);
        return;
    }
    // Syntax colours taken away: the page shows what it would have shown without them.
    const bool hadSyntax = hasSyntaxColours(page);
    // `hadSyntax` has to be read before this call, which ends the very thing it asks about. The
    // result tells whether the tags were coloured under the syntax colours, for the repainting
    // below.
    const bool tagsWereColoured = stopSyntaxColours(page);
    // The order of the tests matters. Live colouring wins if its option is on, and otherwise one
    // still running is stopped. The last two branches touch only a page that has just lost its
    // syntax colours: with both options now off, ColorTags is called if its tags were coloured and
    // UncolorTags if they were not. A page that had neither kind of colouring is left as it is.
    if (state.viewOptions.liveTagColours)
        startLiveTagColours(page, preferences.ColTags, preferences.ColText);
    else if (hasLiveTagColours(page))
        stopLiveTagColours(page);
    else if (hadSyntax && tagsWereColoured)
        ColorTags(page, preferences.ColTags, preferences.ColText);
    else if (hadSyntax)
        UncolorTags(page, preferences.ColText);
}

void setMatchingTag(Workspace &workspace, bool on)
{
    AppState &state = workspace.state();
    state.viewOptions.matchingTag = on;
    storeViewOptions(workspace.services().settings, state.viewOptions);
    for (DocumentWindow *window : workspace.documents().openWindows())
        followMatchingTag(workspace, window->editor());
}

// Does not ask whether the marks are already on, so setting the option to the value it has calls
// the same start or stop again on each open page.
void followMatchingTag(const Workspace &workspace, EditControl &page)
{
    if (workspace.state().viewOptions.matchingTag)
        startMatchingTagMarks(page);
    else
        stopMatchingTagMarks(page);
}

namespace {

// The caller sets its field first, since both the settings and the pages get what the state holds
// at this moment.
void applyWritingHelps(Workspace &workspace)
{
    storeViewOptions(workspace.services().settings, workspace.state().viewOptions);
    for (DocumentWindow *window : workspace.documents().openWindows())
        followWritingHelps(workspace, window->editor());
}

} // namespace

void setCloseTags(Workspace &workspace, bool on)
{
    workspace.state().viewOptions.closeTags = on;
    applyWritingHelps(workspace);
}

void setAutoIndent(Workspace &workspace, bool on)
{
    workspace.state().viewOptions.autoIndent = on;
    applyWritingHelps(workspace);
}

void followWritingHelps(const Workspace &workspace, EditControl &page)
{
    const ViewOptions &options = workspace.state().viewOptions;
    // Both flags go along each time, so changing one carries the present value of the other: tag
    // closing turned on while indenting is off passes true, false.
    setWritingHelps(page, options.closeTags, options.autoIndent);
}

namespace {

void applySpelling(Workspace &workspace)
{
    // The spelling object follows the options before they are stored, so an option it puts back
    // off, as when the dictionary is missing, is saved as off. Stored the other way round, the
    // settings would keep the value asked for. A frame without such a child just has the options
    // stored.
    if (auto *spelling = workspace.frame().findChild<PageSpelling *>(QString(), Qt::FindDirectChildrenOnly))
        spelling->followOptions();
    storeViewOptions(workspace.services().settings, workspace.state().viewOptions);
}

} // namespace

void setSpelling(Workspace &workspace, bool on)
{
    workspace.state().viewOptions.spelling = on;
    applySpelling(workspace);
}

void setSpellingLanguage(Workspace &workspace, SpellingLanguage language)
{
    workspace.state().viewOptions.spellingLanguage = language;
    applySpelling(workspace);
}

void setPagesAsTabs(Workspace &workspace, bool on)
{
    workspace.state().viewOptions.pagesAsTabs = on;
    // The tabs get the value itself and need not read the state. Without a PageTabs directly under
    // the frame, only the option is kept.
    if (auto *tabs = workspace.frame().findChild<PageTabs *>(QString(), Qt::FindDirectChildrenOnly))
        tabs->setTabbed(on);
    storeViewOptions(workspace.services().settings, workspace.state().viewOptions);
}

void setReopenPages(Workspace &workspace, bool on)
{
    workspace.state().viewOptions.reopenPages = on;
    storeViewOptions(workspace.services().settings, workspace.state().viewOptions);
}
