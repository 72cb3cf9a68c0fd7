#pragma once

#include "app/command_line.h"

class InstanceServer;
class MainWindow;

// A later start of the program on this display hands its pages to the running one. True when the
// running program took them (this start then ends at once); false when this start is to run on
// its own: --nuova-finestra, no program running, or one that did not answer within a second.
bool handedToRunningProgram(const CommandLine &commandLine);

// The running program's part: it serves later starts, opening the pages they hand over (a page
// open already comes forward) with its main window brought to the front.
void serveLaterStarts(InstanceServer &server, MainWindow &mainWindow);
