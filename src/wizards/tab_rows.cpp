/*
 * Replaces a tabbed control's own bar with a grid of checkable buttons and keeps the two in step.
 * The tab index is the shared key: it is the button's id in an exclusive group, so a click sets
 * the current page, and a page change made elsewhere checks the matching button. Buttons are built
 * from the tabs present at construction, so the pages must be added first.
 */
#include "wizards/tab_rows.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

class PageTabAccessible : public QAccessibleWidget {
public:
    explicit PageTabAccessible(PageTabButton *button) : QAccessibleWidget(button, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PageTabButton *button() const { return static_cast<PageTabButton *>(widget()); }
};

// Qt asks with class names from the object's meta-object chain; a null answer leaves the object to
// other factories. The cast rests on the name that Q_OBJECT gives PageTabButton.
QAccessibleInterface *pageTabFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PageTabButton") && object && object->isWidgetType())
        return new PageTabAccessible(static_cast<PageTabButton *>(object));
    return nullptr;
}

} // namespace

TabRows::TabRows(QTabWidget *tabs, int perRow, QWidget *parent) : QWidget(parent), m_tabs(tabs)
{
    // A static initialiser runs once, so several TabRows install the factory a single time; the
    // comma operator merely yields a value to store.
    static const bool accessibleInstalled = (QAccessible::installFactory(pageTabFactory), true);
    Q_UNUSED(accessibleInstalled);
    auto *buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        auto *button = new PageTabButton(this);
        button->setText(tabs->tabText(tab));
        button->setAccessibleName(tabs->tabText(tab).remove(QLatin1Char('&')));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addButton(button, tab);
        // With 4 to a row, tab 5 lands in row 1, column 1; perRow must not be zero.
        grid->addWidget(button, tab / perRow, tab % perRow);
        connect(button, &QAbstractButton::toggled, button, [button] {
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(button, changed);
            QAccessible::updateAccessibility(&event);
        });
    }
    // The tabbed control hands its focus to its tab bar: hidden, the bar would hold the focus
    // where no key reaches a field.
    tabs->tabBar()->hide();
    tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    tabs->setFocusPolicy(Qt::NoFocus);
    if (QAbstractButton *current = buttons->button(tabs->currentIndex()))
        current->setChecked(true);
    // idClicked follows clicks, not setChecked, so the handler below can check a button without
    // setting the page again.
    connect(buttons, &QButtonGroup::idClicked, tabs, &QTabWidget::setCurrentIndex);
    connect(tabs, &QTabWidget::currentChanged, buttons, [buttons](int tab) {
        if (QAbstractButton *current = buttons->button(tab))
            current->setChecked(true);
    });
}

// Keys the focused button ignores travel up to this parent. Shift+Tab arrives as Key_Backtab,
// hence the two keys tested.
void TabRows::keyPressEvent(QKeyEvent *event)
{
    const bool turnsPage = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
                           && event->modifiers() & Qt::ControlModifier;
    if (turnsPage)
        QCoreApplication::sendEvent(m_tabs, event);
    else
        QWidget::keyPressEvent(event);
}
