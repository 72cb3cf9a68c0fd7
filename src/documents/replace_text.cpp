#include "documents/replace_text.h"

#include "system/count_text.h"
#include "editor/edit_control.h"

bool findNextMatch(EditControl &editor, const QString &text)
{
    return editor.findText(text, editor.selStart() + editor.selLength());
}

bool replaceAndFindNext(EditControl &editor, const QString &text, const QString &with)
{
    const int start = editor.selStart();
    const int length = editor.selLength();
    if (!editor.findText(text, start))
        return false;
    // The selection is a match when the search from its start selects it again; otherwise the
    // search has selected the next match, to be replaced at the next press.
    if (length == 0 || editor.selStart() != start || editor.selLength() != length)
        return true;
    editor.replaceSelection(with);
    return editor.findText(text, editor.selStart());
}

int replaceAllMatches(EditControl &editor, const QString &text, const QString &with)
{
    return editor.replaceAll(text, with);
}

QString replacedCountText(int count)
{
    return forCount(count, QStringLiteral("%n sostituzione"), QStringLiteral("%n sostituzioni"));
}
