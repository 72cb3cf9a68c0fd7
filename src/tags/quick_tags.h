#pragma once

#include "tags/insertion_value.h"

#include <QString>
#include <QVector>

struct QuickTagEntry {
    QString caption;      // menu caption exactly as shown ("-" for a separator)
    Insertion insertion;  // nothing for a separator
    bool isSeparator() const { return insertion.isNothing(); }
};

struct QuickTagGroup {
    QString popupCaption;    // mnuQuick(i) caption
    QString entryArrayName;  // object-name stem of the entries: mnuBody(k), mnuHead(k), ...
    QString chooserCaption;  // mnuQ(i) caption, also the Toolbar3 button caption
    QString shortcut;        // QKeySequence portable text of mnuQ(i)
    QString statusCaption;   // QuickMenuCaptions(i), shown in panel 3 of StatusBar1
    QVector<QuickTagEntry> entries;  // entry k of the group is entries[k-1]
};

// The eight groups in index order; group i is quickTagGroups()[i-1].
const QVector<QuickTagGroup> &quickTagGroups();
