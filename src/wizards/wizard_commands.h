#pragma once

class EditControl;
class MainWindow;
struct WizardResult;

// Registers the page structure (F1), link (F6) and font (F9) wizards on the main window's
// router: each opens its dialog modally over the main window and applies what it hands back to
// the active document.
void routeWizardCommands(MainWindow &mainWindow);

// Insert replaces the selection with the text; Wrap puts the opening and closing texts around
// the selection and keeps the selected text selected between them; Nothing does nothing.
void applyWizardResult(EditControl &editor, const WizardResult &result);
