/*
 * Passes the page names of a later start to the program already running, and opens them there. The
 * later start sends its names and waits for the answer; the running one turns the names into files
 * and opens them from the event loop.
 */
#include "app/later_starts.h"

#include "app/main_window.h"
#include "documents/opening_saving.h"
#include "system/instance_channel.h"

#include <QTimer>

namespace {

constexpr std::chrono::milliseconds kAnswerTime{1000};

void bringForward(QWidget &window)
{
    // Raising and activating would leave a minimized window minimized, so it is restored first.
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace

bool handedToRunningProgram(const CommandLine &commandLine)
{
    // With ownProgram set the test stops here and the running program is not contacted.
    return !commandLine.ownProgram
           && handOverToRunningProgram(instanceSocketPath(), commandLine.pageNames, kAnswerTime) == HandOver::Taken;
}

void serveLaterStarts(InstanceServer &server, MainWindow &mainWindow)
{
    server.listen(instanceSocketPath());
    QObject::connect(&server, &InstanceServer::namesHandedOver, &mainWindow, [&mainWindow](const QList<QByteArray> &names) {
        QList<NamedFile> files;
        for (const QByteArray &name : names)
            files.append(namedFileFromBytes(name, "/"));
        // After the sender's answer and out of the socket's handler: opening may ask the user.
        QTimer::singleShot(0, &mainWindow, [&mainWindow, files] {
            bringForward(mainWindow);
            openNamedDocuments(mainWindow.workspace(), files);
        });
    });
}
