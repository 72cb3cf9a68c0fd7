#pragma once

#include "app/command.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One entry of a main-window menu. A caption of "-" is a separator.
struct MenuEntrySpec {
    QString objectName;
    QString caption;
    QString shortcut;  // portable key text, e.g. "Ctrl+N"
    CommandCall call;
    bool checkable = false;
    bool checked = false;
    bool visible = true;
    bool needsDocument = false;  // enabled only while a document is open
};

struct MenuSpec {
    QString objectName;
    QString caption;
    bool needsDocument = false;
    QVector<MenuEntrySpec> entries;
};

// The menu bar, left to right.
const QVector<MenuSpec> &mainMenus();

// Every shortcut of the program's commands (the menus and the quick-tag groups), in portable
// key text: the keys a page leaves to the commands.
QStringList programShortcuts();

// One toolbar button; a key of "-" is a separator.
struct ToolButtonSpec {
    QString key;
    QString toolTip;
    QString icon;  // resource path of the picture
    CommandCall call;
    bool needsDocument = false;
};

struct ToolbarSpec {
    QString objectName;
    QString title;  // what it holds: read aloud, and shown in the toolbars' context menu
    QVector<ToolButtonSpec> buttons;
};

const ToolbarSpec &fileToolbar();     // Toolbar1
const ToolbarSpec &wizardToolbar();   // tlbforms
const ToolbarSpec &formatToolbar();   // Toolbar2: its keys are dispatched by the format handler
// Toolbar3 and the QuickTags menu come from the quick-tag group table.
