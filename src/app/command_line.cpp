#include "app/command_line.h"

#include "platform/app_identity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

QStringList decoded(const QList<QByteArray> &arguments)
{
    QStringList texts;
    for (const QByteArray &argument : arguments)
        texts.append(QFile::decodeName(argument));
    return texts;
}

// The bytes of each file argument. The parser hands back texts, in which bytes that are not
// text are lost, so each is matched to the next argument it was decoded from: options and the
// "--" that ends them are not file names, and the parser keeps the files in their order.
QList<QByteArray> fileArgumentBytes(const QStringList &files, const QList<QByteArray> &arguments)
{
    QList<QByteArray> bytes;
    qsizetype next = 1;
    for (const QString &file : files) {
        while (next < arguments.size() && QFile::decodeName(arguments.at(next)) != file)
            ++next;
        bytes.append(next < arguments.size() ? arguments.at(next++) : QFile::encodeName(file));
    }
    return bytes;
}

} // namespace

CommandLine parseCommandLine(const QList<QByteArray> &arguments, const QByteArray &startFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor for the HTML source of web pages."));
    // Qt's own help option also offers --help-all, whose Qt options a parser cannot print here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Pages to open, each in a window of its own."),
                                 QStringLiteral("[file...]"));

    CommandLine result;
    if (!parser.parse(decoded(arguments))) {
        result.action = CommandLine::Action::Refuse;
        result.text = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') + kProgramVersion + QLatin1Char('\n');
        return result;
    }
    for (const QByteArray &name : fileArgumentBytes(parser.positionalArguments(), arguments))
        result.pages.append(namedFileFromBytes(name, startFolder));
    return result;
}

bool asksForHelpOrVersion(const QList<QByteArray> &arguments)
{
    static const QByteArrayList spellings = {"-h", "--help", "-v", "--version"};
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i) != "--"; ++i) {
        if (spellings.contains(arguments.at(i)))
            return true;
    }
    return false;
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
        std::fputs(qPrintable(commandLine.text), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(commandLine.text),
                     qPrintable(QCoreApplication::applicationName()));
        return 1;
    }
    return 1;
}
