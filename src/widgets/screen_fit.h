#pragma once

#include <QSize>

class QDialog;
class QWidget;

// The largest size a window may take on its screen: the screen's available area less room for
// the window manager's frame around it.
QSize roomOnScreen(const QWidget &window);

// Fixes a dialog at the size its layout asks for. Where the screen has less room than that (a
// small screen, a large scale), the dialog takes the room there is and its fields scroll inside
// it, in the same order for Tab.
void fixSizeWithinScreen(QDialog &dialog);
