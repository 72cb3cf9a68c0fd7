/*
 * Hands the preferences' page colours to an edit control; ColText serves both typing and line
 * numbers, ColTags both tags and tag marks.
 */
#include "documents/page_colours.h"

#include "editor/edit_control.h"
#include "workspace/preferences.h"

void applyPageColours(EditControl &editor, const Preferences &preferences)
{
    editor.setTypingColour(preferences.ColText);
    editor.setBackgroundColour(preferences.ColSfondo);
    editor.prepareColour(preferences.ColTags);
    editor.setLineNumberColour(preferences.ColText);
    editor.setTagMarkColour(preferences.ColTags);
}
