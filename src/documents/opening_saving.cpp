#include "documents/opening_saving.h"

#include "app/main_window.h"
#include "app/recent_files_menu.h"
#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page_file.h"
#include "documents/untitled_target.h"
#include "platform/app_identity.h"
#include "platform/common_dialog.h"
#include "platform/file_checks.h"
#include "platform/message_service.h"

#include <QFileInfo>

namespace {

const QString kOpenTitle = QStringLiteral("Open HTML File");
const QString kOpenFilter = QStringLiteral("HTML file (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*");
const QString kSaveTitle = QStringLiteral("Save as...");
const QString kSaveFilter = QStringLiteral("HTML files (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*");
const QString kCloseTitle = QStringLiteral("Attenzione, il file è cambiato!");

void setModified(MainWindow &mainWindow, const DocumentWindow &window, qint16 modified)
{
    mainWindow.state().DocStates[window.slot()].Modified = modified;
}

} // namespace

void PrepareOpenHtmlDialog(CommonDialog &cmdImg)
{
    CommonDialogSettings &settings = cmdImg.settings();
    settings.title = kOpenTitle;
    settings.filter = kOpenFilter;
    settings.fileName.clear();
}

bool WritePageFile(MainWindow &mainWindow, const DocumentWindow &window, const QString &path)
{
    const FileResult result = savePageFile(path, PageFileBytes(window));
    if (!result.ok) {
        mainWindow.services().messages.show(
            &mainWindow, QStringLiteral("The file \"%1\" could not be saved.\n%2").arg(path, result.reason),
            kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning);
    }
    return result.ok;
}

void OpenDocument(MainWindow &mainWindow)
{
    CommonDialog &cmdImg = mainWindow.commonDialog();
    PrepareOpenHtmlDialog(cmdImg);
    if (!cmdImg.showOpen())
        return;
    const QString path = cmdImg.settings().fileName;
    const QFileInfo chosen(path);
    if (!chosen.exists() || chosen.isDir()) {
        if (const QString problem = nameProblem(path); !problem.isEmpty())
            mainWindow.services().messages.show(
                &mainWindow, QStringLiteral("The file \"%1\" could not be opened.\n%2").arg(path, problem),
                kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }

    DocumentWindow &window = mainWindow.documents().NewDocument();
    window.setCaption(path);
    QByteArray bytes;
    const FileResult read = readPageFile(path, bytes);
    if (!read.ok) {
        // The new window would carry the file's name over an empty text, and a later save
        // would empty the file: it goes, unmodified, before the message.
        mainWindow.documents().close(window);
        mainWindow.services().messages.show(
            &mainWindow, QStringLiteral("The file \"%1\" could not be opened.\n%2").arg(path, read.reason),
            kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    LoadPageBytes(window, bytes);
    AddRecentFile(mainWindow.services().settings, mainWindow.commands(), path);
    setModified(mainWindow, window, 0);
}

void SaveDocument(MainWindow &mainWindow)
{
    DocumentWindow *window = mainWindow.documents().active();
    if (!window || !MayWriteUntitledTarget(mainWindow.services().messages, &mainWindow, *window))
        return;
    if (WritePageFile(mainWindow, *window, window->caption()))
        setModified(mainWindow, *window, 0);
}

bool SaveDocumentAs(MainWindow &mainWindow, DocumentWindow &window)
{
    CommonDialog &cmdImg = mainWindow.commonDialog();
    CommonDialogSettings &settings = cmdImg.settings();
    settings.title = kSaveTitle;
    settings.filter = kSaveFilter;
    settings.fileName = window.caption();
    if (!cmdImg.showSave())
        return false;
    const QString path = settings.fileName;
    if (QFileInfo::exists(path)) {
        const MessageAnswer answer = mainWindow.services().messages.show(
            &mainWindow, QStringLiteral("Il file ") + path + QStringLiteral(" esiste. Lo sovrascrivo?"),
            kApplicationTitle, MessageButtons::YesNo, MessageIcon::None);
        if (answer != MessageAnswer::Yes)
            return false;
    }
    if (!WritePageFile(mainWindow, window, path))
        return false;
    window.setCaption(path);
    setModified(mainWindow, window, 0);
    return true;
}

void SaveAllDocuments(MainWindow &mainWindow)
{
    // A page that cannot be written is reported and stays modified; the others are still saved.
    const QList<DocumentWindow *> windows = mainWindow.documents().openWindows();
    for (DocumentWindow *window : windows) {
        if (MayWriteUntitledTarget(mainWindow.services().messages, &mainWindow, *window)
            && WritePageFile(mainWindow, *window, window->caption()))
            setModified(mainWindow, *window, 0);
    }
}

bool ConfirmSaveOnClose(MainWindow &mainWindow, DocumentWindow &window)
{
    const MessageAnswer answer = mainWindow.services().messages.show(
        &mainWindow, QStringLiteral("Salvo i cambiamenti a ") + window.caption() + QStringLiteral(" ?"),
        kCloseTitle, MessageButtons::YesNoEscapeCancels, MessageIcon::None);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer != MessageAnswer::Yes)
        return true;
    return SaveDocumentAs(mainWindow, window);
}
