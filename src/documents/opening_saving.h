#pragma once

#include <QList>
#include <QString>

#include <functional>

struct FileResult;
struct NamedFile;
class DocumentWindow;
class Workspace;

// Asks for a file and opens it in a new document window; a file open already (under any name
// that leads to it) brings its window forward instead.
void OpenDocument(Workspace &workspace);
// Opens files named outside the program (the command line, files dropped on the window), each
// in a new window in the given order, as "&Apri" opens the file chosen in its dialog (so a file
// named twice, or open already, has one window). A file that
// cannot be opened (missing, a folder, unreadable, a name whose bytes are not text) is reported
// in a message naming it, and the others are still opened.
void openNamedDocuments(Workspace &workspace, const QList<NamedFile> &files);
// Opens the file of a recent-files entry in a new window (or brings its window forward, as
// "&Apri" does); a file that cannot be read is reported
// in the recent list's own words and leaves no new window behind.
void openRecentDocument(Workspace &workspace, const QString &path);
// Opens a page file as the others do (a file open already brings its window forward), a
// failure told to `failed` instead of a message; the window, or none when it failed.
DocumentWindow *openPageFileOr(Workspace &workspace, const QString &path,
                               const std::function<void(const FileResult &)> &failed);
// Writes the active page to the file named by its caption. An untitled page is written into the
// current folder, asking before it replaces a file it did not write, and is then captioned with
// the full path written.
void SaveDocument(Workspace &workspace);
// Asks for a name (with the overwrite prompt) and writes the window's page there; a file another
// window has open is refused with a message. True when the page was written; false when the
// dialog was cancelled, overwriting refused or the write failed.
bool SaveDocumentAs(Workspace &workspace, DocumentWindow &window);
// Writes every open page to the file named by its caption, in slot order, as SaveDocument does.
void SaveAllDocuments(Workspace &workspace);
// The prompt for a changed page that is closing. True when the window may close: the answer
// was No, or Yes and the page was saved. Escape or the box's close button, and Yes followed by
// a cancelled or failed save, keep the window open, so the changes are never lost without the
// user saying so.
bool ConfirmSaveOnClose(Workspace &workspace, DocumentWindow &window);

// Every write of a page goes through here: atomically, and on failure a message naming the
// file and the reason. Before writing over the page's own file that another program changed
// since, it asks (disk_changes.h); once written, what is on disk is remembered. A written page takes on the format it was written in (a declaration
// changed since it was read can change it, document_page.h); the rest is left to the caller.
bool writePageFile(Workspace &workspace, DocumentWindow &window, const QString &path);
