#pragma once

#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

struct AppState;
class CommandFrame;
class QAction;
class Workspace;

// What a command's handler works with: the narrow workspace, the frame's own parts, and the
// action that ran it (a toggle has already flipped its tick there when its handler runs).
struct CommandContext {
    Workspace &workspace;
    CommandFrame &frame;
    QAction &action;
};
using CommandHandler = std::function<void(const CommandContext &)>;
// A tick that follows the program's state; read at start and after every command.
using CommandTick = std::function<bool(const AppState &)>;

// One entry of a menu, and the command it runs. A caption of "-" is a separator.
struct MenuEntrySpec {
    QString objectName;
    QString caption;
    QString shortcut;  // portable key text, e.g. "Ctrl+N"
    // The key in "Tasti comuni" where it is not `shortcut` (empty: none).
    std::optional<QString> commonShortcut{};
    CommandHandler run;  // none: the entry does nothing
    bool checkable = false;
    bool checked = false;  // the tick at start
    CommandTick ticked;    // none: the tick is the entry's own
    bool visible = true;
    bool needsDocument = false;  // enabled only while a document is open
    CommandTick usable;          // set: enabled only while the program's state says so
};

struct MenuSpec {
    QString objectName;
    QString caption;
    bool needsDocument = false;
    QVector<MenuEntrySpec> entries;
    QVector<MenuSpec> submenus;     // after the entries; or the pop-ups a holder of pop-ups holds
    QVector<MenuEntrySpec> closingEntries{};  // after the submenus
    bool listsOpenWindows = false;  // the open document windows follow the entries
};

// One toolbar button; a key of "-" is a separator.
struct ToolButtonSpec {
    QString key;
    QString toolTip;
    QString icon;  // resource path of the picture
    CommandHandler run;
    bool needsDocument = false;
    QString objectName;  // empty: the bar's name, "." and the key, and the key is its data
    CommandTick ticked;  // set: the button is checkable and its tick follows the program's state
    QString command{};   // the object name of the menu entry it runs, whose key its tool tip names
};

struct ToolbarSpec {
    QString objectName;
    QString title;  // what it holds: read aloud, and shown in the toolbars' context menu
    QVector<ToolButtonSpec> buttons;
    QSize iconSize{24, 24};
    bool captionsBeside = false;  // the key written beside the picture
    bool oneTicked = false;       // its checkable buttons tick one at a time
};
