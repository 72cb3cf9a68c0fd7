#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The folders the desktop keeps its settings and program entries in, as the XDG base-directory
// rules give them: read from the environment, with the usual defaults under the home folder.
struct XdgFolders {
    QString configHome;      // $XDG_CONFIG_HOME
    QStringList configDirs;  // $XDG_CONFIG_DIRS
    QString dataHome;        // $XDG_DATA_HOME
    QStringList dataDirs;    // $XDG_DATA_DIRS
    QStringList desktops;    // $XDG_CURRENT_DESKTOP, lower case

    static XdgFolders fromEnvironment();
};

// A program's desktop entry, as much of it as starting the program needs.
struct DesktopEntry {
    QString id;    // "firefox-esr.desktop"
    QString path;  // the file it was read from
    QString name;
    QString exec;  // the Exec value, its escapes already read
    QString icon;
};

// The desktop id of the program the desktop opens `mimeType` with, as `xdg-mime query default`
// answers it: the first installed entry of [Default Applications] in the mimeapps.list files
// (desktop-specific ones first, the user's before the system's), else of [Added Associations],
// else of the mimeinfo.cache files. Entries named in `refused` are passed over, so is an entry
// whose file cannot be found.
std::optional<DesktopEntry> defaultApplication(const XdgFolders &folders, const QString &mimeType,
                                               const QStringList &refused);

// The user's web browser: the handler of x-scheme-handler/http (what `xdg-settings get
// default-web-browser` reports), or when no browser is set the program that opens text/html.
// `refused` as above: this program never counts as a browser.
std::optional<DesktopEntry> webBrowser(const XdgFolders &folders, const QStringList &refused);

// The entry's command for opening a target, program first: the Exec line split into arguments
// as desktop entries quote them, its field codes filled in, the target one whole argument
// whatever it holds: `asPath` for %f and %F, `asUrl` for %u and %U, `asPath` appended when the
// line has neither. For a file `asPath` is its path and `asUrl` its file:// address; for a web
// address both are the address. Nothing when the line is malformed.
std::optional<QStringList> commandOpening(const DesktopEntry &entry, const QString &asPath, const QString &asUrl);
