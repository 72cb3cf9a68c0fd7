/*
 * Turns the raw arguments into one decision, and turns that decision into output and an exit
 * status. Help and version end the reading at once, while an unknown option is noted and the
 * reading goes on. File names stay bytes and are resolved last, and only if the line was not
 * refused.
 */
#include "app/command_line.h"

#include "system/app_identity.h"

#include <QFile>

#include <cstdio>

namespace {

const QString kProgramName = QStringLiteral("zelto");

QString helpText()
{
    return QStringLiteral(
        "Uso: zelto [opzioni] [file...]\n"
        "Editor del sorgente HTML delle pagine web.\n"
        "\n"
        "Opzioni:\n"
        "  -h, --help        mostra questo aiuto\n"
        "  -v, --version     mostra la versione\n"
        "  --nuova-finestra  avvia un programma a sé, anche se uno è già aperto\n"
        "  --                quel che segue sono nomi di file, anche se cominciano con \"-\"\n"
        "\n"
        "Argomenti:\n"
        "  [file...]         le pagine da aprire, ognuna in una finestra sua; se il programma è già\n"
        "                    aperto su questo schermo, le apre quello\n");
}

// A lone "-" is too short to be an option and counts as a file name.
bool isOption(const QByteArray &argument) { return argument.size() > 1 && argument.startsWith('-'); }

} // namespace

CommandLine parseCommandLine(const QList<QByteArray> &arguments, const QByteArray &startFolder)
{
    CommandLine result;
    QList<QByteArray> files;
    // Never goes back to false: in "zelto -- -h" the last argument is a page.
    bool optionsEnded = false;
    // Starts at 1 to pass over the program's name; with nothing after it the result opens no
    // pages.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments.at(i);
        if (optionsEnded || !isOption(argument)) {
            files.append(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            // A fresh result drops the files and any refusal noted so far, so "zelto --x -h" shows
            // the help.
            return {CommandLine::Action::ShowHelp, {}, {}, false, helpText()};
        } else if (argument == "-v" || argument == "--version") {
            return {CommandLine::Action::ShowVersion, {}, {}, false, kProgramName + QLatin1Char(' ') + kProgramVersion + QLatin1Char('\n')};
        } else if (argument == "--nuova-finestra") {
            result.ownProgram = true;
        } else if (result.action == CommandLine::Action::OpenPages) {
            // Still read to the end: a later --help is answered all the same.
            result.action = CommandLine::Action::Refuse;
            // Only the first unknown option gets here, since the action is no longer OpenPages for
            // the next one.
            result.text = QStringLiteral("opzione sconosciuta: %1").arg(QFile::decodeName(argument));
        }
    }
    // Both lists grow together, so the same index means the same file in each.
    if (result.action == CommandLine::Action::OpenPages) {
        for (const QByteArray &name : files) {
            result.pages.append(namedFileFromBytes(name, startFolder));
            result.pageNames.append(absoluteNameBytes(name, startFolder));
        }
    }
    return result;
}

QList<QByteArray> argumentBytes(int argc, char **argv)
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

int printCommandLineAnswer(const CommandLine &commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::OpenPages:
        return 0;
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        // Answers that were asked for go to standard output, errors to standard error.
        std::fputs(qPrintable(commandLine.text), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s: %s\nProva \"%s --help\" per le opzioni.\n", qPrintable(kProgramName),
                     qPrintable(commandLine.text), qPrintable(kProgramName));
        return 1;
    }
    // Reached only by a value outside the enumeration, which counts as a failure.
    return 1;
}
