#pragma once

#include <QString>

class DocumentWindow;
class DocumentWindows;

// The open page whose caption names the same file as `path` (through "..", symbolic or hard
// links), if any. Pages never saved under a name of their own have no file to share.
DocumentWindow *windowOfFile(const DocumentWindows &documents, const QString &path);
