#pragma once

#include <QtGlobal>

class EditControl;

// Paints every tag of the page in `colTags`: a tag runs from a "<" to the first ">" after it,
// line breaks and further "<" included. A stray ">" after the last "<" paints the text before
// it as a tag; the text after the last ">" is painted in `colText`, which also leaves an
// unterminated "<" at the end uncoloured. Text between tags keeps its colour. Afterwards the
// caret stands, with nothing selected, at the former selection start and typing goes on in
// `colText`. The selection does not move through the page while it works.
void ColorTags(EditControl &editor, quint32 colTags, quint32 colText);

// Paints the whole text in `colText`; the caret ends at the former selection start with nothing
// selected, and typing goes on in `colText`.
void UncolorTags(EditControl &editor, quint32 colText);
