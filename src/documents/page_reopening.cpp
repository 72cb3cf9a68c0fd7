/*
 * Turns the open pages into a list that can be stored, and such a list back into open pages. The
 * two functions share one convention: the active page is an index into the remembered list, not
 * into the open windows, so skipped or failed pages must not disturb it.
 */
#include "documents/page_reopening.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/opening_saving.h"
#include "documents/page.h"
#include "documents/preview_path.h"
#include "editor/edit_control.h"
#include "system/file_result.h"
#include "workspace/workspace.h"

namespace {

// The notice naming the pages that could not be opened again (one at least).
QString pagesNotReopenedNotice(const QStringList &paths)
{
    // The path alone: the status bar has little room, and what a path needs is all of it.
    if (paths.size() == 1)
        return QStringLiteral("Pagina non riaperta: \"%1\"").arg(paths.constFirst());
    QStringList quoted;
    for (const QString &path : paths)
        quoted.append(QLatin1Char('"') + path + QLatin1Char('"'));
    // The paths go in with the last arg(), so a "%1" inside a path is not taken for a placeholder.
    return QStringLiteral("%1 pagine non riaperte: %2").arg(paths.size()).arg(quoted.join(QStringLiteral(", ")));
}

} // namespace

RememberedPages pagesToRemember(const DocumentWindows &documents)
{
    RememberedPages remembered;
    const DocumentWindow *active = documents.active();
    for (DocumentWindow *window : documents.windowsInOrder()) {
        const QString path = window->page().path();
        if (isUntitledCaption(path))
            continue;
        // Taken before the append, so it is the index this page is about to get: with an untitled
        // page, a.html and an active b.html, the result is 1. An active untitled page leaves the
        // field at its initial value.
        if (window == active)
            remembered.active = int(remembered.pages.size());
        const EditControl &editor = window->editor();
        remembered.pages.append({path, editor.selStart(), editor.firstShownLine()});
    }
    return remembered;
}

QList<DocumentWindow *> reopenPages(Workspace &workspace, const RememberedPages &remembered)
{
    QList<DocumentWindow *> opened;
    QStringList gone;
    DocumentWindow *active = nullptr;
    for (qsizetype i = 0; i < remembered.pages.size(); ++i) {
        const RememberedPage &page = remembered.pages.at(i);
        DocumentWindow *window = openPageFileOr(workspace, page.path, [&](const FileResult &) { gone.append(page.path); });
        if (!window)
            continue;
        // Two entries can lead to the same window; the first one sets the caret and the window is
        // listed once.
        if (!opened.contains(window)) {
            EditControl &editor = window->editor();
            editor.setSelection(page.caret, 0);
            editor.showFromLine(page.firstLine);
            opened.append(window);
        }
        // Compared with the position in the remembered list, so a page that failed earlier does
        // not shift the choice.
        if (i == remembered.active)
            active = window;
    }
    // Done after the loop, so that opening a later page cannot leave that one in front.
    if (active)
        workspace.documents().bringForward(*active);
    if (!gone.isEmpty())
        emit workspace.noticeRequested(pagesNotReopenedNotice(gone));
    return opened;
}
