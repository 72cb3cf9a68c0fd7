#pragma once

#include "system/file_names.h"

#include <QList>

class QMimeData;

// The files of this machine that a drag carries as file URLs (a drag from a file manager), in
// its order; empty for a drag of text or of addresses on the web.
QList<NamedFile> droppedFiles(const QMimeData &data);
