#pragma once

#include "workspace/key_map.h"

class CommandWidgets;
class DocumentWindows;
class MessageService;
class QWidget;
class SettingsStore;

// The owner of the commands' keys: reads them from the settings at start, gives them to the
// menu entries, the pages and the toolbars' tool tips, and keeps what "Tasti..." changes.
class KeyBindings {
public:
    KeyBindings(SettingsStore &store, CommandWidgets &commands, DocumentWindows &documents);

    // The keys kept in the settings, given to the commands.
    void load();
    const KeyMap &keys() const { return m_keys; }
    // New keys: kept in the settings and given to the commands.
    void replace(KeyMap keys);
    // "Tasti...": the dialog over `parent`; its keys replace these when it is accepted.
    void choose(MessageService &messages, QWidget *parent);

private:
    void apply();

    SettingsStore &m_store;
    CommandWidgets &m_commands;
    DocumentWindows &m_documents;
    KeyMap m_keys;
};
