#pragma once

class EditControl;

// The writing helps that answer typing in a page: "Chiudi i tag" (`closeTags`: the end tag after
// a start tag's '>', the innermost open element's after "</", or the caret past it when it
// follows already) and "Rientro automatico" (`autoIndent`: the line above's blanks after Enter,
// a level less at an end tag's "</"). Each writes its text as an undo step of its own. With both
// off the page is left to itself.
void setWritingHelps(EditControl &editor, bool closeTags, bool autoIndent);
