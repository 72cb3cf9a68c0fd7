#pragma once

#include <QString>

#include <optional>

class EditControl;

// Searches from `start` to the end of the text, ignoring letter case; a match becomes the
// selection and the answer is true. Without a match nothing changes. There is no wrap-around.
bool FindText(EditControl &editor, const QString &text, int start);
// Searches `searchText` again from the end of the selection. Before any search (no text) it does
// nothing; after the last match the selection stays where it is. True when it found a match.
bool FindAgain(EditControl &editor, const std::optional<QString> &searchText);

// Copies the selection, then removes it.
void cutSelection(EditControl &editor);
// Empties the clipboard and puts the selected text on it as plain text (an empty text when
// nothing is selected).
void CopySelection(EditControl &editor);
// Replaces the selection with the clipboard's plain text, its line breaks made the page's own;
// with no plain text there it does nothing.
void PasteText(EditControl &editor);

void SelectAllText(EditControl &editor);

// The smallest size the view's font is brought down to.
inline constexpr int kSmallestViewFontSize = 2;
// Shows the whole text `step` points larger (or smaller), never below kSmallestViewFontSize;
// leaves a bare caret at the former selection start.
void ChangeViewFontSize(EditControl &editor, int step);
