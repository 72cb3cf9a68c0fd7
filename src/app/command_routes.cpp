#include "app/command_routes.h"

#include "app/app_dialog_commands.h"
#include "app/command_router.h"
#include "app/command_tables.h"
#include "app/recent_files_menu.h"
#include "documents/document_windows.h"
#include "documents/edit_commands.h"
#include "documents/find_clipboard.h"
#include "documents/opening_saving.h"
#include "documents/preview.h"
#include "tags/format_effects.h"
#include "tags/tag_commands.h"
#include "wizards/media/frames_wizard.h"
#include "wizards/media/image_preview_window.h"
#include "wizards/media/image_wizard.h"
#include "wizards/media/link_wizard.h"
#include "wizards/media/ssi_wizard.h"
#include "wizards/media/video_wizard.h"
#include "wizards/structure/table_wizard.h"
#include "wizards/structure/form_wizard.h"
#include "wizards/structure/list_wizard.h"
#include "wizards/text/font_wizard.h"
#include "wizards/text/page_structure_wizard.h"
#include "workspace/workspace.h"

namespace {

// A command that acts on the active page, and does nothing while there is none.
std::function<void()> onActivePage(Workspace &workspace, void (*action)(EditControl &))
{
    return [&workspace, action] {
        if (EditControl *page = workspace.activePage())
            action(*page);
    };
}

void enlarge(EditControl &page) { ChangeViewFontSize(page, +2); }
void shrink(EditControl &page) { ChangeViewFontSize(page, -2); }

} // namespace

void routeWorkspaceCommands(CommandRouter &router, Workspace &workspace, CommandWidgets &commands)
{
    Workspace *w = &workspace;
    router.handle(Command::OpenDocument, [w] { OpenDocument(*w); });
    router.handle(Command::SaveDocument, [w] { SaveDocument(*w); });
    router.handle(Command::SaveDocumentAs, [w] {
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
    router.handle(Command::FindAgain, [w] { FindAgainInActivePage(*w); });

    router.handle(Command::QuickTagEntry, [w](int argument) { RunQuickTagEntry(*w, argument / 100, argument % 100); });
    router.handle(Command::FormatButton, [w](int index) {
        const QVector<ToolButtonSpec> &buttons = formatToolbar().buttons;
        if (index < 0 || index >= buttons.size())
            return;
        const QString &key = buttons.at(index).key;
        if (formatEffectForKey(key).kind == FormatEffectKind::ImageWindow)
            ShowModelessWizard<ImagePreviewWindow>(*w);
        else
            RunFormatButton(*w, key);
    });
    router.handle(Command::ColorTags, [w] { ColorTagsOfActivePage(*w); });
    router.handle(Command::UncolorTags, [w] { UncolorTagsOfActivePage(*w); });

    router.handle(Command::PageStructureWizard, [w] { RunWizard<PageStructureWizard>(*w); });
    router.handle(Command::FramesWizard, [w] { RunWizard<FramesWizard>(*w); });
    router.handle(Command::FormWizard, [w] { RunWizard<FormWizard>(*w); });
    router.handle(Command::ListWizard, [w] { RunWizard<ListWizard>(*w); });
    router.handle(Command::LinkWizard, [w] { RunWizard<LinkWizard>(*w); });
    router.handle(Command::ImageWizard, [w] { RunWizard<ImageWizard>(*w); });
    router.handle(Command::VideoWizard, [w] { RunWizard<VideoWizard>(*w); });
    router.handle(Command::FontWizard, [w] { RunWizard<FontWizard>(*w); });
    router.handle(Command::TableWizard, [w] { RunWizard<TableWizard>(*w); });
    router.handle(Command::SsiWizard, [w] { RunWizard<SsiWizard>(*w); });

    router.handle(Command::ShowPreferences, [w] { ShowPreferences(*w); });
    router.handle(Command::ShowAbout, [w] { ShowAbout(*w); });
}
