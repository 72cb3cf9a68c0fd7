#include "app/command_widgets.h"

#include "app/command_router.h"
#include "widgets/palette_icon.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPalette>
#include <QToolBar>

QAction *CommandWidgets::makeAction(const QString &objectName, const QString &caption, CommandCall call,
                                    QObject *parent)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(objectName);
    if (call.command != Command::None) {
        const CommandRouter &router = m_router;
        QObject::connect(action, &QAction::triggered, action, [&router, call] { router.run(call); });
    }
    m_actions.insert(objectName, action);
    return action;
}

QMenu *CommandWidgets::buildMenu(const MenuSpec &spec, QWidget *parent)
{
    auto *menu = new QMenu(spec.caption, parent);
    menu->setObjectName(spec.objectName);
    menu->menuAction()->setObjectName(spec.objectName);
    m_menus.insert(spec.objectName, menu);
    if (spec.needsDocument)
        m_documentActions.append(menu->menuAction());
    for (const MenuEntrySpec &entry : spec.entries) {
        const bool isSeparator = entry.caption == QLatin1String("-");
        QAction *action = makeAction(entry.objectName, isSeparator ? QString() : entry.caption, entry.call, menu);
        action->setSeparator(isSeparator);
        if (!entry.shortcut.isEmpty()) {
            action->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
            // The shortcut works wherever the focus is inside the main window.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        action->setVisible(entry.visible);
        if (entry.needsDocument || spec.needsDocument)
            m_documentActions.append(action);
        menu->addAction(action);
    }
    return menu;
}

QToolBar *CommandWidgets::buildToolbar(const ToolbarSpec &spec, QWidget *parent)
{
    auto *bar = new QToolBar(spec.title, parent);
    bar->setObjectName(spec.objectName);
    bar->setAccessibleName(spec.title);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    for (const ToolButtonSpec &button : spec.buttons) {
        if (button.key == QLatin1String("-")) {
            bar->addSeparator();
            continue;
        }
        QAction *action = makeAction(spec.objectName + QLatin1Char('.') + button.key, button.key, button.call, bar);
        action->setIcon(paletteIcon(button.icon, parent ? parent->palette() : QPalette()));
        action->setToolTip(button.toolTip);
        action->setData(button.key);
        if (button.needsDocument)
            m_documentActions.append(action);
        bar->addAction(action);
        // Read aloud by its tooltip, not by its key.
        bar->widgetForAction(action)->setAccessibleName(button.toolTip);
    }
    return bar;
}
