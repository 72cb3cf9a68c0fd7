#include "app/command_line.h"
#include "app/later_starts.h"
#include "app/main_window.h"
#include "documents/opening_saving.h"
#include "system/app_identity.h"
#include "system/instance_channel.h"
#include "system/platform_services.h"
#include "system/toolkit_translations.h"
#include "resources/resources_init.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The command line is the program's alone: the toolkit, which would take names such as
    // "-reverse" or "-stylesheet" for its own options, is given only the program's name.
    const CommandLine commandLine = parseCommandLine(argumentBytes(argc, argv), currentFolderBytes());
    if (commandLine.action != CommandLine::Action::OpenPages)
        return printCommandLineAnswer(commandLine);
    if (handedToRunningProgram(commandLine))
        return 0;
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    QGuiApplication::setDesktopFileName(kApplicationId);

    installItalianToolkitTexts(app);
    initZeltoResources();
    DesktopPlatform platform;
    MainWindow mainWindow(platform.services(), commandLine.pages.isEmpty() ? MainWindow::StartPage::AsPreferred
                                                                           : MainWindow::StartPage::NamedPages);
    mainWindow.show();
    InstanceServer laterStarts;
    serveLaterStarts(laterStarts, mainWindow);
    openNamedDocuments(mainWindow.workspace(), commandLine.pages);
    return app.exec();
}
