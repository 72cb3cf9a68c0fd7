#pragma once

#include "app/command_rows.h"

#include <QHash>
#include <QList>

#include <functional>

class QAction;
class QObject;
class QMenu;
class QToolBar;
class QWidget;

// The menus and toolbar buttons made from the command tables, found by object name. Every one
// hands its row's handler and itself to the runner, which gives the handler its context.
class CommandWidgets {
public:
    using Runner = std::function<void(const CommandHandler &handler, QAction &action)>;

    explicit CommandWidgets(const AppState &state) : m_state(state) {}

    // How a triggered action runs its handler; until it is set, actions run nothing.
    void runWith(Runner runner) { m_runner = std::move(runner); }

    QMenu *buildMenu(const MenuSpec &spec, QWidget *parent);
    // A menu never shown itself that holds the pop-ups of `spec.submenus`.
    QMenu *buildPopups(const MenuSpec &spec, QWidget *parent);
    QToolBar *buildToolbar(const ToolbarSpec &spec, QWidget *parent);

    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }
    QMenu *menu(const QString &objectName) const { return m_menus.value(objectName); }
    // Everything that EnableDocumentCommands switches.
    const QList<QAction *> &documentActions() const { return m_documentActions; }
    // Enables the document actions while a document is open (each only while its row says it
    // can be used), disables them otherwise.
    void enableDocumentActions(bool documentsOpen);
    // Ticks every action whose row's tick follows the program's state as that state says, and
    // enables those whose rows say when they can be used.
    void followTicks() const;
    // The tool tip of each button that runs a menu entry, followed by the key `shownKeyOf` gives
    // for that entry in brackets; by the row's tool tip alone where it gives none.
    void nameKeysInToolTips(const std::function<QString(const QString &command)> &shownKeyOf) const;

private:
    QAction *makeAction(const QString &objectName, const QString &caption, const CommandHandler &run,
                        const CommandTick &ticked, QObject *parent);
    void addEntry(const MenuEntrySpec &entry, const MenuSpec &spec, QMenu &menu);

    struct KeyedButton {
        QAction *action;
        QString toolTip;
        QString command;
    };

    const AppState &m_state;
    Runner m_runner;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QList<QAction *> m_documentActions;
    QList<std::pair<QAction *, CommandTick>> m_ticks;
    QList<KeyedButton> m_keyedButtons;
    QList<std::pair<QAction *, CommandTick>> m_usable;
    bool m_documentsOpen = false;
};
