#include "documents/opening_saving.h"

#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page_file.h"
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

MessageAnswer tell(Workspace &workspace, const QString &text, MessageButtons buttons, MessageIcon icon)
{
    return workspace.services().messages.show(&workspace.frame(), text, kApplicationTitle, buttons, icon);
}

// The one way a page file becomes a page: a new window captioned with the path, the file's
// bytes in it, unmodified. A file that cannot be read closes the new window (still unmodified,
// so without a prompt: a later save would otherwise empty the file) and is reported in the
// words `describe` gives.
DocumentWindow *openPageFile(Workspace &workspace, const QString &path,
                             const std::function<QString(const FileResult &)> &describe, MessageIcon icon)
{
    DocumentWindows &documents = workspace.documents();
    DocumentWindow &window = documents.NewDocument();
    window.setCaption(path);
    const FileResult read = LoadPageFile(window, path);
    if (!read.ok) {
        documents.close(window);
        tell(workspace, describe(read), MessageButtons::Ok, icon);
        return nullptr;
    }
    documents.markUnmodified(window);
    emit workspace.fileOpened(path);
    return &window;
}

QString cannotOpenText(const QString &path, const QString &reason)
{
    return QStringLiteral("Non è stato possibile aprire il file \"%1\".\n%2").arg(path, reason);
}

// Opens a file the user named: the words of a failure name the file.
void openNamedPage(Workspace &workspace, const QString &path)
{
    openPageFile(
        workspace, path, [&path](const FileResult &read) { return cannotOpenText(path, read.reason); },
        MessageIcon::Warning);
}

void markSaved(Workspace &workspace, DocumentWindow &window, const QString &path)
{
    workspace.documents().markUnmodified(window);
    emit workspace.fileSaved(path);
}

} // namespace

bool WritePageFile(Workspace &workspace, DocumentWindow &window, const QString &path)
{
    const PageToWrite page = PageBytesToWrite(window);
    const FileResult result = savePageFile(path, page.bytes);
    if (result.ok)
        PageWritten(window, page);
    if (!result.ok) {
        tell(workspace, QStringLiteral("Non è stato possibile salvare il file \"%1\".\n%2").arg(path, result.reason),
             MessageButtons::Ok, MessageIcon::Warning);
    }
    return result.ok;
}

void OpenDocument(Workspace &workspace)
{
    CommonDialog &cmdImg = workspace.cmdImg();
    PrepareOpenHtmlDialog(cmdImg);
    if (!cmdImg.showOpen())
        return;
    const QString path = cmdImg.settings().fileName;
    const QFileInfo chosen(path);
    if (!chosen.exists() || chosen.isDir()) {
        if (const QString problem = nameProblem(path); !problem.isEmpty())
            tell(workspace, cannotOpenText(path, problem), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    openNamedPage(workspace, path);
}

void OpenNamedDocuments(Workspace &workspace, const QList<NamedFile> &files)
{
    for (const NamedFile &file : files) {
        if (file.nameIsText)
            openNamedPage(workspace, file.path);
        else
            tell(workspace, cannotOpenText(file.path, nameNotTextReason(file.path)), MessageButtons::Ok,
                 MessageIcon::Warning);
    }
}

void OpenRecentDocument(Workspace &workspace, const QString &path)
{
    openPageFile(workspace, path, recentFileFailureText, MessageIcon::None);
}

void SaveDocument(Workspace &workspace)
{
    DocumentWindow *window = workspace.documents().active();
    if (!window || !MayWriteUntitledTarget(workspace.services().messages, &workspace.frame(), *window))
        return;
    const QString path = window->caption();
    if (WritePageFile(workspace, *window, path))
        markSaved(workspace, *window, path);
}

bool SaveDocumentAs(Workspace &workspace, DocumentWindow &window)
{
    CommonDialog &cmdImg = workspace.cmdImg();
    CommonDialogSettings &settings = cmdImg.settings();
    settings.title = kSaveTitle;
    settings.filter = kSaveFilter;
    settings.fileName = window.caption();
    if (!cmdImg.showSave())
        return false;
    const QString path = settings.fileName;
    if (QFileInfo::exists(path)) {
        const MessageAnswer answer = tell(workspace, QStringLiteral("Il file ") + path + QStringLiteral(" esiste. Lo sovrascrivo?"),
                                          MessageButtons::YesNo, MessageIcon::None);
        if (answer != MessageAnswer::Yes)
            return false;
    }
    if (!WritePageFile(workspace, window, path))
        return false;
    window.setCaption(path);
    markSaved(workspace, window, path);
    return true;
}

void SaveAllDocuments(Workspace &workspace)
{
    // A page that cannot be written is reported and stays modified; the others are still saved.
    const QList<DocumentWindow *> windows = workspace.documents().openWindows();
    for (DocumentWindow *window : windows) {
        const QString path = window->caption();
        if (MayWriteUntitledTarget(workspace.services().messages, &workspace.frame(), *window)
            && WritePageFile(workspace, *window, path))
            markSaved(workspace, *window, path);
    }
}

bool ConfirmSaveOnClose(Workspace &workspace, DocumentWindow &window)
{
    const MessageAnswer answer = workspace.services().messages.show(
        &workspace.frame(), QStringLiteral("Salvo i cambiamenti a ") + window.caption() + QStringLiteral(" ?"),
        kCloseTitle, MessageButtons::YesNoEscapeCancels, MessageIcon::None);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer != MessageAnswer::Yes)
        return true;
    return SaveDocumentAs(workspace, window);
}
