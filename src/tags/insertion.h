#pragma once

#include "tags/insertion_value.h"

#include <QString>

class EditControl;
class Workspace;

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

// Insert goes through InsertAtCaret, Wrap through WrapSelection, Nothing leaves the page alone.
void applyInsertion(EditControl &page, const Insertion &insertion);
// applyInsertion on the workspace's active page, looked up at this moment; nothing without one.
void applyToActivePage(const Workspace &workspace, const Insertion &insertion);
