#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/media/frames_html.h"

// A FRAMESET of the page as the frames wizard shows it, when it has the shape of one of the
// wizard's layouts: COLS of two FRAMEs, ROWS of two FRAMEs, or ROWS of a FRAME over a FRAMESET
// COLS of two FRAMEs; every split "v%,(100-v)%". Names and sources as written; "Nascondi bordi",
// the border colour, "Non dimensionabile" and "Impedisci scorrimento" from BORDER="NONE" (or NO,
// or 0), BORDERCOLOR, NORESIZE and SCROLLING="NO", which must be alike on every FRAMESET and
// FRAME. Another BORDER or SCROLLING leaves its box unticked, and a colour by name is kept as
// written, so that they stay unless the box or the colour is changed.
// Refused, with the reason: any other shape or split, options that differ between frames.
ElementReading<FramesFields> readFrames(const EditedElement &frameset);
// The FRAMESET with only the attributes whose fields changed written anew. A change to or from
// the three-frame layout changes the shape: then the block is written anew as for OK, without
// the comment line before it.
QString rewriteFrames(const EditedElement &frameset, const FramesFields &before, const FramesFields &after);
