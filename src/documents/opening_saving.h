#pragma once

#include <QString>

class CommonDialog;
class DocumentWindow;
class MainWindow;

// Sets the common dialog up for choosing an HTML file to open; the caller shows it.
void PrepareOpenHtmlDialog(CommonDialog &cmdImg);

// Asks for a file and opens it in a new document window, even when it is open already.
void OpenDocument(MainWindow &mainWindow);
// Writes the active page to the file named by its caption, relative names in the current folder;
// an untitled page asks before it replaces a file it did not write.
void SaveDocument(MainWindow &mainWindow);
// Asks for a name (with the overwrite prompt) and writes the window's page there. True when the
// page was written; false when the dialog was cancelled, overwriting refused or the write failed.
bool SaveDocumentAs(MainWindow &mainWindow, DocumentWindow &window);
// Writes every open page to the file named by its caption, in slot order.
void SaveAllDocuments(MainWindow &mainWindow);
// The prompt for a changed page that is closing. True when the window may close: the answer
// was No, or Yes and the page was saved. Escape or the box's close button, and Yes followed by
// a cancelled or failed save, keep the window open, so the changes are never lost without the
// user saying so.
bool ConfirmSaveOnClose(MainWindow &mainWindow, DocumentWindow &window);

// Every write of a page goes through here: atomically, and on failure a message naming the
// file and the reason. The window's state is left to the caller.
bool WritePageFile(MainWindow &mainWindow, const DocumentWindow &window, const QString &path);
