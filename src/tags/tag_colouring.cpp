#include "tags/tag_colouring.h"

#include "editor/edit_control.h"
#include "tags/tag_runs.h"

// The runs are found on the page's own bytes and painted in one pass over its styles, so the
// selection never walks through the page and the text is never copied.
void ColorTags(EditControl &editor, quint32 colTags, quint32 colText)
{
    const int formerStart = editor.selStart();
    TagRuns runs(editor.pageView());
    editor.paintRuns([&](EditControl::ColourRun &colourRun) {
        TagRuns::Run run;
        if (!runs.next(run))
            return false;
        colourRun = {run.start, run.end, run.tag ? colTags : colText};
        return true;
    });
    editor.setSelection(formerStart, 0);
    editor.setTypingColour(colText);
}

void UncolorTags(EditControl &editor, quint32 colText)
{
    const int formerStart = editor.selStart();
    editor.setRangeColour(0, editor.textLength(), colText);
    editor.setSelection(formerStart, 0);
    editor.setTypingColour(colText);
}
