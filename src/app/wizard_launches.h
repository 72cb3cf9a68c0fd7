#pragma once

#include <QString>
#include <QVector>

class Workspace;

// One wizard, one row: its Tools menu entry mnuAuto(row + 1), its button on the wizard toolbar
// tlbforms and the function that runs it. A new wizard is a new row.
struct WizardLaunch {
    QString menuCaption;
    QString shortcut;  // portable key text, e.g. "F4"
    QString key;       // the toolbar button's key and the name of its picture
    QString toolTip;
    void (*run)(Workspace &workspace);
    bool separatorBefore = false;  // on the toolbar
    QString commonShortcut{};      // the key in "Tasti comuni" where it is not `shortcut`
};

// The wizards in the order of the Tools menu and the toolbar.
const QVector<WizardLaunch> &wizardLaunches();
