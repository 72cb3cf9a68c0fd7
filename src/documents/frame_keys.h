#pragma once

#include <QKeyCombination>
#include <QList>

class QMdiSubWindow;

// The keys of a document window's own system menu (the toolkit closes it with Ctrl+W) give way
// to the program's commands: a key a command has is taken from that menu, and given back once no
// command has it. Two holders of one key would leave it doing nothing.
void leaveKeysToCommands(QMdiSubWindow &frame, const QList<QKeyCombination> &commandKeys);
