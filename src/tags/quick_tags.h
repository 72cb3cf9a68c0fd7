#pragma once

#include <QString>
#include <QVector>

enum class QuickTagKind { Wrap, Insert, Separator };

struct QuickTagEntry {
    QString caption;   // menu caption exactly as shown ("-" for a separator)
    QuickTagKind kind;
    QString opening;   // wrap: opening text; insert: the inserted text
    QString closing;   // wrap: closing text; empty otherwise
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
