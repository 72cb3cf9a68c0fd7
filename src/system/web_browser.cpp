/*
 * Finds the program that opens a type of content and builds its command line, reading the
 * desktop's own files. The environment gives the folders; from them come the association lists,
 * which yield desktop ids in order of preference, and the first id with a usable entry wins. That
 * entry's Exec text is then split into words and its field codes are filled in. Nothing is cached,
 * so each query reads the files again, and a file that cannot be opened counts as an empty one.
 */
#include "system/web_browser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A variable that is set but empty counts as unset.
QString environmentOr(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList folderList(const char *name, const QString &fallback)
{
    return environmentOr(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The groups of a desktop-style key file: group name, then its keys and values in order.
using KeyFile = QList<std::pair<QString, QList<std::pair<QString, QString>>>>;

// Keys before the first group header are dropped, and so are lines without a key or an equals
// sign. Repeated groups and keys are all kept in file order; valueIn() settles which one counts.
KeyFile readKeyFile(const QString &path)
{
    KeyFile groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            groups.append({line.mid(1, line.size() - 2), {}});
            continue;
        }
        // Only the first equals sign divides, so "Exec=env A=b prog" gives the key Exec and the
        // value "env A=b prog".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || groups.isEmpty())
            continue;
        groups.last().second.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return groups;
}

// The first match wins, also across groups of the same name. An absent key and an empty value look
// alike to the caller.
QString valueIn(const KeyFile &groups, const QString &group, const QString &key)
{
    for (const auto &[name, entries] : groups) {
        if (name != group)
            continue;
        for (const auto &[entryKey, value] : entries) {
            if (entryKey == key)
                return value;
        }
    }
    return QString();
}

QStringList idList(const QString &value) { return value.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

// A string value's escapes: \s \n \t \r and \\.
QString unescaped(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the very end is kept as it is. Before any character without a
        // meaning of its own the backslash goes, which also turns a double one into a single one.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += next; break;
        }
    }
    return out;
}

QStringList applicationFolders(const XdgFolders &folders)
{
    QStringList out;
    for (const QString &data : QStringList{folders.dataHome} + folders.dataDirs)
        out.append(data + QStringLiteral("/applications"));
    return out;
}

// The entry of a desktop id: applications/<id>, or for "vendor-name.desktop" also
// applications/vendor/name.desktop. Hidden entries are not installed.
std::optional<DesktopEntry> findEntry(const XdgFolders &folders, const QString &id)
{
    // Only the first dash is turned into a folder: "kde-org-app.desktop" is also sought as
    // "kde/org-app.desktop".
    QStringList relative{id};
    if (const qsizetype dash = id.indexOf(QLatin1Char('-')); dash > 0)
        relative.append(id.left(dash) + QLatin1Char('/') + id.mid(dash + 1));
    for (const QString &applications : applicationFolders(folders)) {
        for (const QString &name : relative) {
            const QString path = applications + QLatin1Char('/') + name;
            if (!QFileInfo(path).isFile())
                continue;
            const KeyFile file = readKeyFile(path);
            const QString group = QStringLiteral("Desktop Entry");
            // The search ends here instead of going on to the next folder: a hidden entry in the
            // user's folder hides the system's entry of the same id. One without an Exec value
            // ends it in the same way.
            if (valueIn(file, group, QStringLiteral("Hidden")) == QLatin1String("true"))
                return std::nullopt;
            const QString exec = unescaped(valueIn(file, group, QStringLiteral("Exec")));
            if (exec.isEmpty())
                return std::nullopt;
            return DesktopEntry{id, path, unescaped(valueIn(file, group, QStringLiteral("Name"))), exec,
                                unescaped(valueIn(file, group, QStringLiteral("Icon")))};
        }
    }
    return std::nullopt;
}

// The mimeapps.list files in the order they are asked: for each folder, the desktop-specific
// files first.
QStringList mimeAppsFiles(const XdgFolders &folders)
{
    // The order of the roots is the order of precedence: the user's settings, the system's
    // settings, then the application folders. With desktops "ubuntu" and "gnome" each root gives
    // ubuntu-mimeapps.list, gnome-mimeapps.list and mimeapps.list.
    QStringList roots{folders.configHome};
    roots += folders.configDirs;
    roots += applicationFolders(folders);
    QStringList files;
    for (const QString &root : roots) {
        for (const QString &desktop : folders.desktops)
            files.append(root + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list"));
        files.append(root + QStringLiteral("/mimeapps.list"));
    }
    return files;
}

} // namespace

XdgFolders XdgFolders::fromEnvironment()
{
    const QString home = QDir::homePath();
    XdgFolders folders;
    folders.configHome = environmentOr("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    folders.configDirs = folderList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders.dataHome = environmentOr("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    folders.dataDirs = folderList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // Lower case because these names become the start of file names in mimeAppsFiles().
    for (const QString &desktop : folderList("XDG_CURRENT_DESKTOP", QString()))
        folders.desktops.append(desktop.toLower());
    return folders;
}

std::optional<DesktopEntry> defaultApplication(const XdgFolders &folders, const QString &mimeType,
                                               const QStringList &refused)
{
    QStringList candidates;
    QStringList removed;
    const QStringList files = mimeAppsFiles(folders);
    QList<KeyFile> lists;
    for (const QString &path : files)
        lists.append(readKeyFile(path));
    // All lists are asked for defaults before any added association is looked at, so a system
    // default comes before a user's addition. Removals do not touch defaults.
    for (const KeyFile &list : lists)
        candidates += idList(valueIn(list, QStringLiteral("Default Applications"), mimeType));
    // Removals gather as the lists go by: one blocks additions in its own list and in later ones,
    // but not those an earlier list has already made.
    for (const KeyFile &list : lists) {
        removed += idList(valueIn(list, QStringLiteral("Removed Associations"), mimeType));
        for (const QString &id : idList(valueIn(list, QStringLiteral("Added Associations"), mimeType))) {
            if (!removed.contains(id))
                candidates.append(id);
        }
    }
    // By now the removals of every list are known, and all of them hold against the cache.
    for (const QString &applications : applicationFolders(folders)) {
        const KeyFile cache = readKeyFile(applications + QStringLiteral("/mimeinfo.cache"));
        for (const QString &id : idList(valueIn(cache, QStringLiteral("MIME Cache"), mimeType))) {
            if (!removed.contains(id))
                candidates.append(id);
        }
    }
    // An id may stand here several times; that only repeats a lookup, as the first one that has an
    // entry is returned.
    for (const QString &id : candidates) {
        if (refused.contains(id))
            continue;
        if (std::optional<DesktopEntry> entry = findEntry(folders, id))
            return entry;
    }
    return std::nullopt;
}

std::optional<DesktopEntry> webBrowser(const XdgFolders &folders, const QStringList &refused)
{
    // When every http handler is refused or not installed, the search goes on with text/html.
    if (auto browser = defaultApplication(folders, QStringLiteral("x-scheme-handler/http"), refused))
        return browser;
    return defaultApplication(folders, QStringLiteral("text/html"), refused);
}

std::optional<QStringList> commandOpening(const DesktopEntry &entry, const QString &asPath, const QString &asUrl)
{
    // Split as desktop entries quote: inside double quotes a backslash takes the next character.
    QStringList words;
    QString word;
    // Tells an empty quoted word from no word at all: an Exec line starting with "" has an empty
    // first word and is rejected below, instead of its second word becoming the program.
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < entry.exec.size(); ++i) {
        const QChar c = entry.exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && i + 1 < entry.exec.size())
                word += entry.exec.at(++i);
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // A quote left open makes the whole line malformed; nothing is guessed from the part before
    // it.
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.append(word);
    if (words.isEmpty())
        return std::nullopt;

    QStringList command;
    bool targetGiven = false;
    for (const QString &w : std::as_const(words)) {
        if (w == QLatin1String("%f") || w == QLatin1String("%F") || w == QLatin1String("%u")
            || w == QLatin1String("%U")) {
            // The target is given once: with "prog %u %F" the command is prog and the address, and
            // the second code vanishes.
            if (!targetGiven)
                command.append(w.at(1).toLower() == QLatin1Char('f') ? asPath : asUrl);
            targetGiven = true;
            continue;
        }
        // Becomes two arguments, or none when the entry has no icon.
        if (w == QLatin1String("%i")) {
            if (!entry.icon.isEmpty())
                command << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        // Field codes inside a word: %c the name, %k the entry's file, %% a percent sign; the
        // deprecated ones go.
        QString expanded;
        // Filled-in text is not split again, so a name with spaces stays in its argument:
        // "--title=%c" with the name "My Web" gives "--title=My Web". A percent sign at the end of
        // a word stays.
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (w.at(i) != QLatin1Char('%') || i + 1 == w.size()) {
                expanded += w.at(i);
                continue;
            }
            const QChar code = w.at(++i);
            if (code == QLatin1Char('%'))
                expanded += QLatin1Char('%');
            else if (code == QLatin1Char('c'))
                expanded += entry.name;
            else if (code == QLatin1Char('k'))
                expanded += entry.path;
        }
        // A word that comes out empty is dropped, except in first place: there it is kept so that
        // the next word cannot slip in as the program, and the check at the end refuses the
        // command.
        if (!expanded.isEmpty() || command.isEmpty())
            command.append(expanded);
    }
    if (!targetGiven)
        command.append(asPath);
    if (command.first().isEmpty())
        return std::nullopt;
    return command;
}
