#pragma once

#include "app/main_window.h"
#include "platform/settings_store.h"
#include "scripted_services.h"

#include <QTemporaryDir>

#include <memory>

// A main window over scripted services and a settings file of its own.
struct TestWindow {
    QTemporaryDir folder;
    IniSettingsStore settings{folder.filePath(QStringLiteral("Zelto 1.0b3.ini"))};
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    ScriptedShell shell;
    std::unique_ptr<MainWindow> window;

    // Settings written before start() are what the program finds at start-up.
    MainWindow &start()
    {
        window = std::make_unique<MainWindow>(PlatformServices{settings, messages, dialogs, shell});
        return *window;
    }
};
