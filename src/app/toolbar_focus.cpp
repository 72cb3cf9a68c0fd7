/*
 * Moves the keyboard focus round a ring of stops and works out the present stop afresh at each
 * press from the application's focus widget, so no position is stored. The constructor readies the
 * buttons the bars hold at that moment and ties the shortcut to toggle(), while the event filter
 * gives those same buttons a direct way back to the page. Panels take their turn in the order they
 * were added.
 */
#include "app/toolbar_focus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

ToolbarFocus::ToolbarFocus(QWidget &window, QList<QToolBar *> bars, std::function<QWidget *()> page)
    : QObject(&window), m_bars(std::move(bars)), m_page(std::move(page))
{
    // The buttons are looked up once: one put on a bar later keeps its own focus policy and does
    // not answer Escape here.
    for (QToolBar *bar : m_bars) {
        // A toolbar makes its buttons take no focus; they are reached with Tab here.
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            button->setFocusPolicy(Qt::TabFocus);
            button->installEventFilter(this);
        }
    }
    auto *key = new QShortcut(QKeySequence(QString::fromLatin1(kKey), QKeySequence::PortableText), &window);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &ToolbarFocus::toggle);
}

// Only the two addresses are kept, so both widgets must still exist whenever toggle() runs.
void ToolbarFocus::addPanel(QWidget &panel, QWidget &stop) { m_panels.append(std::pair{&panel, &stop}); }

void ToolbarFocus::toggle()
{
    QWidget *focus = QApplication::focusWidget();
    // The panels after the one holding the focus, or all of them after the toolbars.
    qsizetype next = -1;
    // `next` is the first panel to try: 0 from a toolbar, 2 from the second of three panels, 3
    // from the last, which leaves the panel loop nothing to do and leads to the page. It stays -1
    // when the focus is anywhere else, the page included.
    if (holdsFocus())
        next = 0;
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        if (focus && m_panels.at(i).first->isAncestorOf(focus))
            next = i + 1;
    }
    if (next < 0) {
        if (QWidget *button = firstButton()) {
            button->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        // No toolbar button can take the focus, so the panels are tried as if the toolbars had
        // been passed.
        next = 0;
    }
    for (qsizetype i = next; i < m_panels.size(); ++i) {
        if (m_panels.at(i).first->isVisible()) {
            m_panels.at(i).second->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    if (QWidget *page = m_page())
        page->setFocus(Qt::ShortcutFocusReason);
}

bool ToolbarFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        // With no page open, Escape goes on to the button like any other key.
        if (QWidget *page = m_page()) {
            page->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ToolbarFocus::holdsFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    for (QToolBar *bar : m_bars) {
        if (focus && bar->isAncestorOf(focus))
            return true;
    }
    return false;
}

QWidget *ToolbarFocus::firstButton() const
{
    for (QToolBar *bar : m_bars) {
        if (!bar->isVisible())
            continue;
        // The order is that of the bar's actions, as the user sees it. Separators fail the Tab
        // focus test, and buttons pushed out of a narrow bar fail the visibility test.
        for (QAction *action : bar->actions()) {
            QWidget *button = bar->widgetForAction(action);
            if (button && button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
                return button;
        }
    }
    return nullptr;
}
