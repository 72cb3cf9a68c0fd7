#pragma once

#include "workspace/app_state.h"
#include "app/main_window.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "editor/edit_control.h"
#include "system/settings_store.h"
#include "scripted_services.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The real main window over a settings file in a temporary folder and scripted dialogs,
// messages and shell. The temporary folder is also the current folder, where untitled pages
// are saved.
class MainWindowFixture {
public:
    MainWindowFixture() : m_oldCurrent(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    ~MainWindowFixture()
    {
        window.reset();
        QDir::setCurrent(m_oldCurrent);
    }

    MainWindow &start(MainWindow::StartPage startPage = MainWindow::StartPage::AsPreferred)
    {
        window = std::make_unique<MainWindow>(PlatformServices{settings, messages, dialogs, shell}, startPage, recovery);
        window->show();
        return *window;
    }
    // A fresh main window over the same settings, as at the next start of the program.
    MainWindow &restart()
    {
        window.reset();
        return start();
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    bool writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    QByteArray readFile(const QString &name) const
    {
        QFile file(QDir(dir.path()).absoluteFilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // One of the byte fixtures under tests/data/documents.
    static QByteArray fixture(const QString &name)
    {
        QFile file(QStringLiteral(ZELTO_TEST_DATA "/documents/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // "&Apri" with `path` chosen in the file dialog; the page it opened, if any.
    DocumentWindow *openThroughDialog(const QString &path)
    {
        dialogs.enqueueFile(path);
        trigger(QStringLiteral("mnuFile(2)"));
        return active();
    }

    // Starts the main window with a new page holding `text`, the given range selected.
    EditControl &newPageWith(const QString &text, int selStart, int selLength)
    {
        start().run("mnuFile(1)");
        EditControl &editor = active()->editor();
        editor.replaceSelection(text);
        editor.setSelection(selStart, selLength);
        return editor;
    }

    void trigger(const QString &objectName) { window->commands().action(objectName)->trigger(); }
    DocumentWindow *active() const { return window->documents().active(); }
    qint16 modified(const DocumentWindow *document) const
    {
        return window->documents().table().DocStates.at(document->slot()).Modified;
    }
    int documentCount() const { return window->documents().table().DocumentCount; }

    QTemporaryDir dir;
    IniSettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    ScriptedShell shell;
    // Where unsaved pages are kept; by default they are not.
    RecoveryOptions recovery;
    std::unique_ptr<MainWindow> window;

private:
    QString m_oldCurrent;
};
