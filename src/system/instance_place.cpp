/*
 * Works out the path of the running program's socket: a folder that is the user's alone, and in it
 * a name made from the display, so that starts on one display arrive at the same path. pathFacts
 * looks at the disk once, and the checks then judge those facts without looking again. An empty
 * result means that there is no usable place, and it is passed up to the caller.
 */
#include "system/instance_place.h"

#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The longest display name kept in the socket's name; sun_path holds 108 bytes in all.
constexpr qsizetype kTagLimit = 40;

// Leaves no '/' in the text, so it stays a single part of a path: "/run/w-0" becomes "_run_w-0".
QByteArray fileNamePiece(const QByteArray &text)
{
    QByteArray piece = text.left(kTagLimit);
    for (char &c : piece) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
                          || c == '.';
        if (!kept)
            c = '_';
    }
    return piece;
}

// ":0" and ":0.1" are screens of one display.
QByteArray withoutScreen(const QByteArray &x11Display)
{
    const qsizetype colon = x11Display.lastIndexOf(':');
    const qsizetype dot = x11Display.lastIndexOf('.');
    // The dot counts only behind the last colon: "host.lan:0" stays whole, "host.lan:0.1" loses
    // ".1".
    return colon >= 0 && dot > colon ? x11Display.left(dot) : x11Display;
}

} // namespace

PathFacts pathFacts(const QByteArray &path)
{
    struct stat info {};
    // lstat does not follow a last link, so a link to a folder or socket is seen as a link and the
    // checks can turn it down.
    if (::lstat(path.constData(), &info) != 0)
        return {};
    return {true,          S_ISLNK(info.st_mode), S_ISDIR(info.st_mode), S_ISSOCK(info.st_mode), info.st_uid,
            mode_t(info.st_mode & 07777), info.st_dev, info.st_ino};
}

bool isPrivateFolder(const PathFacts &folder, uid_t user)
{
    // Mode 0700 passes; 0750 fails because the group has access, and 0500 because the owner cannot
    // write.
    return folder.exists && !folder.isLink && folder.isDirectory && folder.owner == user
           && (folder.permissions & 077) == 0 && (folder.permissions & 0700) == 0700;
}

SocketPathKind socketPathKind(const PathFacts &socket, uid_t user)
{
    if (!socket.exists)
        return SocketPathKind::Absent;
    if (socket.isLink || !socket.isSocket || socket.owner != user)
        return SocketPathKind::NotUsable;
    return SocketPathKind::UsersSocket;
}

QByteArray displayTag(const QByteArray &platform, const QByteArray &waylandDisplay, const QByteArray &x11Display)
{
    // A platform that is set decides alone; without one, a Wayland display goes before an X11 one.
    const bool x11 = platform.startsWith("xcb") || (platform.isEmpty() && waylandDisplay.isEmpty());
    const bool wayland = platform.startsWith("wayland") || (platform.isEmpty() && !waylandDisplay.isEmpty());
    if (wayland && !waylandDisplay.isEmpty())
        return "wayland-" + fileNamePiece(waylandDisplay);
    if (x11 && !x11Display.isEmpty())
        return "x11-" + fileNamePiece(withoutScreen(x11Display));
    return "nessuno";
}

QByteArray privateRuntimeFolder(const QByteArray &runtimeDir, const QByteArray &tempFolder, uid_t user)
{
    if (runtimeDir.startsWith('/') && isPrivateFolder(pathFacts(runtimeDir), user))
        return runtimeDir;
    if (!tempFolder.startsWith('/'))
        return {};
    QByteArray own = tempFolder;
    if (!own.endsWith('/'))
        own += '/';
    // For user 1000 and /tmp this gives /tmp/zelto-1000.
    own += "zelto-" + QByteArray::number(user);
    ::mkdir(own.constData(), 0700); // an existing one is checked all the same
    return isPrivateFolder(pathFacts(own), user) ? own : QByteArray();
}

QByteArray instanceSocketPath()
{
    const QByteArray folder = privateRuntimeFolder(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(QDir::tempPath()),
                                                   ::getuid());
    if (folder.isEmpty())
        return {};
    const QByteArray path = folder + "/zelto-"
                            + displayTag(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"))
                            + ".socket";
    // A path that is too long is given up, not shortened, since a shortened one would name another
    // place.
    return path.size() < qsizetype(sizeof(sockaddr_un::sun_path)) ? path : QByteArray();
}
