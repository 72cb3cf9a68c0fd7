#pragma once

#include "app/command_tables.h"

#include <QHash>
#include <QList>

class CommandRouter;
class QAction;
class QObject;
class QMenu;
class QToolBar;
class QWidget;

// The menus and toolbar buttons made from the command tables, found by object name; every one
// runs its command through the router.
class CommandWidgets {
public:
    explicit CommandWidgets(const CommandRouter &router) : m_router(router) {}

    QMenu *buildMenu(const MenuSpec &spec, QWidget *parent);
    QToolBar *buildToolbar(const ToolbarSpec &spec, QWidget *parent);
    // An action that runs `call`, registered under `objectName`.
    QAction *makeAction(const QString &objectName, const QString &caption, CommandCall call, QObject *parent);

    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }
    QMenu *menu(const QString &objectName) const { return m_menus.value(objectName); }
    // Everything that EnableDocumentCommands switches.
    const QList<QAction *> &documentActions() const { return m_documentActions; }
    void addDocumentAction(QAction *action) { m_documentActions.append(action); }

private:
    const CommandRouter &m_router;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QList<QAction *> m_documentActions;
};
