#include "app/main_window.h"
#include "platform/platform_services.h"
#include "resources/resources_init.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initZeltoResources();
    DesktopPlatform platform;
    MainWindow mainWindow(platform.services());
    mainWindow.show();
    return app.exec();
}
