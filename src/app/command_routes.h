#pragma once

class CommandRouter;
class CommandWidgets;
class Workspace;

// Binds every command that works on pages, files, tags, wizards and the program's dialogs to the
// operation that carries it out, one line each. The main window binds its own frame commands.
void routeWorkspaceCommands(CommandRouter &router, Workspace &workspace, CommandWidgets &commands);
