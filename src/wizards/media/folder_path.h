#pragma once

#include <QString>

// The full path of a file listed in a folder: the folder, one "/" unless the folder already ends
// with one (a root such as "/" or "C:/"), and the name.
QString joinFolderAndName(const QString &folder, const QString &name);
