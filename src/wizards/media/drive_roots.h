#pragma once

#include <QString>
#include <QVector>

// A starting point of the image preview window's folder tree: what stands for a drive here.
struct DriveRoot {
    QString path;     // absolute, with "/" separators
    QString caption;  // what the drive list shows
};

// The roots of this computer: the file-system root, the user's home folder and the mounted
// volumes that hold user files (system and memory file systems left out), each once.
QVector<DriveRoot> driveRoots();

// The index of the root that holds `folder`: the longest root path that is the folder itself or
// one of its ancestors; -1 when none does.
int driveOfFolder(const QVector<DriveRoot> &roots, const QString &folder);
