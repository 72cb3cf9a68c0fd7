#pragma once

class MainWindow;

// "Preferenze" and "Info": the preferences dialog, applied to every open page, and the about box.
void routeAppDialogCommands(MainWindow &mainWindow);
