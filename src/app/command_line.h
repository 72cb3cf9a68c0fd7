#pragma once

#include "system/file_names.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the command line `zelto [options] [FILE...]` asks for.
struct CommandLine {
    enum class Action {
        OpenPages,   // start, opening `pages` (none: start as usual)
        ShowHelp,    // print `text` and end
        ShowVersion, // print `text` and end
        Refuse,      // print the error `text` and end with a failure
    };
    Action action = Action::OpenPages;
    QList<NamedFile> pages;
    QList<QByteArray> pageNames; // the same files, absolute, as the system's bytes
    bool ownProgram = false;     // --nuova-finestra: never hand the pages to a running program
    QString text;
};

// Reads the arguments as the system gave them, the program's name first; relative file names
// are taken from `startFolder`. The program reads its whole command line itself, before the
// toolkit starts (which is given none of it): so a file named like a toolkit option is a file,
// and the help, the version and a wrong option are answered with no display.
CommandLine parseCommandLine(const QList<QByteArray> &arguments, const QByteArray &startFolder);

// The arguments of main() as bytes.
QList<QByteArray> argumentBytes(int argc, char **argv);

// Prints the help, the version or the error and gives the program's exit status; nothing for
// OpenPages (the status is then the event loop's).
int printCommandLineAnswer(const CommandLine &commandLine);
