/*
 * Connects wizard commands to dialogs and the dialogs' results to the editor. Each routed command
 * calls runWizard with its dialog type, which shows the dialog modally, takes its result and
 * passes it to applyWizardResult. A cancelled dialog, or one accepted with no document active,
 * changes no document.
 */
#include "wizards/wizard_commands.h"

#include "app/main_window.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "platform/edit_control.h"
#include "tags/insertion.h"
#include "wizards/media/link_wizard.h"
#include "wizards/text/font_wizard.h"
#include "wizards/text/page_structure_wizard.h"
#include "wizards/wizard_result.h"

void applyWizardResult(EditControl &editor, const WizardResult &result)
{
    switch (result.kind) {
    case WizardResult::Kind::Nothing:
        break;
    case WizardResult::Kind::Insert:
        InsertAtCaret(editor, result.text);
        break;
    case WizardResult::Kind::Wrap:
        WrapSelection(editor, result.text, result.closing);
        break;
    }
}

namespace {

template <typename Dialog>
void runWizard(MainWindow &mainWindow)
{
    // The dialog closes before its result reaches the document.
    WizardResult result;
    {
        Dialog dialog(mainWindow.commonDialog(),
                      [&mainWindow](const QString &text) { mainWindow.SetHelpText(text); }, &mainWindow);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Taken out here because the dialog is destroyed at the end of this block, while the
        // result is used after it.
        result = dialog.result();
    }
    if (DocumentWindow *active = mainWindow.documents().active())
        applyWizardResult(active->editor(), result);
}

} // namespace

void routeWizardCommands(MainWindow &mainWindow)
{
    CommandRouter &router = mainWindow.router();
    // The handlers hold the main window by reference, so they may run only while it exists.
    router.handle(Command::PageStructureWizard, [&mainWindow] { runWizard<PageStructureWizard>(mainWindow); });
    router.handle(Command::LinkWizard, [&mainWindow] { runWizard<LinkWizard>(mainWindow); });
    router.handle(Command::FontWizard, [&mainWindow] { runWizard<FontWizard>(mainWindow); });
}
