#pragma once

class MainWindow;

// Registers the quick-tag entries (Command::QuickTagEntry, argument group * 100 + entry) and the
// format toolbar buttons (Command::FormatButton, argument the button's position in the
// formatToolbar() table) on the main window's router. Both act on the active document.
void routeTagCommands(MainWindow &mainWindow);
