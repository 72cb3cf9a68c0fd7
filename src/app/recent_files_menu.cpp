/*
 * Keeps the recent files in two places, the settings store and the menu entries. The entries from
 * recentFileEntries start hidden and must be known to CommandWidgets before the other functions
 * look them up by name. AddRecentFile works out a new list from both places, writes it, then has
 * LoadRecentFiles show it.
 */
#include "app/recent_files_menu.h"

#include "app/command_widgets.h"
#include "documents/opening_saving.h"
#include "documents/recent_files.h"
#include "system/settings_store.h"

#include <QAction>

namespace {

const QString kRecentSection = QStringLiteral("Files Recenti");

QString recentKey(int i) { return QStringLiteral("RecentFile%1").arg(i); }

QString recentEntryName(int i) { return QStringLiteral("mnuRecentFile(%1)").arg(i); }

QAction *recentEntry(CommandWidgets &commands, int i) { return commands.action(recentEntryName(i)); }

// An entry's caption is the path it shows; the menu's own text doubles every "&" so that a path
// holding one is not read as a keyboard accelerator.
QString recentCaption(const QAction *entry)
{
    // An entry not yet filled has no data, so its text is used, such as RecentFile2.
    const QVariant path = entry->data();
    return path.isValid() ? path.toString() : entry->text();
}

MenuEntrySpec hiddenEntry(int i, const QString &caption, CommandHandler run)
{
    MenuEntrySpec entry;
    entry.objectName = recentEntryName(i);
    entry.caption = caption;
    entry.run = std::move(run);
    entry.visible = false;
    return entry;
}

} // namespace

QVector<MenuEntrySpec> recentFileEntries()
{
    QVector<MenuEntrySpec> entries{hiddenEntry(0, QStringLiteral("-"), {})};
    for (int i = 1; i <= RecentFileCount; ++i) {
        entries.append(hiddenEntry(i, recentKey(i), [](const CommandContext &c) {
            OpenRecentFile(c.workspace, c.action);
        }));
    }
    return entries;
}

void LoadRecentFiles(const SettingsStore &store, CommandWidgets &commands)
{
    // The first slot decides for the whole list: when it is empty, paths in later slots are not
    // shown either.
    if (store.read(kRecentSection, recentKey(1)).isEmpty())
        return;
    recentEntry(commands, 0)->setVisible(true);
    for (int i = 1; i <= RecentFileCount; ++i) {
        const QString path = store.read(kRecentSection, recentKey(i));
        if (path.isEmpty())
            continue;
        QAction *entry = recentEntry(commands, i);
        entry->setData(path);
        // Replaces in a copy, as path is const: for C:\a&b.htm the text becomes C:\a&&b.htm while
        // the data keeps the single "&".
        entry->setText(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")));
        entry->setVisible(true);
    }
}

void AddRecentFile(SettingsStore &store, CommandWidgets &commands, const QString &path)
{
    QStringList captions;
    QStringList stored;
    for (int i = 1; i <= RecentFileCount; ++i) {
        captions.append(recentCaption(recentEntry(commands, i)));
        stored.append(store.read(kRecentSection, recentKey(i)));
    }
    const QStringList values = recentListAfterOpening(captions, stored, path);
    // An unchanged list needs neither a write nor a new look at the menu.
    if (values == stored)
        return;
    for (int i = 1; i <= RecentFileCount; ++i) {
        // An empty value is skipped rather than written, so it never clears a stored slot.
        if (!values.at(i - 1).isEmpty())
            store.write(kRecentSection, recentKey(i), values.at(i - 1));
    }
    LoadRecentFiles(store, commands);
}

void OpenRecentFile(Workspace &workspace, const QAction &entry)
{
    openRecentDocument(workspace, recentCaption(&entry));
}
