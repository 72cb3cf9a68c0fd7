/*
 * Keeps one key text per command in a hash and moves it to and from the settings. A map built from
 * commands starts as a plain copy of one of the two sets, and changes are then laid over it
 * through assign(). loadKeyMap() rebuilds that state by replaying the stored changes, and
 * storeKeyMap() writes the differences from the set, so the two must agree on how a value is
 * written.
 */
#include "workspace/key_map.h"

#include "system/settings_store.h"

#include <algorithm>

namespace {
const QString kSetKey = QStringLiteral("Insieme");
const QString kCommonSetName = QStringLiteral("comuni");
const QString kOriginalSetName = QStringLiteral("originali");
const QString kNoKey = QStringLiteral("Nessuno");
}

KeyMap::KeyMap(QVector<KeyedCommand> commands) : m_commands(std::move(commands))
{
    chooseSet(KeySet::Original);
}

void KeyMap::chooseSet(KeySet set)
{
    m_set = set;
    m_keys.clear();
    for (const KeyedCommand &c : m_commands)
        m_keys.insert(c.objectName, set == KeySet::Common ? c.commonKey : c.originalKey);
}

const KeyedCommand *KeyMap::command(const QString &objectName) const
{
    const auto found = std::find_if(m_commands.cbegin(), m_commands.cend(),
                                    [&objectName](const KeyedCommand &c) { return c.objectName == objectName; });
    return found == m_commands.cend() ? nullptr : &*found;
}

QString KeyMap::holderOf(const QString &key) const
{
    // Several commands may have no key at once. Without this test assign() would find one of them
    // as the holder of the empty key and refuse to clear another.
    if (key.isEmpty())
        return {};
    // In the commands' order, so that the answer does not depend on the hash.
    for (const KeyedCommand &c : m_commands) {
        if (m_keys.value(c.objectName) == key)
            return c.objectName;
    }
    return {};
}

QString KeyMap::captionOf(const QString &objectName) const
{
    const KeyedCommand *c = command(objectName);
    return c ? c->caption : QString();
}

bool KeyMap::assign(const QString &objectName, const QString &key, bool takeFromHolder)
{
    if (!command(objectName))
        return false;
    const QString holder = holderOf(key);
    // A command may be given the key it already has. Another holder is emptied first: moving
    // Ctrl+S from A to B leaves A with none, and B's old key becomes free.
    if (!holder.isEmpty() && holder != objectName) {
        if (!takeFromHolder)
            return false;
        m_keys.insert(holder, QString());
    }
    m_keys.insert(objectName, key);
    return true;
}

QString KeyMap::setKeyOf(const QString &objectName) const
{
    const KeyedCommand *c = command(objectName);
    if (!c)
        return {};
    return m_set == KeySet::Common ? c->commonKey : c->originalKey;
}

bool KeyMap::isOriginal() const
{
    return m_set == KeySet::Original && std::all_of(m_commands.cbegin(), m_commands.cend(), [this](const KeyedCommand &c) {
               return m_keys.value(c.objectName) == c.originalKey;
           });
}

QStringList KeyMap::keysInForce() const
{
    QStringList keys;
    for (const KeyedCommand &c : m_commands) {
        const QString &key = m_keys.value(c.objectName);
        if (!key.isEmpty())
            keys.append(key);
    }
    return keys;
}

KeyMap loadKeyMap(QVector<KeyedCommand> commands, const SettingsStore &store,
                  const std::function<QString(const QString &)> &canonicalKey)
{
    KeyMap keys(std::move(commands));
    // The set has to be chosen before the changes are replayed, since chooseSet() refills the
    // whole hash.
    keys.chooseSet(store.read(kKeysSection, kSetKey) == kCommonSetName ? KeySet::Common : KeySet::Original);
    for (const KeyedCommand &c : keys.commands()) {
        const QString stored = store.read(kKeysSection, c.objectName).trimmed();
        if (stored.isEmpty())
            continue;
        // An empty value already means the set's own key, so a command without a key needs a word
        // of its own.
        if (stored == kNoKey) {
            keys.assign(c.objectName, QString());
            continue;
        }
        // A key written twice by hand goes to the later command.
        if (const QString key = canonicalKey(stored); !key.isEmpty())
            keys.assign(c.objectName, key, true);
    }
    return keys;
}

void storeKeyMap(SettingsStore &store, const KeyMap &keys)
{
    const auto writeChanged = [&store](const QString &key, const QString &value) {
        if (store.read(kKeysSection, key) != value)
            store.write(kKeysSection, key, value);
    };
    const bool common = keys.set() == KeySet::Common;
    if (common || !store.read(kKeysSection, kSetKey).isEmpty())
        writeChanged(kSetKey, common ? kCommonSetName : kOriginalSetName);
    for (const KeyedCommand &c : keys.commands()) {
        const QString key = keys.keyOf(c.objectName);
        const QString setKey = keys.setKeyOf(c.objectName);
        // Emptied when the command is back on its set's key, so that loadKeyMap() finds no change
        // there. With Ctrl+S as the set's key, Ctrl+S in force gives an empty value, no key gives
        // Nessuno, and F2 gives F2.
        writeChanged(c.objectName, key == setKey ? QString() : key.isEmpty() ? kNoKey : key);
    }
}

bool keyRowMatches(const QString &caption, const QString &shownKey, const QString &filter)
{
    // An empty filter gives no words, and all_of() over none is true, so the row shows. One word
    // may match in the caption and another in the key.
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        return caption.contains(word, Qt::CaseInsensitive) || shownKey.contains(word, Qt::CaseInsensitive);
    });
}

QString keyTakenText(const QString &shownKey, const QString &holderCaption)
{
    return QStringLiteral("Il tasto %1 è già di «%2»").arg(shownKey, holderCaption);
}
