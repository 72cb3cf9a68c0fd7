#include "documents/opening_saving.h"

#include "documents/disk_changes.h"
#include "documents/disk_state.h"
#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/open_pages.h"
#include "documents/page.h"
#include "documents/page_file.h"
#include "documents/preview_path.h"
#include "documents/untitled_target.h"
#include "system/app_identity.h"
#include "system/common_dialog.h"
#include "system/file_checks.h"
#include "system/file_choosers.h"
#include "system/file_names.h"
#include "system/message_service.h"
#include "system/platform_services.h"
#include "workspace/workspace.h"

#include <QFileInfo>

namespace {

const QString kSaveTitle = QStringLiteral("Save as...");
const QString kSaveFilter = QStringLiteral("HTML files (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*");
const QString kCloseTitle = QStringLiteral("Attenzione, il file è cambiato!");

// Shows a message over the main frame under the application's title and returns the button chosen.
MessageAnswer tell(Workspace &workspace, const QString &text, MessageButtons buttons, MessageIcon icon)
{
    return workspace.services().messages.show(&workspace.frame(), text, kApplicationTitle, buttons, icon);
}

} // namespace

// The one way a page file becomes a page: a new window captioned with the path, the file's
// bytes in it, unmodified. A file that is open already brings its window forward instead: two
// windows of one file would each save over the other's edits. A file that cannot be read
// closes the new window (still unmodified, so without a prompt: a later save would otherwise
// empty the file) and is told to `failed`.
DocumentWindow *openPageFileOr(Workspace &workspace, const QString &path,
                               const std::function<void(const FileResult &)> &failed)
{
    DocumentWindows &documents = workspace.documents();
    if (DocumentWindow *open = windowOfFile(documents, path)) {
        documents.bringForward(*open);
        return open;
    }
    DocumentWindow &window = documents.NewDocument();
    Page &page = window.page();
    page.setPath(path);
    // Taken before the bytes: a change while they are read shows as a change afterwards.
    DiskState read = diskStateOf(path);
    ContentHash hash;
    const FileResult result = loadPageFile(page, path, &hash);
    if (!result.ok) {
        documents.close(window);
        failed(result);
        return nullptr;
    }
    read.hash = hash.result();
    page.setDiskState(read);
    documents.markUnmodified(window);
    emit workspace.fileOpened(path);
    return &window;
}

namespace {

// Opens a page file, a failure reported in a message in the words `describe` gives.
DocumentWindow *openPageFile(Workspace &workspace, const QString &path,
                             const std::function<QString(const FileResult &)> &describe, MessageIcon icon)
{
    return openPageFileOr(workspace, path, [&](const FileResult &result) {
        tell(workspace, describe(result), MessageButtons::Ok, icon);
    });
}

QString cannotOpenText(const QString &path, const QString &reason)
{
    return QStringLiteral("Non è stato possibile aprire il file \"%1\".\n%2").arg(path, reason);
}

// Opens a file the user named: the words of a failure name the file.
void openNamedPage(Workspace &workspace, const QString &path)
{
    // The lambda holds the path by reference, which works because openPageFile calls it before
    // returning.
    openPageFile(
        workspace, path, [&path](const FileResult &read) { return cannotOpenText(path, read.reason); },
        MessageIcon::Warning);
}

// The last step of every successful save. It belongs to the callers of WritePageFile, because a
// save under a new name must set the caption first.
void markSaved(Workspace &workspace, DocumentWindow &window, const QString &path)
{
    workspace.documents().markUnmodified(window);
    emit workspace.fileSaved(path);
}

// "&Salva" and "Salva tutto": the page is written to the file its caption names; an untitled
// page, written into the current folder, is named (and captioned) with the full path written
// from then on.
void savePageUnderItsCaption(Workspace &workspace, DocumentWindow &window)
{
    if (!mayWriteUntitledTarget(workspace.services().messages, &workspace.frame(), window))
        return;
    const QString name = window.page().path();
    const QString path = isUntitledCaption(name) ? QFileInfo(name).absoluteFilePath() : name;
    if (!writePageFile(workspace, window, path))
        return;
    window.page().setPath(path);
    markSaved(workspace, window, path);
}

} // namespace

