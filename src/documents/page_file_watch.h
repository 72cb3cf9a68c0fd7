#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class Workspace;

// Watches the files of the open pages, and their folders (a program that saves by writing a
// new file and renaming it over the old one leaves a watch on the old file behind, so every
// name is watched afresh each time). Once changes pause, each page's file is looked at and
// what another program did is answered (disk_changes.h); while a dialog is open the answer
// waits for it to close. The program's own saves remember what they wrote, so they answer
// nothing.
class PageFileWatch : public QObject {
    Q_OBJECT
public:
    explicit PageFileWatch(Workspace &workspace, QObject *parent = nullptr);

    // Looks at every open page's file now.
    void checkPages();

private:
    void watchOpenPages();

    Workspace &m_workspace;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    bool m_checking = false;
};
