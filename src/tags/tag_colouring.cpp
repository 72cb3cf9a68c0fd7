#include "tags/tag_colouring.h"

#include "platform/edit_control.h"

#include <QString>

// The scan is the one the command has always made: from a position P, find the next "<" (or,
// when there is none, stay at P), extend to the next ">" or the end of the text, take in that
// ">", paint, go on after it. The ranges are worked out on the text and painted directly instead
// of being walked through with the selection, which gives the same colours without moving the
// caret through the page once per tag.
void ColorTags(EditControl &editor, quint32 colTags, quint32 colText)
{
    editor.setHideSelection(true);
    const int formerStart = editor.selStart();
    const QString text = editor.text();
    const qsizetype length = text.size();
    const QChar open = QLatin1Char('<');
    const QChar close = QLatin1Char('>');

    qsizetype position = 0;
    while (position < length) {
        qsizetype start = text.indexOf(open, position);
        // Without a further "<" the run starts at P itself, so a stray ">" paints what precedes it.
        qsizetype searchFrom = start + 1;
        if (start < 0) {
            start = position;
            searchFrom = position;
        }
        const qsizetype closing = text.indexOf(close, searchFrom);
        const qsizetype end = closing < 0 ? length : closing + 1;
        editor.setRangeColor(static_cast<int>(start), static_cast<int>(end - start), colTags);
        position = end;
    }

    // The run after the last ">" (all of the text when there is none) goes back to the text colour.
    const qsizetype afterLastTag = text.lastIndexOf(close) + 1;
    editor.setRangeColor(static_cast<int>(afterLastTag), static_cast<int>(length - afterLastTag), colText);

    editor.setSelection(formerStart, 0);
    editor.setTypingColor(colText);
    editor.setHideSelection(false);
}

void UncolorTags(EditControl &editor, quint32 colText)
{
    const int formerStart = editor.selStart();
    editor.setRangeColor(0, editor.textLength(), colText);
    editor.setSelection(formerStart, 0);
    editor.setTypingColor(colText);
}