bool writePageFile(Workspace &workspace, DocumentWindow &window, const QString &path)
{
    if (!mayOverwriteOnDisk(workspace, window, path))
        return false;
    const PageToWrite page = pageBytesToWrite(window.page());
    const FileResult result = savePageFile(path, page.bytes);
    if (result.ok) {
        rememberWrittenFile(window, path, page.bytes);
        pageWritten(window.page(), page);
    }
    if (!result.ok) {
        tell(workspace, QStringLiteral("Non è stato possibile salvare il file \"%1\".\n%2").arg(path, result.reason),
             MessageButtons::Ok, MessageIcon::Warning);
    }
    return result.ok;
}

void OpenDocument(Workspace &workspace)
{
    CommonDialog &cmdImg = workspace.cmdImg();
    // The dialog object is shared with SaveDocumentAs, so it has to be set up again before each
    // use.
    PrepareOpenHtmlDialog(cmdImg);
    if (!cmdImg.showOpen())
        return;
    const QString path = cmdImg.settings().fileName;
    const QFileInfo chosen(path);
    // A missing file or a folder opens no window. It is reported only when nameProblem finds
    // something to say about the name; otherwise the command ends quietly.
    if (!chosen.exists() || chosen.isDir()) {
        if (const QString problem = nameProblem(path); !problem.isEmpty())
            tell(workspace, cannotOpenText(path, problem), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    openNamedPage(workspace, path);
}

void openNamedDocuments(Workspace &workspace, const QList<NamedFile> &files)
{
    for (const NamedFile &file : files) {
        if (file.nameIsText)
            openNamedPage(workspace, file.path);
        else
            tell(workspace, cannotOpenText(file.path, nameNotTextReason(file.path)), MessageButtons::Ok,
                 MessageIcon::Warning);
    }
}

void openRecentDocument(Workspace &workspace, const QString &path)
{
    openPageFile(workspace, path, recentFileFailureText, MessageIcon::None);
}

void SaveDocument(Workspace &workspace)
{
    if (DocumentWindow *window = workspace.documents().active())
        savePageUnderItsCaption(workspace, *window);
}

bool SaveDocumentAs(Workspace &workspace, DocumentWindow &window)
{
    CommonDialog &cmdImg = workspace.cmdImg();
    CommonDialogSettings &settings = cmdImg.settings();
    settings.title = kSaveTitle;
    settings.filter = kSaveFilter;
    settings.fileName = window.page().path();
    if (!cmdImg.showSave())
        return false;
    const QString path = settings.fileName;
    if (DocumentWindow *other = windowOfFile(workspace.documents(), path); other && other != &window) {
        tell(workspace,
             QStringLiteral("Il file ") + path
                 + QStringLiteral(" è aperto in un'altra finestra: salva o chiudi quella, oppure scegli un altro nome."),
             MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    if (QFileInfo::exists(path)) {
        const MessageAnswer answer = tell(workspace, QStringLiteral("Il file ") + path + QStringLiteral(" esiste. Lo sovrascrivo?"),
                                          MessageButtons::YesNo, MessageIcon::None);
        if (answer != MessageAnswer::Yes)
            return false;
    }
    if (!writePageFile(workspace, window, path))
        return false;
    window.page().setPath(path);
    markSaved(workspace, window, path);
    return true;
}

void SaveAllDocuments(Workspace &workspace)
{
    // A page that cannot be written is reported and stays modified; the others are still saved.
    const QList<DocumentWindow *> windows = workspace.documents().openWindows();
    for (DocumentWindow *window : windows)
        savePageUnderItsCaption(workspace, *window);
}

bool ConfirmSaveOnClose(Workspace &workspace, DocumentWindow &window)
{
    const MessageAnswer answer = workspace.services().messages.show(
        &workspace.frame(), QStringLiteral("Salvo i cambiamenti a ") + window.page().path() + QStringLiteral(" ?"),
        kCloseTitle, MessageButtons::YesNoEscapeCancels, MessageIcon::None);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer != MessageAnswer::Yes)
        return true;
    return SaveDocumentAs(workspace, window);
}
