#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <optional>

// Set in the copy of a program that runs on the private X server; and when none could start.
inline constexpr char kOnPrivateDisplay[] = "ZELTO_TEST_ON_DISPLAY";
inline constexpr char kNoPrivateDisplay[] = "ZELTO_TEST_NO_DISPLAY";
// The longest a test's copy on the private display may run.
inline constexpr int kPrivateDisplayLimitMs = 240 * 1000;

// The browser engine needs a real display: outside the copy on it, this starts a private X server,
// runs the program again on it (its output forwarded) and gives the copy's exit code. In the copy,
// it gives nothing and the program goes on; kNoPrivateDisplay is set there when no server started.
// The copy is ended after `limitMs` (-1: never).
inline std::optional<int> runOnPrivateDisplay(int argc, char **argv, int limitMs = kPrivateDisplayLimitMs)
{
    if (qEnvironmentVariableIsSet(kOnPrivateDisplay))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kOnPrivateDisplay), QStringLiteral("1"));
    QProcess server;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        environment.insert(QLatin1String(kNoPrivateDisplay), QStringLiteral("1"));
    } else {
        server.setProgram(xvfb);
        server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        QByteArray display;
        while (server.waitForStarted() && !display.contains('\n') && server.waitForReadyRead(20000))
            display += server.readAllStandardOutput();
        if (!display.contains('\n')) {
            environment.insert(QLatin1String(kNoPrivateDisplay), QStringLiteral("1"));
        } else {
            environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
    // A copy that hangs is ended within the time CTest gives a test, rather than left behind.
    if (!child.waitForFinished(limitMs)) {
        qWarning("no answer in %d s on the private display: ended", limitMs / 1000);
        child.kill();
        child.waitForFinished();
    }
    server.terminate();
    server.waitForFinished();
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}
