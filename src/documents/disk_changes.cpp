/*
 * Compares what each page remembers of its file with the file now on disk, to decide whether to
 * reload, ask or leave the page alone. Reading and writing both store a state with a content hash
 * in the page; the check before a save and the answer to an outside change both measure against
 * it. A separate record of the last metadata seen keeps one change from being handled repeatedly.
 */
#include "documents/disk_changes.h"

#include "documents/disk_state.h"
#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "documents/page_file.h"
#include "system/app_identity.h"
#include "editor/edit_control.h"
#include "system/file_identity.h"
#include "system/message_service.h"
#include "system/platform_services.h"
#include "workspace/workspace.h"

namespace {

MessageAnswer ask(Workspace &workspace, const QString &text, MessageButtons buttons)
{
    return workspace.services().messages.show(&workspace.frame(), text, kApplicationTitle, buttons, MessageIcon::Warning);
}

// Reads the page's file again into its window; on failure the page keeps its text and what
// was remembered of the file, so a save still asks.
void reloadPage(Workspace &workspace, DocumentWindow &window, const QString &path)
{
    // Taken before the bytes are read: if the file is written in between, the older metadata
    // remembered here still lets a later check notice.
    DiskState read = diskStateOf(path);
    QByteArray bytes;
    if (const FileResult result = readPageFile(path, bytes); !result.ok) {
        emit workspace.noticeRequested(QStringLiteral("Il file ") + path
                                       + QStringLiteral(" è stato modificato da un altro programma, ma non si è potuto rileggere: ")
                                       + result.reason);
        return;
    }
    EditControl &editor = window.editor();
    // Loading replaces the text, so the caret's line is noted first; its column is not kept, and
    // the caret returns to the line's start.
    const int line = editor.lineFromOffset(editor.selStart()) + 1;
    loadPageBytes(window.page(), bytes);
    editor.moveCaretTo(line, 1);
    read.hash = contentHashOf(bytes);
    window.page().setDiskState(read);
    workspace.documents().markUnmodified(window);
    emit workspace.noticeRequested(QStringLiteral("Il file ") + path
                                   + QStringLiteral(" è stato modificato da un altro programma ed è stato ricaricato."));
}

} // namespace

void rememberWrittenFile(DocumentWindow &window, const QString &path, QByteArrayView bytes)
{
    DiskState written = diskStateOf(path);
    written.hash = contentHashOf(bytes);
    window.page().setDiskState(written);
}

bool mayOverwriteOnDisk(Workspace &workspace, DocumentWindow &window, const QString &path)
{
    Page &page = window.page();
    const QString ownFile = page.path();
    // Saving under another file's name, or with no remembered state, asks nothing here. Files are
    // compared by identity, not by the spelling of their paths.
    if (!page.diskState().known || !sameFile(fileIdentity(path), fileIdentity(ownFile)))
        return true;
    // A file that is gone also passes without a question: there is no changed content to lose.
    if (diskChangeSince(page.diskState(), ownFile, pageSizeLimit()) != DiskChange::Changed)
        return true;
    return ask(workspace, QStringLiteral("Il file ") + path + QStringLiteral(" è cambiato su disco dopo l'apertura. Lo sovrascrivo?"),
               MessageButtons::YesNo)
           == MessageAnswer::Yes;
}

void answerDiskChange(Workspace &workspace, DocumentWindow &window)
{
    Page &page = window.page();
    if (!page.diskState().known)
        return;
    const QString path = page.path();
    const DiskState now = diskStateOf(path);
    if (now.sameMetadata(page.diskSeen()))
        return;
    // Recorded before any question, so a user who keeps the page isn't asked again until the
    // metadata changes once more. The remembered disk state stays as it was, so a later save still
    // compares against it.
    page.diskSeen() = now;
    DocumentWindows &documents = workspace.documents();
    switch (diskChangeSince(page.diskState(), path, pageSizeLimit())) {
    case DiskChange::None:
        return;
    case DiskChange::Gone:
        documents.markModified(window);
        emit workspace.noticeRequested(QStringLiteral("Il file ") + path
                                       + QStringLiteral(" è stato cancellato o rinominato da un altro programma: la pagina resta "
                                                        "aperta, modificata, e sarà scritta quando la salvi."));
        return;
    case DiskChange::Changed:
        // Only a page with unsaved edits asks; an unmodified one reloads straight away.
        if (documents.isModified(window)
            && ask(workspace,
                   QStringLiteral("Il file ") + path
                       + QStringLiteral(" è stato modificato da un altro programma. Ricarico il file e perdo le modifiche fatte qui?"),
                   MessageButtons::ReloadOrKeep)
                   != MessageAnswer::Yes)
            return;
        reloadPage(workspace, window, path);
        return;
    }
}
