/*
 * Mirrors a tab widget's pages as exclusive buttons whose group id is the tab index, the shared
 * key that carries a click to the pages and a page change back to the buttons.
 */
#include "wizards/tab_rows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

TabRows::TabRows(QTabWidget *tabs, int perRow, QWidget *parent) : QWidget(parent)
{
    auto *buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        auto *button = new QToolButton(this);
        button->setText(tabs->tabText(tab));
        button->setAccessibleName(tabs->tabText(tab).remove(QLatin1Char('&')));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addButton(button, tab);
        // With perRow 3, tab 4 lands in row 1, column 1; perRow must not be 0.
        grid->addWidget(button, tab / perRow, tab % perRow);
    }
    tabs->tabBar()->hide();
    if (QAbstractButton *current = buttons->button(tabs->currentIndex()))
        current->setChecked(true);
    connect(buttons, &QButtonGroup::idClicked, tabs, &QTabWidget::setCurrentIndex);
    // Pages can also change without a click; setChecked emits no idClicked, so the two connections
    // do not feed each other.
    connect(tabs, &QTabWidget::currentChanged, buttons, [buttons](int tab) {
        if (QAbstractButton *current = buttons->button(tab))
            current->setChecked(true);
    });
}
