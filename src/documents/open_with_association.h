#pragma once

#include <QString>

class MessageService;
class QWidget;
class ShellService;

// Opens a file path or a web address with the program associated with it; reports a missing
// file, a missing association and a program that could not be started by message, and nothing
// else.
void OpenWithAssociation(ShellService &shell, MessageService &messages, QWidget *window, const QString &target);
