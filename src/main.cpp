#include "app/command_line.h"
#include "app/main_window.h"
#include "documents/opening_saving.h"
#include "platform/platform_services.h"
#include "platform/toolkit_translations.h"
#include "resources/resources_init.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (asksForHelpOrVersion(argumentBytes(argc, argv))) {
        QCoreApplication withoutDisplay(argc, argv);
        return printCommandLineAnswer(parseCommandLine(argumentBytes(argc, argv), QByteArray()));
    }
    QApplication app(argc, argv);  // takes the toolkit's own options out of argv
    const CommandLine commandLine = parseCommandLine(argumentBytes(argc, argv), currentFolderBytes());
    if (commandLine.action != CommandLine::Action::OpenPages)
        return printCommandLineAnswer(commandLine);

    installItalianToolkitTexts(app);
    initZeltoResources();
    DesktopPlatform platform;
    MainWindow mainWindow(platform.services(), commandLine.pages.isEmpty() ? MainWindow::StartPage::AsPreferred
                                                                           : MainWindow::StartPage::NamedPages);
    mainWindow.show();
    OpenNamedDocuments(mainWindow.workspace(), commandLine.pages);
    return app.exec();
}
