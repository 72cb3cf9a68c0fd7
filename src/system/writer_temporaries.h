#pragma once

#include <QByteArray>

#include <sys/types.h>

// The temporary files the safe writer makes beside a file it replaces carry the name of the
// program, its machine and its process: ".<name>.zelto-<machine>-<process>-<random>.tmp". So a
// temporary left by a program that died (a crash, a kill, a power cut in the middle of a save)
// is known as ours, and is removed before the next save into its folder; no other file is.

// The name (without folder) of a new temporary file for a file named `base`, made by `process`.
QByteArray writerTemporaryName(const QByteArray &base, quint32 random, pid_t process);

// Whether `name` is a temporary file name of a writer on this machine, and if so which process.
bool isWriterTemporaryName(const QByteArray &name, pid_t *process = nullptr);

// Removes, one by one, the temporary files in `folder` that a writer of this program on this
// machine left when its process died: regular files of this user only, never through a link.
// Returns how many were removed.
int removeStaleWriterTemporaries(const QByteArray &folder);
