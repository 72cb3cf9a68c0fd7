#pragma once

#include <QByteArrayView>
#include <QString>

class DocumentWindow;
class Workspace;

// Once the window's page was written to `path` (its caption): what is on disk now is what the
// page holds, so the write itself is never taken for another program's change.
void rememberWrittenFile(DocumentWindow &window, const QString &path, QByteArrayView bytes);

// Before a save writes over the page's own file: when another program changed the file since
// the page was read or last written, or put a link in its place, asks "Il file ... è cambiato
// su disco dopo l'apertura. Lo sovrascrivo?". True when the write may go ahead (also when the
// file is gone: nothing would be lost).
bool mayOverwriteOnDisk(Workspace &workspace, DocumentWindow &window, const QString &path);

// Answers what another program did to the page's file since it was last looked at. Changed
// under an unmodified page: the page is read again, the caret on its line, and the status bar
// says so. Changed under unsaved changes: asks at once whether to read it again and lose them
// ("Ricarica") or to keep them ("Mantieni le mie"; the save will ask before overwriting).
// Deleted or renamed: the page is marked modified and the status bar says so; nothing is
// written until the user saves.
void answerDiskChange(Workspace &workspace, DocumentWindow &window);
