#pragma once

class MainWindow;

// Binds the commands of opening, saving, recent files and preview to the main window's router,
// and the save prompt to the closing of a changed page.
void routeFileCommands(MainWindow &mainWindow);
