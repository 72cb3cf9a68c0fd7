#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// Pieces shared by the file reader and writer.

// A system error (errno) as an Italian sentence: "Permesso negato."
QString systemReason(int error);

// "una pipe con nome", "un dispositivo", "un socket": what a file that is not a regular file is.
QString kindOfSpecialFile(mode_t mode);

// Why `path` names no usable file name, or empty. A name read from disk whose bytes are not
// UTF-8 text arrives with U+FFFD in their place; used as given it would name another file.
// Such a name is accepted only when a file of exactly that name exists.
QString nameProblem(const QString &path);
// The reason nameProblem gives, for a name already known to have lost bytes that are not text.
QString nameNotTextReason(const QString &path);

// Why the folder of `path` cannot hold a file, or empty when the folder exists.
QString folderProblem(const QString &path);

// The path in the form the user knows, for messages.
QString shown(const QString &path);
QString shown(const QByteArray &path);
