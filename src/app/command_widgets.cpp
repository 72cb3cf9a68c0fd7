#include "app/command_widgets.h"

#include "widgets/palette_icon.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPalette>
#include <QToolBar>

QAction *CommandWidgets::makeAction(const QString &objectName, const QString &caption, const CommandHandler &run,
                                    const CommandTick &ticked, QObject *parent)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(objectName);
    if (run) {
        QObject::connect(action, &QAction::triggered, action, [this, action, run] {
            if (m_runner)
                m_runner(run, *action);
        });
    }
    if (ticked) {
        action->setCheckable(true);
        action->setChecked(ticked(m_state));
        m_ticks.append({action, ticked});
    }
    m_actions.insert(objectName, action);
    return action;
}

void CommandWidgets::followTicks() const
{
    for (const auto &[action, ticked] : m_ticks)
        action->setChecked(ticked(m_state));
    for (const auto &[action, usable] : m_usable)
        action->setEnabled(usable(m_state) && (m_documentsOpen || !m_documentActions.contains(action)));
}

void CommandWidgets::enableDocumentActions(bool documentsOpen)
{
    m_documentsOpen = documentsOpen;
    for (QAction *action : std::as_const(m_documentActions))
        action->setEnabled(documentsOpen);
    followTicks();
}

QMenu *CommandWidgets::buildMenu(const MenuSpec &spec, QWidget *parent)
{
    auto *menu = new QMenu(spec.caption, parent);
    menu->setObjectName(spec.objectName);
    menu->menuAction()->setObjectName(spec.objectName);
    m_menus.insert(spec.objectName, menu);
    if (spec.needsDocument)
        m_documentActions.append(menu->menuAction());
    for (const MenuEntrySpec &entry : spec.entries)
        addEntry(entry, spec, *menu);
    for (const MenuSpec &submenu : spec.submenus)
        menu->addMenu(buildMenu(submenu, menu));
    for (const MenuEntrySpec &entry : spec.closingEntries)
        addEntry(entry, spec, *menu);
    return menu;
}

void CommandWidgets::addEntry(const MenuEntrySpec &entry, const MenuSpec &spec, QMenu &menu)
{
    const bool isSeparator = entry.caption == QLatin1String("-");
    QAction *action = makeAction(entry.objectName, isSeparator ? QString() : entry.caption, entry.run,
                                 entry.ticked, &menu);
    action->setSeparator(isSeparator);
    if (!entry.shortcut.isEmpty())
        action->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
    // A shortcut works wherever the focus is inside the main window.
    action->setShortcutContext(Qt::WindowShortcut);
    if (!entry.ticked) {
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
    }
    action->setVisible(entry.visible);
    if (entry.usable)
        m_usable.append({action, entry.usable});
    if (entry.needsDocument || spec.needsDocument)
        m_documentActions.append(action);
    menu.addAction(action);
}

QMenu *CommandWidgets::buildPopups(const MenuSpec &spec, QWidget *parent)
{
    auto *holder = new QMenu(spec.caption, parent);
    holder->setObjectName(spec.objectName);
    for (const MenuSpec &popup : spec.submenus)
        holder->addMenu(buildMenu(popup, holder));
    return holder;
}

QToolBar *CommandWidgets::buildToolbar(const ToolbarSpec &spec, QWidget *parent)
{
    auto *bar = new QToolBar(spec.title, parent);
    bar->setObjectName(spec.objectName);
    bar->setAccessibleName(spec.title);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(spec.iconSize);
    if (spec.captionsBeside)
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QActionGroup *ticks = nullptr;
    if (spec.oneTicked) {
        ticks = new QActionGroup(bar);
        ticks->setExclusive(true);
    }
    for (const ToolButtonSpec &button : spec.buttons) {
        if (button.key == QLatin1String("-")) {
            bar->addSeparator();
            continue;
        }
        // A button is found by its key, unless the row names it otherwise.
        const bool keyed = button.objectName.isEmpty();
        QAction *action = makeAction(keyed ? spec.objectName + QLatin1Char('.') + button.key : button.objectName,
                                     button.key, button.run, button.ticked, bar);
        action->setIcon(paletteIcon(button.icon, parent ? parent->palette() : QPalette()));
        action->setToolTip(button.toolTip);
        if (keyed)
            action->setData(button.key);
        if (ticks && action->isCheckable())
            ticks->addAction(action);
        if (button.needsDocument)
            m_documentActions.append(action);
        if (!button.command.isEmpty())
            m_keyedButtons.append({action, button.toolTip, button.command});
        bar->addAction(action);
        // Read aloud by its tooltip, not by its key.
        bar->widgetForAction(action)->setAccessibleName(button.toolTip);
    }
    return bar;
}

void CommandWidgets::nameKeysInToolTips(const std::function<QString(const QString &command)> &shownKeyOf) const
{
    for (const KeyedButton &button : m_keyedButtons) {
        const QString key = shownKeyOf(button.command);
        button.action->setToolTip(key.isEmpty() ? button.toolTip : QStringLiteral("%1 (%2)").arg(button.toolTip, key));
    }
}
