#pragma once

#include "system/file_names.h"

#include <QList>
#include <QObject>

class DocumentWindows;
class QWidget;
class Workspace;

// Opens the files dropped from a file manager onto the main window or onto any of its pages,
// each as "&Apri" opens a chosen file. They are opened once the drop is over, so that a message
// about a file that cannot be opened does not keep the file manager waiting for the drop's end.
class FileDrops : public QObject {
public:
    FileDrops(QWidget &frame, DocumentWindows &documents, Workspace &workspace);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openAfterTheDrop(const QList<NamedFile> &files);

    Workspace &m_workspace;
};
