#pragma once

#include "workspace/key_map.h"

#include <QString>
#include <QVector>

// Every command that can have a key, read from the command tables: the visible entries of the
// menus (submenus included) and the quick tags of the pop-ups, in the menus' order, each with
// its key in both sets. A caption is the path through the menus, without the accelerators'
// marks ("File › Salva").
QVector<KeyedCommand> keyedCommands();

// The canonical portable text of a key ("ctrl+s" gives "Ctrl+S"); empty for a text that is not
// exactly one key combination.
QString canonicalKey(const QString &text);
// The key as menus write it, for a portable text.
QString shownKey(const QString &key);
