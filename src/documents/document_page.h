#pragma once

#include "platform/file_result.h"

#include <QByteArray>
#include <QString>

class DocumentWindow;

// Shows a page file's bytes in the window. The window takes its encoding and line breaks from
// them (a valid UTF-8 file is edited as UTF-8, anything else byte for byte) and the undo
// history starts afresh. Modified is left to the caller.
void LoadPageBytes(DocumentWindow &window, const QByteArray &fileBytes);

// Reads a page file straight into the window, as LoadPageBytes would show its bytes, without
// holding the whole file beside the page. On failure the window is left empty.
FileResult LoadPageFile(DocumentWindow &window, const QString &path);

// The bytes of the window's page as its file holds them: unedited, exactly the bytes loaded.
QByteArray PageFileBytes(const DocumentWindow &window);
