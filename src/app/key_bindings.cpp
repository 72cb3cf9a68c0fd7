/*
 * Keeps one key map and hands it to three places: the commands' actions, the pages and the tool
 * tips. load and replace both set the map and end in apply, where all the handing out is done;
 * replace stores the map before that. Keys chosen in the dialog go through replace too.
 */
#include "app/key_bindings.h"

#include "app/command_widgets.h"
#include "app/keyed_commands.h"
#include "app/keys_dialog.h"
#include "documents/document_windows.h"

#include <QAction>
#include <QKeySequence>

KeyBindings::KeyBindings(SettingsStore &store, CommandWidgets &commands, DocumentWindows &documents)
    : m_store(store), m_commands(commands), m_documents(documents)
{
}

void KeyBindings::load()
{
    m_keys = loadKeyMap(keyedCommands(), m_store, canonicalKey);
    apply();
}

void KeyBindings::replace(KeyMap keys)
{
    m_keys = std::move(keys);
    storeKeyMap(m_store, m_keys);
    apply();
}

void KeyBindings::choose(MessageService &messages, QWidget *parent)
{
    // Copied out before the inner block ends, so the dialog is already gone when the new keys are
    // stored and applied.
    std::optional<KeyMap> chosen;
    {
        KeysDialog dialog(m_keys, messages, parent);
        dialog.exec();
        chosen = dialog.accepted();
    }
    if (chosen)
        replace(std::move(*chosen));
}

void KeyBindings::apply()
{
    QList<QKeyCombination> pageKeys;
    for (const KeyedCommand &command : m_keys.commands()) {
        const QKeySequence key = QKeySequence::fromString(m_keys.keyOf(command.objectName), QKeySequence::PortableText);
        // A command without a key gets an empty sequence here, which takes away the shortcut its
        // action had before.
        if (QAction *action = m_commands.action(command.objectName))
            action->setShortcut(key);
        if (key.isEmpty())
            continue;
        pageKeys.append(key[0]);
        // Shift+Tab reaches a page as Backtab.
        if (key[0].key() == Qt::Key_Tab && (key[0].keyboardModifiers() & Qt::ShiftModifier))
            pageKeys.append(QKeyCombination(key[0].keyboardModifiers(), Qt::Key_Backtab));
    }
    m_documents.setProgramShortcuts(pageKeys);
    // The tool tips are the program's own until the keys are the user's.
    const bool original = m_keys.isOriginal();
    m_commands.nameKeysInToolTips([this, original](const QString &command) {
        return original ? QString() : shownKey(m_keys.keyOf(command));
    });
}
