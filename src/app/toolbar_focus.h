#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QToolBar;
class QWidget;

// Brings the toolbars within reach of the keyboard: their buttons take focus with Tab, and
// Ctrl+F6 moves the focus from the page to the first button of the first toolbar showing, and
// from a toolbar to the open panels added after them, then back to the page (Escape from a
// toolbar does that too).
class ToolbarFocus : public QObject {
    Q_OBJECT
public:
    // `page` gives the widget of the active page, or nothing when no page is open.
    ToolbarFocus(QWidget &window, QList<QToolBar *> bars, std::function<QWidget *()> page);

    static constexpr const char *kKey = "Ctrl+F6";

    // A panel Ctrl+F6 reaches after the toolbars while it shows: `stop` is where its focus goes.
    void addPanel(QWidget &panel, QWidget &stop);
    // Moves the focus as Ctrl+F6 does.
    void toggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holdsFocus() const;
    QWidget *firstButton() const;

    QList<QToolBar *> m_bars;
    QList<std::pair<QWidget *, QWidget *>> m_panels;
    std::function<QWidget *()> m_page;
};
