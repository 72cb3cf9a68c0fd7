#pragma once

#include <QString>

class EditControl;

// The only ways generated HTML reaches a page. Generated texts use CR LF; a page whose editor
// keeps LF-only line breaks receives LF instead, and every offset follows the converted text.

// Replaces the selection with `text` as one undo step; afterwards the caret stands behind the
// text and nothing is selected.
void InsertAtCaret(EditControl &page, const QString &text);

// Puts `opening` in front of the selection and `closing` behind it as one undo step, then selects
// the formerly selected text again (or leaves the caret between the two texts when nothing was
// selected). The selected text itself is kept exactly as it was, line breaks included.
void WrapSelection(EditControl &page, const QString &opening, const QString &closing);

// WrapSelection with the tags of a heading of this level: 3 gives "<H3>" and "</H3>".
void WrapHeading(EditControl &page, int level);
