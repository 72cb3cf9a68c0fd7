#pragma once

#include <QByteArray>

class DocumentWindow;

// Shows a page file's bytes in the window. The window takes its encoding and line breaks from
// them (a valid UTF-8 file is edited as UTF-8, anything else byte for byte) and the undo
// history starts afresh. Modified is left to the caller.
void LoadPageBytes(DocumentWindow &window, const QByteArray &fileBytes);

// The bytes of the window's page as its file holds them: unedited, exactly the bytes loaded.
QByteArray PageFileBytes(const DocumentWindow &window);
