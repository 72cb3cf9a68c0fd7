/*
 * Works out a system menu's shortcuts afresh from a saved copy of its own keys, so it can be
 * called again whenever the command keys change.
 */
#include "documents/frame_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>

namespace {
const char *const kOwnKeys = "zeltoOwnKeys";
}

void leaveKeysToCommands(QMdiSubWindow &frame, const QList<QKeyCombination> &commandKeys)
{
    QMenu *menu = frame.systemMenu();
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        // Saved on the first call only: a later save would store the reduced list and lose the
        // keys taken away.
        if (!action->property(kOwnKeys).isValid())
            action->setProperty(kOwnKeys, QVariant::fromValue(action->shortcuts()));
        QList<QKeySequence> kept;
        for (const QKeySequence &key : action->property(kOwnKeys).value<QList<QKeySequence>>()) {
            // Sequences of several keys stay, as only single combinations are compared.
            if (key.count() != 1 || !commandKeys.contains(key[0]))
                kept.append(key);
        }
        action->setShortcuts(kept);
    }
}
