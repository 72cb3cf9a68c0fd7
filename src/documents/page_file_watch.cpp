#include "documents/page_file_watch.h"

#include "documents/disk_changes.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "system/file_identity.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace {

// Long enough for a program that writes a file in a few steps to finish them.
constexpr int kSettleMs = 250;

} // namespace

PageFileWatch::PageFileWatch(Workspace &workspace, QObject *parent)
    : QObject(parent), m_workspace(workspace)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &PageFileWatch::checkPages);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&workspace, &Workspace::fileOpened, this, &PageFileWatch::watchOpenPages);
    connect(&workspace, &Workspace::fileSaved, this, &PageFileWatch::watchOpenPages);
    connect(&workspace.documents(), &DocumentWindows::pageClosed, this, &PageFileWatch::watchOpenPages);
    // Once its maker has given the page its file (a recovered page is given one without opening it).
    connect(&workspace.documents(), &DocumentWindows::pageMade, this,
            [this] { QTimer::singleShot(0, this, &PageFileWatch::watchOpenPages); });
}

void PageFileWatch::watchOpenPages()
{
    QSet<QString> folders;
    QHash<QString, quint64> files; // with the inode each name leads to now
    for (const DocumentWindow *window : m_workspace.documents().openWindows()) {
        const Page &page = window->page();
        if (!page.diskState().known)
            continue;
        const QFileInfo file(page.path());
        folders.insert(file.absolutePath());
        if (!page.diskState().linkTarget.isEmpty())
            folders.insert(QFileInfo(page.diskState().linkTarget).absolutePath());
        if (const FileIdentity identity = fileIdentity(file.absoluteFilePath()); identity.exists)
            files.insert(file.absoluteFilePath(), identity.inode);
    }
    // A watch is never taken off a name that still leads to the file it watches: the system may
    // still be taking the old watch away when the new one is asked for, and both would go.
    QStringList stale;
    for (const QString &path : m_watcher.files()) {
        if (files.value(path) != m_watchedInodes.value(path))
            stale.append(path);
    }
    for (const QString &path : m_watcher.directories()) {
        if (!folders.contains(path))
            stale.append(path);
    }
    if (!stale.isEmpty())
        m_watcher.removePaths(stale);
    QStringList added;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!m_watcher.files().contains(it.key()))
            added.append(it.key());
    }
    for (const QString &folder : folders) {
        if (!m_watcher.directories().contains(folder) && QFileInfo::exists(folder))
            added.append(folder);
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
    m_watchedInodes = files;
}

void PageFileWatch::checkPages()
{
    // A question shown here runs its own event loop: a change seen meanwhile is looked at after.
    if (m_checking || QApplication::activeModalWidget()) {
        m_settle.start();
        return;
    }
    m_checking = true;
    watchOpenPages();
    const QList<DocumentWindow *> windows = m_workspace.documents().openWindows();
    for (const QPointer<DocumentWindow> window : windows) {
        if (window)
            answerDiskChange(m_workspace, *window);
    }
    m_checking = false;
}
