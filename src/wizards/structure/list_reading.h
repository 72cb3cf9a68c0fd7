#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/structure/list_html.h"

// A UL or OL of the page as the list wizard shows it: its kind, the marker its "type" gives (an
// OL without one numbers in arabic figures; a "type" it has no marker for, such as "square", is
// kept as written, as a marker after the kind's own) and its items, each the content of an LI
// without the white space that ends it (nested markup, nested lists too, kept as text). Refused: a
// list without its end tag or without items, anything but LI and white space directly inside it.
ElementReading<ListFields> readList(const EditedElement &list);
// The list with only what changed written anew: the tag names and "type" when the kind or the
// marker changed, items taken out with the white space before them, new items after the last
// (with "</LI>" when the last item has one). The wizard only deletes and appends items, so the
// items of `after` are those of `before` less some, then new ones.
QString rewriteList(const EditedElement &list, const ListFields &before, const ListFields &after);
