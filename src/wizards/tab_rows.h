#pragma once

#include <QWidget>

class QTabWidget;

// The tabs of a tabbed control laid out `perRow` to a row, as tab buttons above its pages; the
// control's own single-row tab bar is hidden. A button shows the tab it names and is pressed
// while that tab is current; Ctrl+Tab and Ctrl+PageDown still turn the pages.
class TabRows : public QWidget {
    Q_OBJECT
public:
    TabRows(QTabWidget *tabs, int perRow, QWidget *parent = nullptr);
};
