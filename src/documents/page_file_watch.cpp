#include "documents/page_file_watch.h"

#include "documents/disk_changes.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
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
    QSet<QString> wanted;
    for (const DocumentWindow *window : m_workspace.documents().openWindows()) {
        if (!window->diskState().known)
            continue;
        const QFileInfo file(window->caption());
        wanted.insert(file.absolutePath());
        if (file.exists())
            wanted.insert(file.absoluteFilePath());
        if (file.isSymLink() && !window->diskState().linkTarget.isEmpty())
            wanted.insert(QFileInfo(window->diskState().linkTarget).absolutePath());
    }
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    QStringList paths;
    for (const QString &path : wanted) {
        if (QFileInfo::exists(path))
            paths.append(path);
    }
    if (!paths.isEmpty())
        m_watcher.addPaths(paths);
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
            AnswerDiskChange(m_workspace, *window);
    }
    m_checking = false;
}
