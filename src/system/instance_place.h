#pragma once

#include <QByteArray>

#include <sys/types.h>

// Where the running program of a display waits for the files later starts hand it: a socket in a
// folder only the user can enter, one socket for each display.

// What lstat says of a path, as much as the checks of the channel need.
struct PathFacts {
    bool exists = false;
    bool isLink = false;
    bool isDirectory = false;
    bool isSocket = false;
    uid_t owner = 0;
    mode_t permissions = 0; // the 07777 bits
    dev_t device = 0;
    ino_t inode = 0;
};
PathFacts pathFacts(const QByteArray &path);

// A folder the channel may live in: a real folder (not a link) of `user`, closed to everyone else.
bool isPrivateFolder(const PathFacts &folder, uid_t user);

// What may be done with the file at the socket's path. Anything but a socket of the user's own
// (a link, a file, a folder, someone else's socket) is NotUsable: never connected to, never removed.
enum class SocketPathKind { Absent, UsersSocket, NotUsable };
SocketPathKind socketPathKind(const PathFacts &socket, uid_t user);

// The display the toolkit will draw on, as a piece of a file name ("x11-_0", "wayland-wayland-0",
// "nessuno" for none), from the variables QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY.
QByteArray displayTag(const QByteArray &platform, const QByteArray &waylandDisplay, const QByteArray &x11Display);

// The private folder for `user`: $XDG_RUNTIME_DIR when it passes isPrivateFolder, else
// "zelto-<uid>" in the temporary folder, made 0700 when missing; empty when neither will do.
QByteArray privateRuntimeFolder(const QByteArray &runtimeDir, const QByteArray &tempFolder, uid_t user);

// The socket of this user on this display, read from the environment; empty when there is no
// private folder (the program then neither hands over nor serves).
QByteArray instanceSocketPath();
