#pragma once

#include <QList>
#include <QString>

struct NamedFile;
class DocumentWindow;
class Workspace;

// Asks for a file and opens it in a new document window, even when it is open already.
void OpenDocument(Workspace &workspace);
// Opens files named outside the program (the command line, files dropped on the window), each
// in a new window in the given order, as "&Apri" opens the file chosen in its dialog. A file that
// cannot be opened (missing, a folder, unreadable, a name whose bytes are not text) is reported
// in a message naming it, and the others are still opened.
void OpenNamedDocuments(Workspace &workspace, const QList<NamedFile> &files);
// Opens the file of a recent-files entry in a new window; a file that cannot be read is reported
// in the recent list's own words and leaves no new window behind.
void OpenRecentDocument(Workspace &workspace, const QString &path);
// Writes the active page to the file named by its caption, relative names in the current folder;
// an untitled page asks before it replaces a file it did not write.
void SaveDocument(Workspace &workspace);
// Asks for a name (with the overwrite prompt) and writes the window's page there. True when the
// page was written; false when the dialog was cancelled, overwriting refused or the write failed.
bool SaveDocumentAs(Workspace &workspace, DocumentWindow &window);
// Writes every open page to the file named by its caption, in slot order.
void SaveAllDocuments(Workspace &workspace);
// The prompt for a changed page that is closing. True when the window may close: the answer
// was No, or Yes and the page was saved. Escape or the box's close button, and Yes followed by
// a cancelled or failed save, keep the window open, so the changes are never lost without the
// user saying so.
bool ConfirmSaveOnClose(Workspace &workspace, DocumentWindow &window);

// Every write of a page goes through here: atomically, and on failure a message naming the
// file and the reason. A written page takes on the format it was written in (a declaration
// changed since it was read can change it, document_page.h); the rest is left to the caller.
bool WritePageFile(Workspace &workspace, DocumentWindow &window, const QString &path);
