/*
 * Fills the router with the handlers that carry out the workspace's commands. The handlers look up
 * the active page or window when they run, not when they are bound, so they follow the user from
 * one page to another. They keep pointers or references to the workspace and the command widgets,
 * both of which must therefore outlive the router.
 */
#include "app/command_routes.h"

#include "app/app_dialog_commands.h"
#include "app/command_router.h"
#include "app/command_tables.h"
#include "app/recent_files_menu.h"
#include "app/wizard_launches.h"
#include "documents/active_page.h"
#include "documents/document_windows.h"
#include "documents/edit_commands.h"
#include "documents/find_clipboard.h"
#include "documents/opening_saving.h"
#include "documents/preview.h"
#include "tags/format_effects.h"
#include "tags/tag_commands.h"
#include "wizards/media/image_preview_window.h"
#include "workspace/workspace.h"

namespace {

// A command that acts on the active page, and does nothing while there is none.
std::function<void()> onActivePage(Workspace &workspace, void (*action)(EditControl &))
{
    // The function pointer is copied and the reference leads to the caller's workspace, so nothing
    // here depends on this function's own variables after it returns.
    return [&workspace, action] {
        if (EditControl *page = activePage(workspace))
            action(*page);
    };
}

// Fixes the step, because onActivePage takes actions whose only argument is the page.
void enlarge(EditControl &page) { ChangeViewFontSize(page, +2); }
void shrink(EditControl &page) { ChangeViewFontSize(page, -2); }

} // namespace

void routeWorkspaceCommands(CommandRouter &router, Workspace &workspace, CommandWidgets &commands)
{
    // Each handler copies this pointer, so it stays usable after the function ends.
    Workspace *w = &workspace;
    router.handle(Command::OpenDocument, [w] { OpenDocument(*w); });
    router.handle(Command::SaveDocument, [w] { SaveDocument(*w); });
    router.handle(Command::SaveDocumentAs, [w] {
        // Saving under a new name needs a window; with none active, the command does nothing.
        if (DocumentWindow *window = w->documents().active())
            SaveDocumentAs(*w, *window);
    });
    router.handle(Command::SaveAllDocuments, [w] { SaveAllDocuments(*w); });
    router.handle(Command::OpenRecentFile, [w, &commands](int entry) { OpenRecentFile(*w, commands, entry); });
    router.handle(Command::PreviewDocument, [w] { PreviewDocument(*w); });

    router.handle(Command::Cut, onActivePage(workspace, CutSelection));
    router.handle(Command::CopySelection, onActivePage(workspace, CopySelection));
    router.handle(Command::PasteText, onActivePage(workspace, PasteText));
    router.handle(Command::SelectAllText, onActivePage(workspace, SelectAllText));
    router.handle(Command::EnlargeText, onActivePage(workspace, enlarge));
    router.handle(Command::ShrinkText, onActivePage(workspace, shrink));
    router.handle(Command::ShowFind, [w] { ShowFind(*w); });
    router.handle(Command::GoToLine, [w] { ShowGoToLine(*w); });
    router.handle(Command::ShowReplace, [w] { ShowReplace(*w); });

    // The argument packs group and entry as group * 100 + entry: 305 is group 3, entry 5. An entry
    // number must therefore stay below 100.
    router.handle(Command::QuickTagEntry, [w](int argument) { RunQuickTagEntry(*w, argument / 100, argument % 100); });
    router.handle(Command::FormatButton, [w](int index) {
        const QVector<ToolButtonSpec> &buttons = formatToolbar().buttons;
        // The index counts separators too: "bold" is 0, the first separator 3 and "center" 4. The
        // range is tested because at() requires a valid index.
        if (index < 0 || index >= buttons.size())
            return;
        const QString &key = buttons.at(index).key;
        // The image button opens a window, given the active page's folder, where the other keys go
        // to the tag code.
        if (formatEffectForKey(key).kind == FormatEffectKind::ImageWindow)
            ShowModelessWizard<ImagePreviewWindow>(*w, activePageFolder(*w));
        else
            RunFormatButton(*w, key);
    });
    router.handle(Command::ColorTags, [w] { ColorTagsOfActivePage(*w); });

    router.handle(Command::RunWizard, [w](int row) { RunWizardLaunch(*w, row); });

    router.handle(Command::ShowPreferences, [w] { ShowPreferences(*w); });
    router.handle(Command::ShowAbout, [w] { ShowAbout(*w); });
}
