#pragma once

#include <QString>

class EditControl;

// The steps of the replace dialog on a page; `text` is sought ignoring letter case, as the find
// command seeks it.

// Selects the next match after the selection; false when there is none after it.
bool findNextMatch(EditControl &editor, const QString &text);
// Replaces the selection with `with` when it is a match of `text`, then selects the next match;
// false when no match follows.
bool replaceAndFindNext(EditControl &editor, const QString &text, const QString &with);
// Replaces every match in one undo step and answers how many.
int replaceAllMatches(EditControl &editor, const QString &text, const QString &with);
// What the dialog tells after replacing all: "N sostituzioni".
QString replacedCountText(int count);
