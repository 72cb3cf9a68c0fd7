#pragma once

#include "tags/syntax_palette.h"

#include <QtGlobal>

class EditControl;

// "Evidenzia la sintassi": the page is coloured as a browser reads it, in `palette`, and every
// change of it (typed, pasted, inserted, replaced, undone, loaded) is coloured again where it
// changes what the bytes are. Only what is shown is coloured (and a screen's worth after it):
// the rest of the page when it is shown, read on from the page's start up to there in slices
// while the program is idle.
// Tags (their marks, names and values) take `tagColour` instead of their syntax colours while
// tags are coloured as they are typed (`liveTags`) or since "Colora Tags" coloured them. Starting
// again on a page already followed takes the new colours and keeps whether its tags were coloured.
void startSyntaxColours(EditControl &editor, const SyntaxPalette &palette, quint32 tagColour, bool liveTags);
// Colours the page's tags in the tag colour from now on ("Colora Tags"), or gives them their
// syntax colours back ("Togli colore ai tags").
void paintSyntaxTags(EditControl &editor, bool tagColour);
// Stops; answers whether its tags were in the tag colour. The colours given stay.
bool stopSyntaxColours(EditControl &editor);
bool hasSyntaxColours(const EditControl &editor);
// Whether the page still has some of what is shown to colour.
bool syntaxColoursPending(const EditControl &editor);
