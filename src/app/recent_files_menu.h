#pragma once

#include "app/command_rows.h"

#include <QString>
#include <QVector>

class CommandWidgets;
class QAction;
class Workspace;
class SettingsStore;

// The rows of the recent files at the end of the File menu: the separator mnuRecentFile(0) and
// the entries mnuRecentFile(1)..(4), all hidden until there is a list to show.
QVector<MenuEntrySpec> recentFileEntries();

// Shows the stored list in mnuRecentFile(0)..(4). With no RecentFile1 the menu is left as it is;
// entries are never hidden again.
void LoadRecentFiles(const SettingsStore &store, CommandWidgets &commands);

// Puts a file just opened through the Open dialog at the top of the list, unless a menu entry
// already shows exactly this path (letter case included): the list then keeps its order.
void AddRecentFile(SettingsStore &store, CommandWidgets &commands, const QString &path);

// Opens the file of the recent-files entry in a new window; the list is not changed. A file that
// cannot be read is reported and leaves no new window behind.
void OpenRecentFile(Workspace &workspace, const QAction &entry);
