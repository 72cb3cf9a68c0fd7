#pragma once

#include "app/command_rows.h"

#include <QStringList>
#include <QVector>

// The command tables: every menu entry and toolbar button of the main window is one row here,
// with its object name, caption, key, whether it needs a page and its handler. The wizards'
// rows come from the wizard launch table, the recent files' from the recent-files menu.

// The menu bar, left to right.
const QVector<MenuSpec> &mainMenus();
// mnuQuicky: never in the menu bar; its eight menus open as pop-ups over a page.
const MenuSpec &quickTagPopups();
// mnuSito: the site panel's own menu, on its menu button and its context menu.
const MenuSpec &sitePanelMenu();
// The object name of the pop-up of quick-tag group `group` (1..8).
QString quickTagPopupName(int group);

const ToolbarSpec &fileToolbar();     // Toolbar1
const ToolbarSpec &wizardToolbar();   // tlbforms
const ToolbarSpec &formatToolbar();   // Toolbar2
const ToolbarSpec &quickToolbar();    // Toolbar3: the quick-tag groups
