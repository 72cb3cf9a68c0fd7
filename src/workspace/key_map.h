#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class SettingsStore;

// The two sets of keys the user chooses between in "Tasti...".
enum class KeySet { Original, Common };

// A command that can have a key: a menu entry or a quick tag. Keys are portable key texts in
// their canonical spelling ("Ctrl+Shift+S"); an empty key is none.
struct KeyedCommand {
    QString objectName;
    QString caption;  // where it is and what it says, as the list of keys shows it
    QString originalKey;
    QString commonKey;
};

// The key of every command: the keys of the chosen set, with the user's changes laid over them.
// No key is held by two commands: a key given to one command is taken from any other.
class KeyMap {
public:
    KeyMap() = default;
    explicit KeyMap(QVector<KeyedCommand> commands);

    const QVector<KeyedCommand> &commands() const { return m_commands; }
    KeySet set() const { return m_set; }
    // Starts again from the keys of `set`; the changes made before are dropped.
    void chooseSet(KeySet set);

    QString keyOf(const QString &objectName) const { return m_keys.value(objectName); }
    // The command that has `key` now; empty when none has it.
    QString holderOf(const QString &key) const;
    // The command's caption, for the object name of one of the commands.
    QString captionOf(const QString &objectName) const;
    // Gives `key` (empty: none) to the command. A key another command has is refused, unless
    // `takeFromHolder`, and then that command loses it. False when refused or unknown.
    bool assign(const QString &objectName, const QString &key, bool takeFromHolder = false);
    // The key the chosen set gives the command, before any change.
    QString setKeyOf(const QString &objectName) const;
    // The original set with no change: the program's own keys.
    bool isOriginal() const;
    // Every key held, each once.
    QStringList keysInForce() const;

private:
    const KeyedCommand *command(const QString &objectName) const;

    QVector<KeyedCommand> m_commands;
    KeySet m_set = KeySet::Original;
    QHash<QString, QString> m_keys;  // object name -> key in force
};

// The "Tasti" section of the settings: "Insieme" names the set ("comuni"; anything else is the
// original set), and each command whose key differs from its set's is kept under its object name,
// "Nessuno" for none. `canonicalKey` gives the canonical spelling of a stored text, or the empty
// text for one that is not a single key; such values are passed over.
inline const QString kKeysSection = QStringLiteral("Tasti");
KeyMap loadKeyMap(QVector<KeyedCommand> commands, const SettingsStore &store,
                  const std::function<QString(const QString &)> &canonicalKey);
// Writes only what differs from the store: with the original set and no change ever made, nothing.
void storeKeyMap(SettingsStore &store, const KeyMap &keys);

// Whether a row of the list of keys shows through the filter: every word of it is found, in any
// case, in the command's caption or in its key.
bool keyRowMatches(const QString &caption, const QString &shownKey, const QString &filter);
// What refuses a key another command has.
QString keyTakenText(const QString &shownKey, const QString &holderCaption);
