#pragma once

class MainWindow;

// The Selection and Find menus and the matching file-toolbar buttons: clipboard, select all,
// find, find again, and the view's font size.
void routeEditCommands(MainWindow &mainWindow);
