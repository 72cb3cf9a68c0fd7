#pragma once

#include <QToolButton>
#include <QWidget>

class QTabWidget;

// A tab button of TabRows, of its own class so that assistive technology is given a page tab for
// it rather than the check box a checkable button reads as.
class PageTabButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

// The tabs of a tabbed control laid out `perRow` to a row, as tab buttons above its pages; the
// control's own single-row tab bar is hidden and takes no focus. A button shows the tab it names
// and is pressed while that tab is current; assistive technology reads it as a page tab,
// selected while its page shows. The arrow keys move between the buttons and turn the pages with
// them; Ctrl+Tab and Ctrl+Shift+Tab turn them from a button as from a page's field.
class TabRows : public QWidget {
    Q_OBJECT
public:
    TabRows(QTabWidget *tabs, int perRow, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTabWidget *m_tabs;
};
