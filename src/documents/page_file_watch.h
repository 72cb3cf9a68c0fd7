#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

class Workspace;

// Watches the files of the open pages, and their folders (a program that saves by writing a
// new file and renaming it over the old one leaves the watch on the old file: a name that leads
// to another file than the one watched is watched afresh). Once changes pause, each page's file is looked at and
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
    QHash<QString, quint64> m_watchedInodes;
    QTimer m_settle;
    bool m_checking = false;
};
