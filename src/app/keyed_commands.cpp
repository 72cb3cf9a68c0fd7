/*
 * Turns the menu tables into a flat list of commands with their keys, and converts key texts
 * between their portable and native forms. keyedCommands walks each main menu and then the quick
 * tag pop-ups; appendMenu keeps the order and the caption path, and appendEntries filters the
 * entries and brings their keys to canonical form.
 */
#include "app/keyed_commands.h"

#include "app/command_tables.h"

#include <QKeySequence>

#include <utility>

namespace {

const QString kPathSeparator = QStringLiteral(" › ");

// A caption as read: "&&" is an ampersand, any other "&" only marks the accelerator.
QString withoutAccelerator(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // "A&&B" gives "A&B" and "&Salva" gives "Salva"; a single mark at the very end is
            // dropped.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                plain += caption.at(++i);
            continue;
        }
        plain += caption.at(i);
    }
    return plain;
}

void appendEntries(QVector<KeyedCommand> &commands, const QString &path, const QVector<MenuEntrySpec> &entries)
{
    for (const MenuEntrySpec &entry : entries) {
        if (!entry.run || !entry.visible || entry.caption == QLatin1String("-"))
            continue;
        const QString original = canonicalKey(entry.shortcut);
        // Without a common shortcut of its own, an entry has the same key in both sets.
        commands.append({entry.objectName, path + withoutAccelerator(entry.caption), original,
                         entry.commonShortcut ? canonicalKey(*entry.commonShortcut) : original});
    }
}

// The menu tree is a few levels deep; an explicit stack keeps the walk in the menus' order.
void appendMenu(QVector<KeyedCommand> &commands, const MenuSpec &top, const QString &topPath)
{
    struct Step {
        const MenuSpec *menu;
        QString path;
        int part;  // 0: entries and submenus to come; 1: the closing entries to come
    };
    QVector<Step> stack{{&top, topPath, 0}};
    while (!stack.isEmpty()) {
        Step step = stack.takeLast();
        if (step.part == 1) {
            appendEntries(commands, step.path, step.menu->closingEntries);
            continue;
        }
        appendEntries(commands, step.path, step.menu->entries);
        // Pushed before the submenus, so it is taken from the stack after all of them and their
        // own submenus.
        stack.append({step.menu, step.path, 1});
        // Pushed last to first: with submenus A and B, A lies on top and is walked in full before
        // B.
        for (qsizetype i = step.menu->submenus.size() - 1; i >= 0; --i) {
            const MenuSpec &submenu = step.menu->submenus.at(i);
            stack.append({&submenu, step.path + withoutAccelerator(submenu.caption) + kPathSeparator, 0});
        }
    }
}

} // namespace

QVector<KeyedCommand> keyedCommands()
{
    QVector<KeyedCommand> commands;
    for (const MenuSpec &menu : mainMenus())
        appendMenu(commands, menu, withoutAccelerator(menu.caption) + kPathSeparator);
    const MenuSpec &popups = quickTagPopups();
    appendMenu(commands, popups, withoutAccelerator(popups.caption) + kPathSeparator);
    return commands;
}

QString canonicalKey(const QString &text)
{
    if (text.isEmpty() || text.size() > 64)
        return {};
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    // A sequence such as "Ctrl+K, Ctrl+C" counts two combinations and gives an empty text.
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown)
        return {};
    return key.toString(QKeySequence::PortableText);
}

QString shownKey(const QString &key)
{
    return QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}
