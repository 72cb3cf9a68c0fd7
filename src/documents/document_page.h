#pragma once

#include "platform/file_result.h"

#include <QByteArray>
#include <QString>

class DocumentWindow;
struct PageFormat;

// Shows a page file's bytes in the window. The window takes its encoding and line breaks from
// them (a valid UTF-8 file is edited as UTF-8, anything else byte for byte) and the undo
// history starts afresh. Modified is left to the caller.
void LoadPageBytes(DocumentWindow &window, const QByteArray &fileBytes);

// Shows the bytes of a page whose format is known (a recovered page): an 8-bit page stays one
// even where its bytes would now read as UTF-8. Bytes that cannot be of that format are read
// as LoadPageBytes reads a file.
void LoadPageBytesAs(DocumentWindow &window, const QByteArray &fileBytes, const PageFormat &format);

// Reads a page file straight into the window, as LoadPageBytes would show its bytes, without
// holding the whole file beside the page. On failure the window is left empty.
FileResult LoadPageFile(DocumentWindow &window, const QString &path);

// The bytes of the window's page as its file holds them: unedited, exactly the bytes loaded.
// They may be the control's own buffer, lent: use them before the page changes (to write them).
QByteArray PageFileBytes(const DocumentWindow &window);
