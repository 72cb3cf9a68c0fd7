#pragma once

#include "workspace/key_map.h"

#include <QDialog>

#include <optional>

class KeyCaptureField;
class MessageService;
class QComboBox;
class QLineEdit;
class QTreeWidget;

// "Tasti..." (frmTasti): every command with its key, in a list a filter narrows. The set is
// chosen in cmbTasti; a key pressed in txtTasto becomes the chosen command's, "Nessuno" takes its
// key away. A key another command has is refused unless the user agrees to move it.
class KeysDialog : public QDialog {
public:
    KeysDialog(KeyMap keys, MessageService &messages, QWidget *parent = nullptr);

    // The keys as OK left them; none after Annulla.
    const std::optional<KeyMap> &accepted() const { return m_accepted; }

private:
    void fillList();
    void showKeys();
    void narrow();
    QString chosenCommand() const;
    void showChosenKey();
    void giveKey(const QString &key);

    KeyMap m_keys;
    MessageService &m_messages;
    std::optional<KeyMap> m_accepted;
    QComboBox *m_set = nullptr;
    QLineEdit *m_filter = nullptr;
    QTreeWidget *m_list = nullptr;
    KeyCaptureField *m_key = nullptr;
};
