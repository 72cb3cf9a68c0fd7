#pragma once

#include "tags/insertion_value.h"

#include <QString>
#include <QStringList>

// The list wizard frmList: its kinds, the marker items of its drop-down Combo1 and the UL or OL
// list that OK inserts.

enum class ListKind { Unordered, Ordered };

// Combo1's single item when the dialog opens, before either kind is clicked.
inline const QString ListMarkerAtLoad = QStringLiteral("Round");

// Combo1's items after a click on the kind's option button, in order.
QStringList listMarkerItems(ListKind kind);

// The opening tags of an ordered list, indexed like the "Ordered" items of Combo1.
const QStringList &OrderedListTags();

struct ListFields {
    QStringList items;   // Lista, in order; line breaks inside an item already CR LF
    ListKind kind = ListKind::Unordered;
    int marker = -1;     // index of the Combo1 item chosen; -1 (none) takes the first style
    QString keptType;    // a "type" of the page no marker item names, kept while it stays chosen
};

// Builds the list for OK: an Insert of the opening tag, one "<LI>" line per item and the closing
// tag, every line ended by CR LF; Nothing for a list without items. An unordered list ignores
// the marker.
Insertion buildListHtml(const ListFields &fields);
